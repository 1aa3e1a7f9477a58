// A window of the main window's widgets and no logic, which bench/startup.py
// starts beside the program to tell what the program's start-up costs on
// top of Qt's own.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// The main window's widgets, in the same numbers, kinds, texts and places,
// with no model, no calculator and nothing set for a screen reader.
std::unique_ptr<QWidget> referenceWindow()
{
    // The smart pointer owns the window alone. Everything below is made with a parent, so the
    // window deletes it and the raw pointers need no cleanup.
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Reference"));
    window->setFixedSize(674, 401);
    // Divides coordinates by 15 to get pixels, and the integer division drops the remainder: a
    // height of 5050 becomes 336.
    const auto at = [](int x, int y, int w, int h) {
        return QRect(x / 15, y / 15, w / 15, h / 15);
    };
    auto *title = new QLabel(QStringLiteral("Carbon Film Resistor"), window.get());
    title->setGeometry(at(1320, 120, 2535, 375));
    auto *body = new QWidget(window.get());
    body->setGeometry(at(1320, 1440, 2415, 735));
    for (int i = 0; i < 5; ++i) {
        // The first and last stripes are children of the body, so their places count from its
        // corner; the three others count from the window's.
        auto *stripe = new QWidget(i == 0 || i == 4 ? body : window.get());
        stripe->setGeometry(at(360 * i, 0, 255, 735));
        stripe->setToolTip(QStringLiteral("Band %1").arg(i + 1));
    }
    const char *labels[] = {"",  "Average Value of Resistance :", "Ohms", "+ / -",
                            "%", "Resistance Range From :",       "To",   "Ohms"};
    // Eight labels, 400 apart, end at y = 2850 + 7 * 400 = 5650, which is pixel 376. With a height
    // of 17 pixels the last one ends at 393, inside the window's 401.
    int y = 2850;
    for (const char *text : labels) {
        auto *label = new QLabel(QString::fromLatin1(text), window.get());
        label->setGeometry(at(120, y, 2895, 255));
        label->setToolTip(QString::fromLatin1(text));
        y += 400;
    }
    for (int i = 0; i < 4; ++i) {
        auto *field = new QLineEdit(QStringLiteral("0"), window.get());
        field->setReadOnly(true);
        field->setGeometry(at(120 + 1200 * i, 4320, 1095, 375));
    }
    auto *bands = new QGroupBox(window.get());
    bands->setGeometry(at(5040, 360, 2655, 5050));
    const char *captions[] = {"First Band", "Second Band", "Third Band", "Forth Band",
                              "Fifth Band"};
    for (int i = 0; i < 5; ++i) {
        auto *caption = new QLabel(QString::fromLatin1(captions[i]), bands);
        caption->setGeometry(at(240, 600 + 960 * i, 2175, 255));
    }
    const QStringList colours{
        QStringLiteral("Select Band"), QStringLiteral("Black"),  QStringLiteral("Brown"),
        QStringLiteral("Red"),         QStringLiteral("Orange"), QStringLiteral("Yellow"),
        QStringLiteral("Green"),       QStringLiteral("Blue"),   QStringLiteral("Violet"),
        QStringLiteral("Grey"),        QStringLiteral("White"),  QStringLiteral("Gold"),
        QStringLiteral("Silver")};
    // Nine lists share five rows, so lists 5 to 8 lie exactly over lists 0 to 3. Only the first
    // four are visible, but the hidden ones are still built and filled, because that work is part
    // of the cost being measured.
    for (int i = 0; i < 9; ++i) {
        auto *list = new QComboBox(bands);
        list->setEditable(true);
        list->addItems(colours);
        list->setGeometry(at(240, 960 + 960 * (i % 5), 2175, 315));
        list->setToolTip(QStringLiteral("Color Code of a Band."));
        list->setVisible(i < 4);
    }
    auto *units = new QGroupBox(QStringLiteral(" Unit "), window.get());
    units->setGeometry(at(7920, 360, 2055, 2175));
    // Covers the same area as the visible unit group. Hiding this parent also hides its three
    // options when the window is shown.
    auto *metalUnits = new QWidget(window.get());
    metalUnits->setGeometry(units->geometry());
    metalUnits->hide();
    const char *unitNames[] = {"Ohms", "Kilo Ohms", "Mega Ohms"};
    // Radio buttons exclude each other within one parent, so the two sets of three stay
    // independent.
    for (int i = 0; i < 6; ++i) {
        auto *option = new QRadioButton(QString::fromLatin1(unitNames[i % 3]),
                                        i < 3 ? static_cast<QWidget *>(units) : metalUnits);
        option->setGeometry(at(240, 360 + 600 * (i % 3), 1215, 255));
    }
    const char *buttons[] = {"&Resistance", "&Resistance", "&Clear", "&Clear", "&Help", "&Exit"};
    // Two successive buttons share a place, and each pair has one shadow. The shadow is created
    // before its buttons so that they are stacked above it; it sits 3 pixels to the right and 2
    // down, as 7965 - 7920 = 45 and 2910 - 2880 = 30.
    for (int i = 0; i < 6; ++i) {
        auto *shadow = i % 2 == 0 ? new QLabel(window.get()) : nullptr;
        if (shadow)
            shadow->setGeometry(at(7965, 2910 + 360 * i, 2025, 480));
        auto *button = new QPushButton(QString::fromLatin1(buttons[i]), window.get());
        button->setGeometry(at(7920, 2880 + 720 * (i / 2), 2055, 495));
        button->setVisible(i == 0 || i == 2 || i >= 4);
    }
    // Never opened here; it is built only for its share of the start-up cost.
    auto *menu = new QMenu(window.get());
    for (const char *entry :
         {"Carbon Film Resistor ", "Metal Film Resistor", "Resistance", "Resistance", "Clear"})
        menu->addAction(QString::fromLatin1(entry));
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Declared after the application object and so destroyed before it, as Qt requires of widgets.
    const std::unique_ptr<QWidget> window = referenceWindow();
    window->show();
    window->activateWindow();
    return QApplication::exec();
}
