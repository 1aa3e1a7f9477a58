<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BandList</name>
    <message>
        <source>Select First Band</source>
        <translation>第1色帯を選択</translation>
    </message>
    <message>
        <source>Select Second Band</source>
        <translation>第2色帯を選択</translation>
    </message>
    <message>
        <source>Select Third Band</source>
        <translation>第3色帯を選択</translation>
    </message>
    <message>
        <source>Select Fourth Band</source>
        <translation>第4色帯を選択</translation>
    </message>
    <message>
        <source>Select Fifth Band</source>
        <translation>第5色帯を選択</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>色帯を選択</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>茶</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>無色</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>名前[:設定]</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>プラットフォーム（xcb、wayland、offscreen など）。</translation>
    </message>
    <message>
        <source>path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>プラットフォームプラグインを探す場所。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>プラットフォームテーマ。</translation>
    </message>
    <message>
        <source>Load this generic plugin too.</source>
        <translation>この汎用プラグインも読み込む。</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as -geometry on X11.</source>
        <translation>ウィンドウのサイズと位置（X11 の -geometry 形式）。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>ウィンドウのアイコン。</translation>
    </message>
    <message>
        <source>title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>メインウィンドウのタイトル。</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Restore the session with this id.</source>
        <translation>この ID のセッションを復元する。</translation>
    </message>
    <message>
        <source>The X11 display (xcb only).</source>
        <translation>X11 ディスプレイ（xcb のみ）。</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place (xcb only).</source>
        <translation>メインウィンドウのサイズと位置（xcb のみ）。</translation>
    </message>
    <message>
        <source>The main window&apos;s title (xcb only).</source>
        <translation>メインウィンドウのタイトル（xcb のみ）。</translation>
    </message>
    <message>
        <source>The program&apos;s resource name (xcb only).</source>
        <translation>プログラムのリソース名（xcb のみ）。</translation>
    </message>
    <message>
        <source>style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>ウィジェットスタイル（Fusion、Windows など）。</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>ウィジェットのスタイルシート。</translation>
    </message>
    <message>
        <source>options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>QML debugging (not used by Tintora).</source>
        <translation>QML デバッグ（Tintora では使いません）。</translation>
    </message>
    <message>
        <source>The windows&apos; icon (xcb only).</source>
        <translation>ウィンドウのアイコン（xcb のみ）。</translation>
    </message>
    <message>
        <source>Lay the widgets out right to left.</source>
        <translation>ウィジェットを右から左へ配置する。</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>終了時に残ったウィジェット数を出力する。</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard (xcb only).</source>
        <translation>マウスとキーボードをグラブしない（xcb のみ）。</translation>
    </message>
    <message>
        <source>Grab even when running in a debugger (xcb only).</source>
        <translation>デバッガー内でもグラブする（xcb のみ）。</translation>
    </message>
    <message>
        <source>Talk to the X server synchronously (xcb only).</source>
        <translation>X サーバーと同期して通信する（xcb のみ）。</translation>
    </message>
    <message>
        <source>%1: %2; see %3</source>
        <extracomment>A refusal on the command line: %1 the program&apos;s name, %2 why, %3 the command that shows the help.</extracomment>
        <translation>%1：%2（%3 を参照）</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the choices of a list, as in &quot;20, 10, 5 or 2&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>A list of choices: %1 all but the last, %2 the last.</extracomment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>有効数字</translation>
    </message>
    <message>
        <source>the multiplier</source>
        <translation>乗数</translation>
    </message>
    <message>
        <source>the tolerance</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>the temperature coefficient</source>
        <translation>温度係数</translation>
    </message>
    <message>
        <source>first</source>
        <translation>第1</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第2</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第3</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第4</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>第5</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>第6</translation>
    </message>
    <message>
        <source>%1 takes three to six colours separated by commas, first band first, not %2</source>
        <extracomment>%1 the option, %2 how many colours were given.</extracomment>
        <translation>%1 には第1色帯から順に、コンマで区切った3～6個の色を指定します（%2 個ではありません）</translation>
    </message>
    <message>
        <source>%1: the %2 band is %3 and cannot be %4</source>
        <extracomment>%1 the option, %2 the band&apos;s place (&quot;first&quot;), %3 what the band stands for (&quot;a digit&quot;), %4 the colour as it was typed.</extracomment>
        <translation>%1：%2色帯は%3なので %4 にはできません</translation>
    </message>
    <message>
        <source>%1 takes a colour a band is painted in, %2, not %3</source>
        <extracomment>%1 the option, %2 the colours it takes (&quot;Black, Brown ... or Silver&quot;), %3 the colour as it was typed.</extracomment>
        <translation>%1 には色帯の色（%2）を指定します。%3 は使えません</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>%1 the option, %2 the per cents it takes, %3 the one typed.</extracomment>
        <translation>%1 には %2 を指定します。%3 は使えません</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 the option, %2 the value as it was typed, %3 why it cannot be read.</extracomment>
        <translation>%1 %2：%3</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to the toolkit:</source>
        <translation>Qt のオプション（ツールキットに渡されます）：</translation>
    </message>
    <message>
        <source>%1 is no option</source>
        <extracomment>%1 an option that the program does not know, as it was typed.</extracomment>
        <translation>%1 というオプションはありません</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 the option given without its value.</extracomment>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>Reads the value of a fixed resistor from its colour bands: pick the colour of
