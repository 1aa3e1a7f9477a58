<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BandList</name>
    <message>
        <source>Select First Band</source>
        <translation>选择第 1 色环</translation>
    </message>
    <message>
        <source>Select Second Band</source>
        <translation>选择第 2 色环</translation>
    </message>
    <message>
        <source>Select Third Band</source>
        <translation>选择第 3 色环</translation>
    </message>
    <message>
        <source>Select Fourth Band</source>
        <translation>选择第 4 色环</translation>
    </message>
    <message>
        <source>Select Fifth Band</source>
        <translation>选择第 5 色环</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>选择色环</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>无色</translation>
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
        <translation>名称[:选项]</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>平台插件：xcb、wayland、offscreen 等。</translation>
    </message>
    <message>
        <source>path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>查找平台插件的位置。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>平台主题。</translation>
    </message>
    <message>
        <source>Load this generic plugin too.</source>
        <translation>同时加载此通用插件。</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as -geometry on X11.</source>
        <translation>主窗口的大小和位置（同 X11 的 -geometry）。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>窗口图标。</translation>
    </message>
    <message>
        <source>title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>主窗口标题。</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Restore the session with this id.</source>
        <translation>恢复具有此 ID 的会话。</translation>
    </message>
    <message>
        <source>The X11 display (xcb only).</source>
        <translation>X11 显示（仅限 xcb）。</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place (xcb only).</source>
        <translation>主窗口的大小和位置（仅限 xcb）。</translation>
    </message>
    <message>
        <source>The main window&apos;s title (xcb only).</source>
        <translation>主窗口标题（仅限 xcb）。</translation>
    </message>
    <message>
        <source>The program&apos;s resource name (xcb only).</source>
        <translation>程序的资源名称（仅限 xcb）。</translation>
    </message>
    <message>
        <source>style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>控件样式：Fusion、Windows 等。</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>控件的样式表。</translation>
    </message>
    <message>
        <source>options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>QML debugging (not used by Tintora).</source>
        <translation>QML 调试（Tintora 不使用）。</translation>
    </message>
    <message>
        <source>The windows&apos; icon (xcb only).</source>
        <translation>窗口图标（仅限 xcb）。</translation>
    </message>
    <message>
        <source>Lay the widgets out right to left.</source>
        <translation>从右到左排列控件。</translation>
    </message>
    <message>
        <source>Print the number of widgets left at the end.</source>
        <translation>结束时打印剩余控件的数量。</translation>
    </message>
    <message>
        <source>Never grab the mouse or the keyboard (xcb only).</source>
        <translation>从不独占鼠标或键盘（仅限 xcb）。</translation>
    </message>
    <message>
        <source>Grab even when running in a debugger (xcb only).</source>
        <translation>即使在调试器中运行也进行独占（仅限 xcb）。</translation>
    </message>
    <message>
        <source>Talk to the X server synchronously (xcb only).</source>
        <translation>与 X 服务器同步通信（仅限 xcb）。</translation>
    </message>
    <message>
        <source>%1: %2; see %3</source>
        <extracomment>A refusal on the command line: %1 the program&apos;s name, %2 why, %3 the command that shows the help.</extracomment>
        <translation>%1：%2；请参阅 %3</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the choices of a list, as in &quot;20, 10, 5 or 2&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>A list of choices: %1 all but the last, %2 the last.</extracomment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>a digit</source>
        <translation>有效数字</translation>
    </message>
    <message>
        <source>the multiplier</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>the tolerance</source>
        <translation>误差</translation>
    </message>
    <message>
        <source>the temperature coefficient</source>
        <translation>温度系数</translation>
    </message>
    <message>
        <source>first</source>
        <translation>第 1</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第 2</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第 3</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第 4</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>第 5</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>第 6</translation>
    </message>
    <message>
        <source>%1 takes three to six colours separated by commas, first band first, not %2</source>
        <extracomment>%1 the option, %2 how many colours were given.</extracomment>
        <translation>%1 需要三到六种颜色，从第 1 色环开始，以逗号分隔，而不是 %2 种</translation>
    </message>
    <message>
        <source>%1: the %2 band is %3 and cannot be %4</source>
        <extracomment>%1 the option, %2 the band&apos;s place (&quot;first&quot;), %3 what the band stands for (&quot;a digit&quot;), %4 the colour as it was typed.</extracomment>
        <translation>%1：%2 色环表示%3，不能是 %4</translation>
    </message>
    <message>
        <source>%1 takes a colour a band is painted in, %2, not %3</source>
        <extracomment>%1 the option, %2 the colours it takes (&quot;Black, Brown ... or Silver&quot;), %3 the colour as it was typed.</extracomment>
        <translation>%1 需要一种色环颜色（%2），而不是 %3</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <extracomment>%1 the option, %2 the per cents it takes, %3 the one typed.</extracomment>
        <translation>%1 可取 %2，不能是 %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1 the option, %2 the value as it was typed, %3 why it cannot be read.</extracomment>
        <translation>%1 %2：%3</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to the toolkit:</source>
        <translation>Qt 的选项，将传给工具包：</translation>
    </message>
    <message>
        <source>%1 is no option</source>
        <extracomment>%1 an option that the program does not know, as it was typed.</extracomment>
        <translation>%1 不是选项</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 the option given without its value.</extracomment>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>Reads the value of a fixed resistor from its colour bands: pick the colour of
