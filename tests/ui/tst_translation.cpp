// Which language the program speaks, from the locale variables, and the
// translators that choice installs.

#include "spokentext.h"
#include "translatedtext.h"
#include "translation.h"

#include <QCoreApplication>
#include <QTest>

using tintora::ui::LocaleEnvironment;

namespace {

// Holds a single variant each of Portuguese and Chinese and no English entry. The rows below rely
// on both: "pt_PT" can only end at "pt_BR", and a request for English has to come out as the empty
// string.
const QStringList kTranslations{"cs", "de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "zh_CN"};

// Qt's own text on the line edits' context menu.
QString undoText()
{
    // Serves as a probe for installed translators: with none that knows the text, translate()
    // hands back the source string. Context and source must match Qt's catalogue exactly, or the
    // probe reads "&Undo" even while a translation is installed.
    return QCoreApplication::translate("QLineEdit", "&Undo");
}

} // namespace

// Checks the choice of language in two stages, then its effect. The choosing tests pass made-up
// locale variables and lists to plain functions, so the machine's own settings don't matter. The
// installing tests construct a Translation, which changes the application's translators for as
// long as it lives. Each such object is therefore a local, gone before the next row or test
// starts, since later checks expect untranslated text again.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its "_data" slot by name and runs the test once for each row, so
    // the two must be renamed together.
    void choosesTheLanguageOfTheLocale_data();
    void choosesTheLanguageOfTheLocale();
    void prefersTheSameTerritory_data();
    void prefersTheSameTerritory();
    void carriesEveryTranslation();
    void installsQtsTranslationForAsLongAsItLives();
    void installsNothingForEnglish_data();
    void installsNothingForEnglish();
    void speechMakesTheUnitAgreeWithTheNumber_data();
    void speechMakesTheUnitAgreeWithTheNumber();
};

