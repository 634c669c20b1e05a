<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Golden dune grass above a blue sea</source>
        <translation>Hierba dorada de las dunas sobre un mar azul</translation>
    </message>
    <message>
        <source>Young blades of grass, close up</source>
        <translation>Briznas de hierba joven, de cerca</translation>
    </message>
    <message>
        <source>A drop of water splashing into water</source>
        <translation>Una gota de agua salpicando en el agua</translation>
    </message>
    <message>
        <source>Storm clouds over fields, seen from the road</source>
        <translation>Nubes de tormenta sobre el campo, desde la carretera</translation>
    </message>
    <message>
        <source>A ladybird among forget-me-nots</source>
        <translation>Una mariquita entre nomeolvides</translation>
    </message>
    <message>
        <source>A yellow flower in the sunlight</source>
        <translation>Una flor amarilla a la luz del sol</translation>
    </message>
    <message>
        <source>A red and yellow flower in a garden</source>
        <translation>Una flor roja y amarilla en un jardín</translation>
    </message>
    <message>
        <source>Raindrops on green leaves</source>
        <translation>Gotas de lluvia sobre hojas verdes</translation>
    </message>
    <message>
        <source>Dandelion seeds in front of orange flowers</source>
        <translation>Semillas de diente de león ante flores naranjas</translation>
    </message>
    <message>
        <source>Sunlight through a green leaf</source>
        <translation>La luz del sol a través de una hoja verde</translation>
    </message>
    <message>
        <source>The Horvane developers</source>
        <translation>Los desarrolladores de Horvane</translation>
    </message>
    <message>
        <source>Keeps your PC clock right.</source>
        <translation>Mantiene su PC en hora.</translation>
    </message>
    <message>
        <source>Thanks to</source>
        <translation>Gracias a</translation>
    </message>
</context>
<context>
    <name>Changes</name>
    <message>
        <source>Summer time starts %1, %2 → %3 (%4)</source>
        <translation>Empieza el horario de verano: %1, %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>Summer time ends %1, %2 → %3 (%4)</source>
        <translation>Termina el horario de verano: %1, %2 → %3 (%4)</translation>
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
        <translation>Los relojes se adelantan %4 el %1, %2 → %3</translation>
    </message>
    <message>
        <source>Clocks go back %4 on %1, %2 → %3</source>
        <translation>Los relojes se atrasan %4 el %1, %2 → %3</translation>
    </message>
</context>
<context>
    <name>ClockMenu</name>
    <message>
        <source>Update available</source>
        <extracomment>The menu item that opens the download page of a newer version.</extracomment>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Displayed time</source>
        <translation>Hora mostrada</translation>
    </message>
    <message>
        <source>Synchronize time</source>
        <translation>Sincronizar la hora</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Frame</source>
        <extracomment>Submenu of the styles of the frame drawn around the time.</extracomment>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>About Horvane</source>
        <translation>Acerca de Horvane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>Hora UTC</translation>
    </message>
    <message>
        <source>Local 12 hour</source>
        <translation>Hora local 12 horas</translation>
    </message>
    <message>
        <source>Local 24 hour</source>
        <translation>Hora local 24 horas</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul claro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Verde claro</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Cian claro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Light Red</source>
        <translation>Rojo claro</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Light Magenta</source>
        <translation>Magenta claro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Amarillo claro</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>Text colour: a light grey, RGB (192, 192, 192).</extracomment>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Light White</source>
        <extracomment>Text colour: pure white, RGB (255, 255, 255).</extracomment>
        <translation>Blanco puro</translation>
    </message>
    <message>
        <source>Light wood</source>
        <translation>Madera clara</translation>
    </message>
    <message>
        <source>Medium wood</source>
        <translation>Madera media</translation>
    </message>
    <message>
        <source>Dark wood</source>
        <translation>Madera oscura</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Frame style: the program&apos;s first, flat look (an amber band with grey lines).</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Transparent</source>
        <extracomment>Frame style: no frame, only the digits show on the desktop.</extracomment>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Download %1</source>
        <extracomment>The update item; %1 is the product and the new version, &quot;Horvane 1.1&quot;.</extracomment>
        <translation>Descargar %1</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Submenu of the clock&apos;s sizes on screen.</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>The clock&apos;s size: three quarters of the normal size.</extracomment>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <extracomment>The clock&apos;s size: one and a half times the normal size.</extracomment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Huge</source>
        <extracomment>The clock&apos;s size: twice the normal size.</extracomment>
        <translation>Enorme</translation>
    </message>
