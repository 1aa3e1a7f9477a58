#include "application.h"
#include "commandline.h"
#include "desktop.h"
#include "platform.h"
#include "translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

constexpr const char *kNoDisplay = QT_TRANSLATE_NOOP(
    "tintora::ui::Startup", "Tintora needs a graphical desktop, and no display was found.");

// Said where no application runs, or while the first one is still being
// made: no translator is installed yet, so the translation is read apart.
void sayNoDisplay()
{
    std::fprintf(stderr, "%s\n",
                 qPrintable(tintora::ui::translatedAlone("tintora::ui::Startup", kNoDisplay)));
}

QtMessageHandler g_defaultHandler = nullptr;
bool g_starting = true;
QStringList g_startMessages;

// Whether Qt said that it has no plugin of the platform asked for.
bool pluginMissing(const QStringList &messages)
{
    for (const QString &message : messages)
        if (message.contains(QLatin1String("Could not find the Qt platform plugin")))
            return true;
    return false;
}

// Qt gives up with a fatal message and an abort when no platform plugin can
// reach a display; say so in one sentence and leave without a core dump.
// Where the plugin asked for does not exist, Qt's own words name it and
// the ones there are. What Qt says while it starts is held back until the
// start has succeeded.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_starting) {
        if (type == QtFatalMsg) {
            if (pluginMissing(g_startMessages)) {
                for (const QString &said : std::as_const(g_startMessages))
                    std::fprintf(stderr, "%s\n", qPrintable(said));
                std::fprintf(stderr, "%s\n", qPrintable(message));
            } else {
                sayNoDisplay();
            }
            std::_Exit(EXIT_FAILURE);
        }
        g_startMessages.append(message);
        return;
    }
    if (g_defaultHandler)
        g_defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    bool platformNamed = false;
    {
        // The command line is answered before any display is needed. With
        // nothing to answer, as in a start from the desktop, no application
        // is made for it.
        std::optional<QCoreApplication> reader;
        std::optional<tintora::ui::Translation> readerTranslation;
        if (!tintora::ui::onlyToolkitOptions(argc, argv)) {
            reader.emplace(argc, argv);
            readerTranslation.emplace();
        }
        QCoreApplication::setApplicationName(QStringLiteral("tintora"));
        QCoreApplication::setApplicationVersion(QStringLiteral(TINTORA_VERSION));
        QStringList arguments;
        if (reader) {
            arguments = QCoreApplication::arguments();
            if (const auto status = tintora::ui::handleCommandLine(arguments))
                return *status;
        } else {
            for (int i = 0; i < argc; ++i)
                arguments.append(QString::fromLocal8Bit(argv[i]));
        }
        platformNamed = tintora::ui::namesPlatform(arguments);
        if (const auto platform =
                tintora::ui::chosenPlatform(tintora::ui::currentSession(arguments)))
            qputenv("QT_QPA_PLATFORM", platform->toLocal8Bit());
    }
    // A platform the user names is Qt's to try, and to say what it lacks.
    if (!platformNamed && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        sayNoDisplay();
        return EXIT_FAILURE;
    }
    g_defaultHandler = qInstallMessageHandler(messageHandler);

    tintora::ui::Application app(argc, argv);
    const tintora::ui::Translation translation;
    g_starting = false;
    for (const QString &message : std::as_const(g_startMessages))
        qWarning("%s", qPrintable(message));
    tintora::ui::configureApplication();

    tintora::ui::Desktop desktop;
    desktop.start();
    return QApplication::exec();
}
