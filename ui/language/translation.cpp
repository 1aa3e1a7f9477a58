/*
 * Turns the locale variables into the name of one built-in translation and loads its texts. The
 * variables are reduced to an ordered list of requested languages, which is matched against the
 * .qm files found in the resources; an empty result means the source texts stand. The same choice
 * then feeds either translators installed into the application or a single lookup that installs
 * nothing.
 */
#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace tintora::ui {
namespace {

const QString kResources = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("tintora_");

// "C", "POSIX", "C.UTF-8", "POSIX@euro": the locale of no language.
bool isPosixLocale(const QString &name)
{
    const QString base = name.section(u'.', 0, 0).section(u'@', 0, 0);
    return base == u"C" || base == u"POSIX";
}

// A locale name as the environment writes it, "de_DE.UTF-8@euro", as
// QLocale reads it: "de_DE".
QLocale localeOf(const QString &name)
{
    return QLocale(name.section(u'.', 0, 0).section(u'@', 0, 0));
}

} // namespace

LocaleEnvironment LocaleEnvironment::current()
{
    // Filled by position, so this order must stay that of the struct's fields.
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QStringList requestedLanguages(const LocaleEnvironment &environment)
{
    QString messages = environment.lcAll;
    // An unset variable and one set to nothing both read as empty, so either passes the choice on.
    if (messages.isEmpty())
        messages = environment.lcMessages;
    if (messages.isEmpty())
        messages = environment.lang;
    if (messages.isEmpty() || isPosixLocale(messages))
        return {};
    // Empty parts are dropped: "de::fr" gives de and fr, while ":" alone gives no list and falls
    // back to the messages locale.
    const QStringList listed = environment.language.split(u':', Qt::SkipEmptyParts);
    return listed.isEmpty() ? QStringList{messages} : listed;
}

QString chosenTranslation(const QStringList &requested, const QStringList &available)
{
    for (const QString &name : requested) {
        const QLocale wanted = localeOf(name);
        if (wanted.language() == QLocale::English)
            return {};
        // Kept per requested name, so an earlier language in another territory beats a later exact
        // match: "de_AT:fr_FR" takes "de" even where "fr" is there.
        QString sameLanguage;
        for (const QString &candidate : available) {
            const QLocale offered(candidate);
            if (offered.language() != wanted.language() || offered.script() != wanted.script())
                continue;
            if (offered.territory() == wanted.territory())
                return candidate;
            if (sameLanguage.isEmpty())
                sameLanguage = candidate;
        }
        if (!sameLanguage.isEmpty())
            return sameLanguage;
    }
    return {};
}

QStringList availableTranslations()
{
    QStringList languages;
    // Compared by hand: a name filter would bring in and compile a regular
    // expression at every start.
    const QStringList files = QDir(kResources).entryList(QDir::Files, QDir::Name);
    // "tintora_pt_BR.qm" loses its prefix and the three characters of ".qm", leaving "pt_BR".
    for (const QString &file : files)
        if (file.startsWith(kPrefix) && file.endsWith(QLatin1String(".qm")))
            languages.append(file.mid(kPrefix.size()).chopped(3));
    return languages;
}

QString translatedAlone(const char *context, const char *source,
                        const LocaleEnvironment &environment)
{
    const QString language =
        chosenTranslation(requestedLanguages(environment), availableTranslations());
    QTranslator translator;
    // An empty translation means the text was not found, so the source text is returned below.
    if (!language.isEmpty() && translator.load(kPrefix + language, kResources))
        if (QString text = translator.translate(context, source); !text.isEmpty())
            return text;
    return QString::fromUtf8(source);
}

Translation::Translation(const LocaleEnvironment &environment)
    : m_language(chosenTranslation(requestedLanguages(environment), availableTranslations()))
{
    if (m_language.isEmpty())
        return;
    // The two loads are independent: without Qt's file the program's own texts are still
    // translated.
    if (m_qt.load(QStringLiteral("qtbase_") + m_language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    // Installed last, so it is asked first.
    if (m_program.load(kPrefix + m_language, kResources))
        QCoreApplication::installTranslator(&m_program);
}

} // namespace tintora::ui
