<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Golden dune grass above a blue sea</source>
        <translation>Goudkleurig duingras boven een blauwe zee</translation>
    </message>
    <message>
        <source>Young blades of grass, close up</source>
        <translation>Jonge grassprieten van dichtbij</translation>
    </message>
    <message>
        <source>A drop of water splashing into water</source>
        <translation>Een waterdruppel valt in het water</translation>
    </message>
    <message>
        <source>Storm clouds over fields, seen from the road</source>
        <translation>Onweerswolken boven de velden, gezien vanaf de weg</translation>
    </message>
    <message>
        <source>A ladybird among forget-me-nots</source>
        <translation>Een lieveheersbeestje tussen vergeet-mij-nietjes</translation>
    </message>
    <message>
        <source>A yellow flower in the sunlight</source>
        <translation>Een gele bloem in het zonlicht</translation>
    </message>
    <message>
        <source>A red and yellow flower in a garden</source>
        <translation>Een rood-gele bloem in een tuin</translation>
    </message>
    <message>
        <source>Raindrops on green leaves</source>
        <translation>Regendruppels op groene bladeren</translation>
    </message>
    <message>
        <source>Dandelion seeds in front of orange flowers</source>
        <translation>Paardenbloemzaadjes voor oranje bloemen</translation>
    </message>
    <message>
        <source>Sunlight through a green leaf</source>
        <translation>Zonlicht door een groen blad</translation>
    </message>
    <message>
        <source>The Horvane developers</source>
        <translation>De ontwikkelaars van Horvane</translation>
    </message>
    <message>
        <source>Keeps your PC clock right.</source>
        <translation>Houdt de klok van uw pc gelijk.</translation>
    </message>
    <message>
        <source>Thanks to</source>
        <translation>Met dank aan</translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <source>Summer time starts %1, %2 → %3 (%4)</source>
        <translation>Zomertijd begint %1, %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>Summer time ends %1, %2 → %3 (%4)</source>
        <translation>Zomertijd eindigt %1, %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours the clocks move</comment>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes the clocks move</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes the clocks move</comment>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>date of a change ahead, as a Qt date format</comment>
        <translation>ddd d MMM yyyy</translation>
    </message>
    <message>
        <source>Clocks go forward %4 on %1, %2 → %3</source>
        <translation>De klok gaat %4 vooruit op %1, %2 → %3</translation>
    </message>
    <message>
        <source>Clocks go back %4 on %1, %2 → %3</source>
        <translation>De klok gaat %4 terug op %1, %2 → %3</translation>
    </message>
</context>
<context>
    <name>ClockMenu</name>
    <message>
        <source>Update available</source>
        <extracomment>The menu item that opens the download page of a newer version.</extracomment>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Displayed time</source>
        <translation>Weergegeven tijd</translation>
    </message>
    <message>
        <source>Synchronize time</source>
        <translation>Tijd synchroniseren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Verkleind starten</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Frame</source>
        <extracomment>Submenu of the styles of the frame drawn around the time.</extracomment>
        <translation>Omlijsting</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>About Horvane</source>
        <translation>Over Horvane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC-tijd</translation>
    </message>
    <message>
        <source>Local 12 hour</source>
        <translation>Lokale tijd 12 uur</translation>
    </message>
    <message>
        <source>Local 24 hour</source>
        <translation>Lokale tijd 24 uur</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Lichtblauw</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Lichtgroen</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyaan</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Lichtcyaan</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Light Red</source>
        <translation>Lichtrood</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Light Magenta</source>
        <translation>Lichtmagenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Lichtgeel</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>Text colour: a light grey, RGB (192, 192, 192).</extracomment>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Light White</source>
        <extracomment>Text colour: pure white, RGB (255, 255, 255).</extracomment>
        <translation>Helder wit</translation>
    </message>
    <message>
        <source>Light wood</source>
        <translation>Licht hout</translation>
    </message>
    <message>
        <source>Medium wood</source>
        <translation>Halfdonker hout</translation>
    </message>
    <message>
        <source>Dark wood</source>
        <translation>Donker hout</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Goud</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Frame style: the program&apos;s first, flat look (an amber band with grey lines).</extracomment>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Transparent</source>
        <extracomment>Frame style: no frame, only the digits show on the desktop.</extracomment>
        <translation>Transparant</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>The update item; %1 is the product and the new version, &quot;Horvane 1.1&quot;.</extracomment>
        <translation>%1 downloaden</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Submenu of the clock&apos;s sizes on screen.</extracomment>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>The clock&apos;s size: three quarters of the normal size.</extracomment>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Large</source>
        <extracomment>The clock&apos;s size: one and a half times the normal size.</extracomment>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Huge</source>
        <extracomment>The clock&apos;s size: twice the normal size.</extracomment>
        <translation>Zeer groot</translation>
    </message>