each band, and Tintora shows the nominal value, the tolerance and the range.
With %1, %2 or %3 it answers on the command line, without a
window.
Qt&apos;s own options, such as %4 and %5, are accepted too (%6).</source>
        <extracomment>The start of --help. %1, %2 and %3 are options of the command line, %4 and %5 options of Qt, %6 the option that lists them.</extracomment>
        <translation>根据色环读出固定电阻器的阻值：选择每个色环的颜色，Tintora 就会显示标称值、
误差和范围。
使用 %1、%2 或 %3 时，它直接在命令行上回答，不打开窗口。
也接受 Qt 自身的选项，例如 %4 和 %5（用 %6 列出）。</translation>
    </message>
    <message>
        <source>Print the value of the resistor with these bands, first band first, separated by commas, in any case: three (two digits and the multiplier, %1 %), four (and the tolerance), five (three digits, multiplier, tolerance) or six (and the temperature coefficient), as in &quot;%2&quot;; &quot;grey&quot; or &quot;gray&quot;, &quot;no color&quot; or &quot;no colour&quot;. Also tells whether it is a standard value and how it reads from the other end.</source>
        <extracomment>--bands in --help. %1 the per cent of a code without a tolerance band, %2 an example of four colours in this language. Colour names are accepted in this language and in English; name the spellings that a user may type for them.</extracomment>
        <translation>打印具有这些色环的电阻器的阻值。
从第 1 色环开始依次写出颜色，以逗号分隔，不区分大小写：
三个（两位有效数字和倍率，误差 %1%）、四个（再加误差）、
五个（三位有效数字、倍率、误差）或六个（再加温度系数），
例如“%2”；颜色也可用英文书写，
如“grey”或“gray”、“no color”或“no colour”。
同时指出它是否为标准值，以及从另一端读取时的读数。</translation>
    </message>
    <message>
        <source>colours</source>
        <extracomment>The value of --bands in --help: --bands &lt;colours&gt;.</extracomment>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Print the colours of a value such as %1, %2, %3 or %4 for a resistor of four bands and of five.</source>
        <extracomment>--value in --help. %1 to %4 values as an engineer writes them.</extracomment>
        <translation>打印某阻值（例如 %1、%2、%3 或 %4）在四环和
五环电阻器上的颜色。</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>The value of --value in --help: --value &lt;value&gt;.</extracomment>
        <translation>阻值</translation>
    </message>
    <message>
        <source>The tolerance in per cent for %1: %2; %3 by default.</source>
        <extracomment>--tolerance in --help. %1 the option it goes with, %2 the per cents it takes, %3 the one taken without it.</extracomment>
        <translation>%1 所用的误差（百分比）：
%2；
默认为 %3。</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>The value of --tolerance in --help: --tolerance &lt;percent&gt;.</extracomment>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Print the colours a band of this colour may be taken for, with each way of seeing that makes them alike (protanopia, deuteranopia, tritanopia, warm light) and how far apart they then look.</source>
        <extracomment>--look-alikes in --help.</extracomment>
        <translation>打印这种颜色的色环可能被误认成的颜色，并列出使它们
