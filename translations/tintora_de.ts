<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BandList</name>
    <message>
        <source>Select First Band</source>
        <translation>Farbring 1 wählen</translation>
    </message>
    <message>
        <source>Select Second Band</source>
        <translation>Farbring 2 wählen</translation>
    </message>
    <message>
        <source>Select Third Band</source>
        <translation>Farbring 3 wählen</translation>
    </message>
    <message>
        <source>Select Fourth Band</source>
        <translation>Farbring 4 wählen</translation>
    </message>
    <message>
        <source>Select Fifth Band</source>
        <translation>Farbring 5 wählen</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Farbe wählen</translation>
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
        <translation>Silber</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Keine Farbe</translation>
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
        <translation>Name[:Optionen]</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>Das Plattform-Plugin: xcb, wayland, offscreen, …</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Wo nach Plattform-Plugins gesucht wird.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>Das Plattform-Design.</translation>
    </message>
    <message>
        <source>Load this generic plugin too.</source>
        <translation>Dieses generische Plugin zusätzlich laden.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as -geometry on X11.</source>
        <translation>Größe und Lage des Hauptfensters, wie -geometry unter X11.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>Das Symbol der Fenster.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Der Titel des Hauptfensters.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Restore the session with this id.</source>
        <translation>Die Sitzung mit dieser Kennung wiederherstellen.</translation>
    </message>
    <message>
        <source>The X11 display (xcb only).</source>
        <translation>Das X11-Display (nur xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place (xcb only).</source>
        <translation>Größe und Lage des Hauptfensters (nur xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s title (xcb only).</source>
        <translation>Der Titel des Hauptfensters (nur xcb).</translation>
    </message>
    <message>
        <source>The program&apos;s resource name (xcb only).</source>
        <translation>Der Ressourcenname des Programms (nur xcb).</translation>
    </message>
    <message>
        <source>style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>Der Widget-Stil: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Ein Stylesheet für die Widgets.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>QML debugging (not used by Tintora).</source>
        <translation>QML-Debugging (von Tintora nicht verwendet).</translation>
    </message>
    <message>
        <source>The windows&apos; icon (xcb only).</source>
        <translation>Das Symbol der Fenster (nur xcb).</translation>
    </message>
    <message>
        <source>Lay the widgets out right to left.</source>
        <translation>Die Widgets von rechts nach links anordnen.</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>Am Ende die Zahl der verbliebenen Widgets ausgeben.</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard (xcb only).</source>
        <translation>Maus und Tastatur nie exklusiv belegen (nur xcb).</translation>
    </message>
    <message>
        <source>Grab even when running in a debugger (xcb only).</source>
        <translation>Auch im Debugger exklusiv belegen (nur xcb).</translation>
    </message>
    <message>
        <source>Talk to the X server synchronously (xcb only).</source>
        <translation>Synchron mit dem X-Server kommunizieren (nur xcb).</translation>
    </message>
    <message>
        <source>%1: %2; see %3</source>
        <extracomment>A refusal on the command line: %1 the program&apos;s name, %2 why, %3 the command that shows the help.</extracomment>
        <translation>%1: %2; siehe %3</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the choices of a list, as in &quot;20, 10, 5 or 2&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>A list of choices: %1 all but the last, %2 the last.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>eine Ziffer</translation>
    </message>
    <message>
        <source>the multiplier</source>
        <translation>der Multiplikator</translation>
    </message>
    <message>
        <source>the tolerance</source>
        <translation>die Toleranz</translation>
    </message>
    <message>
        <source>the temperature coefficient</source>
        <translation>der Temperaturkoeffizient</translation>
    </message>
    <message>
        <source>first</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>second</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>third</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>6.</translation>
    </message>
    <message>
        <source>%1 takes three to six colours separated by commas, first band first, not %2</source>
        <extracomment>%1 the option, %2 how many colours were given.</extracomment>
        <translation>%1 erwartet drei bis sechs durch Kommas getrennte Farben, den 1. Farbring zuerst, nicht %2</translation>
    </message>
    <message>
        <source>%1: the %2 band is %3 and cannot be %4</source>
        <extracomment>%1 the option, %2 the band&apos;s place (&quot;first&quot;), %3 what the band stands for (&quot;a digit&quot;), %4 the colour as it was typed.</extracomment>
        <translation>%1: der %2 Farbring ist %3 und kann nicht %4 sein</translation>
    </message>
    <message>
        <source>%1 takes a colour a band is painted in, %2, not %3</source>
        <extracomment>%1 the option, %2 the colours it takes (&quot;Black, Brown ... or Silver&quot;), %3 the colour as it was typed.</extracomment>
        <translation>%1 erwartet eine Farbe, die ein Farbring haben kann: %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>%1 the option, %2 the per cents it takes, %3 the one typed.</extracomment>
        <translation>%1 erwartet %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 the option, %2 the value as it was typed, %3 why it cannot be read.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to the toolkit:</source>
        <translation>Optionen von Qt, an das Toolkit weitergereicht:</translation>
    </message>
    <message>
        <source>%1 is no option</source>
        <extracomment>%1 an option that the program does not know, as it was typed.</extracomment>
        <translation>%1 ist keine Option</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 the option given without its value.</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>Reads the value of a fixed resistor from its colour bands: pick the colour of
each band, and Tintora shows the nominal value, the tolerance and the range.
With %1, %2 or %3 it answers on the command line, without a
window.
Qt&apos;s own options, such as %4 and %5, are accepted too (%6).</source>
        <extracomment>The start of --help. %1, %2 and %3 are options of the command line, %4 and %5 options of Qt, %6 the option that lists them.</extracomment>
        <translation>Liest den Wert eines Festwiderstands an seinen Farbringen ab: Wählen Sie die
Farbe jedes Farbrings, und Tintora zeigt Nennwert, Toleranz und Bereich.
Mit %1, %2 oder %3 antwortet es auf der Befehlszeile,
ohne Fenster.
Auch die Optionen von Qt wie %4 und %5 werden angenommen (%6).</translation>
    </message>
    <message>
        <source>Print the value of the resistor with these bands, first band first, separated by commas, in any case: three (two digits and the multiplier, %1 %), four (and the tolerance), five (three digits, multiplier, tolerance) or six (and the temperature coefficient), as in &quot;%2&quot;; &quot;grey&quot; or &quot;gray&quot;, &quot;no color&quot; or &quot;no colour&quot;. Also tells whether it is a standard value and how it reads from the other end.</source>
        <extracomment>--bands in --help. %1 the per cent of a code without a tolerance band, %2 an example of four colours in this language. Colour names are accepted in this language and in English; name the spellings that a user may type for them.</extracomment>
        <translation>Den Wert des Widerstands mit diesen Farbringen ausgeben, den 1. Farbring zuerst, durch Kommas getrennt, in beliebiger Groß- und Kleinschreibung: drei (zwei Ziffern und der Multiplikator, %1&#xa0;%), vier (dazu die Toleranz), fünf (drei Ziffern, Multiplikator, Toleranz) oder sechs (dazu der Temperaturkoeffizient), etwa „%2“; Umlaute und ß auch als ae, oe, ue und ss („gruen“, „weiss“); die englischen Namen gelten ebenfalls („grey“ oder „gray“, „no color“ oder „no colour“). Sagt auch, ob der Wert ein Normwert ist und wie er sich vom anderen Ende liest.</translation>
    </message>
    <message>
        <source>colours</source>
        <extracomment>The value of --bands in --help: --bands &lt;colours&gt;.</extracomment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Print the colours of a value such as %1, %2, %3 or %4 for a resistor of four bands and of five.</source>
        <extracomment>--value in --help. %1 to %4 values as an engineer writes them.</extracomment>
        <translation>Die Farben eines Werts wie %1, %2, %3 oder %4 für einen Widerstand mit vier und mit fünf Farbringen ausgeben.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The value of --value in --help: --value &lt;value&gt;.</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>The tolerance in per cent for %1: %2; %3 by default.</source>
        <extracomment>--tolerance in --help. %1 the option it goes with, %2 the per cents it takes, %3 the one taken without it.</extracomment>
        <translation>Die Toleranz in Prozent für %1: %2; ohne Angabe %3.</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The value of --tolerance in --help: --tolerance &lt;percent&gt;.</extracomment>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Print the colours a band of this colour may be taken for, with each way of seeing that makes them alike (protanopia, deuteranopia, tritanopia, warm light) and how far apart they then look.</source>
        <extracomment>--look-alikes in --help.</extracomment>
        <translation>Die Farben ausgeben, für die ein Farbring dieser Farbe gehalten werden kann, mit jeder Sehweise, unter der sie sich gleichen (Protanopie, Deuteranopie, Tritanopie, Warmlicht), und wie weit sie dann auseinanderliegen.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The value of --look-alikes in --help: --look-alikes &lt;colour&gt;.</extracomment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 an argument that is no option, as it was typed.</extracomment>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 an option.</extracomment>
        <translation>%1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>%1, %2 and %3 go one at a time</source>
        <extracomment>%1, %2 and %3 options.</extracomment>
        <translation>%1, %2 und %3 sind nur einzeln möglich</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 an option that needs %2.</extracomment>
        <translation>%1 geht nur mit %2</translation>
    </message>
    <message>
        <source>%1: %2 may be %3</source>
        <extracomment>%1 the option, %2 a colour name as it was typed, %3 the colours it may name, in English (&quot;Pink or Violet&quot;).</extracomment>
        <translation>%1: %2 kann %3 bedeuten</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>zehn</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>elf</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>zwölf</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>dreizehn</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>vierzehn</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>fünfzehn</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>sechzehn</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>siebzehn</translation>
    </message>
</context>
<context>
    <name>LookAlikes</name>
    <message>
        <source>daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>warm light</source>
        <translation>Warmlicht</translation>
    </message>
    <message>
        <source>%1 has no look-alike: no stripe of another colour comes within CIEDE2000 %2 of its own in any viewing.</source>
        <translation>%1 hat keine Verwechslungsfarbe: Bei keiner Sehweise kommt ein Streifen anderer Farbe näher als CIEDE2000 %2 an seinen heran.</translation>
    </message>
    <message>
        <source>Look-alikes of %1, by CIEDE2000 between their closest stripes, under %2:</source>
        <translation>Verwechslungsfarben von %1, nach CIEDE2000 zwischen den ähnlichsten Streifen, unter %2:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1&#xa0;%2</translation>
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
        <translation>%1 mit %2 als erstem Farbring</translation>
    </message>
    <message>
        <source>%1 with second band %2</source>
        <translation>%1 mit %2 als zweitem Farbring</translation>
    </message>
    <message>
        <source>%1 with third band %2</source>
        <translation>%1 mit %2 als drittem Farbring</translation>
    </message>
    <message>
        <source>%1 with fourth band %2</source>
        <translation>%1 mit %2 als viertem Farbring</translation>
    </message>
    <message>
        <source>%1 with fifth band %2</source>
        <translation>%1 mit %2 als fünftem Farbring</translation>
    </message>
    <message>
        <source>%1 with sixth band %2</source>
        <translation>%1 mit %2 als sechstem Farbring</translation>
    </message>
    <message>
        <source>Misread colour? No similar colour gives a standard value.</source>
        <translation>Farbe verlesen? Keine ähnliche Farbe ergibt einen Normwert.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard is %1.</source>
        <translation>Farbe verlesen? Ebenfalls Normwert: %1.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1 and %2.</source>
        <translation>Farbe verlesen? Ebenfalls Normwerte: %1 und %2.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1, %2 and %3.</source>
        <translation>Farbe verlesen? Ebenfalls Normwerte: %1, %2 und %3.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Zero ohms: a link, not an E series value.</source>
        <translation>Null Ohm: eine Drahtbrücke, kein Wert einer E-Reihe.</translation>
    </message>
    <message>
        <source>Standard value (%1).</source>
        <translation>Normwert (%1).</translation>
    </message>
    <message>
        <source>Not an E series value: nearest %1.</source>
        <translation>Kein Wert einer E-Reihe; am nächsten: %1.</translation>
    </message>
    <message>
        <source>Not an %1 value: nearest %2.</source>
        <translation>Kein Wert aus %1; am nächsten: %2.</translation>
    </message>
    <message>
        <source>From the other end: %1, not a standard value: the reading above is likelier.</source>
        <translation>Vom anderen Ende: %1, kein Normwert; die Ablesung oben ist wahrscheinlicher.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: the reading above is likelier.</source>
        <translation>Vom anderen Ende: %1, %2, aber nicht %3; die Ablesung oben ist wahrscheinlicher.</translation>
    </message>
    <message>
        <source>From the other end: %1, a standard value (%2): likelier than the reading above.</source>
        <translation>Vom anderen Ende: %1, ein Normwert (%2); wahrscheinlicher als die Ablesung oben.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: likelier than the reading above.</source>
        <translation>Vom anderen Ende: %1, %2, aber nicht %3; wahrscheinlicher als die Ablesung oben.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band is nearer its end, or measure.</source>
        <translation>Vom anderen Ende: %1, ebenfalls Normwert (%2); prüfen, welcher Farbring näher am Ende sitzt, oder messen.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Vom anderen Ende: %1, ebenfalls Normwert (%2); prüfen, welcher Farbring abgesetzt ist (der breitere ist der TK), oder messen.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart, or measure.</source>
        <translation>Vom anderen Ende: %1, ebenfalls Normwert (%2); prüfen, welcher Farbring abgesetzt ist, oder messen.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band is nearer its end, or measure.</source>
        <translation>Vom anderen Ende: %1, ebenfalls %2, aber nicht %3; prüfen, welcher Farbring näher am Ende sitzt, oder messen.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Vom anderen Ende: %1, ebenfalls %2, aber nicht %3; prüfen, welcher Farbring abgesetzt ist (der breitere ist der TK), oder messen.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart, or measure.</source>
        <translation>Vom anderen Ende: %1, ebenfalls %2, aber nicht %3; prüfen, welcher Farbring abgesetzt ist, oder messen.</translation>
    </message>
    <message>
        <source>From the other end: %1, not standard either: measure to tell.</source>
        <translation>Vom anderen Ende: %1, ebenfalls kein Normwert; zur Klärung messen.</translation>
    </message>
    <message>
        <source>Cannot be read from the other end.</source>
        <translation>Vom anderen Ende nicht lesbar.</translation>
    </message>
    <message>
        <source>Reads the same from the other end.</source>
        <translation>Von beiden Enden gelesen gleich.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Average value: %1 %2</source>
        <translation>Mittelwert: %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Tolerance: %1 %</source>
        <translation>Toleranz: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3</source>
        <translation>Bereich: %1 bis %2&#xa0;%3</translation>
    </message>
    <message>
        <source>Temperature coefficient: %1 ppm/K</source>
        <translation>Temperaturkoeffizient: %1&#xa0;ppm/K</translation>
    </message>
    <message numerus="yes">
        <source>%n bands: %1</source>
        <translation>
            <numerusform>%n Farbring: %1</numerusform>
            <numerusform>%n Farbringe: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Average value of resistance %1</source>
        <translation>Mittlerer Widerstandswert %1</translation>
    </message>
    <message>
        <source>Average value of resistance, no result yet</source>
        <translation>Mittlerer Widerstandswert, noch kein Ergebnis</translation>
    </message>
    <message>
        <source>Tolerance plus or minus %1</source>
        <translation>Toleranz plus minus %1</translation>
    </message>
    <message>
        <source>Tolerance plus or minus, no result yet</source>
        <translation>Toleranz, noch kein Ergebnis</translation>
    </message>
    <message>
        <source>Minimum value of resistance %1</source>
        <translation>Minimaler Widerstandswert %1</translation>
    </message>
    <message>
        <source>Minimum value of resistance, no result yet</source>
        <translation>Minimaler Widerstandswert, noch kein Ergebnis</translation>
    </message>
    <message>
        <source>Maximum value of resistance %1</source>
        <translation>Maximaler Widerstandswert %1</translation>
    </message>
    <message>
        <source>Maximum value of resistance, no result yet</source>
        <translation>Maximaler Widerstandswert, noch kein Ergebnis</translation>
    </message>
    <message>
        <source>%1, plus or minus %2 %, from %3 to %4.</source>
        <translation>%1, plus minus %2&#xa0;%, von %3 bis %4.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>plus minus</translation>
    </message>
    <message>
        <source>ppm per kelvin</source>
        <translation>ppm pro Kelvin</translation>
    </message>
    <message>
        <source>Resistance needs a colour chosen from the list for every band.</source>
        <translation>Die Schaltfläche Widerstandswert braucht für jeden Farbring eine Farbe aus seiner Liste.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus leaves this band list.</source>
        <translation>Die Schaltfläche Widerstandswert ist wieder verfügbar, sobald der Fokus diese Liste verlässt.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus comes to a band list.</source>
        <translation>Die Schaltfläche Widerstandswert ist wieder verfügbar, sobald der Fokus eine Farbring-Liste erreicht.</translation>
    </message>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after the number one, in words: &quot;1 ohm&quot;.</extracomment>
        <translation>Ohm</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;470 ohms&quot;.</extracomment>
        <translation>
            <numerusform>Ohm</numerusform>
            <numerusform>Ohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;47 kilo-ohms&quot;.</extracomment>
        <translation>
            <numerusform>Kiloohm</numerusform>
            <numerusform>Kiloohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;22 mega-ohms&quot;.</extracomment>
        <translation>
            <numerusform>Megaohm</numerusform>
            <numerusform>Megaohm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenAfterDecimals</name>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after one written with decimals: &quot;1.000 ohm&quot;.</extracomment>
        <translation>Ohm</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>Ohm</numerusform>
            <numerusform>Ohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 kilo-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>Kiloohm</numerusform>
            <numerusform>Kiloohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;2.200 mega-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>Megaohm</numerusform>
            <numerusform>Megaohm</numerusform>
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
        <translation>%1 liegt unter dem kleinsten Wert des Kohleschichtwiderstands, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest carbon film value, %2</source>
        <translation>%1 liegt über dem größten Wert des Kohleschichtwiderstands, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest metal film value, %2</source>
        <translation>%1 liegt unter dem kleinsten Wert des Metallschichtwiderstands, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest metal film value, %2</source>
        <translation>%1 liegt über dem größten Wert des Metallschichtwiderstands, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 4-band value, %2</source>
        <translation>%1 liegt unter dem kleinsten Wert mit 4 Farbringen, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 4-band value, %2</source>
        <translation>%1 liegt über dem größten Wert mit 4 Farbringen, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 5-band value, %2</source>
        <translation>%1 liegt unter dem kleinsten Wert mit 5 Farbringen, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 5-band value, %2</source>
        <translation>%1 liegt über dem größten Wert mit 5 Farbringen, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %2 digits</source>
        <translation>
            <numerusform>%1 braucht %2 Ziffer</numerusform>
            <numerusform>%1 braucht %2 Ziffern</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: switch to the metal film resistor</source>
        <translation>%1: wechseln Sie zum Metallschichtwiderstand</translation>
    </message>
    <message>
        <source>%1: switch to the carbon film resistor</source>
        <translation>%1: wechseln Sie zum Kohleschichtwiderstand</translation>
    </message>
    <message>
        <source>%1: the carbon film resistor shows two</source>
        <translation>%1: der Kohleschichtwiderstand zeigt nur zwei</translation>
    </message>
    <message>
        <source>%1: the metal film resistor shows three</source>
        <translation>%1: der Metallschichtwiderstand zeigt nur drei</translation>
    </message>
    <message>
        <source>A resistance is a number of ohms, zero or more</source>
        <translation>Ein Widerstandswert ist eine Zahl in Ohm, null oder größer</translation>
    </message>
    <message>
        <source>Choose a tolerance</source>
        <translation>Wählen Sie eine Toleranz</translation>
    </message>
</context>
<context>
    <name>ValueReader</name>
    <message>
        <source>Type a value, such as 4k7</source>
        <translation>Geben Sie einen Wert ein, etwa 4k7</translation>
    </message>
    <message>
        <source>A resistance is never negative</source>
        <translation>Ein Widerstandswert ist nie negativ</translation>
    </message>
    <message>
        <source>Not a number: write it as 4k7, %1 or 470R</source>
        <translation>Keine Zahl: schreiben Sie 4k7, %1 oder 470R</translation>
    </message>
    <message>
        <source>Write M for mega-ohms: m would be milli</source>
        <translation>Schreiben Sie M für Megaohm: m stünde für Milli</translation>
    </message>
    <message>
        <source>Two letters: write one, as in 4k7 or 2M2</source>
        <translation>Zwei Buchstaben: schreiben Sie nur einen, wie in 4k7 oder 2M2</translation>
    </message>
    <message>
        <source>Two separators: write one, as in 4k7 or %1</source>
        <translation>Zwei Trennzeichen: schreiben Sie nur eines, wie in 4k7 oder %1</translation>
    </message>
    <message>
        <source>Use “%1” as the decimal separator, as in %2</source>
        <translation>Verwenden Sie „%1“ als Dezimaltrennzeichen, wie in %2</translation>
    </message>
    <message>
        <source>Too many digits</source>
        <translation>Zu viele Ziffern</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>carbon film</source>
        <translation>Kohleschicht</translation>
    </message>
    <message>
        <source>metal film</source>
        <translation>Metallschicht</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Metallschichtwiderstand</translation>
    </message>
    <message>
        <source>Carbon Film Resistor</source>
        <translation>Kohleschichtwiderstand</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Fünfter Farbring</translation>
    </message>
    <message>
        <source> Select Band </source>
        <translation>Farbringe wählen</translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>    Kostenloser Download für Elektrotechniker unter
%1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>Die Informationen und Formeln in diesem Programm stammen aus Quellen, die als zuverlässig gelten; für ihre Richtigkeit und Vollständigkeit und für die daraus berechneten Ergebnisse wird jedoch keine Gewähr übernommen. Das Programm wird so, wie es ist, ohne ausdrückliche oder stillschweigende Gewährleistung jeglicher Art bereitgestellt. Prüfen Sie jeden Wert, auf den es ankommt, am Datenblatt des Widerstands oder durch eine Messung, bevor Sie sich darauf verlassen. Die Autoren haften in keinem Fall für Schäden, die aus der Nutzung des Programms oder seiner Ergebnisse entstehen. Wenn Sie die Software nutzen möchten, müssen Sie diese Bedingungen annehmen.</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Danke, dass Sie Tintora verwenden.</translation>
    </message>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Bedingungen annehmen und das Programm beenden</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   Geschrieben von den Entwicklern von Tintora  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>Widerstand :-</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Ein Widerstand ist ein Bauteil, das dem Stromfluss entgegenwirkt.</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>Farbcode der Widerstände :-</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Auf einen kleinen Kohleschichtwiderstand passt kein gedruckter Wert,
    deshalb zeigen Farbringe um seinen Körper den Wert an: der Farbcode.</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>Bedienung :-</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Wählen Sie die Farben der Farbringe 1 bis 4 und eine Einheit, dann zeigt
    „Widerstandswert“ den Wert an; „Löschen“ beginnt neu. Ein Rechtsklick
    wechselt zum Metallschichtwiderstand mit fünf Farbringen und zurück.</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>Farbring-Listen------&gt;wählen die Farbe des jeweiligen Farbrings.</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>Widerstandswert-----&gt;berechnet den Widerstandswert.</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>Löschen-------------&gt;setzt den Rechner zurück.</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>Ohm-----------------&gt;zeigt das Ergebnis in Ohm.</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>Kiloohm-------------&gt;zeigt das Ergebnis in Kiloohm.</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>Megaohm------------&gt;zeigt das Ergebnis in Megaohm.</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>Bereich :-</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Der Bereich ist die berechnete Streuung des Widerstandswerts um seinen
    Nennwert, wie sie der Toleranzring angibt.</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>Tastatur :-</translation>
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
        <translation>    Menütaste oder Umschalt+F10: Kontextmenü mit „Hilfe“ und „Farben zu
    einem Wert…“. Alt+W Widerstandswert, Alt+L Löschen, Alt+H Hilfe,
    Alt+B Beenden; Strg+L Farben eines eingegebenen Werts. Esc schließt
    Hilfe, Menü oder Dialog. Tab führt der Reihe nach durch die Listen,
    die Einheiten, die Farbringe und Schaltflächen, dann die Ergebnisse;
    ebenso beim Typ mit fünf Farbringen. Pfeiltasten wählen Farbe oder
    Einheit. Der Hinweis unter der Zeichnung sagt nach „Widerstandswert“,
    ob der Wert ein Normwert ist und wie er sich vom anderen Ende liest.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::MainWindow</name>
    <message>
        <source>Tintora V %1</source>
        <extracomment>%1 is the program&apos;s version.</extracomment>
        <translation>Tintora V %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Told when a result has been copied whole; %1 is what was copied.</extracomment>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Widerstandskörper</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Farbring %1</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>Farbring %1</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>Mittlerer Widerstandswert:</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>Mittlerer Widerstandswert</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>Abweichung vom Wert</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>Toleranz in Prozent</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>Widerstandsbereich von:</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>Widerstandsbereich</translation>
    </message>
    <message>
        <source>To</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>Mittlerer Widerstandswert</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>Toleranz in Prozent</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>Minimaler Widerstandswert</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>Maximaler Widerstandswert</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>Farbe jedes Farbrings in seiner Liste wählen</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Farbringe wählen</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>Erster Farbring</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>Zweiter Farbring</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>Dritter Farbring</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>Vierter Farbring</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Farbe des ersten Farbrings.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Kohleschichtwiderstand. Farbe des ersten Farbrings.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Farbe des zweiten Farbrings.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Farbe des dritten Farbrings.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Farbe des vierten Farbrings.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>Vierter Farbring</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Metallschichtwiderstand. Farbe des ersten Farbrings.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Farbe des vierten Farbrings.</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Farbe des fünften Farbrings.</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Fünfter Farbring</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>Einheit der Ergebnisse wählen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>Ergebnisse in Ohm anzeigen</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>Ergebnisse in Kiloohm anzeigen</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>Megaohm</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>Ergebnisse in Megaohm anzeigen</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>&amp;Widerstandswert</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>Widerstandswert berechnen und anzeigen</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Widerstandswert</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>Zurücksetzen, um neue Farbringe zu wählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>no colour chosen</source>
        <translation>keine Farbe gewählt</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>Farbring %1: %2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>Widerstandsmenü</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>Kohleschichtwiderstand</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Metallschichtwiderstand</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Widerstandswert</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>Alle &amp;Toleranzfarben</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>Farben zu einem Wert…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>tintora::ui::Startup</name>
    <message>
        <source>Tintora needs a graphical desktop, and no display was found.</source>
        <translation>Tintora braucht eine grafische Arbeitsumgebung, es wurde aber kein Display gefunden.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>Farben zu einem Wert</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1, %2&#xa0;%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Toleranz:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>Die Farbringe eines %1widerstands zu einem Wert.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>Geben Sie einen Wert ein. OK nicht verfügbar.</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>Gültig, OK verfügbar.</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1 OK nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of band colours: those so far, then the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A resistor type (&quot;Carbon film&quot;) and its band colours, or why it has none.</extracomment>
        <translation>%1widerstand: %2.</translation>
    </message>
</context>
</TS>