</context>
<context>
    <name>LastCheck</name>
    <message>
        <source>the system&apos;s time synchronisation could not be read</source>
        <translation>de tijdsynchronisatie van het systeem kon niet worden gelezen</translation>
    </message>
    <message>
        <source>automatic time synchronisation is off</source>
        <translation>automatische tijdsynchronisatie staat uit</translation>
    </message>
    <message>
        <source>automatic time synchronisation is on but not synchronised</source>
        <translation>automatische tijdsynchronisatie staat aan maar is niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>the system keeps the time</source>
        <translation>het systeem houdt de tijd bij</translation>
    </message>
    <message>
        <source>Last check %1: no time page to ask</source>
        <extracomment>The time page&apos;s address in the settings is not usable.</extracomment>
        <translation>Laatste controle %1: geen tijdpagina om te raadplegen</translation>
    </message>
    <message>
        <source>Last check %1: no time from %2</source>
        <extracomment>%1 the time of the check, %2 the web site that gave no time.</extracomment>
        <translation>Laatste controle %1: geen tijd van %2</translation>
    </message>
    <message>
        <source>Last check %1: %2 against %3</source>
        <extracomment>%1 the time of the check, %2 how far the PC&apos;s clock was off, %3 the web site asked.</extracomment>
        <translation>Laatste controle %1: %2 ten opzichte van %3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds the clock was off</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <comment>minutes and seconds the clock was off</comment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes the clock was off</comment>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins what the last time check found and how the system keeps the time.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>update check: the page could not be read</source>
        <translation>zoeken naar updates: de pagina kon niet worden gelezen</translation>
    </message>
    <message>
        <source>1 NTP server</source>
        <translation>1 NTP-server</translation>
    </message>
    <message>
        <source>%1 NTP servers</source>
        <translation>%1 NTP-servers</translation>
    </message>
    <message>
        <source>1 HTTPS site</source>
        <translation>1 HTTPS-website</translation>
    </message>
    <message>
        <source>%1 HTTPS sites</source>
        <translation>%1 HTTPS-websites</translation>
    </message>
    <message>
        <source>1 web site over plain HTTP</source>
        <translation>1 website via onversleuteld HTTP</translation>
    </message>
    <message>
        <source>%1 web sites over plain HTTP</source>
        <translation>%1 websites via onversleuteld HTTP</translation>
    </message>
    <message>
        <source>confirmed over HTTPS</source>
        <translation>bevestigd via HTTPS</translation>
    </message>
    <message>
        <source>confirmed over plain HTTP, not authenticated</source>
        <translation>bevestigd via onversleuteld HTTP, niet geauthenticeerd</translation>
    </message>
    <message>
        <source>not confirmed over HTTPS</source>
        <translation>niet bevestigd via HTTPS</translation>
    </message>
    <message>
        <source>contradicted over HTTPS</source>
        <translation>tegengesproken via HTTPS</translation>
    </message>
    <message>
        <source>contradicted over plain HTTP</source>
        <translation>tegengesproken via onversleuteld HTTP</translation>
    </message>
    <message>
        <source>not authenticated</source>
        <translation>niet geauthenticeerd</translation>
    </message>
    <message>
        <source>Last check %1: the NTP servers disagree</source>
        <translation>Laatste controle %1: de NTP-servers spreken elkaar tegen</translation>
    </message>
    <message>
        <source>Last check %1: the web sites asked disagree</source>
        <translation>Laatste controle %1: de geraadpleegde websites spreken elkaar tegen</translation>
    </message>
    <message>
        <source>Last check %1: no time from the NTP servers or the web sites</source>
        <translation>Laatste controle %1: geen tijd van de NTP-servers of de websites</translation>
    </message>
    <message>
        <source>Last check %1: %2 %3 from %4</source>
        <extracomment>%1 the time of the check, %2 how far the PC&apos;s clock was off, %3 how precisely that is known, %4 where the time came from (&quot;4 NTP servers&quot;).</extracomment>
        <translation>Laatste controle %1: %2 %3 van %4</translation>
    </message>
    <message>
        <source>±%1 s</source>
        <comment>how precisely the time is known</comment>
        <translation>±%1 s</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the time found and whether it was authenticated.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Another instance of Horvane is running</source>
        <translation>Er draait al een ander exemplaar van Horvane</translation>
    </message>
    <message>
        <source>No internet connection found</source>
        <translation>Geen internetverbinding gevonden</translation>
    </message>
    <message>
        <source>Horvane cannot save its settings, so the choices you make now will be lost when it ends.

