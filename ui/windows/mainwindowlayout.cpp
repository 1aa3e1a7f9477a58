// The main window's controls at their twip places, and the drawing of the
// resistor's board under them.

#include "mainwindow.h"

#include "accessibility.h"
#include "pixelgrid.h"
#include "theme.h"
#include "widgets.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QTextLayout>

#include <algorithm>

namespace tintora::ui {
namespace {

using enum Control;

// Shape1, the light yellow board the resistor lies on.
const QColor kBoard(255, 255, 192);

QLabel *label(QWidget *parent, const QString &text, QRect geometry, FontRole role,
              const QString &tip = {})
{
    auto *l = new QLabel(text, parent);
    l->setFont(uiFont(role));
    // A line drawn in a font that sets it lower than the layout's own (a
    // CJK font, for Chinese or Japanese) would lose its foot, and a heading
    // its underline: the label then reaches down to the end of the line.
    // Lines in the layout's own font keep their place.
    if (!text.isEmpty()) {
        QTextLayout line(text, l->font());
        line.beginLayout();
        line.createLine();
        line.endLayout();
        geometry.setHeight(std::max(geometry.height(), qCeil(line.boundingRect().height())));
    }
    l->setGeometry(geometry);
    l->setToolTip(tip);
    // No accessible name of its own: a label is heard by what it shows.
    return l;
}

// A text of the window's tables, translated; none where the table has none.
QString translated(const char *text)
{
    return text ? MainWindow::tr(text) : QString();
}

// The pop-up menu's entries, a context of their own: its access keys are
// chosen apart from the window's.
QString menuText(const char *text)
{
    return QCoreApplication::translate("tintora::ui::ResistorMenu", text);
}

void setBackground(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

template <typename W>
W *MainWindow::add(Control c, W *w)
{
    m_widgets[WindowModel::index(c)] = w;
    w->setObjectName(QString::fromLatin1(controlName(c)));
    return w;
}

void MainWindow::build()
{
    setBackground(this, systemColour(palette(), SystemColour::ScrollBar));
    // Creation order is stacking order: labels first, then the boxes, lists,
    // frames and buttons over them.
    buildDrawing();
    buildResults();
    buildSelectors();
    buildUnits();
    buildCommands();
    buildMenu();
}

void MainWindow::buildDrawing()
{
    add(Label15, label(this, {}, twipRect(1320, 120, 2535, 375), FontRole::UnderlinedHeading));

    auto *body = add(Picture1, new ColourBox(this, Qt::StrongFocus));
    body->setGeometry(twipRect(1320, 1440, 2415, 735));
    body->setColour(systemColour(palette(), SystemColour::ScrollBar));
    body->setAccessibleName(tr("Resistor body"));

    const struct {
        Control control;
        QWidget *parent;
        int x;
        int band;
        const char *tip;
    } stripes[] = {
        {Label17, body, 1440 - 1320, 1, QT_TR_NOOP("Band %1")},
        {Picture3, this, 1800, 2, QT_TR_NOOP("Band %1")},
        {Picture4, this, 2160, 3, QT_TR_NOOP("Band %1")},
        {Picture5, this, 2520, 4, QT_TR_NOOP(" Band %1")},
        {Label14, body, 3360 - 1320, 5, QT_TR_NOOP("Band %1")},
    };
    for (const auto &s : stripes) {
        const bool onBody = s.parent == body;
        auto *stripe =
            add(s.control, new ColourBox(s.parent, onBody ? Qt::NoFocus : Qt::StrongFocus));
        stripe->setGeometry(twipRect(s.x, onBody ? 0 : 1440, 255, 735));
        stripe->setToolTip(tr(s.tip).arg(s.band));
        stripe->setSurround(body->colour());
    }
}

void MainWindow::buildResults()
{
    // The reading note lies on the board wherever the drawing leaves it
    // room, clear of the leads, the body and the frame: between the leads
    // under the body and under the leads, and above the body for what does
    // not fit there. As a label it lies under the body and the stripes.
    const QRect place = twipRect(300, 555, 4335, 2895);
    const auto local = [&](const QRect &area) { return area.translated(-place.topLeft()); };
    auto *note = add(Label16, new NoteLabel(this, {local(twipRect(300, 555, 4335, 840))},
                                            {local(twipRect(780, 2220, 3360, 630)),
                                             local(twipRect(300, 2850, 4335, 600))}));
    note->setGeometry(place);
    note->setFont(uiFont(FontRole::Regular));
    note->stackUnder(widget(Picture1));
    QPalette notePalette = note->palette();
    notePalette.setColor(QPalette::WindowText,
                         legibleOn(systemColour(palette(), SystemColour::WindowText), kBoard));
    note->setPalette(notePalette);

    const struct {
        const char *name;
        const char *text;
        QRect geometry;
        FontRole font;
        Qt::Alignment alignment;
        const char *tip;
        Control control;
    } labels[] = {
        {"Label7", QT_TR_NOOP("Average Value of Resistance :"), twipRect(120, 3840, 3255, 255),
         FontRole::UnderlinedHeading, Qt::AlignLeft, QT_TR_NOOP("Average Value of Resistance"),
         Form1m},
        // The unit labels show what the calculator writes into them.
        {"Label8", nullptr, twipRect(1920, 4440, 1095, 375), FontRole::Bold, Qt::AlignLeft,
         QT_TR_NOOP("Units"), Label8},
        {"Label9", QT_TR_NOOP("+ / -"), twipRect(2745, 4365, 615, 375), FontRole::Heading,
         Qt::AlignHCenter, QT_TR_NOOP("Change in Value"), Form1m},
        {"Label10", QT_TR_NOOP("%"), twipRect(3885, 4365, 495, 375), FontRole::Heading,
         Qt::AlignHCenter, QT_TR_NOOP("Percentage Change in Resistance Value"), Form1m},
        {"Label5", QT_TR_NOOP("Resistance Range From :"), twipRect(120, 5040, 2895, 255),
         FontRole::UnderlinedHeading, Qt::AlignLeft, QT_TR_NOOP("Resistance Range"), Form1m},
        {"Label6", QT_TR_NOOP("To"), twipRect(1920, 5595, 375, 375), FontRole::Bold,
         Qt::AlignHCenter, nullptr, Form1m},
        {"Label11", nullptr, twipRect(4440, 5640, 615, 255), FontRole::Bold, Qt::AlignLeft, nullptr,
         Label11},
    };
    for (const auto &l : labels) {
        QLabel *w = label(this, translated(l.text), l.geometry, l.font, translated(l.tip));
        w->setObjectName(QString::fromLatin1(l.name));
        w->setAlignment(l.alignment | Qt::AlignTop);
        if (l.control != Form1m)
            add(l.control, w);
    }
    const struct {
        Control control;
        QRect geometry;
        const char *tip;
    } fields[] = {
        {Text3, twipRect(120, 4320, 1695, 375), QT_TR_NOOP("Average Value Of Resistance")},
        {Text4, twipRect(3360, 4320, 615, 375), QT_TR_NOOP("Percentage Change in Resistance")},
        {Text1, twipRect(120, 5520, 1695, 375), QT_TR_NOOP("Minmum Value of Resistance ")},
        {Text2, twipRect(2640, 5520, 1695, 375), QT_TR_NOOP("Maximum Value of Resistance ")},
    };
    const QColor fieldColour = systemColour(palette(), SystemColour::WindowFrame);
    for (const auto &f : fields) {
        // Heard by a phrase of its own that names its heading and unit,
        // not by the heading label beside it.
        auto *field = add(f.control, new ResultField(this));
        field->setGeometry(f.geometry);
        field->setFont(uiFont(FontRole::Bold));
        field->setAlignment(Qt::AlignCenter);
        field->setToolTip(tr(f.tip));
        QPalette p = field->palette();
        p.setColor(QPalette::Base, fieldColour);
        p.setColor(QPalette::Text, legibleOn(QColor(255, 0, 0), fieldColour));
        field->setPalette(p);
    }
}

void MainWindow::buildSelectors()
{
    auto *frame = add(Frame1, new QGroupBox(this));
    frame->setGeometry(twipRect(5040, 360, 2655, 5050));
    frame->setToolTip(tr(" Select Band from below list"));
    frame->setAccessibleName(tr("Select Band"));
    setBackground(frame, systemColour(palette(), SystemColour::ScrollBar));

    const struct {
        int y;
        const char *name;
        const char *caption;
        int captionWidth;
        Control label;
        Control carbon;
        Control metal;
    } rows[] = {
        {960, "Label1", QT_TR_NOOP("First Band"), 2055, Form1m, Combo1, Combo8},
        {1920, "Label2", QT_TR_NOOP("Second Band"), 2295, Form1m, Combo2, Combo9},
        {3000, "Label3", QT_TR_NOOP("Third Band"), 2175, Form1m, Combo3, Combo5},
        {3960, "Label4", QT_TR_NOOP("Forth Band"), 2175, Form1m, Combo4, Combo6},
        // The fifth band's caption shows what the calculator writes into it.
        {4920, "Label13", nullptr, 2175, Label13, Form1m, Combo7},
    };
    for (const auto &r : rows) {
        QLabel *caption = label(frame, translated(r.caption),
                                twipRect(240, r.y - 360, r.captionWidth, 255), FontRole::Regular);
        caption->setObjectName(QString::fromLatin1(r.name));
        if (r.label != Form1m)
            add(r.label, caption);
        m_captionRows.push_back({caption, r.carbon, r.metal});
    }

    const struct {
        Control control;
        const char *tip;
        const char *name;
        // The first band is where the focus lands at start and after every
        // switch: a reader hears the type on show with it.
        const char *description;
    } selectors[] = {
        {Combo1, QT_TR_NOOP("Color Code of First Band."), QT_TR_NOOP("First Band"),
         QT_TR_NOOP("Carbon Film Resistor. Color Code of First Band.")},
        {Combo2, QT_TR_NOOP("Color Code of Second Band."), QT_TR_NOOP("Second Band"), nullptr},
        {Combo3, QT_TR_NOOP("Color Code of Third Band."), QT_TR_NOOP("Third Band"), nullptr},
        {Combo4, QT_TR_NOOP(" Color Code of Fourth Band."), QT_TR_NOOP("Fourth Band"), nullptr},
        {Combo8, QT_TR_NOOP("Color Code of First Band."), QT_TR_NOOP("First Band"),
         QT_TR_NOOP("Metal Film Resistor. Color Code of First Band.")},
        {Combo9, QT_TR_NOOP("Color Code of Second Band."), QT_TR_NOOP("Second Band"), nullptr},
        {Combo5, QT_TR_NOOP("Color Code of Third Band."), QT_TR_NOOP("Third Band"), nullptr},
        {Combo6, QT_TR_NOOP("Color Code of Fourth Band"), QT_TR_NOOP("Fourth Band"), nullptr},
        {Combo7, QT_TR_NOOP("Color Code of Fifth Band"), QT_TR_NOOP("Fifth Band"), nullptr},
    };
    const QColor carbonColour = systemColour(palette(), SystemColour::CaptionText);
    for (const auto &s : selectors) {
        int y = 0;
        for (const auto &r : rows)
            if (r.carbon == s.control || r.metal == s.control)
                y = r.y;
        auto *combo = add(s.control, new QComboBox(frame));
        // Editable by its own edit field alone: making it editable first
        // would build a plain one, and its completer, only to drop them.
        combo->setLineEdit(new EditField(combo));
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->setMaxVisibleItems(13);
        combo->setIconSize(QSize(10, 10));
        combo->setGeometry(twipRect(240, y, 2175, 315));
        combo->setToolTip(tr(s.tip));
        combo->setAccessibleName(tr(s.name));
        // Orca may take the edit field inside for the focus: it names the
        // band too, so that "where am I" there still says which band.
        combo->lineEdit()->setAccessibleName(combo->accessibleName());
        if (s.description)
            combo->setAccessibleDescription(tr(s.description));
        if (s.control >= Combo1 && s.control <= Combo4) {
            QPalette p = combo->palette();
            p.setColor(QPalette::Base, carbonColour);
            combo->setPalette(p);
        }
    }
}

void MainWindow::buildUnits()
{
    auto *frame = new QGroupBox(tr(" Unit "), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(twipRect(7920, 360, 2055, 2175));
    frame->setToolTip(tr("Select precision of Unit"));
    frame->setAccessibleName(tr("Unit"));
    setBackground(frame, systemColour(palette(), SystemColour::ScrollBar));

    const struct {
        Control carbon;
        Control metal;
        const char *caption;
        QRect inFrame;
        QRect onWindow;
        const char *tip;
    } options[] = {
        {Option1_0, Option1_1, QT_TR_NOOP("Ohms"), twipRect(240, 360, 735, 375),
         twipRect(8160, 720, 855, 375), QT_TR_NOOP("Click to select Ohms as precision Unit")},
        {Option2_0, Option2_1, QT_TR_NOOP("Kilo Ohms"), twipRect(240, 960, 1155, 255),
         twipRect(8160, 1320, 1095, 255),
         QT_TR_NOOP(" Click to select Kilo Ohms as precision Unit")},
        {Option3_0, Option3_1, QT_TR_NOOP("Mega Ohms"), twipRect(240, 1560, 1215, 255),
         twipRect(8160, 1920, 1215, 255),
         QT_TR_NOOP(" Click to select Mega Ohms as precision Unit")},
    };
    // Each group is its own exclusive button group: left to Qt's automatic
    // grouping, the metal film options on the window would count the carbon
    // film ones in the frame as siblings, and a click on the selected metal
    // film option would clear its mark.
    auto *carbonGroup = new QButtonGroup(this);
    auto *metalGroup = new QButtonGroup(this);
    for (const auto &o : options) {
        auto *carbon = add(o.carbon, new QRadioButton(tr(o.caption), frame));
        carbonGroup->addButton(carbon);
        carbon->setGeometry(o.inFrame);
        carbon->setToolTip(tr(o.tip));
        carbon->setAccessibleName(carbon->text());
        // Left unfilled: the frame's own background shows, as it would in a
        // frame of that colour.
    }
    // The metal film group lies on the window, over its carbon twins. A
    // bare box over the frame holds it, so that a screen reader hears it
    // as a group named like the frame; the box paints nothing and is shown
    // only with the group.
    m_metalUnits = new OptionGroup(this);
    m_metalUnits->setObjectName(QStringLiteral("metalUnits"));
    m_metalUnits->setGeometry(frame->geometry());
    m_metalUnits->setAccessibleName(frame->accessibleName());
    for (const auto &o : options) {
        auto *metal = add(o.metal, new QRadioButton(tr(o.caption), m_metalUnits));
        metalGroup->addButton(metal);
        metal->setGeometry(o.onWindow.translated(-m_metalUnits->pos()));
        metal->setToolTip(tr(o.tip));
        metal->setAccessibleName(metal->text());
        setBackground(metal, palette().color(QPalette::Button));
    }
}

void MainWindow::buildCommands()
{
    const int ys[] = {2880, 3600, 4320, 5040};
    for (int i = 0; i < 4; ++i) {
        const int y = ys[i];
        auto *shadow = new QLabel(this);
        shadow->setObjectName(QStringLiteral("Label12(%1)").arg(i));
        shadow->setGeometry(twipRect(7965, y + 30, 2025, 480));
        setLeftOutOfAccessibility(shadow, true); // decoration
        setBackground(shadow, systemColour(palette(), SystemColour::DarkShadow3D));
    }
    const struct {
        Control control;
        int y;
        const char *caption;
        const char *tip;
        const char *name;
    } buttons[] = {
        {Rescmd, 2880, QT_TR_NOOP("&Resistance"), QT_TR_NOOP("Click to View Resistance Value"),
         QT_TR_NOOP("Resistance")},
        {res5, 2880, QT_TR_NOOP("&Resistance"), nullptr, QT_TR_NOOP("Resistance")},
        {clrcmd, 3600, QT_TR_NOOP("&Clear"), QT_TR_NOOP("Click To Enter New Band"),
         QT_TR_NOOP("Clear")},
        {clr5, 3600, QT_TR_NOOP("&Clear"), nullptr, QT_TR_NOOP("Clear")},
        {exitcmd, 4320, QT_TR_NOOP("&Help"), QT_TR_NOOP("HELP"), QT_TR_NOOP("Help")},
        {helpcmd, 5040, QT_TR_NOOP("&Exit"), QT_TR_NOOP("Click to Exit "), QT_TR_NOOP("Exit")},
    };
    for (const auto &b : buttons) {
        auto *button = add(b.control, new CommandButton(tr(b.caption), this));
        button->setGeometry(twipRect(7920, b.y, 2055, 495));
        button->setToolTip(translated(b.tip));
        button->setAccessibleName(tr(b.name));
    }
}

void MainWindow::buildMenu()
{
    m_popup = new QMenu(this);
    m_popup->setAccessibleName(
        QCoreApplication::translate("tintora::ui::ResistorMenu", "Resistor menu"));
    m_popup->setFont(uiFont(FontRole::Regular));
    const struct {
        Control control;
        const char *text;
    } entries[] = {
        {mnurec, QT_TRANSLATE_NOOP("tintora::ui::ResistorMenu", "Carbon Film Resistor ")},
        {mnu5b, QT_TRANSLATE_NOOP("tintora::ui::ResistorMenu", "Metal Film Resistor")},
        {Form1m, nullptr},
        {mnuresi, QT_TRANSLATE_NOOP("tintora::ui::ResistorMenu", "Resistance")},
        {mnures5, QT_TRANSLATE_NOOP("tintora::ui::ResistorMenu", "Resistance")},
        {mnuclear, QT_TRANSLATE_NOOP("tintora::ui::ResistorMenu", "Clear")},
    };
    for (const auto &e : entries) {
        if (!e.text) {
            m_popup->addSeparator(); // mnui
            continue;
        }
        QAction *action = m_popup->addAction(menuText(e.text));
        m_actions[WindowModel::index(e.control)] = action;
        connect(action, &QAction::triggered, this, [this, c = e.control] { deliverClick(c); });
    }
    // Beyond the layout's own entries: the longer tolerance lists, which
    // the calculator handles like its entries, and the colours of a typed
    // value, also on its shortcut from any control.
    m_popup->addSeparator();
    QAction *allTolerances = m_popup->addAction(
        QCoreApplication::translate("tintora::ui::ResistorMenu", "All &Tolerance Colours"));
    allTolerances->setObjectName(QStringLiteral("mnutol"));
    allTolerances->setCheckable(true);
    m_actions[WindowModel::index(mnutol)] = allTolerances;
    connect(allTolerances, &QAction::triggered, this, [this] { deliverClick(mnutol); });
    QAction *lookup = m_popup->addAction(
        QCoreApplication::translate("tintora::ui::ResistorMenu", "Colours for a value…"));
    lookup->setObjectName(QStringLiteral("mnuvalue"));
    lookup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    lookup->setShortcutContext(Qt::WindowShortcut);
    addAction(lookup);
    connect(lookup, &QAction::triggered, this, &MainWindow::valueLookupRequested);
    // The help, as its button opens it, for the keyboard user in the menu.
    QAction *help =
        m_popup->addAction(QCoreApplication::translate("tintora::ui::ResistorMenu", "&Help"));
    help->setObjectName(QStringLiteral("mnuhelp"));
    connect(help, &QAction::triggered, this, [this] { deliverClick(exitcmd); });
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Every line is a rectangle on whole device pixels, so none thins away
    // under a fractional scale, and the body, placed by Qt on whole device
    // pixels too, leaves each outline its visible part.
    const PixelGrid grid(painter);
    auto line = [&](const QColor &colour, int width, int x1, int y1, int x2, int y2) {
        grid.fill(painter, lineRect(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2)), width), colour);
    };

    // The frame round the drawing, drawn inside its corners.
    const QColor frameColour = systemColour(palette(), SystemColour::Menu);
    line(frameColour, 3, 120, 360 + 15, 4800, 360 + 15);
    line(frameColour, 3, 4800 - 15, 360, 4800 - 15, 3600);
    line(frameColour, 3, 120, 3720 - 15, 4800, 3720 - 15);
    line(frameColour, 3, 120 + 15, 3600, 120 + 15, 360);

    // Shape1: the light yellow board the resistor lies on, its border
    // inside its edge.
    const QColor board = kBoard;
    const QRect shape = twipRect(240, 480, 4455, 3015);
    grid.fill(painter, shape, board);
    grid.fillFrame(painter, shape, 3, systemColour(palette(), SystemColour::InactiveCaption));

    // Leads and body outline lie on the board, so they must show against it.
    const QColor ink = legibleOn(systemColour(palette(), SystemColour::WindowText), board);
    line(ink, 5, 720, 1800, 1320, 1800);
    line(ink, 5, 720, 1800, 720, 2760);
    line(QColor(0, 0, 0), 5, 3600, 1800, 4200, 1800);
    line(QColor(0, 0, 0), 5, 4200, 1800, 4200, 2760);
    line(ink, 7, 1320, 1440, 1320, 2160);
    line(ink, 7, 3720, 1440, 3720, 2160);
    line(ink, 3, 1320, 1440, 3720, 1440);
    line(ink, 3, 1320, 2160, 3720, 2160);
}

} // namespace tintora::ui
