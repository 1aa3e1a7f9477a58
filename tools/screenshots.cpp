// Renders the program's windows to PNG files for the documentation: both
// resistor types after a calculation, a reading note, the colours-for-a-value
// dialog, the help window, the disclaimer, and a metal film resistor on a
// dark desktop. Given a language ("de", "ja"), it renders the two resistor
// types in that language instead, with its locale's decimal separator, as
// carbon-film-de.png and metal-film-de.png.
// Usage: tintora_screenshots OUTPUT_FOLDER [LANGUAGE]
// (run with QT_QPA_PLATFORM=offscreen)

#include "desktop.h"
#include "theme.h"
#include "translation.h"
#include "valuedialog.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>

#include <cstdio>
#include <optional>

namespace {

using namespace tintora;
using enum tintora::Control;

bool save(QWidget *window, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

// The user's steps, event by event, as the window delivers them.
void choose(WindowModel &model, Control selector, int index)
{
    model.raise(selector, Event::GotFocus);
    model.setListIndex(selector, index);
    model.raise(selector, Event::LostFocus);
}

void clickOption(WindowModel &model, Control option)
{
    model.setValue(option, true);
    model.raise(option, Event::Click, EventArgs{.optionIndex = optionGroup(option)});
}

// Yellow, violet, red, gold: 4.7 kilo-ohms.
void showCarbonFilm(WindowModel &model)
{
    for (auto [c, i] : {std::pair{Combo1, 5}, {Combo2, 8}, {Combo3, 3}, {Combo4, 2}})
        choose(model, c, i);
    clickOption(model, Option2_0);
    model.raise(Rescmd, Event::GotFocus);
    model.raise(Rescmd, Event::Click);
}

// Metal film brown, black, black, brown, red: 1000 ohms at 2 %.
void showMetalFilm(WindowModel &model)
{
    model.perform(mnu5b);
    for (auto [c, i] : {std::pair{Combo8, 2}, {Combo9, 1}, {Combo5, 1}, {Combo6, 2}, {Combo7, 1}})
        choose(model, c, i);
    clickOption(model, Option1_1);
    model.perform(res5);
}

// The two resistor types in a language other than English.
bool renderLanguage(const QDir &folder, const QString &language)
{
    ui::Desktop desktop;
    desktop.start();
    WindowModel &model = desktop.mainWindow().model();
    const QString suffix = QLatin1Char('-') + language + QStringLiteral(".png");
    bool ok = true;
    showCarbonFilm(model);
    ok &= save(&desktop.mainWindow(), folder, QStringLiteral("carbon-film") + suffix);
    model.perform(clrcmd);
    showMetalFilm(model);
    ok &= save(&desktop.mainWindow(), folder, QStringLiteral("metal-film") + suffix);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fputs("usage: tintora_screenshots OUTPUT_FOLDER [LANGUAGE]\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path()))
        return 1;
    if (argc == 3) {
        const QString language = QString::fromLocal8Bit(argv[2]);
        const QLocale locale(language);
        ui::LocaleEnvironment environment;
        environment.language = language;
        environment.lang = locale.name() + QStringLiteral(".UTF-8");
        const ui::Translation translation(environment);
        if (translation.language() != language) {
            std::fprintf(stderr, "no translation for %s\n", qPrintable(language));
            return 1;
        }
        QLocale::setDefault(locale);
        ui::configureApplication();
        return renderLanguage(folder, language) ? 0 : 1;
    }
    QLocale::setDefault(QLocale::c());
    ui::configureApplication();

    bool ok = true;
    {
        ui::Desktop desktop;
        desktop.start();
        WindowModel &model = desktop.mainWindow().model();

        showCarbonFilm(model);
        ok &= save(&desktop.mainWindow(), folder, QStringLiteral("carbon-film.png"));

        // Red, red, brown, red: 220 ohms at 2 %, whose note also reads the
        // bands from the other end.
        model.perform(clrcmd);
        for (auto [c, i] : {std::pair{Combo1, 3}, {Combo2, 3}, {Combo3, 2}, {Combo4, 1}})
            choose(model, c, i);
        model.raise(Rescmd, Event::GotFocus);
        model.raise(Rescmd, Event::Click);
        ok &= save(&desktop.mainWindow(), folder, QStringLiteral("reading-note.png"));

        // The colours for a value that the carbon film resistor cannot show.
        {
            ui::ValueDialog dialog(ResistorType::CarbonFilm, Lists::Basic, ".",
                                   &desktop.mainWindow());
            dialog.valueField()->setText(QStringLiteral("4.75k"));
            dialog.show();
            ok &= save(&dialog, folder, QStringLiteral("value-dialog.png"));
        }

        showMetalFilm(model);
        ok &= save(&desktop.mainWindow(), folder, QStringLiteral("metal-film.png"));

        desktop.showWindow(Window::Help);
        ok &= save(desktop.helpWindow(), folder, QStringLiteral("help.png"));
        desktop.showWindow(Window::Disclaimer);
        ok &= save(desktop.disclaimerWindow(), folder, QStringLiteral("disclaimer.png"));
    }

    // A dark desktop: white, black, white, silver, silver, where the black
    // and silver stripes would vanish into the body without their outline.
    QApplication::setPalette(ui::typicalDarkPalette());
    {
        ui::Desktop desktop;
        desktop.start();
        WindowModel &model = desktop.mainWindow().model();
        model.perform(mnu5b);
        for (auto [c, i] :
             {std::pair{Combo8, 10}, {Combo9, 1}, {Combo5, 10}, {Combo6, 12}, {Combo7, 3}})
            choose(model, c, i);
        clickOption(model, Option1_1);
        model.perform(res5);
        ok &= save(&desktop.mainWindow(), folder, QStringLiteral("metal-film-dark.png"));
    }
    return ok ? 0 : 1;
}