// Rows give the variables as LANGUAGE, LC_ALL, LC_MESSAGES, LANG. The locale is the first
// non-empty one of the last three. LANGUAGE, a colon-separated list, then replaces that locale's
// language, but only if the locale is a real one and not C, POSIX or unset.
void TranslationTest::choosesTheLanguageOfTheLocale_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen"); // empty: English, nothing installed

    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("LANG German") << ""
                                 << ""
                                 << ""
                                 << "de_DE.UTF-8"
                                 << "de";
    // Codeset and modifier play no part, and Austria has no entry of its own, so
    // "de_AT.UTF-8@euro" comes down to "de".
    QTest::newRow("LANG German of Austria, with a modifier") << ""
                                                             << ""
                                                             << ""
                                                             << "de_AT.UTF-8@euro"
                                                             << "de";
    QTest::newRow("LANG English") << ""
                                  << ""
                                  << ""
                                  << "en_US.UTF-8"
                                  << "";
    QTest::newRow("LANG British English") << ""
                                          << ""
                                          << ""
                                          << "en_GB.UTF-8"
                                          << "";
    QTest::newRow("LANG C") << ""
                            << ""
                            << ""
                            << "C"
                            << "";
    QTest::newRow("LANG C.UTF-8") << ""
                                  << ""
                                  << ""
                                  << "C.UTF-8"
                                  << "";
    QTest::newRow("LANG POSIX") << ""
                                << ""
                                << ""
                                << "POSIX"
                                << "";
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << ""
                                           << "fr_FR.UTF-8"
                                           << "de_DE.UTF-8"
                                           << "fr";
    QTest::newRow("LC_ALL over LC_MESSAGES and LANG") << ""
                                                      << "it_IT.UTF-8"
                                                      << "fr_FR.UTF-8"
                                                      << "de_DE.UTF-8"
                                                      << "it";
    // The C in LC_MESSAGES has to do two things here: hide the German LANG and switch off the
    // German LANGUAGE. If either were still read, the result would be "de".
    QTest::newRow("LC_MESSAGES C over a German LANG") << "de"
                                                      << ""
                                                      << "C"
                                                      << "de_DE.UTF-8"
                                                      << "";
    QTest::newRow("LC_ALL English over a German LANG") << ""
                                                       << "en_US.UTF-8"
                                                       << ""
                                                       << "de_DE.UTF-8"
                                                       << "";
    QTest::newRow("LANGUAGE over the locale") << "ja"
                                              << ""
                                              << ""
                                              << "en_US.UTF-8"
                                              << "ja";
    QTest::newRow("LANGUAGE with a territory") << "es_MX"
                                               << ""
                                               << ""
                                               << "en_US.UTF-8"
                                               << "es";
    QTest::newRow("LANGUAGE ignored under LC_ALL=C") << "de"
                                                     << "C"
                                                     << ""
                                                     << "de_DE.UTF-8"
                                                     << "";
    // C with a codeset must count as C. A plain comparison with "C" would take this for a real
    // locale and let LANGUAGE choose German.
    QTest::newRow("LANGUAGE ignored under LC_ALL=C.UTF-8") << "de"
                                                           << "C.UTF-8"
                                                           << ""
                                                           << "de_DE.UTF-8"
                                                           << "";
    QTest::newRow("LANGUAGE ignored under LANG=POSIX") << "de"
                                                       << ""
                                                       << ""
                                                       << "POSIX"
                                                       << "";
    // With all three locale variables empty the locale is C by default, so LANGUAGE has nothing to
    // refine and is ignored just as under an explicit C.
    QTest::newRow("LANGUAGE ignored with no locale set") << "de"
                                                         << ""
                                                         << ""
                                                         << ""
                                                         << "";
    // Neither "eo" nor "nl" is offered, so the search moves on to the third entry. LANG's German
    // is offered but must not come in ahead of it.
    QTest::newRow("LANGUAGE: the first language with a translation") << "eo:nl:cs"
                                                                     << ""
                                                                     << ""
                                                                     << "de_DE.UTF-8"
                                                                     << "cs";
    // English needs no translation, so reaching it ends the search with an empty result. Skipping
    // it as merely "not offered" would wrongly go on to "de".
    QTest::newRow("LANGUAGE: English before German is English") << "en_GB:de"
                                                                << ""
                                                                << ""
                                                                << "de_DE.UTF-8"
                                                                << "";
    // Splitting "::pl:" at the colons gives two empty entries, "pl" and another empty one. An
    // empty entry must neither end the search nor pass for English.
    QTest::newRow("LANGUAGE: empty entries skipped") << "::pl:"
                                                     << ""
                                                     << ""
                                                     << "en_US.UTF-8"
                                                     << "pl";
    // LANGUAGE stands in place of the locale's language and isn't put in front of it: once "nl"
    // finds nothing, the German of LANG is not tried.
    QTest::newRow("LANGUAGE of no translation falls back to English, not to LANG") << "nl"
                                                                                   << ""
                                                                                   << ""
                                                                                   << "de_DE.UTF-8"
                                                                                   << "";
    QTest::newRow("a language without a translation") << ""
                                                      << ""
                                                      << ""
                                                      << "nl_NL.UTF-8"
                                                      << "";
    QTest::newRow("Brazilian Portuguese") << ""
                                          << ""
                                          << ""
                                          << "pt_BR.UTF-8"
                                          << "pt_BR";
    // No exact match exists, so the language alone decides and the other territory's translation
    // is taken.
    QTest::newRow("Portuguese of Portugal reads Brazilian") << ""
                                                            << ""
                                                            << ""
                                                            << "pt_PT.UTF-8"
                                                            << "pt_BR";
    QTest::newRow("Portuguese alone") << "pt"
                                      << ""
                                      << ""
                                      << "en_US.UTF-8"
                                      << "pt_BR";
    QTest::newRow("Chinese of China") << ""
                                      << ""
                                      << ""
                                      << "zh_CN.UTF-8"
                                      << "zh_CN";
    // Singapore writes Simplified Chinese, the script of "zh_CN", so a different territory is no
    // obstacle here.
    QTest::newRow("Chinese of Singapore, Simplified") << ""
                                                      << ""
                                                      << ""
                                                      << "zh_SG.UTF-8"
                                                      << "zh_CN";
    QTest::newRow("Chinese alone") << "zh"
                                   << ""
                                   << ""
                                   << "en_US.UTF-8"
                                   << "zh_CN";
    // Sharing a language is not enough when the script differs: "zh_CN" is Simplified, Taiwan
    // reads Traditional, and English is preferred to the wrong script.
    QTest::newRow("Chinese of Taiwan, Traditional: English") << ""
                                                             << ""
                                                             << ""
                                                             << "zh_TW.UTF-8"
                                                             << "";
    // "zh_HK" is turned down for its script, yet the search continues to "ja". A request that
    // can't be met is passed over, whereas English would have ended the search.
    QTest::newRow("Chinese of Hong Kong, then Japanese") << "zh_HK:ja"
                                                         << ""
                                                         << ""
                                                         << "zh_HK.UTF-8"
                                                         << "ja";
    QTest::newRow("Russian") << ""
                             << ""
                             << ""
                             << "ru_RU.UTF-8"
                             << "ru";
    QTest::newRow("Russian of Ukraine") << ""
                                        << ""
                                        << ""
                                        << "ru_UA.UTF-8"
                                        << "ru";
    QTest::newRow("Czech") << ""
                           << ""
                           << ""
                           << "cs_CZ.UTF-8"
                           << "cs";
    // A name that can't be recognised must lead to English, not to a failure or a chance match.
    QTest::newRow("a name that is no locale") << ""
                                              << ""
                                              << ""
                                              << "klingon"
                                              << "";
}

