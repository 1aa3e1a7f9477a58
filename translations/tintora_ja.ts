<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>DisclaimerWindow</name>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>条件に同意してプログラムを終了</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <translation>Ω（オーム）：計算した抵抗値をオームで表示します。</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>kΩ（キロオーム）：計算した抵抗値をキロオームで表示します。</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>MΩ（メガオーム）：計算した抵抗値をメガオームで表示します。</translation>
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
        <translation>Ω</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>クリックすると結果をオームで表示</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>クリックすると結果をキロオームで表示</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>MΩ</translation>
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
        <translation>%1：%2。</translation>
    </message>
</context>
</TS>
