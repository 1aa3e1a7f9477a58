#include "mainwindow.h"

#include "accessibility.h"
#include "calculator.h"
#include "theme.h"
#include "widgets.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>

namespace tintora::ui {
namespace {

using enum Control;

QLabel *label(QWidget *parent, const QString &text, QRect geometry, FontRole role,
              const QString &tip = {})
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setFont(uiFont(role));
    l->setToolTip(tip);
    // No accessible name of its own: a label is heard by what it shows.
    return l;
}

void setBackground(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return static_cast<int>(MouseButton::Left);
    case Qt::RightButton:
        return static_cast<int>(MouseButton::Right);
    case Qt::MiddleButton:
        return static_cast<int>(MouseButton::Middle);
    default:
        return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tintora V 1.2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(10110), px(6015));
    setBackground(this, systemColour(palette(), SystemColour::ScrollBar));
    setFont(uiFont(FontRole::Regular));
    setAccessibleName(windowTitle());

    build();
    for (std::size_t i = 0; i < kControlCount; ++i)
        for (Property p : {Property::Items, Property::Text, Property::ListIndex, Property::Visible,
                           Property::Enabled, Property::Colour, Property::Height, Property::Value})
            mirror(static_cast<Control>(i), p);
    applyTabOrder();
    m_model.addObserver([this](Control c, Property p) { mirror(c, p); });
    bindInputs();
}

