<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BandList</name>
    <message>
        <source>Select First Band</source>
        <translation>Choisir l’anneau 1</translation>
    </message>
    <message>
        <source>Select Second Band</source>
        <translation>Choisir l’anneau 2</translation>
    </message>
    <message>
        <source>Select Third Band</source>
        <translation>Choisir l’anneau 3</translation>
    </message>
    <message>
        <source>Select Fourth Band</source>
        <translation>Choisir l’anneau 4</translation>
    </message>
    <message>
        <source>Select Fifth Band</source>
        <translation>Choisir l’anneau 5</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Choisir la couleur</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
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
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sans couleur</translation>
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
        <translation>nom[:options]</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>Le greffon de plateforme&#xa0;: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <translation>chemin</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Où chercher les greffons de plateforme.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>Le thème de la plateforme.</translation>
    </message>
    <message>
        <source>Load this generic plugin too.</source>
        <translation>Charger aussi ce greffon générique.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>géométrie</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as -geometry on X11.</source>
        <translation>Taille et position de la fenêtre principale, comme -geometry sous X11.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>L’icône des fenêtres.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Le titre de la fenêtre principale.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>identifiant</translation>
    </message>
    <message>
        <source>Restore the session with this id.</source>
        <translation>Restaurer la session portant cet identifiant.</translation>
    </message>
    <message>
        <source>The X11 display (xcb only).</source>
        <translation>L’affichage X11 (xcb seulement).</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place (xcb only).</source>
        <translation>Taille et position de la fenêtre principale (xcb seulement).</translation>
    </message>
    <message>
        <source>The main window&apos;s title (xcb only).</source>
        <translation>Le titre de la fenêtre principale (xcb seulement).</translation>
    </message>
    <message>
        <source>The program&apos;s resource name (xcb only).</source>
        <translation>Le nom de ressource du programme (xcb seulement).</translation>
    </message>
    <message>
        <source>style</source>
        <translation>style</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>Le style des widgets&#xa0;: Fusion, Windows…</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Une feuille de style pour les widgets.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>options</translation>
    </message>
    <message>
        <source>QML debugging (not used by Tintora).</source>
        <translation>Débogage QML (inutilisé par Tintora).</translation>
    </message>
    <message>
        <source>The windows&apos; icon (xcb only).</source>
        <translation>L’icône des fenêtres (xcb seulement).</translation>
    </message>
    <message>
        <source>Lay the widgets out right to left.</source>
        <translation>Disposer les widgets de droite à gauche.</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>Afficher à la fin le nombre de widgets restants.</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard (xcb only).</source>
        <translation>Ne jamais capturer la souris ni le clavier (xcb seulement).</translation>
    </message>
    <message>
        <source>Grab even when running in a debugger (xcb only).</source>
        <translation>Capturer même sous un débogueur (xcb seulement).</translation>
    </message>
    <message>
        <source>Talk to the X server synchronously (xcb only).</source>
        <translation>Dialoguer de façon synchrone avec le serveur X (xcb seulement).</translation>
    </message>
    <message>
        <source>%1: %2; see %3</source>
        <extracomment>A refusal on the command line: %1 the program&apos;s name, %2 why, %3 the command that shows the help.</extracomment>
        <translation>%1&#xa0;: %2&#x202f;; voir %3</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the choices of a list, as in &quot;20, 10, 5 or 2&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>A list of choices: %1 all but the last, %2 the last.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>un chiffre</translation>
    </message>
    <message>
        <source>the multiplier</source>
        <translation>le multiplicateur</translation>
    </message>
    <message>
        <source>the tolerance</source>
        <translation>la tolérance</translation>
    </message>
    <message>
        <source>the temperature coefficient</source>
        <translation>le coefficient de température</translation>
    </message>
    <message>
        <source>first</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>second</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>third</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>5e</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>6e</translation>
    </message>
    <message>
        <source>%1 takes three to six colours separated by commas, first band first, not %2</source>
        <extracomment>%1 the option, %2 how many colours were given.</extracomment>
        <translation>%1 attend trois à six couleurs séparées par des virgules, le 1er anneau d’abord, et non %2</translation>
    </message>
    <message>
        <source>%1: the %2 band is %3 and cannot be %4</source>
        <extracomment>%1 the option, %2 the band&apos;s place (&quot;first&quot;), %3 what the band stands for (&quot;a digit&quot;), %4 the colour as it was typed.</extracomment>
        <translation>%1&#xa0;: le %2 anneau est %3 et ne peut pas être %4</translation>
    </message>
    <message>
        <source>%1 takes a colour a band is painted in, %2, not %3</source>
        <extracomment>%1 the option, %2 the colours it takes (&quot;Black, Brown ... or Silver&quot;), %3 the colour as it was typed.</extracomment>
        <translation>%1 attend une couleur que peut avoir un anneau&#xa0;: %2, et non %3</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>%1 the option, %2 the per cents it takes, %3 the one typed.</extracomment>
        <translation>%1 attend %2, et non %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 the option, %2 the value as it was typed, %3 why it cannot be read.</extracomment>
        <translation>%1 %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to the toolkit:</source>
        <translation>Options de Qt, transmises à la bibliothèque graphique&#xa0;:</translation>
    </message>
    <message>
        <source>%1 is no option</source>
        <extracomment>%1 an option that the program does not know, as it was typed.</extracomment>
        <translation>%1 n’est pas une option</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 the option given without its value.</extracomment>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>Reads the value of a fixed resistor from its colour bands: pick the colour of