</context>
<context>
    <name>LastCheck</name>
    <message>
        <source>the system&apos;s time synchronisation could not be read</source>
        <translation>no se pudo leer la sincronización horaria del sistema</translation>
    </message>
    <message>
        <source>automatic time synchronisation is off</source>
        <translation>la sincronización horaria automática está desactivada</translation>
    </message>
    <message>
        <source>automatic time synchronisation is on but not synchronised</source>
        <translation>la sincronización horaria automática está activada pero sin sincronizar</translation>
    </message>
    <message>
        <source>the system keeps the time</source>
        <translation>el sistema mantiene la hora</translation>
    </message>
    <message>
        <source>Last check %1: no time page to ask</source>
        <extracomment>The time page&apos;s address in the settings is not usable.</extracomment>
        <translation>Última comprobación %1: ninguna página de hora que consultar</translation>
    </message>
    <message>
        <source>Last check %1: no time from %2</source>
        <extracomment>%1 the time of the check, %2 the web site that gave no time.</extracomment>
        <translation>Última comprobación %1: sin hora de %2</translation>
    </message>
    <message>
        <source>Last check %1: %2 against %3</source>
        <extracomment>%1 the time of the check, %2 how far the PC&apos;s clock was off, %3 the web site asked.</extracomment>
        <translation>Última comprobación %1: %2 respecto a %3</translation>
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
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>update check: the page could not be read</source>
        <translation>comprobación de actualizaciones: no se pudo leer la página</translation>
    </message>
    <message>
        <source>1 NTP server</source>
        <translation>1 servidor NTP</translation>
    </message>
    <message>
        <source>%1 NTP servers</source>
        <translation>%1 servidores NTP</translation>
    </message>
    <message>
        <source>1 HTTPS site</source>
        <translation>1 sitio HTTPS</translation>
    </message>
    <message>
        <source>%1 HTTPS sites</source>
        <translation>%1 sitios HTTPS</translation>
    </message>
    <message>
        <source>1 web site over plain HTTP</source>
        <translation>1 sitio web por HTTP sin cifrar</translation>
    </message>
    <message>
        <source>%1 web sites over plain HTTP</source>
        <translation>%1 sitios web por HTTP sin cifrar</translation>
    </message>
    <message>
        <source>confirmed over HTTPS</source>
        <translation>confirmado por HTTPS</translation>
    </message>
    <message>
        <source>confirmed over plain HTTP, not authenticated</source>
        <translation>confirmado por HTTP sin cifrar, sin autenticar</translation>
    </message>
    <message>
        <source>not confirmed over HTTPS</source>
        <translation>sin confirmar por HTTPS</translation>
    </message>
    <message>
        <source>contradicted over HTTPS</source>
        <translation>contradicho por HTTPS</translation>
    </message>
    <message>
        <source>contradicted over plain HTTP</source>
        <translation>contradicho por HTTP sin cifrar</translation>
    </message>
    <message>
        <source>not authenticated</source>
        <translation>sin autenticar</translation>
    </message>
    <message>
        <source>Last check %1: the NTP servers disagree</source>
        <translation>Última comprobación %1: los servidores NTP no coinciden</translation>
    </message>
    <message>
        <source>Last check %1: the web sites asked disagree</source>
        <translation>Última comprobación %1: los sitios web consultados no coinciden</translation>
    </message>
    <message>
        <source>Last check %1: no time from the NTP servers or the web sites</source>
        <translation>Última comprobación %1: sin hora de los servidores NTP ni de los sitios web</translation>
    </message>
    <message>
        <source>Last check %1: %2 %3 from %4</source>
        <extracomment>%1 the time of the check, %2 how far the PC&apos;s clock was off, %3 how precisely that is known, %4 where the time came from (&quot;4 NTP servers&quot;).</extracomment>
        <translation>Última comprobación %1: %2 %3 de %4</translation>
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
        <translation>Ya hay otra instancia de Horvane en ejecución</translation>
    </message>
    <message>
        <source>No internet connection found</source>
        <translation>No se ha encontrado ninguna conexión a Internet</translation>
    </message>
    <message>
        <source>Horvane cannot save its settings, so the choices you make now will be lost when it ends.

%1</source>
        <extracomment>%1 is the reason, in the words of the system.</extracomment>
        <translation>Horvane no puede guardar su configuración, así que lo que elija ahora se perderá cuando se cierre.