void TranslationTest::choosesTheLanguageOfTheLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);

    // All four values are strings, so a swapped pair would compile without complaint. The order
    // has to stay LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    const LocaleEnvironment environment{language, lcAll, lcMessages, lang};
    // The variables first become an ordered list of wanted languages, which is then matched
    // against the fixed list. Using kTranslations and not availableTranslations() keeps the
    // expected results independent of what the program carries.
    QCOMPARE(
        tintora::ui::chosenTranslation(tintora::ui::requestedLanguages(environment), kTranslations),
        chosen);
}

// Offers two variants of one language, which kTranslations never does, to show the order of
// preference: the exact territory, then the first entry of the same language in a script the
// reader uses.
void TranslationTest::prefersTheSameTerritory_data()
{
    QTest::addColumn<QStringList>("requested");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("chosen");

    // The order matters: "pt_PT" stands second, so choosing it proves that an exact match beats an
    // earlier entry, while "pt_AO" matches neither exactly and takes the first.
    const QStringList both{"pt_BR", "pt_PT"};
    QTest::newRow("Portugal, both offered") << QStringList{"pt_PT"} << both << "pt_PT";
    QTest::newRow("Brazil, both offered") << QStringList{"pt_BR"} << both << "pt_BR";
    // With the list reversed "pt_BR" is no longer first, so this row fails if the choice merely
    // takes the first Portuguese entry.
    QTest::newRow("Brazil, both offered the other way round")
        << QStringList{"pt_BR"} << QStringList{"pt_PT", "pt_BR"} << "pt_BR";
    QTest::newRow("Angola: the first of the same language")
        << QStringList{"pt_AO"} << both << "pt_BR";
    QTest::newRow("Taiwan, Traditional offered")
        << QStringList{"zh_TW"} << QStringList{"zh_CN", "zh_TW"} << "zh_TW";
    // Neither entry is exact and "zh_CN" comes first, but its script is wrong. The script has to
    // be weighed before the position in the list.
    QTest::newRow("Hong Kong, Traditional of Taiwan offered")
        << QStringList{"zh_HK"} << QStringList{"zh_CN", "zh_TW"} << "zh_TW";
    QTest::newRow("nothing offered") << QStringList{"de"} << QStringList{} << "";
}

void TranslationTest::prefersTheSameTerritory()
{
    QFETCH(QStringList, requested);
    QFETCH(QStringList, available);
    QFETCH(QString, chosen);

    QCOMPARE(tintora::ui::chosenTranslation(requested, available), chosen);
}

void TranslationTest::carriesEveryTranslation()
{
    const QStringList available = tintora::ui::availableTranslations();
    // Checks one direction only: a further translation does not fail the test, a lost one does,
    // and the message names it.
    for (const QString &language : kTranslations)
        QVERIFY2(available.contains(language), qPrintable(language));
}

void TranslationTest::installsQtsTranslationForAsLongAsItLives()
{
    // Taken before anything is installed. The comparison with the literal also shows that no
    // earlier test left a translator behind.
    const QString english = undoText();
    QCOMPARE(english, QStringLiteral("&Undo"));
    {
        // The inner block sets the lifetime: the destructor runs at its closing brace, and the
        // check after it relies on the translator being gone by then.
        const tintora::ui::Translation german(LocaleEnvironment{"", "", "", "de_DE.UTF-8"});
        QCOMPARE(german.language(), QStringLiteral("de"));
        QCOMPARE(undoText(), QStringLiteral("&Rückgängig"));
    }
    QCOMPARE(undoText(), english);
    // Installs a second language after the first was removed, this time through LANGUAGE. Only a
    // difference from the English is asked for, so the exact Japanese wording is not pinned down.
    const tintora::ui::Translation japanese(LocaleEnvironment{"ja", "", "", "en_US.UTF-8"});
    QVERIFY2(undoText() != english, qPrintable(undoText()));
}