看起来相似的每种观察条件（红色盲、绿色盲、蓝色盲、
暖光），以及此时它们看起来相差多少。</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The value of --look-alikes in --help: --look-alikes &lt;colour&gt;.</extracomment>
        <translation>颜色</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <extracomment>%1 an argument that is no option, as it was typed.</extracomment>
        <translation>多余的参数 %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 an option.</extracomment>
        <translation>%1 指定了不止一次</translation>
    </message>
    <message>
        <source>%1, %2 and %3 go one at a time</source>
        <extracomment>%1, %2 and %3 options.</extracomment>
        <translation>%1、%2 和 %3 一次只能用一个</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>%1 an option that needs %2.</extracomment>
        <translation>%1 只能与 %2 一起使用</translation>
    </message>
    <message>
        <source>%1: %2 may be %3</source>
        <extracomment>%1 the option, %2 a colour name as it was typed, %3 the colours it may name, in English (&quot;Pink or Violet&quot;).</extracomment>
        <translation>%1：%2 可能指 %3</translation>
    </message>
</context>
<context>
    <name>Count</name>
    <message>
        <source>three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>five</source>
        <translation>五</translation>
    </message>
    <message>
        <source>six</source>
        <translation>六</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>七</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>八</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>九</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>十</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>十一</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>十二</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>十三</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>十四</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>十五</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>十六</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>十七</translation>
    </message>
