// Which language the program speaks, from the locale variables, and the
// translators that choice installs.

#include "translation.h"

#include <QCoreApplication>
#include <QTest>

using tintora::ui::LocaleEnvironment;

namespace {

// Stands in for the installed translations in the locale table, and carriesEveryTranslation()
// checks the same names against the program's own. Rows depend on what is absent as well as on
// what is present: adding "nl" would change the result of "eo:nl:cs", of LANGUAGE "nl" and of
// "nl_NL.UTF-8". Portuguese and Chinese appear with a territory only, so the rows for "pt" and
// "zh" need a match by language.
const QStringList kTranslations{"cs", "de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "zh_CN"};

// Qt's own text on the line edits' context menu.
QString undoText()
{
    // The lookup runs anew on each call through the translators installed at that moment, and
    // returns the source text when none of them has the entry. That makes the result a probe for
    // whether Qt's catalogue is installed, so a caller must ask again after each change. Context
    // and source text must match Qt's own exactly, or the lookup finds nothing.
    return QCoreApplication::translate("QLineEdit", "&Undo");
}

} // namespace

// The first two tests exercise the choice alone, as functions of strings passed in, so the
// variables of the shell running the tests do not enter into it. The later ones construct
// Translation objects, which change what the whole application translates; each is a local of its
// test so that the next test starts in English again. Qt Test pairs a slot with its table by the
// _data suffix.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheLanguageOfTheLocale_data();
    void choosesTheLanguageOfTheLocale();
    void prefersTheSameTerritory_data();
    void prefersTheSameTerritory();
    void carriesEveryTranslation();
    void installsQtsTranslationForAsLongAsItLives();
    void installsNothingForEnglish_data();
    void installsNothingForEnglish();
};

// The first four columns stand in the order of LocaleEnvironment's members. The rows expect
// LC_ALL, then LC_MESSAGES, then LANG to name the locale, the first one set winning. LANGUAGE, a
// list separated by colons, replaces that locale's language, but only when the locale is set and
// is neither C nor POSIX.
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
    // Encoding, modifier and territory must not get in the way: no "de_AT" is offered, so plain
    // "de" serves.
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
    // LC_MESSAGES settles the locale as C before LANG is looked at, and a C locale also switches
    // LANGUAGE off, so neither of the two German settings counts.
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
    // The counterpart of the C rows below: en_US is a real locale, so LANGUAGE is heeded and
    // outranks it.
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
    // With all three locale variables empty the locale counts as C, so LANGUAGE alone does not
    // select a translation.
    QTest::newRow("LANGUAGE ignored with no locale set") << "de"
                                                         << ""
                                                         << ""
                                                         << ""
                                                         << "";
    // Neither "eo" nor "nl" is in kTranslations, so the search moves on to "cs". The German LANG
    // plays no part once LANGUAGE is heeded.
    QTest::newRow("LANGUAGE: the first language with a translation") << "eo:nl:cs"
                                                                     << ""
                                                                     << ""
                                                                     << "de_DE.UTF-8"
                                                                     << "cs";
    // English has no entry in kTranslations, yet it must end the search instead of being passed
    // over like "nl" above. Otherwise a reader who prefers English would get German.
    QTest::newRow("LANGUAGE: English before German is English") << "en_GB:de"
                                                                << ""
                                                                << ""
                                                                << "de_DE.UTF-8"
                                                                << "";
    // Splitting at the colons gives two empty entries before "pl" and one after it. An empty entry
    // must not be taken for English, which would end the search too early.
    QTest::newRow("LANGUAGE: empty entries skipped") << "::pl:"
                                                     << ""
                                                     << ""
                                                     << "en_US.UTF-8"
                                                     << "pl";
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
    // The one Portuguese on offer is taken for another territory, since both are the same language
    // in the same script.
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
    // Here the shared language is not enough: zh_TW is written in Traditional characters and zh_CN
    // in Simplified, so English is preferred. Compare zh_SG above, which is Simplified and does
    // take zh_CN.
    QTest::newRow("Chinese of Taiwan, Traditional: English") << ""
                                                             << ""
                                                             << ""
                                                             << "zh_TW.UTF-8"
                                                             << "";
    // A Chinese that cannot be served is skipped like a language without a translation; it does
    // not end the search as English does, so "ja" is reached.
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

    // The members are filled by position and are all strings, so a swapped pair would still
    // compile and only shift which variable wins.
    const LocaleEnvironment environment{language, lcAll, lcMessages, lang};
    // Two steps are checked as one: the environment becomes a list of languages in order of
    // preference, then the first that can be served, or English, decides. An empty result stands
    // for English.
    QCOMPARE(
        tintora::ui::chosenTranslation(tintora::ui::requestedLanguages(environment), kTranslations),
        chosen);
}