%1</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Synchronize</source>
        <comment>first line of the notice after a successful check</comment>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <comment>first line of the notice after a failed check</comment>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>successful</source>
        <translation>exitosa</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallida</translation>
    </message>
    <message>
        <source>UTC  sync ok</source>
        <extracomment>Window title while the notice shows; keep &quot;UTC&quot; and the two blanks after it.</extracomment>
        <translation>UTC  sincronización exitosa</translation>
    </message>
    <message>
        <source>UTC  sync failed</source>
        <extracomment>Window title while the notice shows; keep &quot;UTC&quot; and the two blanks after it.</extracomment>
        <translation>UTC  sincronización fallida</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>My places</source>
        <extracomment>Submenu of the places the user pinned under the clock.</extracomment>
        <translation>Mis lugares</translation>
    </message>
    <message>
        <source>Add a place…</source>
        <extracomment>Menu item that opens the window to find a place and pin it.</extracomment>
        <translation>Añadir un lugar…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Shows the line of a hidden pinned place again.</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>Hides the line of a pinned place without removing it.</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Move up</source>
        <extracomment>Moves a pinned place one line up.</extracomment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Moves a pinned place one line down.</extracomment>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Unpins a place.</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Use as displayed time</source>
        <extracomment>Shows the pinned place&apos;s time as the clock&apos;s zone line.</extracomment>
        <translation>Usar como hora mostrada</translation>
    </message>
    <message>
        <source>Add a place</source>
        <extracomment>Title of the window that finds a place to pin.</extracomment>
        <translation>Añadir un lugar</translation>
    </message>
    <message>
        <source>Find a place:</source>
        <extracomment>Label of the search field.</extracomment>
        <translation>Buscar un lugar:</translation>
    </message>
    <message>
        <source>City, country, time zone or UTC offset</source>
        <extracomment>Shown in the empty search field.</extracomment>
        <translation>Ciudad, país, zona horaria o desfase UTC</translation>
    </message>
    <message>
        <source>Type a city, a country, a time zone or an offset such as +5:30. The arrow keys choose a place, Enter adds it, Escape closes the window.</source>
        <extracomment>Read by screen readers for the search field.</extracomment>
        <translation>Escriba una ciudad, un país, una zona horaria o un desfase como +5:30. Las flechas eligen un lugar, Intro lo añade y Escape cierra la ventana.</translation>
    </message>
    <message>
        <source>Places found</source>
        <extracomment>Read by screen readers for the list of results.</extracomment>
        <translation>Lugares encontrados</translation>
    </message>
    <message>
        <source>Place</source>
        <extracomment>Column of the results: the city, or a zone of the menu.</extracomment>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the results: the time there now.</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>UTC offset</source>
        <extracomment>Column of the results: &quot;UTC+5:30&quot;.</extracomment>
        <translation>Desfase UTC</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button that pins the chosen place.</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>No place found</source>
        <translation>No se encontró ningún lugar</translation>
    </message>
    <message>
        <source>Already in My places</source>
        <extracomment>Said of a result that is pinned already.</extracomment>
        <translation>Ya está en Mis lugares</translation>
    </message>
    <message>
        <source>%1 places at most: remove one to add another.</source>
        <extracomment>%1 is the most places that can be pinned (8).</extracomment>
        <translation>Como máximo %1 lugares: quite uno para añadir otro.</translation>
    </message>
    <message>
        <source>%1 (unknown place)</source>
        <extracomment>%1 is the id of a pinned zone the system&apos;s time-zone database no longer knows.</extracomment>
        <translation>%1 (lugar desconocido)</translation>
    </message>
</context>
<context>
    <name>Tooltip</name>
    <message>
        <source> UTC time </source>
        <extracomment>Tooltip of the time in UTC; keep the blank at either end.</extracomment>
        <translation> Hora UTC </translation>
    </message>
    <message>
        <source> Local 12 hr time </source>
        <extracomment>Tooltip of the local time in 12-hour form; keep the blank at either end.</extracomment>
        <translation> Hora local de 12 horas </translation>
    </message>
    <message>
        <source> Local 24 hr time </source>
        <extracomment>Tooltip of the local time in 24-hour form; keep the blank at either end.</extracomment>
        <translation> Hora local de 24 horas </translation>
    </message>