</context>
<context>
    <name>LookAlikes</name>
    <message>
        <source>daylight</source>
        <translation>日光</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>红色盲</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>绿色盲</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>蓝色盲</translation>
    </message>
    <message>
        <source>warm light</source>
        <translation>暖光</translation>
    </message>
    <message>
        <source>%1 has no look-alike: no stripe of another colour comes within CIEDE2000 %2 of its own in any viewing.</source>
        <translation>%1没有相似色：在任何观察条件下，其他颜色的色环与它的 CIEDE2000 色差都不在 %2 以内。</translation>
    </message>
    <message>
        <source>Look-alikes of %1, by CIEDE2000 between their closest stripes, under %2:</source>
        <translation>%1的相似色（按最接近色环间的 CIEDE2000 色差，小于 %2）：</translation>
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
        <translation>%1（第 1 色环为%2）</translation>
    </message>
    <message>
        <source>%1 with second band %2</source>
        <translation>%1（第 2 色环为%2）</translation>
    </message>
    <message>
        <source>%1 with third band %2</source>
        <translation>%1（第 3 色环为%2）</translation>
    </message>
    <message>
        <source>%1 with fourth band %2</source>
        <translation>%1（第 4 色环为%2）</translation>
    </message>
    <message>
        <source>%1 with fifth band %2</source>
        <translation>%1（第 5 色环为%2）</translation>
    </message>
    <message>
        <source>%1 with sixth band %2</source>
        <translation>%1（第 6 色环为%2）</translation>
    </message>
    <message>
        <source>Misread colour? No similar colour gives a standard value.</source>
        <translation>颜色看错了？没有相近的颜色能得出标准值。</translation>
    </message>
    <message>
        <source>Misread colour? Also standard is %1.</source>
        <translation>颜色看错了？%1也是标准值。</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1 and %2.</source>
        <translation>颜色看错了？%1和 %2也是标准值。</translation>
    </message>
    <message>
        <source>Misread colour? Also standard are %1, %2 and %3.</source>
        <translation>颜色看错了？%1、%2和 %3也是标准值。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>Zero ohms: a link, not an E series value.</source>
        <translation>零欧姆：这是跳线，不是 E 系列值。</translation>
    </message>
    <message>
        <source>Standard value (%1).</source>
        <translation>标准值（%1）。</translation>
    </message>
    <message>
        <source>Not an E series value: nearest %1.</source>
        <translation>不是 E 系列值：最接近的是 %1。</translation>
    </message>
    <message>
        <source>Not an %1 value: nearest %2.</source>
        <translation>不是 %1 值：最接近的是 %2。</translation>
    </message>
    <message>
        <source>From the other end: %1, not a standard value: the reading above is likelier.</source>
        <translation>从另一端读为 %1，不是标准值；上面的读法可能性更大。</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: the reading above is likelier.</source>
        <translation>从另一端读为 %1，属于 %2 但不属于 %3；上面的读法可能性更大。</translation>
    </message>
    <message>
        <source>From the other end: %1, a standard value (%2): likelier than the reading above.</source>
        <translation>从另一端读为 %1，是标准值（%2）；比上面的读法可能性更大。</translation>
    </message>
    <message>
        <source>From the other end: %1, %2 but not %3: likelier than the reading above.</source>
        <translation>从另一端读为 %1，属于 %2 但不属于 %3；比上面的读法可能性更大。</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band is nearer its end, or measure.</source>
        <translation>从另一端读为 %1，也是标准值（%2）；请看哪个色环更靠近电阻器一端，或进行测量。</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>从另一端读为 %1，也是标准值（%2）；请看哪个色环与其他色环间距较大（较宽的是温度系数），或进行测量。</translation>
    </message>
    <message>
        <source>From the other end: %1, also standard (%2): see which band sits apart, or measure.</source>
        <translation>从另一端读为 %1，也是标准值（%2）；请看哪个色环与其他色环间距较大，或进行测量。</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band is nearer its end, or measure.</source>
        <translation>从另一端读为 %1，也属于 %2 但不属于 %3；请看哪个色环更靠近电阻器一端，或进行测量。</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart (the wider one is the temperature coefficient), or measure.</source>
        <translation>从另一端读为 %1，也属于 %2 但不属于 %3；请看哪个色环与其他色环间距较大（较宽的是温度系数），或进行测量。</translation>
    </message>
    <message>
        <source>From the other end: %1, also %2 but not %3: see which band sits apart, or measure.</source>
        <translation>从另一端读为 %1，也属于 %2 但不属于 %3；请看哪个色环与其他色环间距较大，或进行测量。</translation>
    </message>
    <message>
        <source>From the other end: %1, not standard either: measure to tell.</source>
        <translation>从另一端读为 %1，也不是标准值；请通过测量判断。</translation>
    </message>
    <message>
        <source>Cannot be read from the other end.</source>
        <translation>无法从另一端读取。</translation>
    </message>
    <message>
        <source>Reads the same from the other end.</source>
        <translation>从另一端读取，结果相同。</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Average value: %1 %2</source>
        <translation>平均值：%1&#xa0;%2</translation>
    </message>
    <message>
        <source>Tolerance: %1 %</source>
        <translation>误差：%1%</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3</source>
        <translation>范围：%1 至 %2&#xa0;%3</translation>
    </message>
    <message>
        <source>Temperature coefficient: %1 ppm/K</source>
        <translation>温度系数：%1&#xa0;ppm/K</translation>
    </message>
    <message numerus="yes">
        <source>%n bands: %1</source>
        <translation>
            <numerusform>%n 个色环：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Average value of resistance %1</source>
        <translation>平均阻值 %1</translation>
    </message>
    <message>
        <source>Average value of resistance, no result yet</source>
        <translation>平均阻值尚无结果</translation>
    </message>
    <message>
        <source>Tolerance plus or minus %1</source>
        <translation>误差正负 %1</translation>
    </message>
    <message>
        <source>Tolerance plus or minus, no result yet</source>
        <translation>误差尚无结果</translation>
    </message>
    <message>
        <source>Minimum value of resistance %1</source>
        <translation>最小阻值 %1</translation>
    </message>
    <message>
        <source>Minimum value of resistance, no result yet</source>
        <translation>最小阻值尚无结果</translation>
    </message>
    <message>
        <source>Maximum value of resistance %1</source>
        <translation>最大阻值 %1</translation>
    </message>
    <message>
        <source>Maximum value of resistance, no result yet</source>
        <translation>最大阻值尚无结果</translation>
    </message>
    <message>
        <source>%1, plus or minus %2 %, from %3 to %4.</source>
        <translation>%1，正负 %2%，范围从 %3 到 %4。</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <translation>正负</translation>
    </message>
    <message>
        <source>ppm per kelvin</source>
        <translation>ppm 每开尔文</translation>
    </message>
    <message>
        <source>Resistance needs a colour chosen from the list for every band.</source>
        <translation>计算阻值按钮需要每个色环都从列表中选定颜色。</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus leaves this band list.</source>
        <translation>焦点离开此色环列表后，计算阻值按钮即可再次使用。</translation>
    </message>
    <message>
        <source>Resistance is offered again once the focus comes to a band list.</source>
        <translation>焦点移到色环列表上后，计算阻值按钮即可再次使用。</translation>
    </message>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after the number one, in words: &quot;1 ohm&quot;.</extracomment>
        <translation>欧姆</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;470 ohms&quot;.</extracomment>
        <translation>
            <numerusform>欧姆</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;47 kilo-ohms&quot;.</extracomment>
        <translation>
            <numerusform>千欧</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a whole number, in words: &quot;22 mega-ohms&quot;.</extracomment>
        <translation>
            <numerusform>兆欧</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenAfterDecimals</name>
    <message>
        <source>Ohm</source>
        <extracomment>A unit as a screen reader says it after one written with decimals: &quot;1.000 ohm&quot;.</extracomment>
        <translation>欧姆</translation>
    </message>
    <message numerus="yes">
        <source>Ohms</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>欧姆</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>KOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;4.700 kilo-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>千欧</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>MOhm</source>
        <extracomment>A unit as a screen reader says it after a number with decimals, &quot;2.200 mega-ohms&quot;; its forms follow the whole part.</extracomment>
        <translation>
            <numerusform>兆欧</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>%1 ± %2 %, %3 ppm/K</source>
        <translation>%1 ± %2%，%3&#xa0;ppm/K</translation>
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
        <translation>%1 小于碳膜电阻器能表示的最小值 %2</translation>
    </message>
    <message>
        <source>%1 is above the largest carbon film value, %2</source>
        <translation>%1 大于碳膜电阻器能表示的最大值 %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest metal film value, %2</source>
        <translation>%1 小于金属膜电阻器能表示的最小值 %2</translation>
    </message>
    <message>
        <source>%1 is above the largest metal film value, %2</source>
        <translation>%1 大于金属膜电阻器能表示的最大值 %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 4-band value, %2</source>
        <translation>%1 小于四环电阻器能表示的最小值 %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 4-band value, %2</source>
        <translation>%1 大于四环电阻器能表示的最大值 %2</translation>
    </message>
    <message>
        <source>%1 is below the smallest 5-band value, %2</source>
        <translation>%1 小于五环电阻器能表示的最小值 %2</translation>
    </message>
    <message>
        <source>%1 is above the largest 5-band value, %2</source>
        <translation>%1 大于五环电阻器能表示的最大值 %2</translation>
    </message>
    <message>
        <source>%1: switch to the metal film resistor</source>
        <translation>%1：请改用金属膜电阻器</translation>
    </message>
    <message>
        <source>%1: switch to the carbon film resistor</source>
        <translation>%1：请改用碳膜电阻器</translation>
    </message>
    <message>
        <source>%1: the carbon film resistor shows two</source>
        <translation>%1：碳膜电阻器只能表示两位有效数字</translation>
    </message>
    <message>
        <source>%1: the metal film resistor shows three</source>
        <translation>%1：金属膜电阻器只能表示三位有效数字</translation>
    </message>
    <message>
        <source>A resistance is a number of ohms, zero or more</source>
        <translation>阻值是大于或等于零的欧姆数</translation>
    </message>
    <message>
        <source>Choose a tolerance</source>
        <translation>请选择误差</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %2 digits</source>
        <translation>
            <numerusform>%1 需要%2位有效数字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ValueReader</name>
    <message>
        <source>Type a value, such as 4k7</source>
        <translation>请输入阻值，例如 4k7</translation>
    </message>
    <message>
        <source>A resistance is never negative</source>
        <translation>阻值不能为负</translation>
    </message>
    <message>
        <source>Not a number: write it as 4k7, %1 or 470R</source>
        <translation>不是数字：请写成 4k7、%1 或 470R 的形式</translation>
    </message>
    <message>
        <source>Write M for mega-ohms: m would be milli</source>
        <translation>兆欧请写 M：m 表示毫</translation>
    </message>
    <message>
        <source>Two letters: write one, as in 4k7 or 2M2</source>
        <translation>有两个字母：只能写一个，例如 4k7 或 2M2</translation>
    </message>
    <message>
        <source>Two separators: write one, as in 4k7 or %1</source>
        <translation>有两个分隔符：只能写一个，例如 4k7 或 %1</translation>
    </message>
    <message>
        <source>Use “%1” as the decimal separator, as in %2</source>
        <translation>请用“%1”作小数点，例如 %2</translation>
    </message>
    <message>
        <source>Too many digits</source>
        <translation>位数太多</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>carbon film</source>
        <translation>碳膜</translation>
    </message>
    <message>
        <source>metal film</source>
        <translation>金属膜</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>金属膜电阻器</translation>
    </message>
    <message>
        <source>Carbon Film Resistor</source>
        <translation>碳膜电阻器</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>第 5 色环</translation>
    </message>
    <message>
        <source> Select Band </source>
        <translation> 选择色环 </translation>
    </message>
