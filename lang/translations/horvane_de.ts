<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Golden dune grass above a blue sea</source>
        <translation>Goldenes Dünengras über blauem Meer</translation>
    </message>
    <message>
        <source>Young blades of grass, close up</source>
        <translation>Junge Grashalme aus der Nähe</translation>
    </message>
    <message>
        <source>A drop of water splashing into water</source>
        <translation>Ein Wassertropfen fällt ins Wasser</translation>
    </message>
    <message>
        <source>Storm clouds over fields, seen from the road</source>
        <translation>Gewitterwolken über Feldern, von der Straße aus</translation>
    </message>
    <message>
        <source>A ladybird among forget-me-nots</source>
        <translation>Ein Marienkäfer zwischen Vergissmeinnicht</translation>
    </message>
    <message>
        <source>A yellow flower in the sunlight</source>
        <translation>Eine gelbe Blüte im Sonnenlicht</translation>
    </message>
    <message>
        <source>A red and yellow flower in a garden</source>
        <translation>Eine rot-gelbe Blüte in einem Garten</translation>
    </message>
    <message>
        <source>Raindrops on green leaves</source>
        <translation>Regentropfen auf grünen Blättern</translation>
    </message>
    <message>
        <source>Dandelion seeds in front of orange flowers</source>
        <translation>Löwenzahnsamen vor orangefarbenen Blüten</translation>
    </message>
    <message>
        <source>Sunlight through a green leaf</source>
        <translation>Sonnenlicht durch ein grünes Blatt</translation>
    </message>
    <message>
        <source>The Horvane developers</source>
        <translation>Die Entwickler von Horvane</translation>
    </message>
    <message>
        <source>Keeps your PC clock right.</source>
        <translation>Hält die Uhr Ihres PCs genau.</translation>
    </message>
    <message>
        <source>Thanks to</source>
        <translation>Danke an</translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <source>Summer time starts %1, %2 → %3 (%4)</source>
        <translation>Sommerzeit beginnt %1, %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>Summer time ends %1, %2 → %3 (%4)</source>
        <translation>Sommerzeit endet %1, %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours the clocks move</comment>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes the clocks move</comment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes the clocks move</comment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>date of a change ahead, as a Qt date format</comment>
        <translation>ddd, d. MMM yyyy</translation>
    </message>
    <message>
        <source>Clocks go forward %4 on %1, %2 → %3</source>
        <translation>Die Uhren werden am %1 um %4 vorgestellt, %2 → %3</translation>
    </message>
    <message>
        <source>Clocks go back %4 on %1, %2 → %3</source>
        <translation>Die Uhren werden am %1 um %4 zurückgestellt, %2 → %3</translation>
    </message>
</context>
<context>
    <name>ClockMenu</name>
    <message>
        <source>Update available</source>
        <extracomment>The menu item that opens the download page of a newer version.</extracomment>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Displayed time</source>
        <translation>Zeitanzeige</translation>
    </message>
    <message>
        <source>Synchronize time</source>
        <translation>Zeit synchronisieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Frame</source>
        <extracomment>Submenu of the styles of the frame drawn around the time.</extracomment>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>About Horvane</source>
        <translation>Über Horvane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>UTC-Zeit</translation>
    </message>
    <message>
        <source>Local 12 hour</source>
        <translation>Ortszeit 12 Stunden</translation>
    </message>
    <message>
        <source>Local 24 hour</source>
        <translation>Ortszeit 24 Stunden</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Light Red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Light Magenta</source>
        <translation>Hellmagenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>Text colour: a light grey, RGB (192, 192, 192).</extracomment>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Light White</source>
        <extracomment>Text colour: pure white, RGB (255, 255, 255).</extracomment>
        <translation>Reinweiß</translation>
    </message>
    <message>
        <source>Light wood</source>
        <translation>Helles Holz</translation>
    </message>
    <message>
        <source>Medium wood</source>
        <translation>Mittleres Holz</translation>
    </message>
    <message>
        <source>Dark wood</source>
        <translation>Dunkles Holz</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Frame style: the program&apos;s first, flat look (an amber band with grey lines).</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Transparent</source>
        <extracomment>Frame style: no frame, only the digits show on the desktop.</extracomment>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>The update item; %1 is the product and the new version, &quot;Horvane 1.1&quot;.</extracomment>
        <translation>%1 herunterladen</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Submenu of the clock&apos;s sizes on screen.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>The clock&apos;s size: three quarters of the normal size.</extracomment>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <extracomment>The clock&apos;s size: one and a half times the normal size.</extracomment>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Huge</source>
        <extracomment>The clock&apos;s size: twice the normal size.</extracomment>
        <translation>Riesig</translation>
    </message>
