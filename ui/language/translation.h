#pragma once

// The language of the program's texts, chosen once at start-up from the
// user's locale as desktop programs take it, and the translators that carry
// it: the program's own, built in under :/i18n, and Qt's for its dialogs
// and context menus. English needs none, so under English, C or POSIX the
// program shows its source texts unchanged. The decimal separator is not
// chosen here: it follows the numeric locale, as it always has.

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace tintora::ui {

// The variables that name the language of messages.
struct LocaleEnvironment {
    QString language;   // LANGUAGE: languages by preference, separated by colons
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG

    static LocaleEnvironment current();
};

// The languages asked for, first choice first, read as gettext reads them:
// the messages locale is the first of LC_ALL, LC_MESSAGES and LANG that is
// set; under C or POSIX (or none) nothing is asked for and LANGUAGE is
// ignored, so that scripts running under LC_ALL=C get the texts they were
// written against. Otherwise LANGUAGE's list when it has one, else the
// messages locale. These are the names QLocale::uiLanguages() starts from
// on Unix, which keeps LANGUAGE under C too.
QStringList requestedLanguages(const LocaleEnvironment &environment);

// The translation to use (a name from `available`, such as "de", "pt_BR",
// "zh_CN"), or an empty string for English. The first requested language
// that is English, or that one of `available` writes in the same language
// and script, decides: the same territory first, then any. So pt_PT reads
// Brazilian Portuguese and zh_SG Simplified Chinese, while zh_TW, written
// in Traditional characters, falls through to the next choice or English.
QString chosenTranslation(const QStringList &requested, const QStringList &available);

// The languages the program carries a translation for.
QStringList availableTranslations();

// A text of the program in the language chosen for `environment`, read
// from its translation without installing it: for what is said where no
// application is running to install a translator into. The source text
// itself for English, or where the translation lacks it.
QString translatedAlone(const char *context, const char *source,
                        const LocaleEnvironment &environment = LocaleEnvironment::current());

// Installs the translators of the language chosen for `environment` into
// the running application, for as long as it lives; none for English.
class Translation final {
public:
    explicit Translation(const LocaleEnvironment &environment = LocaleEnvironment::current());

    // The translation in use, empty for English.
    QString language() const { return m_language; }

private:
    QString m_language;
    QTranslator m_program;
    QTranslator m_qt;
};

} // namespace tintora::ui