</context>
<context>
    <name>tintora::ui::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>DISCLAIMER</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>    Free Download For Electrical Engineers at  %1</source>
        <translation>电气工程师免费下载：
%1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>What a screen reader says when the disclaimer appears: its heading, its text and the download line.</extracomment>
        <translation>%1。%2 %3</translation>
    </message>
    <message>
        <source>The information and formulas in this program have been obtained from sources believed to be reliable, but their accuracy and completeness, and the results calculated from them, are not guaranteed. The program is provided as it is, without warranty of any kind, express or implied. Check every value that matters against the resistor&apos;s data sheet or a measurement before you rely on it. In no event shall the authors be liable for any damage arising from the use of the program or of its results. You must accept these terms if you wish to use the software.</source>
        <translation>本程序中的资料和公式取自据信可靠的来源，但不保证其准确性和完整性，也不保证据此计算出的结果。本程序按原样提供，不附带任何明示或暗示的担保。凡是重要的数值，在依赖它之前，请对照电阻器的数据手册或通过测量加以核实。在任何情况下，作者均不对因使用本程序或其结果而造成的任何损害承担责任。如果您希望使用本软件，就必须接受这些条款。</translation>
    </message>
    <message>
        <source>Thank you for using Tintora.</source>
        <translation>感谢您使用 Tintora。</translation>
    </message>
    <message>
        <source>Accept the terms and end the program</source>
        <translation>接受条款并退出程序</translation>
    </message>