each band, and Tintora shows the nominal value, the tolerance and the range.
With %1, %2 or %3 it answers on the command line, without a
window.
Qt&apos;s own options, such as %4 and %5, are accepted too (%6).</source>
        <extracomment>The start of --help. %1, %2 and %3 are options of the command line, %4 and %5 options of Qt, %6 the option that lists them.</extracomment>
        <translation>色帯から固定抵抗器の値を読み取ります。各色帯の色を選ぶと、Tintora が
公称値、許容差、範囲を表示します。
%1、%2、%3 を付けると、ウィンドウを開かずに
コマンドラインで答えます。
Qt のオプション（%4、%5 など）も使えます（一覧は %6）。</translation>
    </message>
    <message>
        <source>Print the value of the resistor with these bands, first band first, separated by commas, in any case: three (two digits and the multiplier, %1 %), four (and the tolerance), five (three digits, multiplier, tolerance) or six (and the temperature coefficient), as in &quot;%2&quot;; &quot;grey&quot; or &quot;gray&quot;, &quot;no color&quot; or &quot;no colour&quot;. Also tells whether it is a standard value and how it reads from the other end.</source>
        <extracomment>--bands in --help. %1 the per cent of a code without a tolerance band, %2 an example of four colours in this language. Colour names are accepted in this language and in English; name the spellings that a user may type for them.</extracomment>
        <translation>指定した色帯の抵抗器の値を出力します。色は第1色帯から順に
コンマで区切り、大文字・小文字を問わず3～6個指定します：
3個（有効数字2桁と乗数、許容差 %1%）、4個（さらに許容差）、
5個（有効数字3桁、乗数、許容差）、6個（さらに温度係数）。
例：「%2」。英語の色名も使えます（grey と gray、
no color と no colour はどちらでも可）。
標準値かどうかと、反対側から読んだときの値も示します。</translation>
    </message>
    <message>
        <source>colours</source>
        <extracomment>The value of --bands in --help: --bands &lt;colours&gt;.</extracomment>
        <translation>色</translation>
    </message>
    <message>
        <source>Print the colours of a value such as %1, %2, %3 or %4 for a resistor of four bands and of five.</source>
        <extracomment>--value in --help. %1 to %4 values as an engineer writes them.</extracomment>
        <translation>%1、%2、%3、%4 などの値を、4本帯と5本帯の
抵抗器の色で出力します。</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The value of --value in --help: --value &lt;value&gt;.</extracomment>
        <translation>値</translation>
    </message>
    <message>
        <source>The tolerance in per cent for %1: %2; %3 by default.</source>
        <extracomment>--tolerance in --help. %1 the option it goes with, %2 the per cents it takes, %3 the one taken without it.</extracomment>
        <translation>%1 で使う許容差（パーセント）：
%2。
既定値は %3。</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The value of --tolerance in --help: --tolerance &lt;percent&gt;.</extracomment>
        <translation>百分率</translation>
    </message>
    <message>
        <source>Print the colours a band of this colour may be taken for, with each way of seeing that makes them alike (protanopia, deuteranopia, tritanopia, warm light) and how far apart they then look.</source>
        <extracomment>--look-alikes in --help.</extracomment>
        <translation>この色の帯と見間違えやすい色を、似て見える見え方