</context>
<context>
    <name>LastCheck</name>
    <message>
        <source>the system&apos;s time synchronisation could not be read</source>
        <translation>die Zeitsynchronisation des Systems war nicht lesbar</translation>
    </message>
    <message>
        <source>automatic time synchronisation is off</source>
        <translation>die automatische Zeitsynchronisation ist aus</translation>
    </message>
    <message>
        <source>automatic time synchronisation is on but not synchronised</source>
        <translation>die automatische Zeitsynchronisation ist an, aber nicht synchronisiert</translation>
    </message>
    <message>
        <source>the system keeps the time</source>
        <translation>das System hält die Uhrzeit</translation>
    </message>
    <message>
        <source>Last check %1: no time page to ask</source>
        <extracomment>The time page&apos;s address in the settings is not usable.</extracomment>
        <translation>Letzte Prüfung %1: keine Zeitseite zum Abfragen</translation>
    </message>
    <message>
        <source>Last check %1: no time from %2</source>
        <extracomment>%1 the time of the check, %2 the web site that gave no time.</extracomment>
        <translation>Letzte Prüfung %1: keine Uhrzeit von %2</translation>
    </message>
    <message>
        <source>Last check %1: %2 against %3</source>
        <extracomment>%1 the time of the check, %2 how far the PC&apos;s clock was off, %3 the web site asked.</extracomment>
        <translation>Letzte Prüfung %1: %2 gegenüber %3</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds the clock was off</comment>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <comment>minutes and seconds the clock was off</comment>
        <translation>%1 Min. %2 Sek.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes the clock was off</comment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins what the last time check found and how the system keeps the time.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>update check: the page could not be read</source>
        <translation>Suche nach Updates: die Seite war nicht lesbar</translation>
    </message>
    <message>
        <source>1 NTP server</source>
        <translation>1 NTP-Server</translation>
    </message>
    <message>
        <source>%1 NTP servers</source>
        <translation>%1 NTP-Servern</translation>
    </message>
    <message>
        <source>1 HTTPS site</source>
        <translation>1 HTTPS-Website</translation>
    </message>
    <message>
        <source>%1 HTTPS sites</source>
        <translation>%1 HTTPS-Websites</translation>
    </message>
    <message>
        <source>1 web site over plain HTTP</source>
        <translation>1 Website über unverschlüsseltes HTTP</translation>
    </message>
    <message>
        <source>%1 web sites over plain HTTP</source>
        <translation>%1 Websites über unverschlüsseltes HTTP</translation>
    </message>
    <message>
        <source>confirmed over HTTPS</source>
        <translation>über HTTPS bestätigt</translation>
    </message>
    <message>
        <source>confirmed over plain HTTP, not authenticated</source>
        <translation>über unverschlüsseltes HTTP bestätigt, nicht authentifiziert</translation>
    </message>
    <message>
        <source>not confirmed over HTTPS</source>
        <translation>nicht über HTTPS bestätigt</translation>
    </message>
    <message>
        <source>contradicted over HTTPS</source>
        <translation>über HTTPS widerlegt</translation>
    </message>
    <message>
        <source>contradicted over plain HTTP</source>
        <translation>über unverschlüsseltes HTTP widerlegt</translation>
    </message>
    <message>
        <source>not authenticated</source>
        <translation>nicht authentifiziert</translation>
    </message>
    <message>
        <source>Last check %1: the NTP servers disagree</source>
        <translation>Letzte Prüfung %1: die NTP-Server widersprechen sich</translation>
    </message>
    <message>
        <source>Last check %1: the web sites asked disagree</source>
        <translation>Letzte Prüfung %1: die abgefragten Websites widersprechen sich</translation>
    </message>
    <message>
        <source>Last check %1: no time from the NTP servers or the web sites</source>
        <translation>Letzte Prüfung %1: keine Uhrzeit von den NTP-Servern oder den Websites</translation>
    </message>
    <message>
        <source>Last check %1: %2 %3 from %4</source>
        <extracomment>%1 the time of the check, %2 how far the PC&apos;s clock was off, %3 how precisely that is known, %4 where the time came from (&quot;4 NTP servers&quot;).</extracomment>
        <translation>Letzte Prüfung %1: %2 %3 von %4</translation>
    </message>
    <message>
        <source>±%1 s</source>
        <comment>how precisely the time is known</comment>
        <translation>±%1 Sek.</translation>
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
        <translation>Eine andere Instanz von Horvane läuft bereits</translation>
    </message>
    <message>
        <source>No internet connection found</source>
        <translation>Keine Internetverbindung gefunden</translation>
    </message>
    <message>
        <source>Horvane cannot save its settings, so the choices you make now will be lost when it ends.