</context>
<context>
    <name>tintora::ui::HelpWindow</name>
    <message>
        <source>How To Use</source>
        <translation>使用方法</translation>
    </message>
    <message>
        <source>***   Tintora  ***</source>
        <translation>***   Tintora  ***</translation>
    </message>
    <message>
        <source>***   Written by the Tintora developers  ***</source>
        <translation>***   由 Tintora 开发者编写  ***</translation>
    </message>
    <message>
        <source>Resistor :-</source>
        <translation>电阻器：</translation>
    </message>
    <message>
        <source>    A resistor is a device that opposes the flow of electric current through it.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    电阻器是阻碍电流通过的元件。</translation>
    </message>
    <message>
        <source>Resistor colour coding :-</source>
        <translation>电阻器的色环标识：</translation>
    </message>
    <message>
        <source>    A small carbon resistor has no room to print its value on, so the value is
    shown by coloured bands painted round its body: the colour code.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    小型碳膜电阻器上没有地方印上阻值，因此阻值用涂在电阻体上的
    一圈圈彩色色环来表示，这就是色环标识。</translation>
    </message>
    <message>
        <source>How to use :-</source>
        <translation>使用方法：</translation>
    </message>
    <message>
        <source>    Choose the colour of bands 1 to 4 from their lists, pick a unit, then press
    Resistance to display the value. Press Clear to start again. A right click
    on the window switches to the five band metal film resistor and back.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    从各自的列表中选择第 1～4 色环的颜色，再选择单位，然后按
    “计算阻值”显示阻值。按“清除”可重新开始。在窗口上单击右键，
    可切换到五环金属膜电阻器，再次单击右键则切换回来。</translation>
    </message>
    <message>
        <source>Band lists-------&gt;select the colour of the respective bands.</source>
        <translation>色环列表：选择相应色环的颜色。</translation>
    </message>
    <message>
        <source>Resistance ------&gt;calculates resistance.</source>
        <translation>计算阻值：计算阻值。</translation>
    </message>
    <message>
        <source>Clear------------&gt;resets the calculator.</source>
        <translation>清除：复位计算器。</translation>
    </message>
    <message>
        <source>Ohm-----------------&gt;Converts calculated Resistance to Ohms</source>
        <translation>欧姆：以欧姆为单位显示计算出的阻值。</translation>
    </message>
    <message>
        <source>Killo ohm----------&gt;Converts calculated Resistance to   Killo ohms</source>
        <translation>千欧：以千欧为单位显示计算出的阻值。</translation>
    </message>
    <message>
        <source>Mega ohm--------&gt;Converts calculated Resistance to  Mega ohms</source>
        <translation>兆欧：以兆欧为单位显示计算出的阻值。</translation>
    </message>
    <message>
        <source>Range :-</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>    The range is the calculated variation of the resistance about its
    specified value, given by the tolerance band.</source>
        <extracomment>The indent of four spaces starts every line of the paragraph.</extracomment>
        <translation>    范围是按误差色环算出的、阻值在标称值上下可能变化的区间。</translation>
    </message>
    <message>
        <source>Keyboard :-</source>
        <translation>键盘：</translation>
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
        <translation>    菜单键或 Shift+F10：打开弹出菜单，其中有“帮助”和“按阻值查颜色”。
    Alt+R 计算阻值，Alt+C 清除，Alt+H 帮助，Alt+E 退出；
    Ctrl+L 查所输入阻值的颜色。Esc 关闭本帮助、菜单或对话框。
    Tab 键按色环顺序依次经过各色环列表，然后是单位、色环图和按钮，
    最后是结果；五环电阻器也是如此。
    方向键用于选择颜色或单位。按“计算阻值”后，图下方的说明会指出
    该阻值是否为标准值，以及从另一端读取时的读数。</translation>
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
        <translation>已复制 %1</translation>
    </message>
    <message>
        <source>Resistor body</source>
        <translation>电阻器本体</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>第 %1 色环</translation>
    </message>
    <message>
        <source> Band %1</source>
        <translation>第 %1 色环</translation>
    </message>
    <message>
        <source>Average Value of Resistance :</source>
        <translation>平均阻值：</translation>
    </message>
    <message>
        <source>Average Value of Resistance</source>
        <translation>平均阻值</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>+ / -</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change in Value</source>
        <translation>正负偏差</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance Value</source>
        <translation>阻值偏差百分比</translation>
    </message>
    <message>
        <source>Resistance Range From :</source>
        <translation>阻值范围：</translation>
    </message>
    <message>
        <source>Resistance Range</source>
        <translation>阻值范围</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Average Value Of Resistance</source>
        <translation>平均阻值</translation>
    </message>
    <message>
        <source>Percentage Change in Resistance</source>
        <translation>阻值偏差百分比</translation>
    </message>
    <message>
        <source>Minmum Value of Resistance </source>
        <translation>最小阻值</translation>
    </message>
    <message>
        <source>Maximum Value of Resistance </source>
        <translation>最大阻值</translation>
    </message>
    <message>
        <source> Select Band from below list</source>
        <translation>从下面的列表中选择色环</translation>
    </message>
    <message>
        <source>Select Band</source>
        <translation>选择色环</translation>
    </message>
    <message>
        <source>First Band</source>
        <translation>第 1 色环</translation>
    </message>
    <message>
        <source>Second Band</source>
        <translation>第 2 色环</translation>
    </message>
    <message>
        <source>Third Band</source>
        <translation>第 3 色环</translation>
    </message>
    <message>
        <source>Forth Band</source>
        <translation>第 4 色环</translation>
    </message>
    <message>
        <source>Color Code of First Band.</source>
        <translation>第 1 色环的颜色。</translation>
    </message>
    <message>
        <source>Carbon Film Resistor. Color Code of First Band.</source>
        <translation>碳膜电阻器。第 1 色环的颜色。</translation>
    </message>
    <message>
        <source>Color Code of Second Band.</source>
        <translation>第 2 色环的颜色。</translation>
    </message>
    <message>
        <source>Color Code of Third Band.</source>
        <translation>第 3 色环的颜色。</translation>
    </message>
    <message>
        <source> Color Code of Fourth Band.</source>
        <translation>第 4 色环的颜色。</translation>
    </message>
    <message>
        <source>Fourth Band</source>
        <translation>第 4 色环</translation>
    </message>
    <message>
        <source>Metal Film Resistor. Color Code of First Band.</source>
        <translation>金属膜电阻器。第 1 色环的颜色。</translation>
    </message>
    <message>
        <source>Color Code of Fourth Band</source>
        <translation>第 4 色环的颜色</translation>
    </message>
    <message>
        <source>Color Code of Fifth Band</source>
        <translation>第 5 色环的颜色</translation>
    </message>
    <message>
        <source>Fifth Band</source>
        <translation>第 5 色环</translation>
    </message>
    <message>
        <source> Unit </source>
        <translation> 单位 </translation>
    </message>
    <message>
        <source>Select precision of Unit</source>
        <translation>选择结果的单位</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Ohms</source>
        <translation>欧姆</translation>
    </message>
    <message>
        <source>Click to select Ohms as precision Unit</source>
        <translation>单击以欧姆为单位显示结果</translation>
    </message>
    <message>
        <source>Kilo Ohms</source>
        <translation>千欧</translation>
    </message>
    <message>
        <source> Click to select Kilo Ohms as precision Unit</source>
        <translation>单击以千欧为单位显示结果</translation>
    </message>
    <message>
        <source>Mega Ohms</source>
        <translation>兆欧</translation>
    </message>
    <message>
        <source> Click to select Mega Ohms as precision Unit</source>
        <translation>单击以兆欧为单位显示结果</translation>
    </message>
    <message>
        <source>&amp;Resistance</source>
        <translation>计算阻值(&amp;R)</translation>
    </message>
    <message>
        <source>Click to View Resistance Value</source>
        <translation>单击显示阻值</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>计算阻值</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Click To Enter New Band</source>
        <translation>单击后重新选择色环</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Click to Exit </source>
        <translation>单击退出</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>no colour chosen</source>
        <translation>未选择颜色</translation>
    </message>
    <message>
        <source>Band %1: %2</source>
        <extracomment>A stripe as a screen reader names it: its band&apos;s number and colour.</extracomment>
        <translation>第 %1 色环：%2</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ResistorMenu</name>
    <message>
        <source>Resistor menu</source>
        <translation>电阻器菜单</translation>
    </message>
    <message>
        <source>Carbon Film Resistor </source>
        <translation>碳膜电阻器</translation>
    </message>
    <message>
        <source>Metal Film Resistor</source>
        <translation>金属膜电阻器</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>计算阻值</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>All &amp;Tolerance Colours</source>
        <translation>所有误差颜色(&amp;T)</translation>
    </message>
    <message>
        <source>Colours for a value…</source>
        <translation>按阻值查颜色…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>tintora::ui::Startup</name>
    <message>
        <source>Tintora needs a graphical desktop, and no display was found.</source>
        <translation>Tintora 需要图形桌面，但没有找到显示器。</translation>
    </message>
