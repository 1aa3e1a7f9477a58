// Core's messages in the language of the installed translator: templates
// looked up by context, arguments translated first and put in once.

#include "translatedtext.h"

#include "colourcode.h"
#include "readingnote.h"
#include "resultwords.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <QTranslator>

using namespace tintora;

namespace {

// A translator of a few texts, as a .qm file would give them; the plural
// form of "%n bands: %1" is chosen by the count.
class FewTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int n) const override
    {
        const QString key = QLatin1String(context) + u'|' + QString::fromUtf8(source);
        if (key == QLatin1String("Report|%n bands: %1"))
            return n == 1 ? QStringLiteral("%n Ring: %1") : QStringLiteral("%n Ringe: %1");
        return m_texts.value(key);
    }

private:
    const QHash<QString, QString> m_texts{
        {"ReadingNote|Not an %1 value: nearest %2.",
         QString::fromUtf8("Kein %1-Wert; am nächsten: %2.")},
        {"ReadingNote|%1 or %2", "%1 oder %2"},
        {"ReadingNote|%1 and %2", "%1 und %2"},
        {"Unit|%1 %2", QString::fromUtf8("%1\u00a0%2")},
        {"Unit|KOhm", QString::fromUtf8("k\u03a9")},
        {"Colour|%1, %2", "%2 / %1"},
        {"Colour|Yellow", "Gelb"},
        // A translation that holds a placeholder of its own.
        {"Colour|Red", "Rot %1"},
    };
};

const std::vector<Colour> kNotStandard{Colour::Yellow, Colour::Blue, Colour::Red, Colour::Red};

} // namespace

class TranslatedTextTest : public QObject {
    Q_OBJECT

private slots:
    void isTheEnglishTextWithoutTranslator_data();
    void isTheEnglishTextWithoutTranslator();
    void translatesTheSentenceAndItsArguments();
    void choosesThePluralFormByTheCount();
};

void TranslatedTextTest::isTheEnglishTextWithoutTranslator_data()
{
    QTest::addColumn<QString>("colours");
    QTest::newRow("not standard") << "Yellow,Blue,Red,Red";
    QTest::newRow("both ends standard") << "Brown,Black,Black,Brown,Brown";
    QTest::newRow("six bands") << "Red,Red,Black,Black,Brown,Red";
    QTest::newRow("zero") << "Black,Black,Black";
    QTest::newRow("three bands") << "Yellow,Violet,Red";
}

void TranslatedTextTest::isTheEnglishTextWithoutTranslator()
{
    QFETCH(QString, colours);
    std::vector<Colour> bands;
    for (const QString &name : colours.split(u','))
        bands.push_back(*colourNamed(name.toStdString()));
    const std::vector<Message> lines = codeReport(bands, ",");
    QVERIFY(lines.size() >= 4);
    for (const Message &line : lines)
        QCOMPARE(translatedText(line), QString::fromStdString(line.english()));
}

void TranslatedTextTest::translatesTheSentenceAndItsArguments()
{
    FewTexts german;
    QCoreApplication::installTranslator(&german);
    const Message standard = readingNote(kNotStandard, ",").standard;
    QCOMPARE(QString::fromStdString(standard.english()),
             QStringLiteral("Not an E48 or E24 value: nearest 4,42 and 4,64 KOhm."));
    QCOMPARE(translatedText(standard),
             QString::fromUtf8("Kein E48 oder E24-Wert; am nächsten: 4,42 und 4,64\u00a0k\u03a9."));
    // Arguments swapped by the translation, one of them a translation that
    // holds "%1": it is put in as it is.
    QCOMPARE(translatedText(colourList(std::vector<Colour>{Colour::Yellow, Colour::Red})),
             QStringLiteral("Rot %1 / Gelb"));
    QCOMPARE(QString::fromStdString(translatedUtf8(nameOf(Colour::Yellow))),
             QStringLiteral("Gelb"));
    // A template the translator does not have stays English.
    QCOMPARE(translatedText(nameOf(Colour::Blue)), QStringLiteral("Blue"));
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(translatedText(standard), QString::fromStdString(standard.english()));
}

void TranslatedTextTest::choosesThePluralFormByTheCount()
{
    FewTexts german;
    QCoreApplication::installTranslator(&german);
    const Message one("Report", "%n bands: %1", {nameOf(Colour::Yellow)}, 1);
    const Message four("Report", "%n bands: %1", {nameOf(Colour::Yellow)}, 4);
    QCOMPARE(translatedText(one), QStringLiteral("1 Ring: Gelb"));
    QCOMPARE(translatedText(four), QStringLiteral("4 Ringe: Gelb"));
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(translatedText(four), QStringLiteral("4 bands: Yellow"));
}

QTEST_GUILESS_MAIN(TranslatedTextTest)
#include "tst_translatedtext.moc"