（1型色覚、2型色覚、3型色覚、暖色光）ごとに、
そのときの見た目の差とともに出力します。</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The value of --look-alikes in --help: --look-alikes &lt;colour&gt;.</extracomment>
        <translation>色</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 an argument that is no option, as it was typed.</extracomment>
        <translation>予期しない引数 %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 an option.</extracomment>
        <translation>%1 が複数回指定されています</translation>
    </message>
    <message>
        <source>%1, %2 and %3 go one at a time</source>
        <extracomment>%1, %2 and %3 options.</extracomment>
        <translation>%1、%2、%3 は一度に1つしか使えません</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 an option that needs %2.</extracomment>
        <translation>%1 は %2 と一緒に使います</translation>
    </message>
    <message>
        <source>%1: %2 may be %3</source>
        <extracomment>%1 the option, %2 a colour name as it was typed, %3 the colours it may name, in English (&quot;Pink or Violet&quot;).</extracomment>
        <translation>%1：%2 は %3 のどちらとも取れます</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>five</source>
        <translation>5</translation>
    </message>
    <message>
        <source>six</source>
        <translation>6</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>7</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>8</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>9</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>10</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>11</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>12</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>13</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>14</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>15</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>16</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>17</translation>
    </message>
</context>
<context>
    <name>LookAlikes</name>
    <message>
        <source>daylight</source>
        <translation>昼光</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>1型色覚</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>2型色覚</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>3型色覚</translation>
    </message>
    <message>
        <source>warm light</source>
        <translation>暖色光</translation>
    </message>
    <message>
        <source>%1 has no look-alike: no stripe of another colour comes within CIEDE2000 %2 of its own in any viewing.</source>
        <translation>%1に似た色はありません：どの見え方でも、ほかの色の帯との CIEDE2000 色差は %2 以内になりません。</translation>
    </message>
    <message>
        <source>Look-alikes of %1, by CIEDE2000 between their closest stripes, under %2:</source>
        <translation>%1に似た色（最も近い帯どうしの CIEDE2000 色差が %2 未満）：</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>%1 with first band %2</source>
        <translation>%1（第1色帯が%2）</translation>
    </message>
    <message>
        <source>%1 with second band %2</source>
        <translation>%1（第2色帯が%2）</translation>
    </message>
    <message>
        <source>%1 with third band %2</source>
        <translation>%1（第3色帯が%2）</translation>
    </message>
    <message>
        <source>%1 with fourth band %2</source>
        <translation>%1（第4色帯が%2）</translation>
    </message>
    <message>
        <source>%1 with fifth band %2</source>
        <translation>%1（第5色帯が%2）</translation>
    </message>
    <message>
        <source>%1 with sixth band %2</source>
        <translation>%1（第6色帯が%2）</translation>
    </message>
    <message>
        <source>Misread colour? No similar colour gives a standard value.</source>
        <translation>色の読み違い？似た色に替えても標準値にはなりません。</translation>
    </message>
    <message>
        <source>Misread colour? Also standard is %1.</source>
        <translation>色の読み違い？%1も標準値です。</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1 and %2.</source>
        <translation>色の読み違い？%1と %2も標準値です。</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1, %2 and %3.</source>
        <translation>色の読み違い？%1、%2、%3も標準値です。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>Zero ohms: a link, not an E series value.</source>
        <translation>ゼロオーム：ジャンパー線であり、E系列の値ではありません。</translation>
    </message>
    <message>
        <source>Standard value (%1).</source>
        <translation>標準値（%1）。</translation>
    </message>
    <message>
        <source>Not an E series value: nearest %1.</source>
        <translation>E系列の値ではありません。近い値は %1。</translation>
    </message>
    <message>
        <source>Not an %1 value: nearest %2.</source>
        <translation>%1 の値ではありません。近い値は %2。</translation>
    </message>
    <message>
        <source>From the other end: %1, not a standard value: the reading above is likelier.</source>
        <translation>反対側から読むと %1 ですが、標準値ではないので上の読み方が有力です。</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: the reading above is likelier.</source>
        <translation>反対側から読むと %1 ですが、%2 の値で %3 ではないので上の読み方が有力です。</translation>
    </message>
    <message>
        <source>From the other end: %1, a standard value (%2): likelier than the reading above.</source>
        <translation>反対側から読むと %1 で、標準値（%2）なので上の読み方より有力です。</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: likelier than the reading above.</source>
        <translation>反対側から読むと %1 で、%3 ではないものの %2 の値なので上の読み方より有力です。</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band is nearer its end, or measure.</source>
        <translation>反対側から読むと %1 で、こちらも標準値（%2）です。端に近い色帯を確かめるか、測定してください。</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>反対側から読むと %1 で、こちらも標準値（%2）です。離れた色帯（幅の広いほうが温度係数）を確かめるか、測定してください。</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart, or measure.</source>
        <translation>反対側から読むと %1 で、こちらも標準値（%2）です。離れた色帯を確かめるか、測定してください。</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band is nearer its end, or measure.</source>
        <translation>反対側から読むと %1 で、こちらも %2 の値です（%3 ではない）。端に近い色帯を確かめるか、測定してください。</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>反対側から読むと %1 で、こちらも %2 の値です（%3 ではない）。離れた色帯（幅の広いほうが温度係数）を確かめるか、測定してください。</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart, or measure.</source>
        <translation>反対側から読むと %1 で、こちらも %2 の値です（%3 ではない）。離れた色帯を確かめるか、測定してください。</translation>
    </message>
    <message>
        <source>From the other end: %1, not standard either: measure to tell.</source>
        <translation>反対側から読むと %1 で、こちらも標準値ではありません。測定して確かめてください。</translation>
    </message>
    <message>
        <source>Cannot be read from the other end.</source>
        <translation>反対側からは読めません。</translation>
    </message>
    <message>
        <source>Reads the same from the other end.</source>
        <translation>反対側から読んでも同じ値です。</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Average value: %1 %2</source>
        <translation>平均値：%1&#xa0;%2</translation>
    </message>
    <message>
        <source>Tolerance: %1 %</source>
        <translation>許容差：%1%</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3</source>
        <translation>範囲：%1～%2&#xa0;%3</translation>
    </message>
    <message>
        <source>Temperature coefficient: %1 ppm/K</source>
        <translation>温度係数：%1&#xa0;ppm/K</translation>
    </message>
    <message numerus="yes">
        <source>%n bands: %1</source>
        <translation>
            <numerusform>%n本帯：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Average value of resistance %1</source>
        <translation>平均抵抗値 %1</translation>
    </message>
    <message>
        <source>Average value of resistance, no result yet</source>
        <translation>平均抵抗値の結果はまだありません</translation>
    </message>
    <message>
        <source>Tolerance plus or minus %1</source>
        <translation>許容差プラスマイナス %1</translation>
    </message>
    <message>
        <source>Tolerance plus or minus, no result yet</source>
        <translation>許容差の結果はまだありません</translation>
    </message>
    <message>
        <source>Minimum value of resistance %1</source>
        <translation>最小抵抗値 %1</translation>
    </message>
    <message>
        <source>Minimum value of resistance, no result yet</source>
        <translation>最小抵抗値の結果はまだありません</translation>
    </message>
    <message>
        <source>Maximum value of resistance %1</source>
        <translation>最大抵抗値 %1</translation>
    </message>
    <message>
        <source>Maximum value of resistance, no result yet</source>
        <translation>最大抵抗値の結果はまだありません</translation>
    </message>
    <message>
        <source>%1, plus or minus %2 %, from %3 to %4.</source>
        <translation>%1、プラスマイナス %2%、%3 から %4 まで。</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>プラスマイナス</translation>
    </message>
    <message>
        <source>ppm per kelvin</source>
        <translation>ppm パー ケルビン</translation>
    </message>
    <message>
        <source>Resistance needs a colour chosen from the list for every band.</source>
        <translation>抵抗値を計算ボタンは、すべての色帯でリストから色を選ぶと使えます。</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus leaves this band list.</source>
        <translation>フォーカスがこの色帯リストから離れると、抵抗値を計算ボタンが再び使えます。</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus comes to a band list.</source>
        <translation>フォーカスが色帯リストに移ると、抵抗値を計算ボタンが再び使えます。</translation>
    </message>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after the number one, in words: &quot;1 ohm&quot;.</extracomment>
        <translation>オーム</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;470 ohms&quot;.</extracomment>
        <translation>
            <numerusform>オーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;47 kilo-ohms&quot;.</extracomment>
        <translation>
            <numerusform>キロオーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;22 mega-ohms&quot;.</extracomment>
        <translation>
            <numerusform>メガオーム</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenAfterDecimals</name>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after one written with decimals: &quot;1.000 ohm&quot;.</extracomment>
        <translation>オーム</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>オーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 kilo-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>キロオーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;2.200 mega-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>メガオーム</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>%1 ± %2 %, %3 ppm/K</source>
        <translation>%1 ± %2%、%3&#xa0;ppm/K</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>KOhm</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source>MOhm</source>
        <translation>MΩ</translation>
    </message>
    <message>
        <source>1 Ohm</source>
        <translation>1&#xa0;Ω</translation>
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
        <translation>%1 は炭素皮膜抵抗器の最小値 %2 を下回っています</translation>
    </message>
    <message>
        <source>%1 is above the largest carbon film value, %2</source>
        <translation>%1 は炭素皮膜抵抗器の最大値 %2 を上回っています</translation>
    </message>
    <message>
        <source>%1 is below the smallest metal film value, %2</source>
        <translation>%1 は金属皮膜抵抗器の最小値 %2 を下回っています</translation>
    </message>
    <message>
        <source>%1 is above the largest metal film value, %2</source>
        <translation>%1 は金属皮膜抵抗器の最大値 %2 を上回っています</translation>
    </message>
    <message>
        <source>%1 is below the smallest 4-band value, %2</source>
        <translation>%1 は4本帯の抵抗器の最小値 %2 を下回っています</translation>
    </message>
    <message>
        <source>%1 is above the largest 4-band value, %2</source>
        <translation>%1 は4本帯の抵抗器の最大値 %2 を上回っています</translation>
    </message>
    <message>
        <source>%1 is below the smallest 5-band value, %2</source>
        <translation>%1 は5本帯の抵抗器の最小値 %2 を下回っています</translation>
    </message>
    <message>
        <source>%1 is above the largest 5-band value, %2</source>
        <translation>%1 は5本帯の抵抗器の最大値 %2 を上回っています</translation>
    </message>
    <message>
        <source>%1: switch to the metal film resistor</source>
        <translation>%1：金属皮膜抵抗器に切り替えてください</translation>
    </message>
    <message>
        <source>%1: switch to the carbon film resistor</source>
        <translation>%1：炭素皮膜抵抗器に切り替えてください</translation>
    </message>
    <message>
        <source>%1: the carbon film resistor shows two</source>
        <translation>%1：炭素皮膜抵抗器で表せるのは有効数字2桁までです</translation>
    </message>
    <message>
        <source>%1: the metal film resistor shows three</source>
        <translation>%1：金属皮膜抵抗器で表せるのは有効数字3桁までです</translation>
    </message>
    <message>
        <source>A resistance is a number of ohms, zero or more</source>
        <translation>抵抗値は0以上のオーム数です</translation>
    </message>
    <message>
        <source>Choose a tolerance</source>
        <translation>許容差を選んでください</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %2 digits</source>
        <translation>
            <numerusform>%1 には有効数字が%2桁必要です</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValueReader</name>
    <message>
        <source>Type a value, such as 4k7</source>
        <translation>4k7 のように値を入力してください</translation>
    </message>
    <message>
        <source>A resistance is never negative</source>
        <translation>抵抗値が負になることはありません</translation>
    </message>
    <message>
        <source>Not a number: write it as 4k7, %1 or 470R</source>
        <translation>数値ではありません：4k7、%1、470R のように書いてください</translation>
    </message>
    <message>
        <source>Write M for mega-ohms: m would be milli</source>
        <translation>メガオームは M と書いてください：m はミリを表します</translation>
    </message>
    <message>
        <source>Two letters: write one, as in 4k7 or 2M2</source>
        <translation>文字が2つあります：4k7 や 2M2 のように1つだけ書いてください</translation>
    </message>
    <message>
        <source>Two separators: write one, as in 4k7 or %1</source>
        <translation>区切りが2つあります：4k7 や %1 のように1つだけ書いてください</translation>
    </message>
    <message>
        <source>Use “%1” as the decimal separator, as in %2</source>
        <translation>小数点には「%1」を使ってください（例：%2）</translation>
    </message>
    <message>
        <source>Too many digits</source>
        <translation>桁数が多すぎます</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>carbon film</source>
        <translation>炭素皮膜</translation>
    </message>
    <message>
        <source>metal film</source>
        <translation>金属皮膜</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>金属皮膜抵抗器</translation>
    </message>
    <message>
        <source>Carbon Film Resistor</source>
        <translation>炭素皮膜抵抗器</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>第5色帯</translation>
    </message>
    <message>
        <source> Select Band </source>
        <translation> 色帯の選択 </translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>免責事項</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>免責事項</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>電気技術者向け無料ダウンロード：