</context>
<context>
    <name>Zones</name>
    <message>
        <source>AFT  Afghanistan</source>
        <translation>AFT  Afganistán</translation>
    </message>
    <message>
        <source>Afghanistan Time</source>
        <translation>Hora de Afganistán</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Túnez</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egipto</translation>
    </message>
    <message>
        <source>AST  Arabia Standard Time</source>
        <translation>AST  Hora estándar de Arabia</translation>
    </message>
    <message>
        <source>Arabian Standard Time</source>
        <translation>Hora estándar de Arabia</translation>
    </message>
    <message>
        <source>NFT Norfolk (Island) Time</source>
        <translation>NFT Hora de la isla Norfolk</translation>
    </message>
    <message>
        <source>Norfolk (Island) Time</source>
        <translation>Hora de la isla Norfolk</translation>
    </message>
    <message>
        <source>AEST Australian Eastern Standard Time</source>
        <translation>AEST Hora estándar de Australia oriental</translation>
    </message>
    <message>
        <source>Australian Eastern Standard Time</source>
        <translation>Hora estándar de Australia oriental</translation>
    </message>
    <message>
        <source>ACST Australian Central Standard Time</source>
        <translation>ACST Hora estándar de Australia central</translation>
    </message>
    <message>
        <source>Australian Central Standard Time</source>
        <translation>Hora estándar de Australia central</translation>
    </message>
    <message>
        <source>AWST Australian Western Standard Time</source>
        <translation>AWST Hora estándar de Australia occidental</translation>
    </message>
    <message>
        <source>Australian Western Standard Time</source>
        <translation>Hora estándar de Australia occidental</translation>
    </message>
    <message>
        <source>CXT Christmas Island Time</source>
        <translation>CXT Hora de la isla de Navidad</translation>
    </message>
    <message>
        <source>Christmas Island Time</source>
        <translation>Hora de la isla de Navidad</translation>
    </message>
    <message>
        <source>CST  China Standard Time</source>
        <translation>CST  Hora estándar de China</translation>
    </message>
    <message>
        <source>China Standard Time</source>
        <translation>Hora estándar de China</translation>
    </message>
    <message>
        <source>Greenwich Mean Time</source>
        <translation>Hora media de Greenwich</translation>
    </message>
    <message>
        <source>WET Western European Time</source>
        <translation>WET Hora de Europa occidental</translation>
    </message>
    <message>
        <source>Western European Time</source>
        <translation>Hora de Europa occidental</translation>
    </message>
    <message>
        <source>CET Central European Time</source>
        <translation>CET Hora de Europa central</translation>
    </message>
    <message>
        <source>Central European Time</source>
        <translation>Hora de Europa central</translation>
    </message>
    <message>
        <source>EET Eastern European Time</source>
        <translation>EET Hora de Europa oriental</translation>
    </message>
    <message>
        <source>Eastern European Time</source>
        <translation>Hora de Europa oriental</translation>
    </message>
    <message>
        <source>MSK Moscow Standard Time</source>
        <translation>MSK Hora estándar de Moscú</translation>
    </message>
    <message>
        <source>Moscow Standard Time</source>
        <translation>Hora estándar de Moscú</translation>
    </message>
    <message>
        <source>GST  Greenland</source>
        <translation>GST  Groenlandia</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenlandia</translation>
    </message>
    <message>
        <source>IST  India Standard Time</source>
        <translation>IST  Hora estándar de la India</translation>
    </message>
    <message>
        <source>Indian Standard Time</source>
        <translation>Hora estándar de la India</translation>
    </message>
    <message>
        <source>Indochina Peninsula</source>
        <translation>Península de Indochina</translation>
    </message>
    <message>
        <source>IT  Iran Time</source>
        <translation>IT  Hora de Irán</translation>
    </message>
    <message>
        <source>Iran Time</source>
        <translation>Hora de Irán</translation>
    </message>
    <message>
        <source>JST  Japan Standard Time</source>
        <translation>JST  Hora estándar de Japón</translation>
    </message>
    <message>
        <source>Japan, Korea</source>
        <translation>Japón, Corea</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazajistán</translation>
    </message>
    <message>
        <source>MX-CST  Mexico Time</source>
        <translation>MX-CST  Hora de México</translation>
    </message>
    <message>
        <source>Mexico CST Time</source>
        <translation>Hora CST de México</translation>
    </message>
    <message>
        <source>MX-MST  Mexico Time</source>
        <translation>MX-MST  Hora de México</translation>
    </message>
    <message>
        <source>Mexico MST Time</source>
        <translation>Hora MST de México</translation>
    </message>
    <message>
        <source>MMT  Myanmar (Burma)</source>
        <translation>MMT  Myanmar (Birmania)</translation>
    </message>
    <message>
        <source>Myanmar (Burma)</source>
        <translation>Myanmar (Birmania)</translation>
    </message>
    <message>
        <source>NZT  New Zealand Time</source>
        <translation>NZT  Hora de Nueva Zelanda</translation>
    </message>
    <message>
        <source>New Zealand Time</source>
        <translation>Hora de Nueva Zelanda</translation>
    </message>
    <message>
        <source>NST Newfoundland Standard Time</source>
        <translation>NST Hora estándar de Terranova</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time</source>
        <translation>Hora estándar de Terranova</translation>
    </message>
    <message>
        <source>AST Atlantic Standard Time</source>
        <translation>AST Hora estándar del Atlántico</translation>
    </message>
    <message>
        <source>Atlantic Standard Time</source>
        <translation>Hora estándar del Atlántico</translation>
    </message>
    <message>
        <source>EST Eastern Standard Time</source>
        <translation>EST Hora estándar oriental</translation>
    </message>
    <message>
        <source>Eastern Standard Time</source>
        <translation>Hora estándar oriental</translation>
    </message>
    <message>
        <source>CST Central Standard Time</source>
        <translation>CST Hora estándar central</translation>
    </message>
    <message>
        <source>Central Standard Time</source>
        <translation>Hora estándar central</translation>
    </message>
    <message>
        <source>MST Mountain Standard Time</source>
        <translation>MST Hora estándar de las Montañas Rocosas</translation>
    </message>
    <message>
        <source>Mountain Standard Time</source>
        <translation>Hora estándar de las Montañas Rocosas</translation>
    </message>
    <message>
        <source>PST Pacific Standard Time</source>
        <translation>PST Hora estándar del Pacífico</translation>
    </message>
    <message>
        <source>Pacific Standard Time</source>
        <translation>Hora estándar del Pacífico</translation>
    </message>
    <message>
        <source>AKST Alaska Standard Time</source>
        <translation>AKST Hora estándar de Alaska</translation>
    </message>
    <message>
        <source>Alaska Standard Time</source>
        <translation>Hora estándar de Alaska</translation>
    </message>
    <message>
        <source>HAST Hawaii-Aleutian Standard Time</source>
        <translation>HAST Hora estándar de Hawái-Aleutianas</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time</source>
        <translation>Hora estándar de Hawái-Aleutianas</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omán</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistán</translation>
    </message>
    <message>
        <source>RT2  Russia Zone 2</source>
        <translation>RT2  Rusia, zona 2</translation>
    </message>
    <message>
        <source>Russia Zone 2</source>
        <translation>Rusia, zona 2</translation>
    </message>
    <message>
        <source>USSR Zone 3</source>
        <translation>URSS, zona 3</translation>
    </message>
    <message>
        <source>USSR Zone 4</source>
        <translation>URSS, zona 4</translation>
    </message>
    <message>
        <source>USSR Zone 5</source>
        <translation>URSS, zona 5</translation>
    </message>
    <message>
        <source>USSR Zone 6</source>
        <translation>URSS, zona 6</translation>
    </message>
    <message>
        <source>USSR Zone 7</source>
        <translation>URSS, zona 7</translation>
    </message>
    <message>
        <source>USSR Zone 8</source>
        <translation>URSS, zona 8</translation>
    </message>
    <message>
        <source>USSR Zone 9</source>
        <translation>URSS, zona 9</translation>
    </message>
    <message>
        <source>USSR Zone 10</source>
        <translation>URSS, zona 10</translation>
    </message>
    <message>
        <source>USSR Zone 11</source>
        <translation>URSS, zona 11</translation>
    </message>
    <message>
        <source>Brazil Argentina Uruguay</source>
        <translation>Brasil Argentina Uruguay</translation>
    </message>
    <message>
        <source>Suriname, French Guayana, Brazil (equatorial), Argentina</source>
        <translation>Surinam, Guayana Francesa, Brasil (ecuatorial), Argentina</translation>
    </message>
    <message>
        <source>Venezuela Brazil Bolivia Paraguay Chile</source>
        <translation>Venezuela Brasil Bolivia Paraguay Chile</translation>
    </message>
    <message>
        <source>Venezuela, Brazil, Bolivia, Guayana</source>
        <translation>Venezuela, Brasil, Bolivia, Guyana</translation>
    </message>
    <message>
        <source>Peru Colombia Ecuador</source>
        <translation>Perú Colombia Ecuador</translation>
    </message>
    <message>
        <source>Brazil (east)</source>
        <translation>Brasil (este)</translation>
    </message>
    <message>
        <source>Brazil (west), Paraguay</source>
        <translation>Brasil (oeste), Paraguay</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistán</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Arabia</source>
        <translation>Arabia</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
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
        <translation>Irán</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>México</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América del Norte</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América del Sur</translation>
    </message>
</context>
</TS>
