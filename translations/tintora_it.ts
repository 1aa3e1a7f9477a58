<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BandList</name>
    <message>
        <source>Select First Band</source>
        <translation>Scegliere l’anello 1</translation>
    </message>
    <message>
        <source>Select Second Band</source>
        <translation>Scegliere l’anello 2</translation>
    </message>
    <message>
        <source>Select Third Band</source>
        <translation>Scegliere l’anello 3</translation>
    </message>
    <message>
        <source>Select Fourth Band</source>
        <translation>Scegliere l’anello 4</translation>
    </message>
    <message>
        <source>Select Fifth Band</source>
        <translation>Scegliere l’anello 5</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Scegliere l’anello</translation>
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
        <translation>Argento</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Nessun colore</translation>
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
        <translation>nome[:opzioni]</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>Il plugin della piattaforma: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <translation>percorso</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Dove cercare i plugin della piattaforma.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>Il tema della piattaforma.</translation>
    </message>
    <message>
        <source>Load this generic plugin too.</source>
        <translation>Caricare anche questo plugin generico.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as -geometry on X11.</source>
        <translation>Dimensioni e posizione della finestra principale, come -geometry su X11.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>L’icona delle finestre.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titolo</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Il titolo della finestra principale.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>identificativo</translation>
    </message>
    <message>
        <source>Restore the session with this id.</source>
        <translation>Ripristinare la sessione con questo identificativo.</translation>
    </message>
    <message>
        <source>The X11 display (xcb only).</source>
        <translation>Il display X11 (solo xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place (xcb only).</source>
        <translation>Dimensioni e posizione della finestra principale (solo xcb).</translation>
    </message>
    <message>
        <source>The main window&apos;s title (xcb only).</source>
        <translation>Il titolo della finestra principale (solo xcb).</translation>
    </message>
    <message>
        <source>The program&apos;s resource name (xcb only).</source>
        <translation>Il nome di risorsa del programma (solo xcb).</translation>
    </message>
    <message>
        <source>style</source>
        <translation>stile</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>Lo stile dei controlli: Fusion, Windows…</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Un foglio di stile per i controlli.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opzioni</translation>
    </message>
    <message>
        <source>QML debugging (not used by Tintora).</source>
        <translation>Debug di QML (Tintora non lo usa).</translation>
    </message>
    <message>
        <source>The windows&apos; icon (xcb only).</source>
        <translation>L’icona delle finestre (solo xcb).</translation>
    </message>
    <message>
        <source>Lay the widgets out right to left.</source>
        <translation>Disporre i controlli da destra a sinistra.</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>Stampare alla fine il numero di controlli rimasti.</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard (xcb only).</source>
        <translation>Non catturare mai il mouse né la tastiera (solo xcb).</translation>
    </message>
    <message>
        <source>Grab even when running in a debugger (xcb only).</source>
        <translation>Catturare anche quando si esegue in un debugger (solo xcb).</translation>
    </message>
    <message>
        <source>Talk to the X server synchronously (xcb only).</source>
        <translation>Comunicare con il server X in modo sincrono (solo xcb).</translation>
    </message>
    <message>
        <source>%1: %2; see %3</source>
        <extracomment>A refusal on the command line: %1 the program&apos;s name, %2 why, %3 the command that shows the help.</extracomment>
        <translation>%1: %2; vedere %3</translation>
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
        <translation>il moltiplicatore</translation>
    </message>
    <message>
        <source>the tolerance</source>
        <translation>la tolleranza</translation>
    </message>
    <message>
        <source>the temperature coefficient</source>
        <translation>il coefficiente di temperatura</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primo</translation>
    </message>
    <message>
        <source>second</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terzo</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sesto</translation>
    </message>
    <message>
        <source>%1 takes three to six colours separated by commas, first band first, not %2</source>
        <extracomment>%1 the option, %2 how many colours were given.</extracomment>
        <translation>%1 accetta da tre a sei colori separati da virgole, a partire dal primo anello, non %2</translation>
    </message>
    <message>
        <source>%1: the %2 band is %3 and cannot be %4</source>
        <extracomment>%1 the option, %2 the band&apos;s place (&quot;first&quot;), %3 what the band stands for (&quot;a digit&quot;), %4 the colour as it was typed.</extracomment>
        <translation>%1: il %2 anello è %3 e non può essere %4</translation>
    </message>
    <message>
        <source>%1 takes a colour a band is painted in, %2, not %3</source>
        <extracomment>%1 the option, %2 the colours it takes (&quot;Black, Brown ... or Silver&quot;), %3 the colour as it was typed.</extracomment>
        <translation>%1 accetta uno dei colori con cui si dipingono gli anelli, %2, non %3</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>%1 the option, %2 the per cents it takes, %3 the one typed.</extracomment>
        <translation>%1 accetta %2, non %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 the option, %2 the value as it was typed, %3 why it cannot be read.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to the toolkit:</source>
        <translation>Opzioni di Qt, passate alla libreria grafica:</translation>
    </message>
    <message>
        <source>%1 is no option</source>
        <extracomment>%1 an option that the program does not know, as it was typed.</extracomment>
        <translation>%1 non è un’opzione</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 the option given without its value.</extracomment>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>Reads the value of a fixed resistor from its colour bands: pick the colour of
each band, and Tintora shows the nominal value, the tolerance and the range.
With %1, %2 or %3 it answers on the command line, without a
window.
Qt&apos;s own options, such as %4 and %5, are accepted too (%6).</source>
        <extracomment>The start of --help. %1, %2 and %3 are options of the command line, %4 and %5 options of Qt, %6 the option that lists them.</extracomment>
        <translation>Legge il valore di un resistore fisso dai suoi anelli colorati: si sceglie il
colore di ogni anello e Tintora mostra il valore nominale, la tolleranza e
l’intervallo. Con %1, %2 o %3 risponde sulla riga
di comando, senza finestra.
Accetta anche le opzioni proprie di Qt, come %4 e %5 (%6).</translation>
    </message>
    <message>
        <source>Print the value of the resistor with these bands, first band first, separated by commas, in any case: three (two digits and the multiplier, %1 %), four (and the tolerance), five (three digits, multiplier, tolerance) or six (and the temperature coefficient), as in &quot;%2&quot;; &quot;grey&quot; or &quot;gray&quot;, &quot;no color&quot; or &quot;no colour&quot;. Also tells whether it is a standard value and how it reads from the other end.</source>
        <extracomment>--bands in --help. %1 the per cent of a code without a tolerance band, %2 an example of four colours in this language. Colour names are accepted in this language and in English; name the spellings that a user may type for them.</extracomment>
        <translation>Stampa il valore del resistore con questi anelli, dal primo, separati da virgole, in maiuscolo o minuscolo: tre (due cifre e il moltiplicatore, %1%), quattro (e la tolleranza), cinque (tre cifre, moltiplicatore, tolleranza) o sei (e il coefficiente di temperatura), come in «%2»; valgono anche i nomi inglesi, con «grey» o «gray» e «no color» o «no colour». Indica anche se è un valore normalizzato e come si legge dall’altra estremità.</translation>
    </message>
    <message>
        <source>colours</source>
        <extracomment>The value of --bands in --help: --bands &lt;colours&gt;.</extracomment>
        <translation>colori</translation>
    </message>
    <message>
        <source>Print the colours of a value such as %1, %2, %3 or %4 for a resistor of four bands and of five.</source>
        <extracomment>--value in --help. %1 to %4 values as an engineer writes them.</extracomment>
        <translation>Stampa i colori di un valore come %1, %2, %3 o %4 per un resistore a quattro anelli e per uno a cinque.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The value of --value in --help: --value &lt;value&gt;.</extracomment>
        <translation>valore</translation>
    </message>
    <message>
        <source>The tolerance in per cent for %1: %2; %3 by default.</source>
        <extracomment>--tolerance in --help. %1 the option it goes with, %2 the per cents it takes, %3 the one taken without it.</extracomment>
        <translation>La tolleranza in percentuale per %1: %2; %3 se non indicata.</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The value of --tolerance in --help: --tolerance &lt;percent&gt;.</extracomment>
        <translation>percentuale</translation>
    </message>
    <message>
        <source>Print the colours a band of this colour may be taken for, with each way of seeing that makes them alike (protanopia, deuteranopia, tritanopia, warm light) and how far apart they then look.</source>
        <extracomment>--look-alikes in --help.</extracomment>
        <translation>Stampa i colori con cui si può scambiare un anello di questo colore, con ogni modo di vedere che li rende simili (protanopia, deuteranopia, tritanopia, luce calda) e quanto appaiono allora distanti.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The value of --look-alikes in --help: --look-alikes &lt;colour&gt;.</extracomment>
        <translation>colore</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 an argument that is no option, as it was typed.</extracomment>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 an option.</extracomment>
        <translation>%1 è indicato più di una volta</translation>
    </message>
    <message>
        <source>%1, %2 and %3 go one at a time</source>
        <extracomment>%1, %2 and %3 options.</extracomment>
        <translation>%1, %2 e %3 si usano uno alla volta</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 an option that needs %2.</extracomment>
        <translation>%1 va usato con %2</translation>
    </message>
    <message>
        <source>%1: %2 may be %3</source>
        <extracomment>%1 the option, %2 a colour name as it was typed, %3 the colours it may name, in English (&quot;Pink or Violet&quot;).</extracomment>
        <translation>%1: %2 può essere %3</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>undici</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>dodici</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>tredici</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>quattordici</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>quindici</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>sedici</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>diciassette</translation>
    </message>
</context>
<context>
    <name>LookAlikes</name>
    <message>
        <source>daylight</source>
        <translation>luce diurna</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopia</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deuteranopia</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopia</translation>
    </message>
    <message>
        <source>warm light</source>
        <translation>luce calda</translation>
    </message>
    <message>
        <source>%1 has no look-alike: no stripe of another colour comes within CIEDE2000 %2 of its own in any viewing.</source>
        <translation>%1 non ha colori somiglianti: in nessuna visione la striscia di un altro colore arriva entro %2 (CIEDE2000) dalla sua.</translation>
    </message>
    <message>
        <source>Look-alikes of %1, by CIEDE2000 between their closest stripes, under %2:</source>
        <translation>Colori somiglianti a %1, per CIEDE2000 tra le loro strisce più vicine, sotto %2:</translation>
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
        <translation>%1 col primo anello %2</translation>
    </message>
    <message>
        <source>%1 with second band %2</source>
        <translation>%1 col secondo anello %2</translation>
    </message>
    <message>
        <source>%1 with third band %2</source>
        <translation>%1 col terzo anello %2</translation>
    </message>
    <message>
        <source>%1 with fourth band %2</source>
        <translation>%1 col quarto anello %2</translation>
    </message>
    <message>
        <source>%1 with fifth band %2</source>
        <translation>%1 col quinto anello %2</translation>
    </message>
    <message>
        <source>%1 with sixth band %2</source>
        <translation>%1 col sesto anello %2</translation>
    </message>
    <message>
        <source>Misread colour? No similar colour gives a standard value.</source>
        <translation>Colore letto male? Nessun colore simile dà un valore normalizzato.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard is %1.</source>
        <translation>Colore letto male? È normalizzato anche %1.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1 and %2.</source>
        <translation>Colore letto male? Sono normalizzati anche %1 e %2.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1, %2 and %3.</source>
        <translation>Colore letto male? Sono normalizzati anche %1, %2 e %3.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Zero ohms: a link, not an E series value.</source>
        <translation>Zero ohm: un ponticello, non un valore della serie E.</translation>
    </message>
    <message>
        <source>Standard value (%1).</source>
        <translation>Valore normalizzato (%1).</translation>
    </message>
    <message>
        <source>Not an E series value: nearest %1.</source>
        <translation>Non è un valore della serie E: i più vicini sono %1.</translation>
    </message>
    <message>
        <source>Not an %1 value: nearest %2.</source>
        <translation>Non è un valore %1: i più vicini sono %2.</translation>
    </message>
    <message>
        <source>From the other end: %1, not a standard value: the reading above is likelier.</source>
        <translation>Dall’altra estremità: %1, non normalizzato: la lettura sopra è più probabile.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: the reading above is likelier.</source>
        <translation>Dall’altra estremità: %1, %2 ma non %3: la lettura sopra è più probabile.</translation>
    </message>
    <message>
        <source>From the other end: %1, a standard value (%2): likelier than the reading above.</source>
        <translation>Dall’altra estremità: %1, valore normalizzato (%2): più probabile della lettura sopra.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: likelier than the reading above.</source>
        <translation>Dall’altra estremità: %1, %2 ma non %3: più probabile della lettura sopra.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band is nearer its end, or measure.</source>
        <translation>Dall’altra estremità: %1, anch’esso normalizzato (%2): vedere quale anello è più vicino all’estremità, o misurare.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Dall’altra estremità: %1, anch’esso normalizzato (%2): vedere quale anello è staccato (il più largo è il coefficiente di temperatura), o misurare.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart, or measure.</source>
        <translation>Dall’altra estremità: %1, anch’esso normalizzato (%2): vedere quale anello è staccato, o misurare.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band is nearer its end, or measure.</source>
        <translation>Dall’altra estremità: %1, anche %2 ma non %3: vedere quale anello è più vicino all’estremità, o misurare.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Dall’altra estremità: %1, anche %2 ma non %3: vedere quale anello è staccato (il più largo è il coefficiente di temperatura), o misurare.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart, or measure.</source>
        <translation>Dall’altra estremità: %1, anche %2 ma non %3: vedere quale anello è staccato, o misurare.</translation>
    </message>
    <message>
        <source>From the other end: %1, not standard either: measure to tell.</source>
        <translation>Dall’altra estremità: %1, neanch’esso normalizzato: misurare per saperlo.</translation>
    </message>
    <message>
        <source>Cannot be read from the other end.</source>
        <translation>Non si può leggere dall’altra estremità.</translation>
    </message>
    <message>
        <source>Reads the same from the other end.</source>
        <translation>Dall’altra estremità si legge uguale.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Average value: %1 %2</source>
        <translation>Valore medio: %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Tolerance: %1 %</source>
        <translation>Tolleranza: %1%</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3</source>
        <translation>Intervallo: da %1 a %2&#xa0;%3</translation>
    </message>
    <message>
        <source>Temperature coefficient: %1 ppm/K</source>
        <translation>Coefficiente di temperatura: %1&#xa0;ppm/K</translation>
    </message>
    <message numerus="yes">
        <source>%n bands: %1</source>
        <translation>
            <numerusform>%n anello: %1</numerusform>
            <numerusform>%n anelli: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Average value of resistance %1</source>
        <translation>Valore medio di resistenza %1</translation>
    </message>
    <message>
        <source>Average value of resistance, no result yet</source>
        <translation>Valore medio di resistenza, ancora nessun risultato</translation>
    </message>
    <message>
        <source>Tolerance plus or minus %1</source>
        <translation>Tolleranza più o meno %1</translation>
    </message>
    <message>
        <source>Tolerance plus or minus, no result yet</source>
        <translation>Tolleranza più o meno, ancora nessun risultato</translation>
    </message>
    <message>
        <source>Minimum value of resistance %1</source>
        <translation>Valore minimo di resistenza %1</translation>
    </message>
    <message>
        <source>Minimum value of resistance, no result yet</source>
        <translation>Valore minimo di resistenza, ancora nessun risultato</translation>
    </message>
    <message>
        <source>Maximum value of resistance %1</source>
        <translation>Valore massimo di resistenza %1</translation>
    </message>
    <message>
        <source>Maximum value of resistance, no result yet</source>
        <translation>Valore massimo di resistenza, ancora nessun risultato</translation>
    </message>
    <message>
        <source>%1, plus or minus %2 %, from %3 to %4.</source>
        <translation>%1, più o meno %2%, da %3 a %4.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>più o meno</translation>
    </message>
    <message>
        <source>ppm per kelvin</source>
        <translation>ppm per kelvin</translation>
    </message>
    <message>
        <source>Resistance needs a colour chosen from the list for every band.</source>
        <translation>Il pulsante Resistenza richiede un colore scelto dalla lista per ogni anello.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus leaves this band list.</source>
        <translation>Il pulsante Resistenza torna disponibile quando il focus lascia questa lista di anelli.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus comes to a band list.</source>
        <translation>Il pulsante Resistenza torna disponibile quando il focus arriva su una lista di anelli.</translation>
    </message>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after the number one, in words: &quot;1 ohm&quot;.</extracomment>
        <translation>ohm</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;470 ohms&quot;.</extracomment>
        <translation>
            <numerusform>ohm</numerusform>
            <numerusform>ohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;47 kilo-ohms&quot;.</extracomment>
        <translation>
            <numerusform>kiloohm</numerusform>
            <numerusform>kiloohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;22 mega-ohms&quot;.</extracomment>
        <translation>
            <numerusform>megaohm</numerusform>
            <numerusform>megaohm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenAfterDecimals</name>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after one written with decimals: &quot;1.000 ohm&quot;.</extracomment>
        <translation>ohm</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>ohm</numerusform>
            <numerusform>ohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 kilo-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>kiloohm</numerusform>
            <numerusform>kiloohm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;2.200 mega-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>megaohm</numerusform>
            <numerusform>megaohm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>%1 ± %2 %, %3 ppm/K</source>
        <translation>%1 ± %2%, %3&#xa0;ppm/K</translation>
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
        <translation>%1 ± %2%</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>ValueColours</name>
    <message>
        <source>%1 is below the smallest carbon film value, %2</source>
        <translation>%1 è inferiore al minimo per film di carbone, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest carbon film value, %2</source>
        <translation>%1 è superiore al massimo per film di carbone, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest metal film value, %2</source>
        <translation>%1 è inferiore al minimo per film metallico, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest metal film value, %2</source>
        <translation>%1 è superiore al massimo per film metallico, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 4-band value, %2</source>
        <translation>%1 è inferiore al minimo con 4 anelli, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 4-band value, %2</source>
        <translation>%1 è superiore al massimo con 4 anelli, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 5-band value, %2</source>
        <translation>%1 è inferiore al minimo con 5 anelli, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 5-band value, %2</source>
        <translation>%1 è superiore al massimo con 5 anelli, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %2 digits</source>
        <translation>
            <numerusform>%1 richiede %2 cifra</numerusform>
            <numerusform>%1 richiede %2 cifre</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: switch to the metal film resistor</source>
        <translation>%1: passare al resistore a film metallico</translation>
    </message>
    <message>
        <source>%1: switch to the carbon film resistor</source>
        <translation>%1: passare al resistore a film di carbone</translation>
    </message>
    <message>
        <source>%1: the carbon film resistor shows two</source>
        <translation>%1: il resistore a film di carbone ne mostra due</translation>
    </message>
    <message>
        <source>%1: the metal film resistor shows three</source>
        <translation>%1: il resistore a film metallico ne mostra tre</translation>
    </message>
    <message>
        <source>A resistance is a number of ohms, zero or more</source>
        <translation>La resistenza è un numero di ohm, zero o più</translation>
    </message>
    <message>
        <source>Choose a tolerance</source>
        <translation>Scegliere una tolleranza</translation>
    </message>
</context>
<context>
    <name>ValueReader</name>
    <message>
        <source>Type a value, such as 4k7</source>
        <translation>Digitare un valore, come 4k7</translation>
    </message>
    <message>
        <source>A resistance is never negative</source>
        <translation>Una resistenza non è mai negativa</translation>
    </message>
    <message>
        <source>Not a number: write it as 4k7, %1 or 470R</source>
        <translation>Non è un numero: scriverlo come 4k7, %1 o 470R</translation>
    </message>
    <message>
        <source>Write M for mega-ohms: m would be milli</source>
        <translation>Scrivere M per i megaohm: m sarebbe milli</translation>
    </message>
    <message>
        <source>Two letters: write one, as in 4k7 or 2M2</source>
        <translation>Due lettere: scriverne una sola, come in 4k7 o 2M2</translation>
    </message>
    <message>
        <source>Two separators: write one, as in 4k7 or %1</source>
        <translation>Due separatori: scriverne uno solo, come in 4k7 o %1</translation>
    </message>
    <message>
        <source>Use “%1” as the decimal separator, as in %2</source>
        <translation>Usare «%1» come separatore decimale, come in %2</translation>
    </message>
    <message>
        <source>Too many digits</source>
        <translation>Troppe cifre</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>carbon film</source>
        <translation>film di carbone</translation>
    </message>
    <message>
        <source>metal film</source>
        <translation>film metallico</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Resistore a film metallico</translation>
    </message>
    <message>
        <source>Carbon Film Resistor</source>
        <translation>Resistore a film di carbone</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Quinto anello</translation>
    </message>
    <message>
        <source> Select Band </source>
        <translation> Scegliere l’anello </translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Esclusione di responsabilità</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>AVVERTENZE</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>    Download gratuito per ingegneri elettrici su  %1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>Le informazioni e le formule di questo programma provengono da fonti ritenute affidabili, ma non se ne garantiscono l’esattezza e la completezza, né quelle dei risultati calcolati con esse. Il programma è fornito così com’è, senza garanzie di alcun tipo, esplicite o implicite. Prima di fare affidamento su un valore importante, verificarlo sulla scheda tecnica del resistore o con una misura. In nessun caso gli autori saranno responsabili di danni derivanti dall’uso del programma o dei suoi risultati. Per usare il programma occorre accettare queste condizioni.</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Grazie per aver scelto Tintora.</translation>
    </message>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Accettare le condizioni e chiudere il programma</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>Istruzioni per l’uso</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   Scritto dagli sviluppatori di Tintora  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>Resistore :-</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Il resistore è un componente che si oppone al passaggio della corrente.</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>Codice colori dei resistori :-</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Su un piccolo resistore a carbone non c’è spazio per stampare il valore, che
    è indicato da anelli colorati dipinti attorno al corpo: il codice colori.</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>Istruzioni per l’uso :-</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Scegliere dalle liste il colore degli anelli da 1 a 4 e un’unità, poi premere
    Resistenza per vedere il valore e Cancella per ricominciare. Il tasto destro
    del mouse passa al resistore a film metallico a cinque anelli, e viceversa.</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>Liste degli anelli---&gt;scelgono il colore di ciascun anello.</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>Resistenza---------&gt;calcola il valore di resistenza.</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>Cancella-----------&gt;azzera il calcolatore.</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>Ohm----------------&gt;converte la resistenza calcolata in ohm.</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>Kiloohm------------&gt;converte la resistenza calcolata in kiloohm.</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>Megaohm-----------&gt;converte la resistenza calcolata in megaohm.</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>Intervallo :-</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    L’intervallo è la variazione calcolata della resistenza attorno al valore
    nominale, data dall’anello di tolleranza.</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>Tastiera :-</translation>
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
        <translation>    Tasto Menu o Maiusc+F10: menu a comparsa, con Aiuto e Colori per un
    valore. Alt+R Resistenza, Alt+C Cancella, Alt+A Aiuto, Alt+E Esci; Ctrl+L
    i colori di un valore digitato. Esc chiude questo aiuto, il menu o il dialogo.
    Tab percorre le liste degli anelli in ordine, le unità, gli anelli disegnati
    e i pulsanti, poi i risultati; allo stesso modo nel tipo a cinque anelli.
    Le frecce scelgono un colore o un’unità. La nota sotto il disegno, dopo
    Resistenza, dice se il valore è normalizzato e come si legge dall’altra
    estremità.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::MainWindow</name>
    <message>
        <source>Tintora V %1</source>
        <extracomment>%1 is the program&apos;s version.</extracomment>
        <translation>Tintora, versione %1</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>Told when a result has been copied whole; %1 is what was copied.</extracomment>
        <translation>Copiato: %1</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Corpo del resistore</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Anello %1</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>Anello %1</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>Valore medio di resistenza:</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>Valore medio di resistenza</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>Variazione del valore</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>Variazione percentuale del valore di resistenza</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>Intervallo di resistenza:</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>Intervallo di resistenza</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>Valore medio di resistenza</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>Variazione percentuale della resistenza</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>Valore minimo di resistenza</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>Valore massimo di resistenza</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>Scegliere gli anelli dalle liste qui sotto</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Scegliere l’anello</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>Primo anello</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>Secondo anello</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>Terzo anello</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>Quarto anello</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Codice colori del primo anello.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Resistore a film di carbone. Codice colori del primo anello.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Codice colori del secondo anello.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Codice colori del terzo anello.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Codice colori del quarto anello.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>Quarto anello</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Resistore a film metallico. Codice colori del primo anello.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Codice colori del quarto anello.</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Codice colori del quinto anello.</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Quinto anello</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation> Unità </translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>Scegliere l’unità del risultato</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>Fare clic per avere il risultato in ohm</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>Fare clic per avere il risultato in kiloohm</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>Megaohm</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>Fare clic per avere il risultato in megaohm</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>&amp;Resistenza</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>Fare clic per vedere il valore di resistenza</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistenza</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>Fare clic per scegliere nuovi anelli</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>Fare clic per uscire</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>no colour chosen</source>
        <translation>nessun colore scelto</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>Anello %1: %2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>Menu del resistore</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>Resistore a film di carbone</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Resistore a film metallico</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistenza</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>Tutti i colori di &amp;tolleranza</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>Colori per un valore…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>tintora::ui::Startup</name>
    <message>
        <source>Tintora needs a graphical desktop, and no display was found.</source>
        <translation>Tintora richiede un desktop grafico, ma non è stato trovato alcun display.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>Colori per un valore</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1, %2%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valore:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolleranza:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>I colori di un resistore a %1 per un valore.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>Digitare un valore. OK non disponibile.</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>Valido, OK disponibile.</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1 OK non disponibile.</translation>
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