</context>
<context>
    <name>tintora::ui::ValueDialog</name>
    <message>
        <source>Colours for a value</source>
        <translation>按阻值查颜色</translation>
    </message>
    <message>
        <source>%1, %2 %</source>
        <extracomment>A tolerance list entry: the colour and its tolerance in per cent.</extracomment>
        <translation>%1，%2%</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>误差</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>阻值(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;Tolerance:</source>
        <translation>误差(&amp;T)：</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>阻值</translation>
    </message>
    <message>
        <source>The colours of a %1 resistor for a value.</source>
        <extracomment>%1 is the resistor type, &quot;carbon film&quot; or &quot;metal film&quot;.</extracomment>
        <translation>求某一阻值对应的%1电阻器色环颜色。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a value has no colours, as a sentence.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Type a value. OK unavailable.</source>
        <translation>请输入阻值。确定按钮不可用。</translation>
    </message>
    <message>
        <source>Valid, OK available.</source>
        <translation>有效，确定按钮可用。</translation>
    </message>
    <message>
        <source>%1 OK unavailable.</source>
        <extracomment>%1 says why the value has no colours.</extracomment>
        <translation>%1确定按钮不可用。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A list of band colours: those so far, then the next one.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A resistor type (&quot;Carbon film&quot;) and its band colours, or why it has none.</extracomment>
        <translation>%1电阻器：%2。</translation>
    </message>
</context>
</TS>