// The test adds a German LANG to each row, so a row passes only if its LC_ALL really outranks it.
void TranslationTest::installsNothingForEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");

    QTest::newRow("C") << ""
                       << "C";
    QTest::newRow("POSIX") << ""
                           << "POSIX";
    QTest::newRow("C.UTF-8 with LANGUAGE German") << "de"
                                                  << "C.UTF-8";
    QTest::newRow("American English") << ""
                                      << "en_US.UTF-8";
    // German is asked for twice here, in LANGUAGE and in LANG, and still must not be installed,
    // because English comes first in the list.
    QTest::newRow("Indian English, LANGUAGE English then German") << "en_IN:de"
                                                                  << "en_IN";
}

void TranslationTest::installsNothingForEnglish()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);

    const tintora::ui::Translation english(LocaleEnvironment{language, lcAll, "", "de_DE.UTF-8"});
    QVERIFY(english.language().isEmpty());
    // Qt has an English catalogue of its own; not even that is installed.
    QCOMPARE(undoText(), QStringLiteral("&Undo"));
    QCOMPARE(QCoreApplication::translate("QDialogButtonBox", "Cancel"), QStringLiteral("Cancel"));
}

// Supplies main() with a QCoreApplication, which installing translators needs, but no GUI
// application, so the tests run without a display. It may stand before the remaining definitions
// because the class is already complete.
QTEST_GUILESS_MAIN(TranslationTest)
void TranslationTest::speechMakesTheUnitAgreeWithTheNumber_data()
{
    // In the Polish row 2, 3 and 22 share one form, but 12 goes with 5 although it ends in 2. A
    // decimal such as 4,7 takes a fourth form, so a whole-number plural rule alone can't give the
    // right word.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    // One, two to four, five and more, a number with decimals, as the
    // real translations have them.
    QTest::newRow("Polish") << "pl"
                            << "1 kΩ, 2 kΩ, 22 kΩ, 5 kΩ, 12 kΩ, 4,7 kΩ, 1 MΩ, 3 Ω"
                            << "1 kiloom, 2 kiloomy, 22 kiloomy, 5 kiloomów, 12 kiloomów, "
                               "4,7 kilooma, 1 megaom, 3 omy";
    // Czech parts from Polish at 22: it takes the form of 5, not that of 2. A rule copied from one
    // language to the other would fail here.
    QTest::newRow("Czech") << "cs"
                           << "1 kΩ, 2 kΩ, 22 kΩ, 5 kΩ, 4,7 kΩ, 1 Ω"
                           << "1 kiloohm, 2 kiloohmy, 22 kiloohmů, 5 kiloohmů, 4,7 kiloohmu, "
                              "1 ohm";
    // The last digit counts in Russian, so 21 reads like 1. The units are shown in Cyrillic too,
    // so the spoken form has to be found from the translated symbols as well as from "kΩ".
    QTest::newRow("Russian") << "ru"
                             << "1 кОм, 21 кОм, 2 кОм, 5 кОм, 4,7 кОм, 3 Ом, 4,7 МОм"
                             << "1 килоом, 21 килоом, 2 килоома, 5 килоом, 4,7 килоома, 3 ома, "
                                "4,7 мегаома";
    // French keeps the singular below 2, hence "1,5 kilohm" but "4,7 kilohms". The zeros of
    // "0,950" have to survive, so the number must be passed on as written and not reformatted.
    QTest::newRow("French") << "fr"
                            << "1 kΩ, 2 kΩ, 1,5 kΩ, 4,7 kΩ, 0,950 Ω"
                            << "1 kilohm, 2 kilohms, 1,5 kilohm, 4,7 kilohms, 0,950 ohm";
    // The German unit names have the same singular and plural, so only the symbol is replaced.
    QTest::newRow("German") << "de"
                            << "1 kΩ, 2 kΩ, 4,7 MΩ"
                            << "1 Kiloohm, 2 Kiloohm, 4,7 Megaohm";
}

void TranslationTest::speechMakesTheUnitAgreeWithTheNumber()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    // LANG is a real locale, since under C the LANGUAGE value would be ignored. The object must
    // outlive the spokenLine() call below, which looks its words up through the installed
    // translators.
    const tintora::ui::Translation translation(LocaleEnvironment{language, "", "", "en_US.UTF-8"});
    // Separates a translation that was not chosen from one with wrong word forms, which would
    // otherwise both show up as a mismatch of the spoken text.
    QCOMPARE(translation.language(), language);
    // The lookup is handed in as a function, and text passes as UTF-8 in both directions. A comma
    // has two roles in these lines: in "4,7 kΩ, 1 MΩ" the first belongs to the number and the
    // second parts two values, and both must come through unchanged.
    QCOMPARE(
        QString::fromStdString(tintora::spokenLine(shown.toStdString(), tintora::translatedUtf8)),
        spoken);
}

#include "tst_translation.moc"