MainWindow::~MainWindow()
{
    // Deleting the widgets moves the focus and ends edits. Do it here, while
    // this is still a MainWindow with its model, not in ~QWidget.
    disconnect(m_focusConnection);
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

template <typename W>
W *MainWindow::add(Control c, W *w)
{
    m_widgets[WindowModel::index(c)] = w;
    w->setObjectName(QString::fromLatin1(controlName(c)));
    return w;
}

void MainWindow::build()
{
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
    body->setAccessibleName(QStringLiteral("Resistor body"));

    const struct {
        Control control;
        QWidget *parent;
        int x;
        const char *tip;
    } stripes[] = {
        {Label17, body, 1440 - 1320, "Band 1"}, {Picture3, this, 1800, "Band 2"},
        {Picture4, this, 2160, "Band 3"},       {Picture5, this, 2520, " Band 4"},
        {Label14, body, 3360 - 1320, "Band 5"},
    };
    for (const auto &s : stripes) {
        const bool onBody = s.parent == body;
        auto *stripe =
            add(s.control, new ColourBox(s.parent, onBody ? Qt::NoFocus : Qt::StrongFocus));
        stripe->setGeometry(twipRect(s.x, onBody ? 0 : 1440, 255, 735));
        stripe->setToolTip(QString::fromLatin1(s.tip));
        stripe->setSurround(body->colour());
    }
}

void MainWindow::buildResults()
{
    const struct {
        const char *name;
        const char *text;
        QRect geometry;
        FontRole font;
        Qt::Alignment alignment;
        const char *tip;
        Control control;
    } labels[] = {
        {"Label7", "Average Value of Resistance :", twipRect(120, 3840, 3255, 255),
         FontRole::UnderlinedHeading, Qt::AlignLeft, "Average Value of Resistance", Form1m},
        {"Label8", "Ohms", twipRect(1920, 4440, 1095, 375), FontRole::Bold, Qt::AlignLeft, "Units",
         Label8},
        {"Label9", "+ / -", twipRect(2745, 4365, 615, 375), FontRole::Heading, Qt::AlignHCenter,
         "Change in Value", Form1m},
        {"Label10", "%", twipRect(3885, 4365, 495, 375), FontRole::Heading, Qt::AlignHCenter,
         "Percentage Change in Resistance Value", Form1m},
        {"Label5", "Resistance Range From :", twipRect(120, 5040, 2895, 255),
         FontRole::UnderlinedHeading, Qt::AlignLeft, "Resistance Range", Form1m},
        {"Label6", "To", twipRect(1920, 5595, 375, 375), FontRole::Bold, Qt::AlignHCenter, "",
         Form1m},
        {"Label11", "Ohms", twipRect(4440, 5640, 615, 255), FontRole::Bold, Qt::AlignLeft, "",
         Label11},
    };
    for (const auto &l : labels) {
        QLabel *w = label(this, QString::fromLatin1(l.text), l.geometry, l.font,
                          QString::fromLatin1(l.tip));
        w->setObjectName(QString::fromLatin1(l.name));
        w->setAlignment(l.alignment | Qt::AlignTop);
        if (l.control != Form1m)
            add(l.control, w);
    }
    // Each result field is labelled by its heading.
    const struct {
        const char *heading;
        Control field;
    } headings[] = {{"Label7", Text3}, {"Label9", Text4}, {"Label5", Text1}, {"Label6", Text2}};

    const struct {
        Control control;
        QRect geometry;
        const char *tip;
    } fields[] = {
        {Text3, twipRect(120, 4320, 1695, 375), "Average Value Of Resistance"},
        {Text4, twipRect(3360, 4320, 615, 375), "Percentage Change in Resistance"},
        {Text1, twipRect(120, 5520, 1695, 375), "Minmum Value of Resistance "},
        {Text2, twipRect(2640, 5520, 1695, 375), "Maximum Value of Resistance "},
    };
    const QColor fieldColour = systemColour(palette(), SystemColour::WindowFrame);
    for (const auto &f : fields) {
        auto *field = add(f.control, new EditField(this));
        field->setGeometry(f.geometry);
        field->setFont(uiFont(FontRole::Bold));
        field->setAlignment(Qt::AlignCenter);
        field->setToolTip(QString::fromLatin1(f.tip));
        QPalette p = field->palette();
        p.setColor(QPalette::Base, fieldColour);
        p.setColor(QPalette::Text, legibleOn(QColor(255, 0, 0), fieldColour));
        field->setPalette(p);
    }
    for (const auto &h : headings)
        findChild<QLabel *>(QString::fromLatin1(h.heading))->setBuddy(widget(h.field));
}

void MainWindow::buildSelectors()
{
    auto *frame = add(Frame1, new QGroupBox(this));
    frame->setGeometry(twipRect(5040, 360, 2655, 5050));
    frame->setToolTip(QStringLiteral(" Select Band from below list"));
    frame->setAccessibleName(QStringLiteral("Select Band"));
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
        {960, "Label1", "First Band", 2055, Form1m, Combo1, Combo8},
        {1920, "Label2", "Second Band", 2295, Form1m, Combo2, Combo9},
        {3000, "Label3", "Third Band", 2175, Form1m, Combo3, Combo5},
        {3960, "Label4", "Forth Band", 2175, Form1m, Combo4, Combo6},
        {4920, "Label13", "Fifth Band", 2175, Label13, Form1m, Combo7},
    };
    for (const auto &r : rows) {
        QLabel *caption = label(frame, QString::fromLatin1(r.caption),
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
    } selectors[] = {
        {Combo1, "Color Code of First Band.", "First Band"},
        {Combo2, "Color Code of Second Band.", "Second Band"},
        {Combo3, "Color Code of Third Band.", "Third Band"},
        {Combo4, " Color Code of Fourth Band.", "Fourth Band"},
        {Combo8, "Color Code of First Band.", "First Band"},
        {Combo9, "Color Code of Second Band.", "Second Band"},
        {Combo5, "Color Code of Third Band.", "Third Band"},
        {Combo6, "Color Code of Fourth Band", "Fourth Band"},
        {Combo7, "Color Code of Fifth Band", "Fifth Band"},
    };
    const QColor carbonColour = systemColour(palette(), SystemColour::CaptionText);
    for (const auto &s : selectors) {
        int y = 0;
        for (const auto &r : rows)
            if (r.carbon == s.control || r.metal == s.control)
                y = r.y;
        auto *combo = add(s.control, new QComboBox(frame));
        combo->setEditable(true);
        combo->setLineEdit(new EditField(combo));
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->setMaxVisibleItems(13);
        combo->setIconSize(QSize(10, 10));
        combo->setGeometry(twipRect(240, y, 2175, 315));
        combo->setToolTip(QString::fromLatin1(s.tip));
        combo->setAccessibleName(QString::fromLatin1(s.name));
        if (s.control >= Combo1 && s.control <= Combo4) {
            QPalette p = combo->palette();
            p.setColor(QPalette::Base, carbonColour);
            combo->setPalette(p);
        }
    }
}

void MainWindow::buildUnits()
{
    auto *frame = new QGroupBox(QStringLiteral(" Unit "), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(twipRect(7920, 360, 2055, 2175));
    frame->setToolTip(QStringLiteral("Select precision of Unit"));
    frame->setAccessibleName(QStringLiteral("Unit"));
    setBackground(frame, systemColour(palette(), SystemColour::ScrollBar));

    const struct {
        Control carbon;
        Control metal;
        const char *caption;
        QRect inFrame;
        QRect onWindow;
        const char *tip;
    } options[] = {
        {Option1_0, Option1_1, "Ohms", twipRect(240, 360, 735, 375), twipRect(8160, 720, 855, 375),
         "Click to select Ohms as precision Unit"},
        {Option2_0, Option2_1, "Kilo Ohms", twipRect(240, 960, 1155, 255),
         twipRect(8160, 1320, 1095, 255), " Click to select Kilo Ohms as precision Unit"},
        {Option3_0, Option3_1, "Mega Ohms", twipRect(240, 1560, 1215, 255),
         twipRect(8160, 1920, 1215, 255), " Click to select Mega Ohms as precision Unit"},
    };
    // Each group is its own exclusive button group: left to Qt's automatic
    // grouping, the metal film options on the window would count the carbon
    // film ones in the frame as siblings, and a click on the selected metal
    // film option would clear its mark.
    auto *carbonGroup = new QButtonGroup(this);
    auto *metalGroup = new QButtonGroup(this);
    for (const auto &o : options) {
        auto *carbon = add(o.carbon, new QRadioButton(QString::fromLatin1(o.caption), frame));
        carbonGroup->addButton(carbon);
        carbon->setGeometry(o.inFrame);
        carbon->setToolTip(QString::fromLatin1(o.tip));
        carbon->setAccessibleName(QString::fromLatin1(o.caption));
        // Left unfilled: the frame's own background shows, as it would in a
        // frame of that colour.
    }
    // The metal film group lies on the window, over its carbon twins.
    for (const auto &o : options) {
        auto *metal = add(o.metal, new QRadioButton(QString::fromLatin1(o.caption), this));
        metalGroup->addButton(metal);
        metal->setGeometry(o.onWindow);
        metal->setToolTip(QString::fromLatin1(o.tip));
        metal->setAccessibleName(QString::fromLatin1(o.caption));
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
        {Rescmd, 2880, "&Resistance", "Click to View Resistance Value", "Resistance"},
        {res5, 2880, "&Resistance", "", "Resistance"},
        {clrcmd, 3600, "&Clear", "Click To Enter New Band", "Clear"},
        {clr5, 3600, "&Clear", "", "Clear"},
        {exitcmd, 4320, "&Help", "HELP", "Help"},
        {helpcmd, 5040, "&Exit", "Click to Exit ", "Exit"},
    };
    for (const auto &b : buttons) {
        auto *button = add(b.control, new CommandButton(QString::fromLatin1(b.caption), this));
        button->setGeometry(twipRect(7920, b.y, 2055, 495));
        button->setToolTip(QString::fromLatin1(b.tip));
        button->setAccessibleName(QString::fromLatin1(b.name));
    }
}

void MainWindow::buildMenu()
{
    m_popup = new QMenu(this);
    m_popup->setFont(uiFont(FontRole::Regular));
    const struct {
        Control control;
        const char *text;
    } entries[] = {
        {mnurec, "Carbon Film Resistor "}, {mnu5b, "Metal Film Resistor"}, {Form1m, nullptr},
        {mnuresi, "Resistance"},           {mnures5, "Resistance"},        {mnuclear, "Clear"},
    };
    for (const auto &e : entries) {
        if (!e.text) {
            m_popup->addSeparator(); // mnui
            continue;
        }
        QAction *action = m_popup->addAction(QString::fromLatin1(e.text));
        m_actions[WindowModel::index(e.control)] = action;
        connect(action, &QAction::triggered, this,
                [this, c = e.control] { deliver([&] { m_model.raise(c, Event::Click); }); });
    }
}

void MainWindow::bindInputs()
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto c = static_cast<Control>(i);
        QWidget *w = m_widgets[i];
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            auto *edit = static_cast<EditField *>(combo->lineEdit());
            connect(combo, &QComboBox::activated, this, [this, c, edit](int index) {
                if (!edit->isCommittingTypedText())
                    deliver([&] { m_model.setListIndex(c, index); });
            });
            connect(edit, &QLineEdit::textEdited, this,
                    [this, c](const QString &text) { m_model.setText(c, text.toStdString()); });
            connect(edit, &EditField::typedTextCommitted, this, [this, c] {
                mirror(c, Property::ListIndex);
                mirror(c, Property::Text);
            });
        } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
            // Typed results are kept only so that the next result replaces them.
            connect(field, &QLineEdit::textEdited, this,
                    [this, c](const QString &text) { m_model.setText(c, text.toStdString()); });
        } else if (auto *option = qobject_cast<QRadioButton *>(w)) {
            connect(option, &QRadioButton::clicked, this, [this, c] {
                deliver([&] {
                    m_model.setValue(c, true);
                    m_model.raise(c, Event::Click, EventArgs{.optionIndex = optionGroup(c)});
                });
                // Qt moved the marks before the model heard of the click;
                // whatever the handling did, the group shows the model now.
                for (std::size_t i = 0; i < kControlCount; ++i)
                    if (optionGroup(static_cast<Control>(i)) == optionGroup(c))
                        mirror(static_cast<Control>(i), Property::Value);
            });
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            connect(button, &QPushButton::clicked, this,
                    [this, c] { deliver([&] { m_model.raise(c, Event::Click); }); });
        }
    }
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this,
                                [this](QWidget *old, QWidget *now) { onFocusChanged(old, now); });

    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this] { openMenuFromKeyboard(); });
    }
}