each band, and Tintora shows the nominal value, the tolerance and the range.
With %1, %2 or %3 it answers on the command line, without a
window.
Qt&apos;s own options, such as %4 and %5, are accepted too (%6).</source>
        <extracomment>The start of --help. %1, %2 and %3 are options of the command line, %4 and %5 options of Qt, %6 the option that lists them.</extracomment>
        <translation>Lit la valeur d’une résistance fixe d’après ses anneaux de couleur&#xa0;: choisissez
la couleur de chaque anneau, et Tintora affiche la valeur nominale, la tolérance
et la plage. Avec %1, %2 ou %3, il répond sur la ligne de
commande, sans fenêtre.
Les options propres à Qt, comme %4 et %5, sont acceptées aussi (%6).</translation>
    </message>
    <message>
        <source>Print the value of the resistor with these bands, first band first, separated by commas, in any case: three (two digits and the multiplier, %1 %), four (and the tolerance), five (three digits, multiplier, tolerance) or six (and the temperature coefficient), as in &quot;%2&quot;; &quot;grey&quot; or &quot;gray&quot;, &quot;no color&quot; or &quot;no colour&quot;. Also tells whether it is a standard value and how it reads from the other end.</source>
        <extracomment>--bands in --help. %1 the per cent of a code without a tolerance band, %2 an example of four colours in this language. Colour names are accepted in this language and in English; name the spellings that a user may type for them.</extracomment>
        <translation>Afficher la valeur de la résistance portant ces anneaux, le 1er anneau d’abord, séparés par des virgules, en majuscules ou minuscules&#xa0;: trois (deux chiffres et le multiplicateur, %1&#xa0;%), quatre (plus la tolérance), cinq (trois chiffres, multiplicateur, tolérance) ou six (plus le coefficient de température), par exemple %2 ou avec «&#xa0;sans couleur&#xa0;»&#x202f;; les noms anglais sont acceptés aussi (grey ou gray, no color ou no colour). Indique aussi s’il s’agit d’une valeur normalisée et comment elle se lit depuis l’autre extrémité.</translation>
    </message>
    <message>
        <source>colours</source>
        <extracomment>The value of --bands in --help: --bands &lt;colours&gt;.</extracomment>
        <translation>couleurs</translation>
    </message>
    <message>
        <source>Print the colours of a value such as %1, %2, %3 or %4 for a resistor of four bands and of five.</source>
        <extracomment>--value in --help. %1 to %4 values as an engineer writes them.</extracomment>
        <translation>Afficher les couleurs d’une valeur comme %1, %2, %3 ou %4 pour une résistance à quatre anneaux et à cinq.</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The value of --value in --help: --value &lt;value&gt;.</extracomment>
        <translation>valeur</translation>
    </message>
    <message>
        <source>The tolerance in per cent for %1: %2; %3 by default.</source>
        <extracomment>--tolerance in --help. %1 the option it goes with, %2 the per cents it takes, %3 the one taken without it.</extracomment>
        <translation>La tolérance en pour cent pour %1&#xa0;: %2&#x202f;; %3 par défaut.</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The value of --tolerance in --help: --tolerance &lt;percent&gt;.</extracomment>
        <translation>pourcentage</translation>
    </message>
    <message>
        <source>Print the colours a band of this colour may be taken for, with each way of seeing that makes them alike (protanopia, deuteranopia, tritanopia, warm light) and how far apart they then look.</source>
        <extracomment>--look-alikes in --help.</extracomment>
        <translation>Afficher les couleurs avec lesquelles un anneau de cette couleur peut être confondu, avec chaque façon de voir qui les rend semblables (protanopie, deutéranopie, tritanopie, lumière chaude) et l’écart qui les sépare alors.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The value of --look-alikes in --help: --look-alikes &lt;colour&gt;.</extracomment>
        <translation>couleur</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 an argument that is no option, as it was typed.</extracomment>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 an option.</extracomment>
        <translation>%1 est donnée plusieurs fois</translation>
    </message>
    <message>
        <source>%1, %2 and %3 go one at a time</source>
        <extracomment>%1, %2 and %3 options.</extracomment>
        <translation>%1, %2 et %3 s’emploient une seule à la fois</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 an option that needs %2.</extracomment>
        <translation>%1 s’emploie avec %2</translation>
    </message>
    <message>
        <source>%1: %2 may be %3</source>
        <extracomment>%1 the option, %2 a colour name as it was typed, %3 the colours it may name, in English (&quot;Pink or Violet&quot;).</extracomment>
        <translation>%1&#xa0;: %2 peut désigner %3</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>onze</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>douze</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>treize</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>quatorze</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>quinze</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>seize</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>dix-sept</translation>
    </message>
