// Every text the command line writes itself reaches a translation. A
// translator that writes each text it is asked for in full-width letters
// is installed; what the command line then writes in plain Latin letters
// can only come from its arguments: the program's name, option names, the
// examples of values, the names of the E series and what the user typed.
// Anything else is a text that a translation would never reach, in the
// command line's own words or in the reports it takes from core.

#include "commandlinetesting.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

// A letter as its full-width form: "a" as "ａ".
QChar wide(QChar c)
{
    if (c >= u'a' && c <= u'z')
        return QChar(0xff41 + (c.unicode() - u'a'));
    if (c >= u'A' && c <= u'Z')
        return QChar(0xff21 + (c.unicode() - u'A'));
    return c;
}

// Answers every lookup with the source text in full-width letters, its
// placeholders kept, as a translation keeps them.
class WideningTranslator final : public QTranslator {
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (!source || !*source)
            return {};
        const QString text = QString::fromUtf8(source);
        QString widened;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool placeholder = i > 0 && text[i - 1] == u'%';
            widened += placeholder ? text[i] : wide(text[i]);
        }
        return widened;
    }
    bool isEmpty() const override { return false; }
};

// What of an answer is in plain Latin letters once the arguments are
// taken out: empty when every word of it went through a translation.
QString untranslatedPart(QString text)
{
    static const QRegularExpression arguments(
        QStringLiteral("'[^'\\n]*'"                  // what the user typed, quoted
                       "|(?<![\\w-])--?[a-z][a-z-]*" // an option's name
                       "|\\btintora\\b"              // the program's name
                       "|\\b\\d+[kRM]\\d*\\b"        // a value as in 4k7, 470R, 2M2
                       "|\\b\\d+\\.\\d+k\\b"         // or as in 4.7k
                       "|\\bE\\d+\\b"));             // a series: E24
    text.remove(arguments);
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]+"));
    QStringList left;
    for (const auto &match : letters.globalMatch(text))
        left.append(match.captured());
    return left.join(u' ');
}

} // namespace

class CommandLineTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextGoesThroughATranslation_data();
    void everyTextGoesThroughATranslation();

private:
    WideningTranslator m_translator;
};

void CommandLineTextsTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("tintora"));
    QCoreApplication::installTranslator(&m_translator);
}

void CommandLineTextsTest::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void CommandLineTextsTest::everyTextGoesThroughATranslation_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    const auto row = [](const char *tag, const QStringList &arguments, int status) {
        QTest::newRow(tag) << arguments << status;
    };
    row("the help", {"--help"}, 0);
    row("the help with Qt's options", {"--help-all"}, 0);
    row("an unknown option", {"--frobnicate"}, 2);
    row("an option without its value", {"--bands"}, 2);
    row("an argument that is no option", {"resistor.txt"}, 2);
    row("an option twice", {"--value", "1k", "--value", "2k"}, 2);
    row("two questions at once", {"--value", "1k", "--bands", "red,red,red"}, 2);
    row("a tolerance alone", {"--tolerance", "5"}, 2);
    row("too few bands", {"--bands", "yellow,violet"}, 2);
    row("a colour out of its place", {"--bands", "gold,violet,red,gold"}, 2);
    row("a tolerance band of no tolerance", {"--bands", "red,red,red,white"}, 2);
    row("a temperature band of no coefficient", {"--bands", "brown,black,black,brown,brown,gold"},
        2);
    row("a tolerance of no band", {"--value", "1k", "--tolerance", "3"}, 2);
    row("a colour painted on no band", {"--look-alikes", "purple"}, 2);
    row("the value of four bands", {"--bands", "red,red,brown,red"}, 0);
    row("the value of six bands", {"--bands", "gray,red,black,brown,violet,brown"}, 0);
    row("a value in mega-ohms of no series", {"--bands", "white,white,white,white,no colour"}, 0);
    row("the colours of a value", {"--value", "4.75k", "--tolerance", "0.1"}, 0);
    row("a value above every code", {"--value", "1000G"}, 0);
    row("a value that is no number", {"--value", "4x7"}, 2);
    row("the look-alikes of a colour", {"--look-alikes", "red"}, 0);
    row("a colour without look-alikes", {"--look-alikes", "black"}, 0);
}

void CommandLineTextsTest::everyTextGoesThroughATranslation()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    const auto answer = tintora::ui::testing::answerTo(arguments);
    QCOMPARE(answer.status, std::optional<int>(status));
    // The usage line names the program as it was started.
    const QString written =
        QString(answer.out + answer.err).remove(QCoreApplication::arguments().constFirst());
    QVERIFY(!written.isEmpty());
    QCOMPARE(untranslatedPart(written), QString());
}

QTEST_GUILESS_MAIN(CommandLineTextsTest)
#include "tst_commandlinetexts.moc"