std::optional<Control> MainWindow::controlOf(const QWidget *w) const
{
    for (; w; w = w->parentWidget()) {
        for (std::size_t i = 0; i < kControlCount; ++i)
            if (m_widgets[i] == w)
                return static_cast<Control>(i);
        if (w == this)
            break;
    }
    return std::nullopt;
}

void MainWindow::onFocusChanged(QWidget *, QWidget *now)
{
    // Focus that leaves for a list's drop-down, the menu or another window
    // and comes back is no move between controls: only a new control counts.
    const std::optional<Control> to = controlOf(now);
    if (!to || to == m_focus)
        return;
    const std::optional<Control> from = std::exchange(m_focus, to);
    const bool lostAlready = from && from == m_lostEarly;
    m_lostEarly.reset();
    deliver([&] {
        if (from && !lostAlready)
            m_model.raise(*from, Event::LostFocus);
        m_model.raise(*to, Event::GotFocus);
    });
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // Tab first lets the control being left finish its own focus handling,
    // so that the focus can land on a button that handling enables (the
    // fifth band's Resistance). Qt's own calls, for a control that was
    // hidden or disabled, are left alone.
    const QWidget *focused = QApplication::focusWidget();
    const bool byUser = focused && focused->isVisible() && focused->isEnabled();
    if (byUser && m_focus && !m_lostEarly) {
        m_lostEarly = m_focus;
        deliver([&] { m_model.raise(*m_focus, Event::LostFocus); });
    }
    const bool moved = QWidget::focusNextPrevChild(next);
    if (m_lostEarly) {
        // The focus stayed: the control has it again.
        m_lostEarly.reset();
        if (m_focus)
            deliver([&] { m_model.raise(*m_focus, Event::GotFocus); });
    }
    return moved;
}