</context>
<context>
    <name>LookAlikes</name>
    <message>
        <source>daylight</source>
        <translation>lumière du jour</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deutéranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopie</translation>
    </message>
    <message>
        <source>warm light</source>
        <translation>lumière chaude</translation>
    </message>
    <message>
        <source>%1 has no look-alike: no stripe of another colour comes within CIEDE2000 %2 of its own in any viewing.</source>
        <translation>%1 n’a pas de couleur confondable&#xa0;: aucune bande d’une autre couleur n’approche la sienne à moins de CIEDE2000 %2, quelle que soit la vision.</translation>
    </message>
    <message>
        <source>Look-alikes of %1, by CIEDE2000 between their closest stripes, under %2:</source>
        <translation>Couleurs confondables avec %1, selon CIEDE2000 entre leurs bandes les plus proches, sous %2&#xa0;:</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>%1 with first band %2</source>
        <translation>%1 avec %2 en premier anneau</translation>
    </message>
    <message>
        <source>%1 with second band %2</source>
        <translation>%1 avec %2 en deuxième anneau</translation>
    </message>
    <message>
        <source>%1 with third band %2</source>
        <translation>%1 avec %2 en troisième anneau</translation>
    </message>
    <message>
        <source>%1 with fourth band %2</source>
        <translation>%1 avec %2 en quatrième anneau</translation>
    </message>
    <message>
        <source>%1 with fifth band %2</source>
        <translation>%1 avec %2 en cinquième anneau</translation>
    </message>
    <message>
        <source>%1 with sixth band %2</source>
        <translation>%1 avec %2 en sixième anneau</translation>
    </message>
    <message>
        <source>Misread colour? No similar colour gives a standard value.</source>
        <translation>Couleur mal lue&#x202f;? Aucune couleur voisine ne donne une valeur normalisée.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard is %1.</source>
        <translation>Couleur mal lue&#x202f;? Autre valeur normalisée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1 and %2.</source>
        <translation>Couleur mal lue&#x202f;? Autres valeurs normalisées&#xa0;: %1 et %2.</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1, %2 and %3.</source>
        <translation>Couleur mal lue&#x202f;? Autres valeurs normalisées&#xa0;: %1, %2 et %3.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Zero ohms: a link, not an E series value.</source>
        <translation>Zéro ohm&#xa0;: un strap, pas une valeur des séries&#xa0;E.</translation>
    </message>
    <message>
        <source>Standard value (%1).</source>
        <translation>Valeur normalisée (%1).</translation>
    </message>
    <message>
        <source>Not an E series value: nearest %1.</source>
        <translation>Pas une valeur des séries&#xa0;E&#x202f;; les plus proches&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not an %1 value: nearest %2.</source>
        <translation>Pas une valeur %1&#x202f;; les plus proches&#xa0;: %2.</translation>
    </message>
    <message>
        <source>From the other end: %1, not a standard value: the reading above is likelier.</source>
        <translation>Depuis l’autre extrémité&#xa0;: %1, pas une valeur normalisée&#x202f;; la lecture ci-dessus est plus probable.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: the reading above is likelier.</source>
        <translation>Depuis l’autre extrémité&#xa0;: %1, %2 mais pas %3&#x202f;; la lecture ci-dessus est plus probable.</translation>
    </message>
    <message>
        <source>From the other end: %1, a standard value (%2): likelier than the reading above.</source>
        <translation>Depuis l’autre extrémité&#xa0;: %1, valeur normalisée (%2)&#x202f;; plus probable que la lecture ci-dessus.</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: likelier than the reading above.</source>
        <translation>Depuis l’autre extrémité&#xa0;: %1, %2 mais pas %3&#x202f;; plus probable que la lecture ci-dessus.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band is nearer its end, or measure.</source>
        <translation>Depuis l’autre extrémité&#xa0;: %1, normalisée aussi (%2)&#x202f;; voir quel anneau est le plus près du bout, ou mesurer.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Depuis l’autre extrémité&#xa0;: %1, normalisée aussi (%2)&#x202f;; voir quel anneau est à l’écart (le plus large est le coefficient de température), ou mesurer.</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart, or measure.</source>
        <translation>Depuis l’autre extrémité&#xa0;: %1, normalisée aussi (%2)&#x202f;; voir quel anneau est à l’écart, ou mesurer.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band is nearer its end, or measure.</source>
        <translation>Depuis l’autre extrémité&#xa0;: %1, aussi %2 mais pas %3&#x202f;; voir quel anneau est le plus près du bout, ou mesurer.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>Depuis l’autre extrémité&#xa0;: %1, aussi %2 mais pas %3&#x202f;; voir quel anneau est à l’écart (le plus large est le coefficient de température), ou mesurer.</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart, or measure.</source>
        <translation>Depuis l’autre extrémité&#xa0;: %1, aussi %2 mais pas %3&#x202f;; voir quel anneau est à l’écart, ou mesurer.</translation>
    </message>
    <message>
        <source>From the other end: %1, not standard either: measure to tell.</source>
        <translation>Depuis l’autre extrémité&#xa0;: %1, pas normalisée non plus&#x202f;; mesurer pour trancher.</translation>
    </message>
    <message>
        <source>Cannot be read from the other end.</source>
        <translation>Illisible depuis l’autre extrémité.</translation>
    </message>
    <message>
        <source>Reads the same from the other end.</source>
        <translation>Se lit de même depuis l’autre extrémité.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Average value: %1 %2</source>
        <translation>Valeur moyenne&#xa0;: %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Tolerance: %1 %</source>
        <translation>Tolérance&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3</source>
        <translation>Plage&#xa0;: %1 à %2&#xa0;%3</translation>
    </message>
    <message>
        <source>Temperature coefficient: %1 ppm/K</source>
        <translation>Coefficient de température&#xa0;: %1&#xa0;ppm/K</translation>
    </message>
    <message numerus="yes">
        <source>%n bands: %1</source>
        <translation>
            <numerusform>%n anneau&#xa0;: %1</numerusform>
            <numerusform>%n anneaux&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Average value of resistance %1</source>
        <translation>Valeur moyenne de résistance %1</translation>
    </message>
    <message>
        <source>Average value of resistance, no result yet</source>
        <translation>Valeur moyenne de résistance, pas encore de résultat</translation>
    </message>
    <message>
        <source>Tolerance plus or minus %1</source>
        <translation>Tolérance plus ou moins %1</translation>
    </message>
    <message>
        <source>Tolerance plus or minus, no result yet</source>
        <translation>Tolérance, pas encore de résultat</translation>
    </message>
    <message>
        <source>Minimum value of resistance %1</source>
        <translation>Valeur minimale de résistance %1</translation>
    </message>
    <message>
        <source>Minimum value of resistance, no result yet</source>
        <translation>Valeur minimale de résistance, pas encore de résultat</translation>
    </message>
    <message>
        <source>Maximum value of resistance %1</source>
        <translation>Valeur maximale de résistance %1</translation>
    </message>
    <message>
        <source>Maximum value of resistance, no result yet</source>
        <translation>Valeur maximale de résistance, pas encore de résultat</translation>
    </message>
    <message>
        <source>%1, plus or minus %2 %, from %3 to %4.</source>
        <translation>%1, plus ou moins %2&#xa0;%, de %3 à %4.</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>plus ou moins</translation>
    </message>
    <message>
        <source>ppm per kelvin</source>
        <translation>ppm par kelvin</translation>
    </message>
    <message>
        <source>Resistance needs a colour chosen from the list for every band.</source>
        <translation>Le bouton Résistance demande pour chaque anneau une couleur choisie dans sa liste.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus leaves this band list.</source>
        <translation>Le bouton Résistance redevient disponible dès que le focus quitte cette liste.</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus comes to a band list.</source>
        <translation>Le bouton Résistance redevient disponible dès que le focus arrive sur la liste d’un anneau.</translation>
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
            <numerusform>ohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;47 kilo-ohms&quot;.</extracomment>
        <translation>
            <numerusform>kilohm</numerusform>
            <numerusform>kilohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;22 mega-ohms&quot;.</extracomment>
        <translation>
            <numerusform>mégohm</numerusform>
            <numerusform>mégohms</numerusform>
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
            <numerusform>ohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 kilo-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>kilohm</numerusform>
            <numerusform>kilohms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;2.200 mega-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>mégohm</numerusform>
            <numerusform>mégohms</numerusform>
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
        <translation>%1 est en dessous de la plus petite valeur à couche de carbone, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest carbon film value, %2</source>
        <translation>%1 est au-dessus de la plus grande valeur à couche de carbone, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest metal film value, %2</source>
        <translation>%1 est en dessous de la plus petite valeur à couche métallique, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest metal film value, %2</source>
        <translation>%1 est au-dessus de la plus grande valeur à couche métallique, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 4-band value, %2</source>
        <translation>%1 est en dessous de la plus petite valeur à 4 anneaux, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 4-band value, %2</source>
        <translation>%1 est au-dessus de la plus grande valeur à 4 anneaux, %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 5-band value, %2</source>
        <translation>%1 est en dessous de la plus petite valeur à 5 anneaux, %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 5-band value, %2</source>
        <translation>%1 est au-dessus de la plus grande valeur à 5 anneaux, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %2 digits</source>
        <translation>
            <numerusform>%1 nécessite %2 chiffre</numerusform>
            <numerusform>%1 nécessite %2 chiffres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: switch to the metal film resistor</source>
        <translation>%1&#xa0;: passez à la résistance à couche métallique</translation>
    </message>
    <message>
        <source>%1: switch to the carbon film resistor</source>
        <translation>%1&#xa0;: passez à la résistance à couche de carbone</translation>
    </message>
    <message>
        <source>%1: the carbon film resistor shows two</source>
        <translation>%1&#xa0;: la résistance à couche de carbone n’en affiche que deux</translation>
    </message>
    <message>
        <source>%1: the metal film resistor shows three</source>
        <translation>%1&#xa0;: la résistance à couche métallique n’en affiche que trois</translation>
    </message>
    <message>
        <source>A resistance is a number of ohms, zero or more</source>
        <translation>Une résistance est un nombre d’ohms, nul ou positif</translation>
    </message>
    <message>
        <source>Choose a tolerance</source>
        <translation>Choisissez une tolérance</translation>
    </message>