%1</source>
        <extracomment>%1 is the reason, in the words of the system.</extracomment>
        <translation>Horvane kann seine Einstellungen nicht speichern; was Sie jetzt auswählen, geht beim Beenden verloren.

%1</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Synchronize</source>
        <comment>first line of the notice after a successful check</comment>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <comment>first line of the notice after a failed check</comment>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>UTC  sync ok</source>
        <extracomment>Window title while the notice shows; keep &quot;UTC&quot; and the two blanks after it.</extracomment>
        <translation>UTC  Synchronisierung erfolgreich</translation>
    </message>
    <message>
        <source>UTC  sync failed</source>
        <extracomment>Window title while the notice shows; keep &quot;UTC&quot; and the two blanks after it.</extracomment>
        <translation>UTC  Synchronisierung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>My places</source>
        <extracomment>Submenu of the places the user pinned under the clock.</extracomment>
        <translation>Meine Orte</translation>
    </message>
    <message>
        <source>Add a place…</source>
        <extracomment>Menu item that opens the window to find a place and pin it.</extracomment>
        <translation>Ort hinzufügen…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Shows the line of a hidden pinned place again.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Hides the line of a pinned place without removing it.</extracomment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Moves a pinned place one line up.</extracomment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Moves a pinned place one line down.</extracomment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Unpins a place.</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Use as displayed time</source>
        <extracomment>Shows the pinned place&apos;s time as the clock&apos;s zone line.</extracomment>
        <translation>Als Zeitanzeige verwenden</translation>
    </message>
    <message>
        <source>Add a place</source>
        <extracomment>Title of the window that finds a place to pin.</extracomment>
        <translation>Ort hinzufügen</translation>
    </message>
    <message>
        <source>Find a place:</source>
        <extracomment>Label of the search field.</extracomment>
        <translation>Ort suchen:</translation>
    </message>
    <message>
        <source>City, country, time zone or UTC offset</source>
        <extracomment>Shown in the empty search field.</extracomment>
        <translation>Stadt, Land, Zeitzone oder UTC-Versatz</translation>
    </message>
    <message>
        <source>Type a city, a country, a time zone or an offset such as +5:30. The arrow keys choose a place, Enter adds it, Escape closes the window.</source>
        <extracomment>Read by screen readers for the search field.</extracomment>
        <translation>Geben Sie eine Stadt, ein Land, eine Zeitzone oder einen Versatz wie +5:30 ein. Mit den Pfeiltasten wählen Sie einen Ort, die Eingabetaste fügt ihn hinzu, Escape schließt das Fenster.</translation>
    </message>
    <message>
        <source>Places found</source>
        <extracomment>Read by screen readers for the list of results.</extracomment>
        <translation>Gefundene Orte</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>Column of the results: the city, or a zone of the menu.</extracomment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the results: the time there now.</extracomment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>UTC offset</source>
        <extracomment>Column of the results: &quot;UTC+5:30&quot;.</extracomment>
        <translation>UTC-Versatz</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button that pins the chosen place.</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>No place found</source>
        <translation>Kein Ort gefunden</translation>
    </message>
    <message>
        <source>Already in My places</source>
        <extracomment>Said of a result that is pinned already.</extracomment>
        <translation>Bereits in Meine Orte</translation>
    </message>
    <message>
        <source>%1 places at most: remove one to add another.</source>
        <extracomment>%1 is the most places that can be pinned (8).</extracomment>
        <translation>Höchstens %1 Orte: Entfernen Sie einen, um einen anderen hinzuzufügen.</translation>
    </message>
    <message>
        <source>%1 (unknown place)</source>
        <extracomment>%1 is the id of a pinned zone the system&apos;s time-zone database no longer knows.</extracomment>
        <translation>%1 (unbekannter Ort)</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source> UTC time </source>
        <extracomment>Tooltip of the time in UTC; keep the blank at either end.</extracomment>
        <translation> UTC-Zeit </translation>
    </message>
    <message>
        <source> Local 12 hr time </source>
        <extracomment>Tooltip of the local time in 12-hour form; keep the blank at either end.</extracomment>
        <translation> Ortszeit im 12-Stunden-Format </translation>
    </message>
    <message>
        <source> Local 24 hr time </source>
        <extracomment>Tooltip of the local time in 24-hour form; keep the blank at either end.</extracomment>
        <translation> Ortszeit im 24-Stunden-Format </translation>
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
        <translation>Afghanistan-Zeit</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunesien</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>AST  Arabia Standard Time</source>
        <translation>AST  Arabische Normalzeit</translation>
    </message>
    <message>
        <source>Arabian Standard Time</source>
        <translation>Arabische Normalzeit</translation>
    </message>
    <message>
        <source>NFT Norfolk (Island) Time</source>
        <translation>NFT Norfolkinsel-Zeit</translation>
    </message>
    <message>
        <source>Norfolk (Island) Time</source>
        <translation>Norfolkinsel-Zeit</translation>
    </message>
    <message>
        <source>AEST Australian Eastern Standard Time</source>
        <translation>AEST Ostaustralische Normalzeit</translation>
    </message>
    <message>
        <source>Australian Eastern Standard Time</source>
        <translation>Ostaustralische Normalzeit</translation>
    </message>
    <message>
        <source>ACST Australian Central Standard Time</source>
        <translation>ACST Zentralaustralische Normalzeit</translation>
    </message>
    <message>
        <source>Australian Central Standard Time</source>
        <translation>Zentralaustralische Normalzeit</translation>
    </message>
    <message>
        <source>AWST Australian Western Standard Time</source>
        <translation>AWST Westaustralische Normalzeit</translation>
    </message>
    <message>
        <source>Australian Western Standard Time</source>
        <translation>Westaustralische Normalzeit</translation>
    </message>
    <message>
        <source>CXT Christmas Island Time</source>
        <translation>CXT Weihnachtsinsel-Zeit</translation>
    </message>
    <message>
        <source>Christmas Island Time</source>
        <translation>Weihnachtsinsel-Zeit</translation>
    </message>
    <message>
        <source>CST  China Standard Time</source>
        <translation>CST  Chinesische Normalzeit</translation>
    </message>
    <message>
        <source>China Standard Time</source>
        <translation>Chinesische Normalzeit</translation>
    </message>
    <message>
        <source>Greenwich Mean Time</source>
        <translation>Mittlere Greenwich-Zeit</translation>
    </message>
    <message>
        <source>WET Western European Time</source>
        <translation>WET Westeuropäische Zeit</translation>
    </message>
    <message>
        <source>Western European Time</source>
        <translation>Westeuropäische Zeit</translation>
    </message>
    <message>
        <source>CET Central European Time</source>
        <translation>CET Mitteleuropäische Zeit</translation>
    </message>
    <message>
        <source>Central European Time</source>
        <translation>Mitteleuropäische Zeit</translation>
    </message>
    <message>
        <source>EET Eastern European Time</source>
        <translation>EET Osteuropäische Zeit</translation>
    </message>
    <message>
        <source>Eastern European Time</source>
        <translation>Osteuropäische Zeit</translation>
    </message>
    <message>
        <source>MSK Moscow Standard Time</source>
        <translation>MSK Moskauer Normalzeit</translation>
    </message>
    <message>
        <source>Moscow Standard Time</source>
        <translation>Moskauer Normalzeit</translation>
    </message>
    <message>
        <source>GST  Greenland</source>
        <translation>GST  Grönland</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>IST  India Standard Time</source>
        <translation>IST  Indische Normalzeit</translation>
    </message>
    <message>
        <source>Indian Standard Time</source>
        <translation>Indische Normalzeit</translation>
    </message>
    <message>
        <source>Indochina Peninsula</source>
        <translation>Indochinesische Halbinsel</translation>
    </message>
    <message>
        <source>IT  Iran Time</source>
        <translation>IT  Iranische Zeit</translation>
    </message>
    <message>
        <source>Iran Time</source>
        <translation>Iranische Zeit</translation>
    </message>
    <message>
        <source>JST  Japan Standard Time</source>
        <translation>JST  Japanische Normalzeit</translation>
    </message>
    <message>
        <source>Japan, Korea</source>
        <translation>Japan, Korea</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kasachstan</translation>
    </message>
    <message>
        <source>MX-CST  Mexico Time</source>
        <translation>MX-CST  Mexikanische Zeit</translation>
    </message>
    <message>
        <source>Mexico CST Time</source>
        <translation>Mexikanische CST-Zeit</translation>
    </message>
    <message>
        <source>MX-MST  Mexico Time</source>
        <translation>MX-MST  Mexikanische Zeit</translation>
    </message>
    <message>
        <source>Mexico MST Time</source>
        <translation>Mexikanische MST-Zeit</translation>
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
        <translation>NZT  Neuseeland-Zeit</translation>
    </message>
    <message>
        <source>New Zealand Time</source>
        <translation>Neuseeland-Zeit</translation>
    </message>
    <message>
        <source>NST Newfoundland Standard Time</source>
        <translation>NST Neufundland-Normalzeit</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time</source>
        <translation>Neufundland-Normalzeit</translation>
    </message>
    <message>
        <source>AST Atlantic Standard Time</source>
        <translation>AST Atlantik-Normalzeit</translation>
    </message>
    <message>
        <source>Atlantic Standard Time</source>
        <translation>Atlantik-Normalzeit</translation>
    </message>
    <message>
        <source>EST Eastern Standard Time</source>
        <translation>EST Nordamerikanische Ostküsten-Normalzeit</translation>
    </message>
    <message>
        <source>Eastern Standard Time</source>
        <translation>Nordamerikanische Ostküsten-Normalzeit</translation>
    </message>
    <message>
        <source>CST Central Standard Time</source>
        <translation>CST Nordamerikanische Zentral-Normalzeit</translation>
    </message>
    <message>
        <source>Central Standard Time</source>
        <translation>Nordamerikanische Zentral-Normalzeit</translation>
    </message>
    <message>
        <source>MST Mountain Standard Time</source>
        <translation>MST Rocky-Mountain-Normalzeit</translation>
    </message>
    <message>
        <source>Mountain Standard Time</source>
        <translation>Rocky-Mountain-Normalzeit</translation>
    </message>
    <message>
        <source>PST Pacific Standard Time</source>
        <translation>PST Nordamerikanische Westküsten-Normalzeit</translation>
    </message>
    <message>
        <source>Pacific Standard Time</source>
        <translation>Nordamerikanische Westküsten-Normalzeit</translation>
    </message>
    <message>
        <source>AKST Alaska Standard Time</source>
        <translation>AKST Alaska-Normalzeit</translation>
    </message>
    <message>
        <source>Alaska Standard Time</source>
        <translation>Alaska-Normalzeit</translation>
    </message>
    <message>
        <source>HAST Hawaii-Aleutian Standard Time</source>
        <translation>HAST Hawaii-Aleuten-Normalzeit</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time</source>
        <translation>Hawaii-Aleuten-Normalzeit</translation>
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
        <translation>RT2  Russland, Zone 2</translation>
    </message>
    <message>
        <source>Russia Zone 2</source>
        <translation>Russland, Zone 2</translation>
    </message>
    <message>
        <source>USSR Zone 3</source>
        <translation>UdSSR, Zone 3</translation>
    </message>
    <message>
        <source>USSR Zone 4</source>
        <translation>UdSSR, Zone 4</translation>
    </message>
    <message>
        <source>USSR Zone 5</source>
        <translation>UdSSR, Zone 5</translation>
    </message>
    <message>
        <source>USSR Zone 6</source>
        <translation>UdSSR, Zone 6</translation>
    </message>
    <message>
        <source>USSR Zone 7</source>
        <translation>UdSSR, Zone 7</translation>
    </message>
    <message>
        <source>USSR Zone 8</source>
        <translation>UdSSR, Zone 8</translation>
    </message>
    <message>
        <source>USSR Zone 9</source>
        <translation>UdSSR, Zone 9</translation>
    </message>
    <message>
        <source>USSR Zone 10</source>
        <translation>UdSSR, Zone 10</translation>
    </message>
    <message>
        <source>USSR Zone 11</source>
        <translation>UdSSR, Zone 11</translation>
    </message>
    <message>
        <source>Brazil Argentina Uruguay</source>
        <translation>Brasilien Argentinien Uruguay</translation>
    </message>
    <message>
        <source>Suriname, French Guayana, Brazil (equatorial), Argentina</source>
        <translation>Suriname, Französisch-Guayana, Brasilien (äquatorial), Argentinien</translation>
    </message>
    <message>
        <source>Venezuela Brazil Bolivia Paraguay Chile</source>
        <translation>Venezuela Brasilien Bolivien Paraguay Chile</translation>
    </message>
    <message>
        <source>Venezuela, Brazil, Bolivia, Guayana</source>
        <translation>Venezuela, Brasilien, Bolivien, Guyana</translation>
    </message>
    <message>
        <source>Peru Colombia Ecuador</source>
        <translation>Peru Kolumbien Ecuador</translation>
    </message>
    <message>
        <source>Brazil (east)</source>
        <translation>Brasilien (Osten)</translation>
    </message>
    <message>
        <source>Brazil (west), Paraguay</source>
        <translation>Brasilien (Westen), Paraguay</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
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
        <translation>Arabien</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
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
        <translation>Indien</translation>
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
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russland</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
</context>
</TS>
