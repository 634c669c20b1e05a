<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Golden dune grass above a blue sea</source>
        <translation>Herbes dorées des dunes au-dessus d&apos;une mer bleue</translation>
    </message>
    <message>
        <source>Young blades of grass, close up</source>
        <translation>Jeunes brins d&apos;herbe, de près</translation>
    </message>
    <message>
        <source>A drop of water splashing into water</source>
        <translation>Une goutte d&apos;eau qui tombe dans l&apos;eau</translation>
    </message>
    <message>
        <source>Storm clouds over fields, seen from the road</source>
        <translation>Nuages d&apos;orage sur les champs, vus de la route</translation>
    </message>
    <message>
        <source>A ladybird among forget-me-nots</source>
        <translation>Une coccinelle parmi les myosotis</translation>
    </message>
    <message>
        <source>A yellow flower in the sunlight</source>
        <translation>Une fleur jaune au soleil</translation>
    </message>
    <message>
        <source>A red and yellow flower in a garden</source>
        <translation>Une fleur rouge et jaune dans un jardin</translation>
    </message>
    <message>
        <source>Raindrops on green leaves</source>
        <translation>Gouttes de pluie sur des feuilles vertes</translation>
    </message>
    <message>
        <source>Dandelion seeds in front of orange flowers</source>
        <translation>Graines de pissenlit devant des fleurs orange</translation>
    </message>
    <message>
        <source>Sunlight through a green leaf</source>
        <translation>Le soleil à travers une feuille verte</translation>
    </message>
    <message>
        <source>The Horvane developers</source>
        <translation>Les développeurs de Horvane</translation>
    </message>
    <message>
        <source>Keeps your PC clock right.</source>
        <translation>Garde votre PC à l&apos;heure.</translation>
    </message>
    <message>
        <source>Thanks to</source>
        <translation>Remerciements à </translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <source>Summer time starts %1, %2 → %3 (%4)</source>
        <translation>L’heure d’été commence : %1, %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>Summer time ends %1, %2 → %3 (%4)</source>
        <translation>L’heure d’été finit : %1, %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours the clocks move</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes the clocks move</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes the clocks move</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>ddd d MMM yyyy</source>
        <comment>date of a change ahead, as a Qt date format</comment>
        <translation>ddd d MMM yyyy</translation>
    </message>
    <message>
        <source>Clocks go forward %4 on %1, %2 → %3</source>
        <translation>Les horloges avancent de %4 le %1, %2 → %3</translation>
    </message>
    <message>
        <source>Clocks go back %4 on %1, %2 → %3</source>
        <translation>Les horloges reculent de %4 le %1, %2 → %3</translation>
    </message>
</context>
<context>
    <name>ClockMenu</name>
    <message>
        <source>Update available</source>
        <extracomment>The menu item that opens the download page of a newer version.</extracomment>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Displayed time</source>
        <translation>Heure affichée</translation>
    </message>
    <message>
        <source>Synchronize time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Frame</source>
        <extracomment>Submenu of the styles of the frame drawn around the time.</extracomment>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>About Horvane</source>
        <translation>À propos de Horvane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>Heure UTC</translation>
    </message>
    <message>
        <source>Local 12 hour</source>
        <translation>Heure locale 12 h</translation>
    </message>
    <message>
        <source>Local 24 hour</source>
        <translation>Heure locale 24 h</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Cyan clair</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Light Red</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Light Magenta</source>
        <translation>Magenta clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Jaune clair</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>Text colour: a light grey, RGB (192, 192, 192).</extracomment>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Light White</source>
        <extracomment>Text colour: pure white, RGB (255, 255, 255).</extracomment>
        <translation>Blanc pur</translation>
    </message>
    <message>
        <source>Light wood</source>
        <translation>Bois clair</translation>
    </message>
    <message>
        <source>Medium wood</source>
        <translation>Bois moyen</translation>
    </message>
    <message>
        <source>Dark wood</source>
        <translation>Bois foncé</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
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
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>The update item; %1 is the product and the new version, &quot;Horvane 1.1&quot;.</extracomment>
        <translation>Télécharger %1</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Submenu of the clock&apos;s sizes on screen.</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>The clock&apos;s size: three quarters of the normal size.</extracomment>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <extracomment>The clock&apos;s size: one and a half times the normal size.</extracomment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Huge</source>
        <extracomment>The clock&apos;s size: twice the normal size.</extracomment>
        <translation>Très grande</translation>
    </message>