// These rows hand over the requested languages directly and vary what is offered, which the fixed
// kTranslations cannot do: it never holds two variants of one language.
void TranslationTest::prefersTheSameTerritory_data()
{
    QTest::addColumn<QStringList>("requested");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("chosen");

    const QStringList both{"pt_BR", "pt_PT"};
    QTest::newRow("Portugal, both offered") << QStringList{"pt_PT"} << both << "pt_PT";
    QTest::newRow("Brazil, both offered") << QStringList{"pt_BR"} << both << "pt_BR";
    // With pt_BR listed second, taking the first Portuguese would give pt_PT. The row before
    // cannot tell the two rules apart, because there pt_BR is also the first.
    QTest::newRow("Brazil, both offered the other way round")
        << QStringList{"pt_BR"} << QStringList{"pt_PT", "pt_BR"} << "pt_BR";
    // No pt_AO is offered, so neither entry matches the territory and the order of the list
    // decides: pt_BR comes first in both.
    QTest::newRow("Angola: the first of the same language")
        << QStringList{"pt_AO"} << both << "pt_BR";
    QTest::newRow("Taiwan, Traditional offered")
        << QStringList{"zh_TW"} << QStringList{"zh_CN", "zh_TW"} << "zh_TW";
    // No zh_HK is offered. The script decides before the order does: zh_TW shares the Traditional
    // script and wins although zh_CN is listed first.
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
    // Asks only that each expected name is present, so further translations do not fail the test.
    // The message names the first one missing, where the check stops.
    const QStringList available = tintora::ui::availableTranslations();
    for (const QString &language : kTranslations)
        QVERIFY2(available.contains(language), qPrintable(language));
}

void TranslationTest::installsQtsTranslationForAsLongAsItLives()
{
    // Taken before any Translation exists in this test. The comparison with the literal makes sure
    // that no translator is left over from elsewhere, which would make the later checks
    // meaningless.
    const QString english = undoText();
    QCOMPARE(english, QStringLiteral("&Undo"));
    {
        // The inner block sets the lifetime: the object must be named to live through both checks,
        // and its destruction at the closing brace is what brings the English text back below.
        const tintora::ui::Translation german(LocaleEnvironment{"", "", "", "de_DE.UTF-8"});
        QCOMPARE(german.language(), QStringLiteral("de"));
        QCOMPARE(undoText(), QStringLiteral("&Rückgängig"));
    }
    QCOMPARE(undoText(), english);
    // A second installation after the first is gone must work too, this time chosen through
    // LANGUAGE. The text is only required to differ from English, not to have a particular
    // wording.
    const tintora::ui::Translation japanese(LocaleEnvironment{"ja", "", "", "en_US.UTF-8"});
    QVERIFY2(undoText() != english, qPrintable(undoText()));
}

// There is no column for LANG because the test sets it to German in every row. Each row must
// therefore reach English through LC_ALL or LANGUAGE, not for want of another setting.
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
    QTest::newRow("Indian English, LANGUAGE English then German") << "en_IN:de"
                                                                  << "en_IN";
}

void TranslationTest::installsNothingForEnglish()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);

    // Kept as a named local so that it is still alive during the lookups below; a temporary would
    // be destroyed before them and the checks would pass whatever it had installed.
    const tintora::ui::Translation english(LocaleEnvironment{language, lcAll, "", "de_DE.UTF-8"});
    QVERIFY(english.language().isEmpty());
    // Qt has an English catalogue of its own; not even that is installed.
    QCOMPARE(undoText(), QStringLiteral("&Undo"));
    // A second context beside the line edit's. The lookup needs just the context's name as a
    // string, no dialog.
    QCOMPARE(QCoreApplication::translate("QDialogButtonBox", "Cancel"), QStringLiteral("Cancel"));
}

// Looking up text and installing translators need only a QCoreApplication, so this test runs
// without a display.
QTEST_GUILESS_MAIN(TranslationTest)
#include "tst_translation.moc"