void MainWindow::deliver(const std::function<void()> &event)
{
    ++m_delivering;
    event();
    if (--m_delivering == 0 && std::exchange(m_refocus, false))
        focusFirstBandList();
}

void MainWindow::releaseFocusFrom(QWidget *w)
{
    // The window's own focus widget: while the pop-up menu is open the
    // window is not active, yet that is where the focus returns.
    QWidget *focused = focusWidget();
    if (focused && (focused == w || w->isAncestorOf(focused))) {
        // Left to Qt, the focus would hop through the controls in between,
        // some about to be hidden too; it goes to the first band list of
        // the type on show once the handling is over.
        focused->clearFocus();
        m_refocus = true;
    }
}

void MainWindow::focusFirstBandList()
{
    if (!isVisible())
        return;
    // The first band of the type on show, wherever it sits in the tab order.
    auto *combo = static_cast<QComboBox *>(widget(m_model.isVisible(Combo1) ? Combo1 : Combo8));
    combo->setFocus(Qt::TabFocusReason);
    combo->lineEdit()->selectAll();
}

void MainWindow::updateCaptionBuddies()
{
    // A band caption labels whichever of its two lists is on show.
    for (const CaptionRow &row : m_captionRows) {
        const bool carbon = row.carbon != Form1m && m_model.isVisible(row.carbon);
        row.caption->setBuddy(widget(carbon ? row.carbon : row.metal));
    }
}