</context>
<context>
    <name>LastCheck</name>
    <message>
        <source>the system&apos;s time synchronisation could not be read</source>
        <translation>la synchronisation de l’heure du système n’a pas pu être lue</translation>
    </message>
    <message>
        <source>automatic time synchronisation is off</source>
        <translation>la synchronisation automatique de l’heure est désactivée</translation>
    </message>
    <message>
        <source>automatic time synchronisation is on but not synchronised</source>
        <translation>la synchronisation automatique de l’heure est activée mais pas synchronisée</translation>
    </message>
    <message>
        <source>the system keeps the time</source>
        <translation>le système tient l’heure à jour</translation>
    </message>
    <message>
        <source>Last check %1: no time page to ask</source>
        <extracomment>The time page&apos;s address in the settings is not usable.</extracomment>
        <translation>Dernière vérification %1 : aucune page d’heure à consulter</translation>
    </message>
    <message>
        <source>Last check %1: no time from %2</source>
        <extracomment>%1 the time of the check, %2 the web site that gave no time.</extracomment>
        <translation>Dernière vérification %1 : pas d’heure de %2</translation>
    </message>
    <message>
        <source>Last check %1: %2 against %3</source>
        <extracomment>%1 the time of the check, %2 how far the PC&apos;s clock was off, %3 the web site asked.</extracomment>
        <translation>Dernière vérification %1 : %2 par rapport à %3</translation>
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
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins what the last time check found and how the system keeps the time.</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>update check: the page could not be read</source>
        <translation>recherche de mise à jour : la page n’a pas pu être lue</translation>
    </message>
    <message>
        <source>1 NTP server</source>
        <translation>1 serveur NTP</translation>
    </message>
    <message>
        <source>%1 NTP servers</source>
        <translation>%1 serveurs NTP</translation>
    </message>
    <message>
        <source>1 HTTPS site</source>
        <translation>1 site HTTPS</translation>
    </message>
    <message>
        <source>%1 HTTPS sites</source>
        <translation>%1 sites HTTPS</translation>
    </message>
    <message>
        <source>1 web site over plain HTTP</source>
        <translation>1 site web en HTTP non chiffré</translation>
    </message>
    <message>
        <source>%1 web sites over plain HTTP</source>
        <translation>%1 sites web en HTTP non chiffré</translation>
    </message>
    <message>
        <source>confirmed over HTTPS</source>
        <translation>confirmé par HTTPS</translation>
    </message>
    <message>
        <source>confirmed over plain HTTP, not authenticated</source>
        <translation>confirmé par HTTP non chiffré, non authentifié</translation>
    </message>
    <message>
        <source>not confirmed over HTTPS</source>
        <translation>non confirmé par HTTPS</translation>
    </message>
    <message>
        <source>contradicted over HTTPS</source>
        <translation>contredit par HTTPS</translation>
    </message>
    <message>
        <source>contradicted over plain HTTP</source>
        <translation>contredit par HTTP non chiffré</translation>
    </message>
    <message>
        <source>not authenticated</source>
        <translation>non authentifié</translation>
    </message>
    <message>
        <source>Last check %1: the NTP servers disagree</source>
        <translation>Dernière vérification %1 : les serveurs NTP ne concordent pas</translation>
    </message>
    <message>
        <source>Last check %1: the web sites asked disagree</source>
        <translation>Dernière vérification %1 : les sites web consultés ne concordent pas</translation>
    </message>
    <message>
        <source>Last check %1: no time from the NTP servers or the web sites</source>
        <translation>Dernière vérification %1 : pas d’heure des serveurs NTP ni des sites web</translation>
    </message>
    <message>
        <source>Last check %1: %2 %3 from %4</source>
        <extracomment>%1 the time of the check, %2 how far the PC&apos;s clock was off, %3 how precisely that is known, %4 where the time came from (&quot;4 NTP servers&quot;).</extracomment>
        <translation>Dernière vérification %1 : %2 %3 de %4</translation>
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
        <translation>Une autre instance de Horvane est déjà en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>No internet connection found</source>
        <translation>Aucune connexion Internet trouvée</translation>
    </message>
    <message>
        <source>Horvane cannot save its settings, so the choices you make now will be lost when it ends.

%1</source>
        <extracomment>%1 is the reason, in the words of the system.</extracomment>
        <translation>Horvane ne peut pas enregistrer ses réglages : les choix que vous faites maintenant seront perdus à sa fermeture.