%1</source>
        <extracomment>%1 is the reason, in the words of the system.</extracomment>
        <translation>Horvane kan zijn instellingen niet opslaan, dus wat u nu kiest, gaat verloren wanneer het stopt.

%1</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Synchronize</source>
        <comment>first line of the notice after a successful check</comment>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <comment>first line of the notice after a failed check</comment>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>gelukt</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <source>UTC  sync ok</source>
        <extracomment>Window title while the notice shows; keep &quot;UTC&quot; and the two blanks after it.</extracomment>
        <translation>UTC  synchronisatie gelukt</translation>
    </message>
    <message>
        <source>UTC  sync failed</source>
        <extracomment>Window title while the notice shows; keep &quot;UTC&quot; and the two blanks after it.</extracomment>
        <translation>UTC  synchronisatie mislukt</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>My places</source>
        <extracomment>Submenu of the places the user pinned under the clock.</extracomment>
        <translation>Mijn plaatsen</translation>
    </message>
    <message>
        <source>Add a place…</source>
        <extracomment>Menu item that opens the window to find a place and pin it.</extracomment>
        <translation>Plaats toevoegen…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Shows the line of a hidden pinned place again.</extracomment>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Hides the line of a pinned place without removing it.</extracomment>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Moves a pinned place one line up.</extracomment>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Moves a pinned place one line down.</extracomment>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Unpins a place.</extracomment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Use as displayed time</source>
        <extracomment>Shows the pinned place&apos;s time as the clock&apos;s zone line.</extracomment>
        <translation>Als weergegeven tijd gebruiken</translation>
    </message>
    <message>
        <source>Add a place</source>
        <extracomment>Title of the window that finds a place to pin.</extracomment>
        <translation>Plaats toevoegen</translation>
    </message>
    <message>
        <source>Find a place:</source>
        <extracomment>Label of the search field.</extracomment>
        <translation>Plaats zoeken:</translation>
    </message>
    <message>
        <source>City, country, time zone or UTC offset</source>
        <extracomment>Shown in the empty search field.</extracomment>
        <translation>Stad, land, tijdzone of UTC-verschil</translation>
    </message>
    <message>
        <source>Type a city, a country, a time zone or an offset such as +5:30. The arrow keys choose a place, Enter adds it, Escape closes the window.</source>
        <extracomment>Read by screen readers for the search field.</extracomment>
        <translation>Typ een stad, een land, een tijdzone of een verschil zoals +5:30. Met de pijltjestoetsen kiest u een plaats, Enter voegt die toe, Escape sluit het venster.</translation>
    </message>
    <message>
        <source>Places found</source>
        <extracomment>Read by screen readers for the list of results.</extracomment>
        <translation>Gevonden plaatsen</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>Column of the results: the city, or a zone of the menu.</extracomment>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the results: the time there now.</extracomment>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>UTC offset</source>
        <extracomment>Column of the results: &quot;UTC+5:30&quot;.</extracomment>
        <translation>UTC-verschil</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button that pins the chosen place.</extracomment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>No place found</source>
        <translation>Geen plaats gevonden</translation>
    </message>
    <message>
        <source>Already in My places</source>
        <extracomment>Said of a result that is pinned already.</extracomment>
        <translation>Al in Mijn plaatsen</translation>
    </message>
    <message>
        <source>%1 places at most: remove one to add another.</source>
        <extracomment>%1 is the most places that can be pinned (8).</extracomment>
        <translation>Hoogstens %1 plaatsen: verwijder er een om een andere toe te voegen.</translation>
    </message>
    <message>
        <source>%1 (unknown place)</source>
        <extracomment>%1 is the id of a pinned zone the system&apos;s time-zone database no longer knows.</extracomment>
        <translation>%1 (onbekende plaats)</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source> UTC time </source>
        <extracomment>Tooltip of the time in UTC; keep the blank at either end.</extracomment>
        <translation> UTC-tijd </translation>
    </message>
    <message>
        <source> Local 12 hr time </source>
        <extracomment>Tooltip of the local time in 12-hour form; keep the blank at either end.</extracomment>
        <translation> Lokale tijd in 12-uursnotatie </translation>
    </message>
    <message>
        <source> Local 24 hr time </source>
        <extracomment>Tooltip of the local time in 24-hour form; keep the blank at either end.</extracomment>
        <translation> Lokale tijd in 24-uursnotatie </translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <source>AFT  Afghanistan</source>
        <translation>AFT  Afghanistan</translation>
    </message>
    <message>
        <source>Afghanistan Time</source>
        <translation>Afghaanse tijd</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesië</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibië</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypte</translation>
    </message>
    <message>
        <source>AST  Arabia Standard Time</source>
        <translation>AST  Arabische standaardtijd</translation>
    </message>
    <message>
        <source>Arabian Standard Time</source>
        <translation>Arabische standaardtijd</translation>
    </message>
    <message>
        <source>NFT Norfolk (Island) Time</source>
        <translation>NFT Tijd van Norfolkeiland</translation>
    </message>
    <message>
        <source>Norfolk (Island) Time</source>
        <translation>Tijd van Norfolkeiland</translation>
    </message>
    <message>
        <source>AEST Australian Eastern Standard Time</source>
        <translation>AEST Oost-Australische standaardtijd</translation>
    </message>
    <message>
        <source>Australian Eastern Standard Time</source>
        <translation>Oost-Australische standaardtijd</translation>
    </message>
    <message>
        <source>ACST Australian Central Standard Time</source>
        <translation>ACST Midden-Australische standaardtijd</translation>
    </message>
    <message>
        <source>Australian Central Standard Time</source>
        <translation>Midden-Australische standaardtijd</translation>
    </message>
    <message>
        <source>AWST Australian Western Standard Time</source>
        <translation>AWST West-Australische standaardtijd</translation>
    </message>
    <message>
        <source>Australian Western Standard Time</source>
        <translation>West-Australische standaardtijd</translation>
    </message>
    <message>
        <source>CXT Christmas Island Time</source>
        <translation>CXT Tijd van Christmaseiland</translation>
    </message>
    <message>
        <source>Christmas Island Time</source>
        <translation>Tijd van Christmaseiland</translation>
    </message>
    <message>
        <source>CST  China Standard Time</source>
        <translation>CST  Chinese standaardtijd</translation>
    </message>
    <message>
        <source>China Standard Time</source>
        <translation>Chinese standaardtijd</translation>
    </message>
    <message>
        <source>Greenwich Mean Time</source>
        <translation>Greenwichtijd</translation>
    </message>
    <message>
        <source>WET Western European Time</source>
        <translation>WET West-Europese tijd</translation>
    </message>
    <message>
        <source>Western European Time</source>
        <translation>West-Europese tijd</translation>
    </message>
    <message>
        <source>CET Central European Time</source>
        <translation>CET Midden-Europese tijd</translation>
    </message>
    <message>
        <source>Central European Time</source>
        <translation>Midden-Europese tijd</translation>
    </message>
    <message>
        <source>EET Eastern European Time</source>
        <translation>EET Oost-Europese tijd</translation>
    </message>
    <message>
        <source>Eastern European Time</source>
        <translation>Oost-Europese tijd</translation>
    </message>
    <message>
        <source>MSK Moscow Standard Time</source>
        <translation>MSK Moskouse standaardtijd</translation>
    </message>
    <message>
        <source>Moscow Standard Time</source>
        <translation>Moskouse standaardtijd</translation>
    </message>
    <message>
        <source>GST  Greenland</source>
        <translation>GST  Groenland</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>IST  India Standard Time</source>
        <translation>IST  Indiase standaardtijd</translation>
    </message>
    <message>
        <source>Indian Standard Time</source>
        <translation>Indiase standaardtijd</translation>
    </message>
    <message>
        <source>Indochina Peninsula</source>
        <translation>Indochinees Schiereiland</translation>
    </message>
    <message>
        <source>IT  Iran Time</source>
        <translation>IT  Iraanse tijd</translation>
    </message>
    <message>
        <source>Iran Time</source>
        <translation>Iraanse tijd</translation>
    </message>
    <message>
        <source>JST  Japan Standard Time</source>
        <translation>JST  Japanse standaardtijd</translation>
    </message>
    <message>
        <source>Japan, Korea</source>
        <translation>Japan, Korea</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazachstan</translation>
    </message>
    <message>
        <source>MX-CST  Mexico Time</source>
        <translation>MX-CST  Mexicaanse tijd</translation>
    </message>
    <message>
        <source>Mexico CST Time</source>
        <translation>Mexicaanse CST-tijd</translation>
    </message>
    <message>
        <source>MX-MST  Mexico Time</source>
        <translation>MX-MST  Mexicaanse tijd</translation>
    </message>
    <message>
        <source>Mexico MST Time</source>
        <translation>Mexicaanse MST-tijd</translation>
    </message>
    <message>
        <source>MMT  Myanmar (Burma)</source>
        <translation>MMT  Myanmar (Birma)</translation>
    </message>
    <message>
        <source>Myanmar (Burma)</source>
        <translation>Myanmar (Birma)</translation>
    </message>
    <message>
        <source>NZT  New Zealand Time</source>
        <translation>NZT  Nieuw-Zeelandse tijd</translation>
    </message>
    <message>
        <source>New Zealand Time</source>
        <translation>Nieuw-Zeelandse tijd</translation>
    </message>
    <message>
        <source>NST Newfoundland Standard Time</source>
        <translation>NST Newfoundland-standaardtijd</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time</source>
        <translation>Newfoundland-standaardtijd</translation>
    </message>
    <message>
        <source>AST Atlantic Standard Time</source>
        <translation>AST Atlantic-standaardtijd</translation>
    </message>
    <message>
        <source>Atlantic Standard Time</source>
        <translation>Atlantic-standaardtijd</translation>
    </message>
    <message>
        <source>EST Eastern Standard Time</source>
        <translation>EST Eastern-standaardtijd</translation>
    </message>
    <message>
        <source>Eastern Standard Time</source>
        <translation>Eastern-standaardtijd</translation>
    </message>
    <message>
        <source>CST Central Standard Time</source>
        <translation>CST Central-standaardtijd</translation>
    </message>
    <message>
        <source>Central Standard Time</source>
        <translation>Central-standaardtijd</translation>
    </message>
    <message>
        <source>MST Mountain Standard Time</source>
        <translation>MST Mountain-standaardtijd</translation>
    </message>
    <message>
        <source>Mountain Standard Time</source>
        <translation>Mountain-standaardtijd</translation>
    </message>
    <message>
        <source>PST Pacific Standard Time</source>
        <translation>PST Pacific-standaardtijd</translation>
    </message>
    <message>
        <source>Pacific Standard Time</source>
        <translation>Pacific-standaardtijd</translation>
    </message>
    <message>
        <source>AKST Alaska Standard Time</source>
        <translation>AKST Alaska-standaardtijd</translation>
    </message>
    <message>
        <source>Alaska Standard Time</source>
        <translation>Alaska-standaardtijd</translation>
    </message>
    <message>
        <source>HAST Hawaii-Aleutian Standard Time</source>
        <translation>HAST Hawaii-Aleoetische standaardtijd</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time</source>
        <translation>Hawaii-Aleoetische standaardtijd</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>RT2  Russia Zone 2</source>
        <translation>RT2  Rusland, zone 2</translation>
    </message>
    <message>
        <source>Russia Zone 2</source>
        <translation>Rusland, zone 2</translation>
    </message>
    <message>
        <source>USSR Zone 3</source>
        <translation>USSR, zone 3</translation>
    </message>
    <message>
        <source>USSR Zone 4</source>
        <translation>USSR, zone 4</translation>
    </message>
    <message>
        <source>USSR Zone 5</source>
        <translation>USSR, zone 5</translation>
    </message>
    <message>
        <source>USSR Zone 6</source>
        <translation>USSR, zone 6</translation>
    </message>
    <message>
        <source>USSR Zone 7</source>
        <translation>USSR, zone 7</translation>
    </message>
    <message>
        <source>USSR Zone 8</source>
        <translation>USSR, zone 8</translation>
    </message>
    <message>
        <source>USSR Zone 9</source>
        <translation>USSR, zone 9</translation>
    </message>
    <message>
        <source>USSR Zone 10</source>
        <translation>USSR, zone 10</translation>
    </message>
    <message>
        <source>USSR Zone 11</source>
        <translation>USSR, zone 11</translation>
    </message>
    <message>
        <source>Brazil Argentina Uruguay</source>
        <translation>Brazilië Argentinië Uruguay</translation>
    </message>
    <message>
        <source>Suriname, French Guayana, Brazil (equatorial), Argentina</source>
        <translation>Suriname, Frans-Guyana, Brazilië (equatoriaal), Argentinië</translation>
    </message>
    <message>
        <source>Venezuela Brazil Bolivia Paraguay Chile</source>
        <translation>Venezuela Brazilië Bolivia Paraguay Chili</translation>
    </message>
    <message>
        <source>Venezuela, Brazil, Bolivia, Guayana</source>
        <translation>Venezuela, Brazilië, Bolivia, Guyana</translation>
    </message>
    <message>
        <source>Peru Colombia Ecuador</source>
        <translation>Peru Colombia Ecuador</translation>
    </message>
    <message>
        <source>Brazil (east)</source>
        <translation>Brazilië (oost)</translation>
    </message>
    <message>
        <source>Brazil (west), Paraguay</source>
        <translation>Brazilië (west), Paraguay</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Arabia</source>
        <translation>Arabië</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australië</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nieuw-Zeeland</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Noord-Amerika</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusland</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Zuid-Amerika</translation>
    </message>
</context>
</TS>