void MainWindow::updateResultNames()
{
    // Each result is heard with its unit, and follows it when it changes.
    const QString average = QString::fromStdString(m_model.text(Label8));
    const QString range = QString::fromStdString(m_model.text(Label11));
    widget(Text3)->setAccessibleName(QStringLiteral("Average value of resistance in ") + average);
    widget(Text1)->setAccessibleName(QStringLiteral("Minimum value of resistance in ") + range);
    widget(Text2)->setAccessibleName(QStringLiteral("Maximum value of resistance in ") + range);
    widget(Text4)->setAccessibleName(QStringLiteral("Tolerance in %"));
}

void MainWindow::updateStripeName(Control stripe)
{
    // "Band 3: Red", named from the table of the band the stripe shows in
    // the type on show.
    const bool carbon = m_model.isVisible(Combo1);
    const struct {
        Control stripe;
        const char *band;
        BandKind carbonKind;
        BandKind metalKind;
    } stripes[] = {
        {Label17, "Band 1", BandKind::Digit, BandKind::Digit},
        {Picture3, "Band 2", BandKind::Digit, BandKind::Digit},
        {Picture4, "Band 3", BandKind::Multiplier, BandKind::Digit},
        {Picture5, "Band 4", BandKind::Tolerance, BandKind::Multiplier},
        {Label14, "Band 5", BandKind::Tolerance, BandKind::Tolerance},
    };
    for (const auto &s : stripes) {
        if (s.stripe != stripe)
            continue;
        const auto text = colourText(carbon ? s.carbonKind : s.metalKind, m_model.colour(stripe));
        const QString colour =
            text ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()))
                 : QStringLiteral("no colour chosen");
        widget(stripe)->setAccessibleName(QString::fromLatin1(s.band) + QStringLiteral(": ") +
                                          colour);
    }
}

void MainWindow::mirror(Control c, Property p)
{
    const ControlState &s = m_model.control(c);
    if (QAction *action = m_actions[WindowModel::index(c)]) {
        if (p == Property::Visible)
            action->setVisible(s.visible);
        else if (p == Property::Enabled)
            action->setEnabled(s.enabled);
        return;
    }
    QWidget *w = m_widgets[WindowModel::index(c)];
    if (!w)
        return;
    const QSignalBlocker blocker(w);
    const QString text = QString::fromStdString(s.text);
    switch (p) {
    case Property::Items:
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            combo->clear();
            const SelectorBand band = selectorBand(c);
            for (const std::string &item : s.items) {
                // Each colour with a swatch of its stripe, for the person
                // matching a real resistor; the placeholder without one.
                const auto entry = lookup(band.kind, band.palette, combo->count());
                const bool colour = entry && entry->value;
                combo->addItem(colour ? swatch(toQColor(entry->colour), entry->text == "No Color",
                                               combo->iconSize(), devicePixelRatioF())
                                      : QIcon(),
                               QString::fromStdString(item));
            }
            combo->setCurrentIndex(s.listIndex);
            combo->setEditText(text);
        }
        break;
    case Property::ListIndex:
        if (auto *combo = qobject_cast<QComboBox *>(w);
            combo && combo->currentIndex() != s.listIndex) {
            combo->setCurrentIndex(s.listIndex);
            combo->setEditText(text);
        }
        break;
    case Property::Text:
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (combo->currentText() != text)
                combo->setEditText(text);
        } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
            if (field->text() != text)
                field->setText(text);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            l->setText(text);
            if (c == Label8 || c == Label11)
                updateResultNames();
        } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
            frame->setTitle(text);
        }
        break;
    case Property::Visible:
        if (!s.visible)
            releaseFocusFrom(w);
        w->setVisible(s.visible);
        if (isSelector(c))
            updateCaptionBuddies();
        if (optionGroup(c) == 1) {
            // The metal film options cover their carbon film twins, which
            // then can be neither reached nor heard.
            QWidget *twin = widget(static_cast<Control>(WindowModel::index(c) - 3));
            twin->setFocusPolicy(s.visible ? Qt::NoFocus : Qt::StrongFocus);
            setLeftOutOfAccessibility(twin, s.visible);
        }
        break;
    case Property::Enabled:
        // A calculation disables its own button: the focus goes on to the
        // result, not to Clear, where the next Enter would wipe the bands.
        if (!s.enabled && (c == Rescmd || c == res5) && w->hasFocus())
            widget(Text3)->setFocus(Qt::OtherFocusReason);
        w->setEnabled(s.enabled);
        break;
    case Property::Colour:
        // The body keeps its own colour; only the stripes are painted.
        if (auto *box = qobject_cast<ColourBox *>(w); box && c != Picture1) {
            box->setColour(toQColor(s.colour));
            updateStripeName(c);
        }
        break;
    case Property::Height:
        if (s.height > 0)
            w->resize(w->width(), px(s.height));
        break;
    case Property::Value:
        if (auto *option = qobject_cast<QRadioButton *>(w);
            option && option->isChecked() != s.value) {
            // An exclusive group will not clear its checked button by itself.
            QButtonGroup *group = option->group();
            group->setExclusive(s.value);
            option->setChecked(s.value);
            group->setExclusive(true);
        }
        break;
    case Property::TabOrder:
        applyTabOrder();
        break;
    }
}