%1</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Synchronize</source>
        <comment>first line of the notice after a successful check</comment>
        <translation>Succès de la</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <comment>first line of the notice after a failed check</comment>
        <translation>Échec de la</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>synchronisation</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>synchronisation</translation>
    </message>
    <message>
        <source>UTC  sync ok</source>
        <extracomment>Window title while the notice shows; keep &quot;UTC&quot; and the two blanks after it.</extracomment>
        <translation>UTC  synchronisation réussie</translation>
    </message>
    <message>
        <source>UTC  sync failed</source>
        <extracomment>Window title while the notice shows; keep &quot;UTC&quot; and the two blanks after it.</extracomment>
        <translation>UTC  échec de la synchronisation</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>My places</source>
        <extracomment>Submenu of the places the user pinned under the clock.</extracomment>
        <translation>Mes lieux</translation>
    </message>
    <message>
        <source>Add a place…</source>
        <extracomment>Menu item that opens the window to find a place and pin it.</extracomment>
        <translation>Ajouter un lieu…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Shows the line of a hidden pinned place again.</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Hides the line of a pinned place without removing it.</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Moves a pinned place one line up.</extracomment>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Moves a pinned place one line down.</extracomment>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Unpins a place.</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Use as displayed time</source>
        <extracomment>Shows the pinned place&apos;s time as the clock&apos;s zone line.</extracomment>
        <translation>Utiliser comme heure affichée</translation>
    </message>
    <message>
        <source>Add a place</source>
        <extracomment>Title of the window that finds a place to pin.</extracomment>
        <translation>Ajouter un lieu</translation>
    </message>
    <message>
        <source>Find a place:</source>
        <extracomment>Label of the search field.</extracomment>
        <translation>Rechercher un lieu :</translation>
    </message>
    <message>
        <source>City, country, time zone or UTC offset</source>
        <extracomment>Shown in the empty search field.</extracomment>
        <translation>Ville, pays, fuseau horaire ou décalage UTC</translation>
    </message>
    <message>
        <source>Type a city, a country, a time zone or an offset such as +5:30. The arrow keys choose a place, Enter adds it, Escape closes the window.</source>
        <extracomment>Read by screen readers for the search field.</extracomment>
        <translation>Tapez une ville, un pays, un fuseau horaire ou un décalage comme +5:30. Les flèches choisissent un lieu, Entrée l’ajoute, Échap ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Places found</source>
        <extracomment>Read by screen readers for the list of results.</extracomment>
        <translation>Lieux trouvés</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>Column of the results: the city, or a zone of the menu.</extracomment>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the results: the time there now.</extracomment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>UTC offset</source>
        <extracomment>Column of the results: &quot;UTC+5:30&quot;.</extracomment>
        <translation>Décalage UTC</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button that pins the chosen place.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>No place found</source>
        <translation>Aucun lieu trouvé</translation>
    </message>
    <message>
        <source>Already in My places</source>
        <extracomment>Said of a result that is pinned already.</extracomment>
        <translation>Déjà dans Mes lieux</translation>
    </message>
    <message>
        <source>%1 places at most: remove one to add another.</source>
        <extracomment>%1 is the most places that can be pinned (8).</extracomment>
        <translation>%1 lieux au plus : retirez-en un pour en ajouter un autre.</translation>
    </message>
    <message>
        <source>%1 (unknown place)</source>
        <extracomment>%1 is the id of a pinned zone the system&apos;s time-zone database no longer knows.</extracomment>
        <translation>%1 (lieu inconnu)</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source> UTC time </source>
        <extracomment>Tooltip of the time in UTC; keep the blank at either end.</extracomment>
        <translation> Heure UTC </translation>
    </message>
    <message>
        <source> Local 12 hr time </source>
        <extracomment>Tooltip of the local time in 12-hour form; keep the blank at either end.</extracomment>
        <translation> Heure locale sur 12 heures </translation>
    </message>
    <message>
        <source> Local 24 hr time </source>
        <extracomment>Tooltip of the local time in 24-hour form; keep the blank at either end.</extracomment>
        <translation> Heure locale sur 24 heures </translation>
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
        <translation>Heure de l&apos;Afghanistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibie</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>AST  Arabia Standard Time</source>
        <translation>AST  Heure normale de l&apos;Arabie</translation>
    </message>
    <message>
        <source>Arabian Standard Time</source>
        <translation>Heure normale de l&apos;Arabie</translation>
    </message>
    <message>
        <source>NFT Norfolk (Island) Time</source>
        <translation>NFT Heure de l&apos;île Norfolk</translation>
    </message>
    <message>
        <source>Norfolk (Island) Time</source>
        <translation>Heure de l&apos;île Norfolk</translation>
    </message>
    <message>
        <source>AEST Australian Eastern Standard Time</source>
        <translation>AEST Heure normale de l&apos;Est de l&apos;Australie</translation>
    </message>
    <message>
        <source>Australian Eastern Standard Time</source>
        <translation>Heure normale de l&apos;Est de l&apos;Australie</translation>
    </message>
    <message>
        <source>ACST Australian Central Standard Time</source>
        <translation>ACST Heure normale du centre de l&apos;Australie</translation>
    </message>
    <message>
        <source>Australian Central Standard Time</source>
        <translation>Heure normale du centre de l&apos;Australie</translation>
    </message>
    <message>
        <source>AWST Australian Western Standard Time</source>
        <translation>AWST Heure normale de l&apos;Ouest de l&apos;Australie</translation>
    </message>
    <message>
        <source>Australian Western Standard Time</source>
        <translation>Heure normale de l&apos;Ouest de l&apos;Australie</translation>
    </message>
    <message>
        <source>CXT Christmas Island Time</source>
        <translation>CXT Heure de l&apos;île Christmas</translation>
    </message>
    <message>
        <source>Christmas Island Time</source>
        <translation>Heure de l&apos;île Christmas</translation>
    </message>
    <message>
        <source>CST  China Standard Time</source>
        <translation>CST  Heure normale de la Chine</translation>
    </message>
    <message>
        <source>China Standard Time</source>
        <translation>Heure normale de la Chine</translation>
    </message>
    <message>
        <source>Greenwich Mean Time</source>
        <translation>Heure moyenne de Greenwich</translation>
    </message>
    <message>
        <source>WET Western European Time</source>
        <translation>WET Heure d&apos;Europe de l&apos;Ouest</translation>
    </message>
    <message>
        <source>Western European Time</source>
        <translation>Heure d&apos;Europe de l&apos;Ouest</translation>
    </message>
    <message>
        <source>CET Central European Time</source>
        <translation>CET Heure d&apos;Europe centrale</translation>
    </message>
    <message>
        <source>Central European Time</source>
        <translation>Heure d&apos;Europe centrale</translation>
    </message>
    <message>
        <source>EET Eastern European Time</source>
        <translation>EET Heure d&apos;Europe de l&apos;Est</translation>
    </message>
    <message>
        <source>Eastern European Time</source>
        <translation>Heure d&apos;Europe de l&apos;Est</translation>
    </message>
    <message>
        <source>MSK Moscow Standard Time</source>
        <translation>MSK Heure normale de Moscou</translation>
    </message>
    <message>
        <source>Moscow Standard Time</source>
        <translation>Heure normale de Moscou</translation>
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
        <translation>IST  Heure normale de l&apos;Inde</translation>
    </message>
    <message>
        <source>Indian Standard Time</source>
        <translation>Heure normale de l&apos;Inde</translation>
    </message>
    <message>
        <source>Indochina Peninsula</source>
        <translation>Péninsule indochinoise</translation>
    </message>
    <message>
        <source>IT  Iran Time</source>
        <translation>IT  Heure de l&apos;Iran</translation>
    </message>
    <message>
        <source>Iran Time</source>
        <translation>Heure de l&apos;Iran</translation>
    </message>
    <message>
        <source>JST  Japan Standard Time</source>
        <translation>JST  Heure normale du Japon</translation>
    </message>
    <message>
        <source>Japan, Korea</source>
        <translation>Japon, Corée</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>MX-CST  Mexico Time</source>
        <translation>MX-CST  Heure du Mexique</translation>
    </message>
    <message>
        <source>Mexico CST Time</source>
        <translation>Heure CST du Mexique</translation>
    </message>
    <message>
        <source>MX-MST  Mexico Time</source>
        <translation>MX-MST  Heure du Mexique</translation>
    </message>
    <message>
        <source>Mexico MST Time</source>
        <translation>Heure MST du Mexique</translation>
    </message>
    <message>
        <source>MMT  Myanmar (Burma)</source>
        <translation>MMT  Myanmar (Birmanie)</translation>
    </message>
    <message>
        <source>Myanmar (Burma)</source>
        <translation>Myanmar (Birmanie)</translation>
    </message>
    <message>
        <source>NZT  New Zealand Time</source>
        <translation>NZT  Heure de la Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>New Zealand Time</source>
        <translation>Heure de la Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>NST Newfoundland Standard Time</source>
        <translation>NST Heure normale de Terre-Neuve</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time</source>
        <translation>Heure normale de Terre-Neuve</translation>
    </message>
    <message>
        <source>AST Atlantic Standard Time</source>
        <translation>AST Heure normale de l&apos;Atlantique</translation>
    </message>
    <message>
        <source>Atlantic Standard Time</source>
        <translation>Heure normale de l&apos;Atlantique</translation>
    </message>
    <message>
        <source>EST Eastern Standard Time</source>
        <translation>EST Heure normale de l&apos;Est nord-américain</translation>
    </message>
    <message>
        <source>Eastern Standard Time</source>
        <translation>Heure normale de l&apos;Est nord-américain</translation>
    </message>
    <message>
        <source>CST Central Standard Time</source>
        <translation>CST Heure normale du centre nord-américain</translation>
    </message>
    <message>
        <source>Central Standard Time</source>
        <translation>Heure normale du centre nord-américain</translation>
    </message>
    <message>
        <source>MST Mountain Standard Time</source>
        <translation>MST Heure normale des Rocheuses</translation>
    </message>
    <message>
        <source>Mountain Standard Time</source>
        <translation>Heure normale des Rocheuses</translation>
    </message>
    <message>
        <source>PST Pacific Standard Time</source>
        <translation>PST Heure normale du Pacifique nord-américain</translation>
    </message>
    <message>
        <source>Pacific Standard Time</source>
        <translation>Heure normale du Pacifique nord-américain</translation>
    </message>
    <message>
        <source>AKST Alaska Standard Time</source>
        <translation>AKST Heure normale de l&apos;Alaska</translation>
    </message>
    <message>
        <source>Alaska Standard Time</source>
        <translation>Heure normale de l&apos;Alaska</translation>
    </message>
    <message>
        <source>HAST Hawaii-Aleutian Standard Time</source>
        <translation>HAST Heure normale d&apos;Hawaï-Aléoutiennes</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time</source>
        <translation>Heure normale d&apos;Hawaï-Aléoutiennes</translation>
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
        <translation>RT2  Russie, zone 2</translation>
    </message>
    <message>
        <source>Russia Zone 2</source>
        <translation>Russie, zone 2</translation>
    </message>
    <message>
        <source>USSR Zone 3</source>
        <translation>URSS, zone 3</translation>
    </message>
    <message>
        <source>USSR Zone 4</source>
        <translation>URSS, zone 4</translation>
    </message>
    <message>
        <source>USSR Zone 5</source>
        <translation>URSS, zone 5</translation>
    </message>
    <message>
        <source>USSR Zone 6</source>
        <translation>URSS, zone 6</translation>
    </message>
    <message>
        <source>USSR Zone 7</source>
        <translation>URSS, zone 7</translation>
    </message>
    <message>
        <source>USSR Zone 8</source>
        <translation>URSS, zone 8</translation>
    </message>
    <message>
        <source>USSR Zone 9</source>
        <translation>URSS, zone 9</translation>
    </message>
    <message>
        <source>USSR Zone 10</source>
        <translation>URSS, zone 10</translation>
    </message>
    <message>
        <source>USSR Zone 11</source>
        <translation>URSS, zone 11</translation>
    </message>
    <message>
        <source>Brazil Argentina Uruguay</source>
        <translation>Brésil Argentine Uruguay</translation>
    </message>
    <message>
        <source>Suriname, French Guayana, Brazil (equatorial), Argentina</source>
        <translation>Suriname, Guyane, Brésil (équatorial), Argentine</translation>
    </message>
    <message>
        <source>Venezuela Brazil Bolivia Paraguay Chile</source>
        <translation>Venezuela Brésil Bolivie Paraguay Chili</translation>
    </message>
    <message>
        <source>Venezuela, Brazil, Bolivia, Guayana</source>
        <translation>Venezuela, Brésil, Bolivie, Guyana</translation>
    </message>
    <message>
        <source>Peru Colombia Ecuador</source>
        <translation>Pérou Colombie Équateur</translation>
    </message>
    <message>
        <source>Brazil (east)</source>
        <translation>Brésil (est)</translation>
    </message>
    <message>
        <source>Brazil (west), Paraguay</source>
        <translation>Brésil (ouest), Paraguay</translation>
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
        <translation>Afrique</translation>
    </message>
    <message>
        <source>Arabia</source>
        <translation>Arabie</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Amérique du Sud</translation>
    </message>
</context>
</TS>