</context>
<context>
    <name>ValueReader</name>
    <message>
        <source>Type a value, such as 4k7</source>
        <translation>Saisissez une valeur, par exemple 4k7</translation>
    </message>
    <message>
        <source>A resistance is never negative</source>
        <translation>Une résistance n’est jamais négative</translation>
    </message>
    <message>
        <source>Not a number: write it as 4k7, %1 or 470R</source>
        <translation>Pas un nombre&#xa0;: écrivez 4k7, %1 ou 470R</translation>
    </message>
    <message>
        <source>Write M for mega-ohms: m would be milli</source>
        <translation>Écrivez M pour mégohm&#xa0;: m signifierait milli</translation>
    </message>
    <message>
        <source>Two letters: write one, as in 4k7 or 2M2</source>
        <translation>Deux lettres&#xa0;: n’en écrivez qu’une, comme dans 4k7 ou 2M2</translation>
    </message>
    <message>
        <source>Two separators: write one, as in 4k7 or %1</source>
        <translation>Deux séparateurs&#xa0;: n’en écrivez qu’un, comme dans 4k7 ou %1</translation>
    </message>
    <message>
        <source>Use “%1” as the decimal separator, as in %2</source>
        <translation>Utilisez «&#xa0;%1&#xa0;» comme séparateur décimal, comme dans %2</translation>
    </message>
    <message>
        <source>Too many digits</source>
        <translation>Trop de chiffres</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>carbon film</source>
        <translation>couche de carbone</translation>
    </message>
    <message>
        <source>metal film</source>
        <translation>couche métallique</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Résistance à film métal</translation>
    </message>
    <message>
        <source>Carbon Film Resistor</source>
        <translation>Résistance à film carbone</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Cinquième anneau</translation>
    </message>
    <message>
        <source> Select Band </source>
        <translation>Choix des anneaux</translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>    Téléchargement gratuit pour les électriciens&#xa0;:
%1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>Les informations et formules de ce programme proviennent de sources réputées fiables, mais leur exactitude et leur exhaustivité, ainsi que les résultats calculés à partir d’elles, ne sont pas garanties. Le programme est fourni tel quel, sans garantie d’aucune sorte, expresse ou implicite. Vérifiez toute valeur importante sur la fiche technique de la résistance ou par une mesure avant de vous y fier. Les auteurs ne sauraient en aucun cas être tenus responsables d’un dommage résultant de l’utilisation du programme ou de ses résultats. Vous devez accepter ces conditions si vous souhaitez utiliser le logiciel.</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Merci d’utiliser Tintora.</translation>
    </message>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>Accepter les conditions et quitter le programme</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   Écrit par les développeurs de Tintora  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>Résistance&#xa0;:-</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Une résistance est un composant qui s’oppose au passage du courant.</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>Code des couleurs&#xa0;:-</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Une petite résistance au carbone n’a pas la place d’y imprimer sa valeur&#x202f;;
    des anneaux colorés autour du corps la donnent&#xa0;: le code des couleurs.</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>Utilisation&#xa0;:-</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    Choisissez la couleur des anneaux 1 à 4 et une unité, puis appuyez sur
    Résistance pour afficher la valeur&#x202f;; Effacer permet de recommencer.
    Un clic droit alterne avec le type à cinq anneaux, à couche métallique.</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>Listes d’anneaux----&gt;choisissent la couleur de chaque anneau.</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>Résistance---------&gt;calcule la résistance.</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>Effacer-------------&gt;remet le calculateur à zéro.</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>Ohms---------------&gt;convertit le résultat en ohms.</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>Kilohms------------&gt;convertit le résultat en kilohms.</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>Mégohms-----------&gt;convertit le résultat en mégohms.</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>Plage&#xa0;:-</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    La plage est l’écart calculé de la résistance autour de sa valeur
    nominale, donné par l’anneau de tolérance.</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>Clavier&#xa0;:-</translation>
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
        <translation>    Touche Menu ou Maj+F10&#xa0;: menu contextuel, avec Aide et Couleurs pour
    une valeur. Alt+R Résistance, Alt+E Effacer, Alt+A Aide, Alt+Q Quitter&#x202f;;
    Ctrl+L les couleurs d’une valeur saisie. Échap ferme cette aide, le menu
    ou la boîte de dialogue. Tab parcourt dans l’ordre les listes d’anneaux,
    les unités, les anneaux du dessin et les boutons, puis les résultats&#x202f;;
    de même avec cinq anneaux. Les flèches choisissent une couleur ou une
    unité. La note sous le dessin, après Résistance, indique si la valeur
    est normalisée et comment elle se lit depuis l’autre extrémité.</translation>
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
        <translation>Copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>Corps de la résistance</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Anneau %1</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>Anneau %1</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>Valeur moyenne de résistance&#xa0;:</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>Valeur moyenne de résistance</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>Écart par rapport à la valeur</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>Tolérance en pour cent</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>Résistance comprise entre&#xa0;:</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>Plage de résistance</translation>
    </message>
    <message>
        <source>To</source>
        <translation>et</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>Valeur moyenne de résistance</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>Tolérance en pour cent</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>Valeur minimale de résistance</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>Valeur maximale de résistance</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>Choisir la couleur de chaque anneau dans sa liste</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>Choix des anneaux</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>Premier anneau</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>Deuxième anneau</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>Troisième anneau</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>Quatrième anneau</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>Couleur du premier anneau.</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>Résistance à couche de carbone. Couleur du premier anneau.</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>Couleur du deuxième anneau.</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>Couleur du troisième anneau.</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>Couleur du quatrième anneau.</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>Quatrième anneau</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>Résistance à couche métallique. Couleur du premier anneau.</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>Couleur du quatrième anneau.</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>Couleur du cinquième anneau.</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>Cinquième anneau</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>Choisir l’unité des résultats</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ohms</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>Afficher les résultats en ohms</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>Kilohms</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>Afficher les résultats en kilohms</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>Mégohms</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>Afficher les résultats en mégohms</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>&amp;Résistance</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>Calculer et afficher la valeur de résistance</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Résistance</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>Effacer pour choisir de nouveaux anneaux</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>no colour chosen</source>
        <translation>aucune couleur choisie</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>Anneau %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>Menu de la résistance</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>Résistance à couche de carbone</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>Résistance à couche métallique</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Résistance</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>Toutes les couleurs de &amp;tolérance</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>Couleurs pour une valeur…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>tintora::ui::Startup</name>
    <message>
        <source>Tintora needs a graphical desktop, and no display was found.</source>
        <translation>Tintora a besoin d’un environnement graphique, mais aucun affichage n’a été trouvé.</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>Couleurs pour une valeur</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1, %2&#xa0;%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>&amp;Tolérance&#xa0;:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>Les couleurs d’une résistance à %1 pour une valeur.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>Saisissez une valeur. OK indisponible.</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>Valide, OK disponible.</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1 OK indisponible.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of band colours: those so far, then the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A resistor type (&quot;Carbon film&quot;) and its band colours, or why it has none.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
</TS>