void MainWindow::applyTabOrder()
{
    QWidget *previous = nullptr;
    for (Control c : m_model.tabOrder()) {
        QWidget *w = widget(c);
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void MainWindow::focusFirstControl()
{
    for (Control c : m_model.tabOrder()) {
        QWidget *w = widget(c);
        if (w && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            // As tabbing in does, so that typing replaces the placeholder.
            if (auto *combo = qobject_cast<QComboBox *>(w))
                combo->lineEdit()->selectAll();
            return;
        }
    }
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    auto line = [&painter](const QColor &colour, int width, int x1, int y1, int x2, int y2) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(px(x1), px(y1), px(x2), px(y2));
    };

    // The frame round the drawing, drawn inside its corners.
    const QColor frameColour = systemColour(palette(), SystemColour::Menu);
    line(frameColour, 3, 120, 360 + 15, 4800, 360 + 15);
    line(frameColour, 3, 4800 - 15, 360, 4800 - 15, 3600);
    line(frameColour, 3, 120, 3720 - 15, 4800, 3720 - 15);
    line(frameColour, 3, 120 + 15, 3600, 120 + 15, 360);

    // Shape1: the light yellow board the resistor lies on.
    const QColor board(255, 255, 192);
    const QRect shape = twipRect(240, 480, 4455, 3015);
    painter.fillRect(shape, board);
    painter.setPen(QPen(systemColour(palette(), SystemColour::InactiveCaption), 3, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(shape.adjusted(1, 1, -2, -2));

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

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    // Presses that a label, frame or stripe ignored arrive here too; only
    // the bare background (lines and board included) counts.
    if (childAt(event->position().toPoint()) != nullptr) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_popupAt = event->globalPosition().toPoint();
    const QPoint at = event->position().toPoint();
    deliver([&] {
        m_model.raise(Form1m, Event::MouseDown,
                      EventArgs{.button = buttonCode(event->button()),
                                .shift = shiftState(event->modifiers()),
                                .x = static_cast<double>(twips(at.x())),
                                .y = static_cast<double>(twips(at.y()))});
    });
}

void MainWindow::openMenuFromKeyboard()
{
    // The keyboard's way to the same menu: as a right press, at the control
    // that holds the focus.
    QWidget *focused = focusWidget();
    const QPoint local = focused ? focused->mapTo(this, focused->rect().center()) : rect().center();
    m_popupAt = mapToGlobal(local);
    deliver([&] {
        m_model.raise(Form1m, Event::MouseDown,
                      EventArgs{.button = static_cast<int>(MouseButton::Right),
                                .x = static_cast<double>(twips(local.x())),
                                .y = static_cast<double>(twips(local.y()))});
    });
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu key reaches the focused control as a context menu request
    // on some desktops; whatever control has the focus, it opens the type
    // menu. Mouse requests come through mousePressEvent instead.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    if (!m_popup->isVisible())
        openMenuFromKeyboard();
    event->accept();
}

void MainWindow::showPopupMenu()
{
    m_popup->popup(m_popupAt);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    emit closeRequested();
    event->accept();
}

} // namespace tintora::ui
