<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BandList</name>
    <message>
        <source>Select First Band</source>
        <translation>Elegir la banda 1</translation>
    </message>
    <message>
        <source>Select Second Band</source>
        <translation>Elegir la banda 2</translation>
    </message>
    <message>
        <source>Select Third Band</source>
        <translation>Elegir la banda 3</translation>
    </message>
    <message>
        <source>Select Fourth Band</source>
        <translation>Elegir la banda 4</translation>
    </message>
    <message>
        <source>Select Fifth Band</source>
        <translation>Elegir la banda 5</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Elegir banda</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sin color</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>nombre[:opciones]</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>El complemento de plataforma: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Dónde buscar los complementos de plataforma.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>El tema de la plataforma.</translation>
    </message>
    <message>
        <source>Load this generic plugin too.</source>
        <translation>Cargar también este complemento genérico.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometría</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as -geometry on X11.</source>
        <translation>Tamaño y posición de la ventana principal, como -geometry en X11.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>El icono de las ventanas.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>El título de la ventana principal.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>identificador</translation>
    </message>
    <message>
        <source>Restore the session with this id.</source>
        <translation>Restaurar la sesión con este identificador.</translation>
    </message>
    <message>
        <source>The X11 display (xcb only).</source>
        <translation>La pantalla X11 (solo xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place (xcb only).</source>
        <translation>Tamaño y posición de la ventana principal (solo xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s title (xcb only).</source>
        <translation>El título de la ventana principal (solo xcb).</translation>
    </message>
    <message>
        <source>The program&apos;s resource name (xcb only).</source>
        <translation>El nombre de recurso del programa (solo xcb).</translation>
    </message>
    <message>
        <source>style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>El estilo de los controles: Fusion, Windows…</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Una hoja de estilo para los controles.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opciones</translation>
    </message>
    <message>
        <source>QML debugging (not used by Tintora).</source>
        <translation>Depuración de QML (Tintora no la usa).</translation>
    </message>
    <message>
        <source>The windows&apos; icon (xcb only).</source>
        <translation>El icono de las ventanas (solo xcb).</translation>
    </message>
    <message>
        <source>Lay the widgets out right to left.</source>
        <translation>Disponer los controles de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>Mostrar al final el número de controles que quedan.</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard (xcb only).</source>
        <translation>No capturar nunca el ratón ni el teclado (solo xcb).</translation>
    </message>
    <message>
        <source>Grab even when running in a debugger (xcb only).</source>
        <translation>Capturar incluso al ejecutarse en un depurador (solo xcb).</translation>
    </message>
    <message>
        <source>Talk to the X server synchronously (xcb only).</source>
        <translation>Comunicarse con el servidor X de forma síncrona (solo xcb).</translation>
    </message>
    <message>
        <source>%1: %2; see %3</source>
        <extracomment>A refusal on the command line: %1 the program&apos;s name, %2 why, %3 the command that shows the help.</extracomment>
        <translation>%1: %2; consulte %3</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the choices of a list, as in &quot;20, 10, 5 or 2&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>A list of choices: %1 all but the last, %2 the last.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>una cifra</translation>
    </message>
    <message>
        <source>the multiplier</source>
        <translation>el multiplicador</translation>
    </message>
    <message>
        <source>the tolerance</source>
        <translation>la tolerancia</translation>
    </message>
    <message>
        <source>the temperature coefficient</source>
        <translation>el coeficiente de temperatura</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primera</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercera</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarta</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinta</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sexta</translation>
    </message>
    <message>
        <source>%1 takes three to six colours separated by commas, first band first, not %2</source>
        <extracomment>%1 the option, %2 how many colours were given.</extracomment>
        <translation>%1 admite de tres a seis colores separados por comas, empezando por la primera banda, no %2</translation>
    </message>
    <message>
        <source>%1: the %2 band is %3 and cannot be %4</source>
        <extracomment>%1 the option, %2 the band&apos;s place (&quot;first&quot;), %3 what the band stands for (&quot;a digit&quot;), %4 the colour as it was typed.</extracomment>
        <translation>%1: la %2 banda es %3 y no puede ser %4</translation>
    </message>
    <message>
        <source>%1 takes a colour a band is painted in, %2, not %3</source>
        <extracomment>%1 the option, %2 the colours it takes (&quot;Black, Brown ... or Silver&quot;), %3 the colour as it was typed.</extracomment>
        <translation>%1 admite uno de los colores con que se pintan las bandas, %2, no %3</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>%1 the option, %2 the per cents it takes, %3 the one typed.</extracomment>
        <translation>%1 admite %2, no %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 the option, %2 the value as it was typed, %3 why it cannot be read.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to the toolkit:</source>
        <translation>Opciones de Qt, que se pasan a la biblioteca gráfica:</translation>
    </message>
    <message>
        <source>%1 is no option</source>
        <extracomment>%1 an option that the program does not know, as it was typed.</extracomment>
        <translation>%1 no es una opción</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 the option given without its value.</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>Reads the value of a fixed resistor from its colour bands: pick the colour of
each band, and Tintora shows the nominal value, the tolerance and the range.
With %1, %2 or %3 it answers on the command line, without a
window.
Qt&apos;s own options, such as %4 and %5, are accepted too (%6).</source>
        <extracomment>The start of --help. %1, %2 and %3 are options of the command line, %4 and %5 options of Qt, %6 the option that lists them.</extracomment>
        <translation>Lee el valor de una resistencia fija a partir de sus bandas de colores: elija
el color de cada banda y Tintora muestra el valor nominal, la tolerancia y el
rango. Con %1, %2 o %3 responde en la línea de
comandos, sin ventana.
Admite también las opciones de Qt, como %4 y %5 (%6).</translation>
    </message>
    <message>
        <source>Print the value of the resistor with these bands, first band first, separated by commas, in any case: three (two digits and the multiplier, %1 %), four (and the tolerance), five (three digits, multiplier, tolerance) or six (and the temperature coefficient), as in &quot;%2&quot;; &quot;grey&quot; or &quot;gray&quot;, &quot;no color&quot; or &quot;no colour&quot;. Also tells whether it is a standard value and how it reads from the other end.</source>
        <extracomment>--bands in --help. %1 the per cent of a code without a tolerance band, %2 an example of four colours in this language. Colour names are accepted in this language and in English; name the spellings that a user may type for them.</extracomment>
        <translation>Muestra el valor de la resistencia con estas bandas, empezando por la primera, separadas por comas, en mayúsculas o minúsculas: tres (dos cifras y el multiplicador, %1&#xa0;%), cuatro (y la tolerancia), cinco (tres cifras, multiplicador, tolerancia) o seis (y el coeficiente de temperatura), como en «%2», con tildes o sin ellas («marrón» o «marron»); también valen los nombres ingleses, con «grey» o «gray» y «no color» o «no colour». Indica además si es un valor normalizado y cómo se lee desde el otro extremo.</translation>
    </message>
    <message>
        <source>colours</source>
        <extracomment>The value of --bands in --help: --bands &lt;colours&gt;.</extracomment>
        <translation>colores</translation>
    </message>
    <message>
        <source>Print the colours of a value such as %1, %2, %3 or %4 for a resistor of four bands and of five.</source>
        <extracomment>--value in --help. %1 to %4 values as an engineer writes them.</extracomment>
        <translation>Muestra los colores de un valor como %1, %2, %3 o %4 para una resistencia de cuatro bandas y para una de cinco.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The value of --value in --help: --value &lt;value&gt;.</extracomment>
        <translation>valor</translation>
    </message>
    <message>
        <source>The tolerance in per cent for %1: %2; %3 by default.</source>
        <extracomment>--tolerance in --help. %1 the option it goes with, %2 the per cents it takes, %3 the one taken without it.</extracomment>
        <translation>La tolerancia en porcentaje para %1: %2; %3 si no se indica.</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The value of --tolerance in --help: --tolerance &lt;percent&gt;.</extracomment>
        <translation>porcentaje</translation>
    </message>
    <message>
        <source>Print the colours a band of this colour may be taken for, with each way of seeing that makes them alike (protanopia, deuteranopia, tritanopia, warm light) and how far apart they then look.</source>
        <extracomment>--look-alikes in --help.</extracomment>
        <translation>Muestra los colores con los que se puede confundir una banda de este color, con cada forma de ver que los hace parecidos (protanopía, deuteranopía, tritanopía, luz cálida) y cuánto se distinguen entonces.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The value of --look-alikes in --help: --look-alikes &lt;colour&gt;.</extracomment>
        <translation>color</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 an argument that is no option, as it was typed.</extracomment>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 an option.</extracomment>
        <translation>%1 aparece más de una vez</translation>
    </message>
    <message>
        <source>%1, %2 and %3 go one at a time</source>
        <extracomment>%1, %2 and %3 options.</extracomment>
        <translation>%1, %2 y %3 se usan de uno en uno</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 an option that needs %2.</extracomment>
        <translation>%1 va con %2</translation>
    </message>
    <message>
        <source>%1: %2 may be %3</source>
        <extracomment>%1 the option, %2 a colour name as it was typed, %3 the colours it may name, in English (&quot;Pink or Violet&quot;).</extracomment>
        <translation>%1: %2 puede ser %3</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>once</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>doce</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>trece</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>catorce</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>quince</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>dieciséis</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>diecisiete</translation>
    </message>
</context>
<context>
    <name>LookAlikes</name>
    <message>
        <source>daylight</source>
        <translation>luz diurna</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopía</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deuteranopía</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopía</translation>
    </message>
    <message>
        <source>warm light</source>
        <translation>luz cálida</translation>
    </message>
    <message>
        <source>%1 has no look-alike: no stripe of another colour comes within CIEDE2000 %2 of its own in any viewing.</source>
        <translation>%1 no tiene colores parecidos: en ninguna visión queda la franja de otro color a menos de %2 (CIEDE2000) de la suya.</translation>
    </message>
    <message>
        <source>Look-alikes of %1, by CIEDE2000 between their closest stripes, under %2:</source>
        <translation>Colores parecidos a %1, por CIEDE2000 entre sus franjas más cercanas, por debajo de %2:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>%1 with first band %2</source>
        <translation>%1 con %2 en la primera banda</translation>
    </message>
    <message>
        <source>%1 with second band %2</source>
        <translation>%1 con %2 en la segunda banda</translation>
    </message>
    <message>
        <source>%1 with third band %2</source>
        <translation>%1 con %2 en la tercera banda</translation>
    </message>
    <message>
        <source>%1 with fourth band %2</source>
        <translation>%1 con %2 en la cuarta banda</translation>
    </message>
    <message>
        <source>%1 with fifth band %2</source>
        <translation>%1 con %2 en la quinta banda</translation>
    </message>
    <message>
        <source>%1 with sixth band %2</source>
        <translation>%1 con %2 en la sexta banda</translation>
    </message>
    <message>
        <source>Misread colour? No similar colour gives a standard value.</source>
        <translation>¿Color mal leído? Ningún color parecido da un valor normalizado.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard is %1.</source>
        <translation>¿Color mal leído? También normalizado: %1.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1 and %2.</source>
        <translation>¿Color mal leído? También normalizados: %1 y %2.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1, %2 and %3.</source>
        <translation>¿Color mal leído? También normalizados: %1, %2 y %3.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Zero ohms: a link, not an E series value.</source>
        <translation>Cero ohmios: un puente, no un valor de la serie E.</translation>
    </message>
    <message>
        <source>Standard value (%1).</source>
        <translation>Valor normalizado (%1).</translation>
    </message>
    <message>
        <source>Not an E series value: nearest %1.</source>
        <translation>No es un valor de la serie E: los más próximos son %1.</translation>
    </message>
    <message>
        <source>Not an %1 value: nearest %2.</source>
        <translation>No es un valor %1: los más próximos son %2.</translation>
    </message>
    <message>
        <source>From the other end: %1, not a standard value: the reading above is likelier.</source>
        <translation>Desde el otro extremo: %1, no normalizado: la lectura de arriba es más probable.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: the reading above is likelier.</source>
        <translation>Desde el otro extremo: %1, %2 pero no %3: la lectura de arriba es más probable.</translation>
    </message>
    <message>
        <source>From the other end: %1, a standard value (%2): likelier than the reading above.</source>
        <translation>Desde el otro extremo: %1, valor normalizado (%2): más probable que la lectura de arriba.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: likelier than the reading above.</source>
        <translation>Desde el otro extremo: %1, %2 pero no %3: más probable que la lectura de arriba.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band is nearer its end, or measure.</source>
        <translation>Desde el otro extremo: %1, también normalizado (%2): vea qué banda está más cerca de su extremo, o mida.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Desde el otro extremo: %1, también normalizado (%2): vea qué banda está separada (la más ancha es el coeficiente de temperatura), o mida.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart, or measure.</source>
        <translation>Desde el otro extremo: %1, también normalizado (%2): vea qué banda está separada, o mida.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band is nearer its end, or measure.</source>
        <translation>Desde el otro extremo: %1, también %2 pero no %3: vea qué banda está más cerca de su extremo, o mida.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Desde el otro extremo: %1, también %2 pero no %3: vea qué banda está separada (la más ancha es el coeficiente de temperatura), o mida.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart, or measure.</source>
        <translation>Desde el otro extremo: %1, también %2 pero no %3: vea qué banda está separada, o mida.</translation>
    </message>
    <message>
        <source>From the other end: %1, not standard either: measure to tell.</source>
        <translation>Desde el otro extremo: %1, tampoco normalizado: mida para saberlo.</translation>
    </message>
    <message>
        <source>Cannot be read from the other end.</source>
        <translation>No se puede leer desde el otro extremo.</translation>
    </message>
    <message>
        <source>Reads the same from the other end.</source>
        <translation>Desde el otro extremo se lee igual.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Average value: %1 %2</source>
        <translation>Valor medio: %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Tolerance: %1 %</source>
        <translation>Tolerancia: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3</source>
        <translation>Rango: de %1 a %2&#xa0;%3</translation>
    </message>
    <message>
        <source>Temperature coefficient: %1 ppm/K</source>
        <translation>Coeficiente de temperatura: %1&#xa0;ppm/K</translation>
    </message>
    <message numerus="yes">
        <source>%n bands: %1</source>
        <translation>
            <numerusform>%n banda: %1</numerusform>
            <numerusform>%n bandas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Average value of resistance %1</source>
        <translation>Valor medio de resistencia %1</translation>
    </message>
    <message>
        <source>Average value of resistance, no result yet</source>
        <translation>Valor medio de resistencia, todavía sin resultado</translation>
    </message>
    <message>
        <source>Tolerance plus or minus %1</source>
        <translation>Tolerancia más menos %1</translation>
    </message>
    <message>
        <source>Tolerance plus or minus, no result yet</source>
        <translation>Tolerancia más menos, todavía sin resultado</translation>
    </message>
    <message>
        <source>Minimum value of resistance %1</source>
        <translation>Valor mínimo de resistencia %1</translation>
    </message>
    <message>
        <source>Minimum value of resistance, no result yet</source>
        <translation>Valor mínimo de resistencia, todavía sin resultado</translation>
    </message>
    <message>
        <source>Maximum value of resistance %1</source>
        <translation>Valor máximo de resistencia %1</translation>
    </message>
    <message>
        <source>Maximum value of resistance, no result yet</source>
        <translation>Valor máximo de resistencia, todavía sin resultado</translation>
    </message>
    <message>
        <source>%1, plus or minus %2 %, from %3 to %4.</source>
        <translation>%1, más menos %2&#xa0;%, de %3 a %4.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>más menos</translation>
    </message>
    <message>
        <source>ppm per kelvin</source>
        <translation>ppm por kelvin</translation>
    </message>
    <message>
        <source>Resistance needs a colour chosen from the list for every band.</source>
        <translation>El botón Resistencia necesita un color elegido de la lista en cada banda.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus leaves this band list.</source>
        <translation>El botón Resistencia vuelve a estar disponible cuando el foco sale de esta lista de bandas.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus comes to a band list.</source>
        <translation>El botón Resistencia vuelve a estar disponible cuando el foco llega a una lista de bandas.</translation>
    </message>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after the number one, in words: &quot;1 ohm&quot;.</extracomment>
        <translation>ohmio</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;470 ohms&quot;.</extracomment>
        <translation>
            <numerusform>ohmio</numerusform>
            <numerusform>ohmios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;47 kilo-ohms&quot;.</extracomment>
        <translation>
            <numerusform>kiloohmio</numerusform>
            <numerusform>kiloohmios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;22 mega-ohms&quot;.</extracomment>
        <translation>
            <numerusform>megaohmio</numerusform>
            <numerusform>megaohmios</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenAfterDecimals</name>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after one written with decimals: &quot;1.000 ohm&quot;.</extracomment>
        <translation>ohmio</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>ohmios</numerusform>
            <numerusform>ohmios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 kilo-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>kiloohmios</numerusform>
            <numerusform>kiloohmios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;2.200 mega-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>megaohmios</numerusform>
            <numerusform>megaohmios</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>%1 ± %2 %, %3 ppm/K</source>
        <translation>%1 ± %2&#xa0;%, %3&#xa0;ppm/K</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>KOhm</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source>MOhm</source>
        <translation>MΩ</translation>
    </message>
    <message>
        <source>1 Ohm</source>
        <translation>1&#xa0;Ω</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>%1 ± %2 %</source>
        <translation>%1 ± %2&#xa0;%</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>ValueColours</name>
    <message>
        <source>%1 is below the smallest carbon film value, %2</source>
        <translation>%1 es inferior al mínimo de película de carbón, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest carbon film value, %2</source>
        <translation>%1 es superior al máximo de película de carbón, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest metal film value, %2</source>
        <translation>%1 es inferior al mínimo de película metálica, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest metal film value, %2</source>
        <translation>%1 es superior al máximo de película metálica, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 4-band value, %2</source>
        <translation>%1 es inferior al mínimo con 4 bandas, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 4-band value, %2</source>
        <translation>%1 es superior al máximo con 4 bandas, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 5-band value, %2</source>
        <translation>%1 es inferior al mínimo con 5 bandas, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 5-band value, %2</source>
        <translation>%1 es superior al máximo con 5 bandas, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %2 digits</source>
        <translation>
            <numerusform>%1 necesita %2 cifra</numerusform>
            <numerusform>%1 necesita %2 cifras</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: switch to the metal film resistor</source>
        <translation>%1: cambie a la resistencia de película metálica</translation>
    </message>
    <message>
        <source>%1: switch to the carbon film resistor</source>
        <translation>%1: cambie a la resistencia de película de carbón</translation>
    </message>
    <message>
        <source>%1: the carbon film resistor shows two</source>
        <translation>%1: la de película de carbón muestra dos</translation>
    </message>
    <message>
        <source>%1: the metal film resistor shows three</source>
        <translation>%1: la de película metálica muestra tres</translation>
    </message>
    <message>
        <source>A resistance is a number of ohms, zero or more</source>
        <translation>La resistencia es un número de ohmios, cero o más</translation>
    </message>
    <message>
        <source>Choose a tolerance</source>
        <translation>Elija una tolerancia</translation>
    </message>
</context>
<context>
    <name>ValueReader</name>
    <message>
        <source>Type a value, such as 4k7</source>
        <translation>Escriba un valor, como 4k7</translation>
    </message>
    <message>
        <source>A resistance is never negative</source>
        <translation>Una resistencia nunca es negativa</translation>
    </message>
    <message>
        <source>Not a number: write it as 4k7, %1 or 470R</source>
        <translation>No es un número: escríbalo como 4k7, %1 o 470R</translation>
    </message>
    <message>
        <source>Write M for mega-ohms: m would be milli</source>
        <translation>Escriba M para megaohmios: m sería mili</translation>
    </message>
    <message>
        <source>Two letters: write one, as in 4k7 or 2M2</source>
        <translation>Dos letras: escriba solo una, como en 4k7 o 2M2</translation>
    </message>
    <message>
        <source>Two separators: write one, as in 4k7 or %1</source>
        <translation>Dos separadores: escriba solo uno, como en 4k7 o %1</translation>
    </message>
    <message>
        <source>Use “%1” as the decimal separator, as in %2</source>
        <translation>Use «%1» como separador decimal, como en %2</translation>
    </message>
    <message>
        <source>Too many digits</source>
        <translation>Demasiadas cifras</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>carbon film</source>
        <translation>película de carbón</translation>
    </message>
    <message>
        <source>metal film</source>
        <translation>película metálica</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Película metálica</translation>
    </message>
    <message>
        <source>Carbon Film Resistor</source>
        <translation>Película de carbón</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Quinta banda</translation>
    </message>
    <message>
        <source> Select Band </source>
        <translation> Elegir banda </translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Descargo de responsabilidad</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>AVISO LEGAL</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>    Descarga gratuita para ingenieros eléctricos en  %1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>La información y las fórmulas de este programa proceden de fuentes que se consideran fiables, pero no se garantiza su exactitud ni su integridad, ni tampoco la de los resultados calculados con ellas. El programa se ofrece tal cual, sin garantía de ningún tipo, ni expresa ni implícita. Antes de fiarse de un valor importante, compruébelo con la hoja de datos de la resistencia o con una medición. En ningún caso los autores serán responsables de los daños que se deriven del uso del programa o de sus resultados. Para usar el programa debe aceptar estas condiciones.</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Gracias por usar Tintora.</translation>
    </message>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Aceptar las condiciones y cerrar el programa</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>Modo de empleo</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   Escrito por los desarrolladores de Tintora  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>Resistencia :-</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Una resistencia es un componente que se opone al paso de la corriente.</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>Código de colores de las resistencias :-</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    En una resistencia de carbón pequeña no cabe el valor impreso; lo indican
    bandas de colores pintadas alrededor del cuerpo: el código de colores.</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>Modo de empleo :-</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Elija en las listas el color de las bandas 1 a 4 y una unidad, y pulse
    Resistencia para ver el valor y Borrar para empezar de nuevo. Un clic
    derecho en la ventana alterna con la de película metálica de cinco bandas.</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>Listas de bandas----&gt;eligen el color de cada banda.</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>Resistencia--------&gt;calcula el valor de resistencia.</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>Borrar-------------&gt;pone la calculadora a cero.</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>Ohm----------------&gt;muestra la resistencia calculada en ohmios.</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>Kiloohm------------&gt;muestra la resistencia calculada en kiloohmios.</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>Megaohm-----------&gt;muestra la resistencia calculada en megaohmios.</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>Rango :-</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    El rango es la variación calculada de la resistencia en torno a su valor
    nominal, dada por la banda de tolerancia.</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>Teclado :-</translation>
    </message>
    <message>
        <source>    Menu key or Shift+F10: the pop-up menu, with Help and Colours for a value.
    Alt+R Resistance, Alt+C Clear, Alt+H Help, Alt+E Exit; Ctrl+L the colours
    of a value you type. Escape closes this help, the menu or the dialog.
    Tab goes through the band lists in band order, the units, the stripes
    and the buttons, then the results; the five band type the same way.
    Arrow keys pick a colour or a unit. The note under the drawing, after
    Resistance, tells whether the value is a standard one and how it reads
    from the other end.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph. The keys are those of the English captions; write the access keys of this translation&apos;s buttons instead.</extracomment>
        <translation>    Tecla Menú o Mayús+F10: menú emergente, con Ayuda y Colores para un
    valor. Alt+R Resistencia, Alt+B Borrar, Alt+A Ayuda, Alt+S Salir; Ctrl+L da
    los colores de un valor escrito. Esc cierra esta ayuda, el menú o el diálogo.
    Tab recorre las listas de bandas por orden, las unidades, las bandas del
    dibujo y los botones, y luego los resultados; igual en la de cinco bandas.
    Las flechas eligen un color o una unidad. La nota bajo el dibujo, tras
    Resistencia, indica si el valor es normalizado y cómo se lee desde el
    otro extremo.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::MainWindow</name>
    <message>
        <source>Tintora V %1</source>
        <extracomment>%1 is the program&apos;s version.</extracomment>
        <translation>Tintora, versión %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Told when a result has been copied whole; %1 is what was copied.</extracomment>
        <translation>Copiado: %1</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Cuerpo de la resistencia</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Banda %1</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>Banda %1</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>Valor medio de resistencia:</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>Valor medio de resistencia</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>Variación del valor</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>Variación porcentual del valor de resistencia</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>Rango de resistencia:</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>Rango de resistencia</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>Valor medio de resistencia</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>Variación porcentual de la resistencia</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>Valor mínimo de resistencia</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>Valor máximo de resistencia</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>Elija las bandas en las listas de abajo</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Elegir banda</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>Primera banda</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>Segunda banda</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>Tercera banda</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>Cuarta banda</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Código de colores de la primera banda.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Resistencia de película de carbón. Código de colores de la primera banda.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Código de colores de la segunda banda.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Código de colores de la tercera banda.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Código de colores de la cuarta banda.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>Cuarta banda</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Resistencia de película metálica. Código de colores de la primera banda.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Código de colores de la cuarta banda.</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Código de colores de la quinta banda.</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Quinta banda</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation> Unidad </translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>Elija la unidad del resultado</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>Haga clic para ver el resultado en ohmios</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>Haga clic para ver el resultado en kiloohmios</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>Megaohm</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>Haga clic para ver el resultado en megaohmios</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>&amp;Resistencia</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>Haga clic para ver el valor de resistencia</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>Haga clic para elegir bandas nuevas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>Haga clic para salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>no colour chosen</source>
        <translation>ningún color elegido</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>Banda %1: %2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>Menú de la resistencia</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>Resistencia de película de carbón</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Resistencia de película metálica</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>Todos los colores de &amp;tolerancia</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>Colores para un valor…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
</context>
<context>
    <name>tintora::ui::Startup</name>
    <message>
        <source>Tintora needs a graphical desktop, and no display was found.</source>
        <translation>Tintora necesita un escritorio gráfico y no se ha encontrado ninguna pantalla.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>Colores para un valor</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1, %2&#xa0;%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolerancia:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>Los colores de una resistencia de %1 para un valor.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>Escriba un valor. Aceptar no está disponible.</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>Válido, Aceptar está disponible.</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1 Aceptar no está disponible.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of band colours: those so far, then the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A resistor type (&quot;Carbon film&quot;) and its band colours, or why it has none.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>