%1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1。%2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>このプログラムの情報と計算式は信頼できると思われる情報源から得たものですが、その正確さと完全さ、およびそれらをもとに計算した結果は保証されません。本プログラムは現状のまま提供され、明示または黙示を問わず、いかなる保証もありません。重要な値は、頼りにする前に必ず抵抗器のデータシートや測定で確かめてください。本プログラムまたはその結果の使用によって生じたいかなる損害についても、作者は一切の責任を負いません。本ソフトウェアを使用するには、これらの条件に同意する必要があります。</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>Tintora をご利用いただきありがとうございます。</translation>
    </message>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>条件に同意してプログラムを終了</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   作成：Tintora 開発者  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>抵抗器：</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    抵抗器は、電流の流れを妨げる素子です。</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>抵抗器のカラーコード：</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    小さな炭素皮膜抵抗器には値を印刷する余地がないため、本体を
    一周するように塗った色の帯で値を表します。これがカラーコードです。</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>使い方：</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    第1～第4色帯の色をそれぞれのリストから選び、単位を選んでから
    「抵抗値を計算」を押すと、値が表示されます。
    「クリア」でやり直せます。ウィンドウを右クリックすると、
    5本帯の金属皮膜抵抗器に切り替わり、もう一度右クリックすると
    元に戻ります。</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>色帯リスト：各色帯の色を選びます。</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>抵抗値を計算：抵抗値を計算します。</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>クリア：計算をリセットします。</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>Ω（オーム）：計算した抵抗値をオームで表示します。</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>kΩ（キロオーム）：計算した抵抗値をキロオームで表示します。</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>MΩ（メガオーム）：計算した抵抗値をメガオームで表示します。</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>範囲：</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    範囲とは、許容差の色帯が示す、公称値を中心とした抵抗値の
    ばらつきを計算したものです。</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>キーボード：</translation>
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
        <translation>    メニューキーまたは Shift+F10：ポップアップメニュー（「ヘルプ」と
    「値から色を求める」）を開きます。
    Alt+R 抵抗値を計算、Alt+C クリア、Alt+H ヘルプ、Alt+E 終了。
    Ctrl+L 入力した値の色を求めます。Esc でこのヘルプ、メニュー、
    ダイアログを閉じます。
    Tab キーで、色帯リストを色帯の順に、続いて単位、帯の図、ボタン、
    最後に結果へと移動します。5本帯の抵抗器も同じです。
    矢印キーで色や単位を選びます。「抵抗値を計算」を押すと、図の下の
    注記に、標準値かどうかと、反対側から読んだときの値が表示されます。</translation>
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
        <translation>%1 をコピーしました</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>抵抗器の本体</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>第%1色帯</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>第%1色帯</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>平均抵抗値：</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>平均抵抗値</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>プラスマイナス</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>抵抗値の変化率（パーセント）</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>抵抗値の範囲：</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>抵抗値の範囲</translation>
    </message>
    <message>
        <source>To</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>平均抵抗値</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>抵抗値の変化率（パーセント）</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>最小抵抗値</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>最大抵抗値</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>下のリストから色帯を選択</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>色帯を選択</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>第1色帯</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>第2色帯</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>第3色帯</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>第4色帯</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>第1色帯の色。</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>炭素皮膜抵抗器。第1色帯の色。</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>第2色帯の色。</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>第3色帯の色。</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>第4色帯の色。</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>第4色帯</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>金属皮膜抵抗器。第1色帯の色。</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>第4色帯の色</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>第5色帯の色</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>第5色帯</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation> 単位 </translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>結果の単位を選択</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>クリックすると結果をオームで表示</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>クリックすると結果をキロオームで表示</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>MΩ</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>クリックすると結果をメガオームで表示</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>抵抗値を計算(&amp;R)</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>クリックすると抵抗値を表示</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>抵抗値を計算</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>クリア(&amp;C)</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>クリックして色帯を選び直す</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>クリックして終了</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>no colour chosen</source>
        <translation>色が未選択</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>第%1色帯：%2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>抵抗器メニュー</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>炭素皮膜抵抗器</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>金属皮膜抵抗器</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>抵抗値を計算</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>すべての許容差の色(&amp;T)</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>値から色を求める…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>tintora::ui::Startup</name>
    <message>
        <source>Tintora needs a graphical desktop, and no display was found.</source>
        <translation>Tintora にはグラフィカルなデスクトップが必要ですが、ディスプレイが見つかりません。</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>値から色を求める</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1、%2%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>値(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>許容差(&amp;T)：</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>値に対応する%1抵抗器の色を求めます。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>値を入力してください。OK は使えません。</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>有効です。OK を使えます。</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1 OK は使えません。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of band colours: those so far, then the next one.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A resistor type (&quot;Carbon film&quot;) and its band colours, or why it has none.</extracomment>
        <translation>%1抵抗器：%2。</translation>
    </message>
</context>
</TS>
