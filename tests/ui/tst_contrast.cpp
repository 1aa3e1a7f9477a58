// Every control can be made out on the desktop's palette: the edges of the
// lists, fields and buttons, the option circles and their marks, the focus
// rings and the stripes stand out at least 3:1 from what lies next to them,
// as read from the pixels of the painted window.
//
// Run plainly it checks Fusion's light palette and the project's dark one.
// Run under the GTK platform theme with TINTORA_TEST_LOOK naming the theme
// it checks the palette that theme gives. TINTORA_LOOK_PICTURES names a
// folder to keep each grab in, to look at.

#include "calculator.h"
#include "theme.h"
#include "uitesting.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>

#include <optional>
#include <vector>

using namespace tintora;
using namespace tintora::ui;
using namespace tintora::ui::testing;
using enum tintora::Control;

namespace {

struct Look {
    QString name;
    QPalette palette;
};

// The program on a palette: set before the window is made, as a desktop's
// palette is, and given back afterwards.
class OnPalette {
public:
    explicit OnPalette(const QPalette &palette) : m_before(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~OnPalette() { QApplication::setPalette(m_before); }
    OnPalette(const OnPalette &) = delete;
    OnPalette &operator=(const OnPalette &) = delete;

private:
    QPalette m_before;
};

// The window on a palette, showing the resistor type a case needs.
struct Shown {
    Shown(const QPalette &palette, bool metalFilm) : onPalette(palette)
    {
        if (metalFilm)
            p.model().perform(mnu5b);
    }
    OnPalette onPalette;
    Program p;
};

void keep(const QImage &shot)
{
    const QString folder = qEnvironmentVariable("TINTORA_LOOK_PICTURES");
    if (folder.isEmpty())
        return;
    QString name = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(' ') +
                   QString::fromLatin1(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    QDir().mkpath(folder);
    shot.save(QDir(folder).filePath(name.toLower() + QStringLiteral(".png")));
}

QRect placeOf(Program &p, const QWidget *w)
{
    return QRect(w->mapTo(&p.main(), QPoint(0, 0)), w->size());
}

// How well one side of a boundary stands out: its pixels across the middle
// of the side (two, so that a curve centred between pixels is read where
// it is full), each against the pixel just beyond the boundary. A boundary
// may be more than one pixel deep, a button's edge with its shadow: the
// best of its pixels counts.
struct Side {
    const char *name;
    QPoint middle;  // the outermost pixel of the control at the side's middle
    QPoint outward; // one pixel away from the control
    int depth = 1;
};

double sideContrast(const QImage &shot, const Side &s)
{
    const QPoint along(s.outward.y() != 0 ? 1 : 0, s.outward.x() != 0 ? 1 : 0);
    double best = 0;
    for (const QPoint at : {s.middle, s.middle + along}) {
        const QColor beyond = shot.pixelColor(at + s.outward * s.depth);
        for (int i = 0; i < s.depth; ++i)
            best = std::max(best, contrastRatio(shot.pixelColor(at + s.outward * i), beyond));
    }
    return best;
}

// The four sides, the top and bottom read at `topAndBottomAt` from the left.
std::vector<Side> sidesOf(QRect r, int shadowDepth = 1, std::optional<int> topAndBottomAt = {})
{
    const QPoint c = r.center();
    const int x = topAndBottomAt ? r.left() + *topAndBottomAt : c.x();
    return {{"left", {r.left(), c.y()}, {-1, 0}},
            {"top", {x, r.top()}, {0, -1}},
            {"right", {r.right(), c.y()}, {1, 0}, shadowDepth},
            {"bottom", {x, r.bottom()}, {0, 1}, shadowDepth}};
}

QString failure(const QString &what, const Side &s, double ratio)
{
    return QStringLiteral("%1, %2 side: %3:1")
        .arg(what, QLatin1String(s.name))
        .arg(ratio, 0, 'f', 2);
}

// A part of an option (its circle, the frame of its caption), in window
// coordinates.
QRect partOf(Program &p, Control c, QStyle::SubElement part)
{
    auto *button = qobject_cast<QRadioButton *>(p.w(c));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect inButton = button->style()->subElementRect(part, &option, button);
    return inButton.translated(button->mapTo(&p.main(), QPoint(0, 0)));
}

enum class Kind {
    Frame,  // a list or a field
    Button, // with its shadow along the right and bottom edges
    Option, // read on its circle
    Box,    // the body or a stripe, read clear of the stripes over the body
};

struct ControlCase {
    const char *what;
    Control control;
    Kind kind;
    bool metalFilm = false; // shown in metal film mode only
};

const ControlCase kControls[] = {
    {"first band list", Combo1, Kind::Frame},
    {"metal film band list", Combo8, Kind::Frame, true},
    {"average value field", Text3, Kind::Frame},
    {"tolerance field", Text4, Kind::Frame},
    {"disabled Resistance button", Rescmd, Kind::Button},
    {"Clear button", clrcmd, Kind::Button},
    {"metal film Resistance button", res5, Kind::Button, true},
    {"carbon film Ohms option", Option1_0, Kind::Option},
    {"carbon film Mega Ohms option", Option3_0, Kind::Option},
    {"metal film Kilo Ohms option", Option2_1, Kind::Option, true},
};

const ControlCase kFocusable[] = {
    {"first band list", Combo1, Kind::Frame},
    {"minimum field", Text1, Kind::Frame},
    {"Help button", exitcmd, Kind::Button},
    {"carbon film Ohms option", Option1_0, Kind::Option},
    {"metal film Ohms option", Option1_1, Kind::Option, true},
    {"resistor body", Picture1, Kind::Box},
    {"second stripe", Picture3, Kind::Box},
    {"fourth stripe", Picture5, Kind::Box},
};

std::vector<Side> sidesOf(Program &p, const ControlCase &c)
{
    switch (c.kind) {
    case Kind::Option:
        return sidesOf(partOf(p, c.control, QStyle::SE_RadioButtonIndicator));
    case Kind::Button:
        return sidesOf(placeOf(p, p.w(c.control)), 2);
    case Kind::Box:
        return sidesOf(placeOf(p, p.w(c.control)), 1, 4);
    case Kind::Frame:
        break;
    }
    return sidesOf(placeOf(p, p.w(c.control)));
}

// Tab from control to control until the wanted one has the focus, as a
// keyboard user gets there.
bool tabTo(Program &p, const QWidget *w)
{
    for (int i = 0; i < 40 && !w->hasFocus(); ++i)
        p.key(Qt::Key_Tab);
    return w->hasFocus();
}

// The list that paints each stripe.
struct StripeList {
    Control list;
    Control stripe;
    const char *what;
};
const StripeList kStripeLists[] = {
    {Combo1, Label17, "bright digit"},
    {Combo2, Picture3, "standard digit"},
    {Combo3, Picture4, "multiplier"},
    {Combo4, Picture5, "tolerance"},
};

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlsEdgeStandsOut_data() { controlRows(kControls); }
    void everyControlsEdgeStandsOut();
    void everyOptionsMarkStandsOutFromItsCircle_data() { controlRows(kControls, Kind::Option); }
    void everyOptionsMarkStandsOutFromItsCircle();
    void everyFocusRingStandsOut_data() { controlRows(kFocusable); }
    void everyFocusRingStandsOut();
    void everyStripeStandsOutFromTheBody_data();
    void everyStripeStandsOutFromTheBody();

private:
    // Every look with every case (of one kind, if given).
    template <std::size_t N>
    void controlRows(const ControlCase (&cases)[N], std::optional<Kind> only = {});
    void lookRows();
    const Look &look();
    const ControlCase &controlCase(const ControlCase *cases);

    std::vector<Look> m_looks;
};

void ContrastTest::initTestCase()
{
    configureForTests();
    const QString desktopLook = qEnvironmentVariable("TINTORA_TEST_LOOK");
    if (desktopLook.isEmpty()) {
        m_looks = {{QStringLiteral("Fusion light"), QApplication::palette()},
                   {QStringLiteral("Fusion dark"), typicalDarkPalette()}};
        return;
    }
    // The GTK platform theme names its icon theme; without it there is none.
    if (QIcon::themeName().isEmpty()) {
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                               QStringLiteral("/platformthemes/libqgtk3.so");
        if (!QFileInfo::exists(plugin))
            QSKIP("The GTK platform theme is not installed (qt6-gtk-platformtheme).");
        QFAIL("The GTK platform theme is installed but did not load.");
    }
    const QPalette desktop = QApplication::palette();
    const bool dark = contrastRatio(desktop.color(QPalette::Window), QColor(Qt::black)) < 4.5;
    QCOMPARE(dark, desktopLook.contains(QStringLiteral("dark"), Qt::CaseInsensitive));
    m_looks = {{desktopLook, desktop}};
}

void ContrastTest::lookRows()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("item");
}

template <std::size_t N>
void ContrastTest::controlRows(const ControlCase (&cases)[N], std::optional<Kind> only)
{
    lookRows();
    for (int l = 0; l < int(m_looks.size()); ++l)
        for (int i = 0; i < int(N); ++i)
            if (!only || cases[i].kind == *only)
                QTest::newRow(qPrintable(m_looks[l].name + QStringLiteral(": ") +
                                         QLatin1String(cases[i].what)))
                    << l << i;
}

const Look &ContrastTest::look()
{
    QFETCH(int, look);
    return m_looks[look];
}

const ControlCase &ContrastTest::controlCase(const ControlCase *cases)
{
    QFETCH(int, item);
    return cases[item];
}

void ContrastTest::everyControlsEdgeStandsOut()
{
    const ControlCase &c = controlCase(kControls);
    Shown shown(look().palette, c.metalFilm);
    Program &p = shown.p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    QVERIFY(p.w(c.control)->isVisible());
    p.w(helpcmd)->setFocus(Qt::OtherFocusReason); // no focus ring on the control read
    const bool checkable = c.kind == Kind::Option;
    for (const bool checked : checkable ? std::vector{false, true} : std::vector{false}) {
        if (checkable)
            p.model().setValue(c.control, checked);
        const QImage shot = p.main().grab().toImage();
        keep(shot);
        for (const Side &s : sidesOf(p, c)) {
            const double ratio = sideContrast(shot, s);
            const QString what =
                QLatin1String(c.what) + (checked ? QStringLiteral(", checked") : QString());
            QVERIFY2(ratio >= kBoundaryContrast, qPrintable(failure(what, s, ratio)));
        }
    }
}

void ContrastTest::everyOptionsMarkStandsOutFromItsCircle()
{
    const ControlCase &c = controlCase(kControls);
    Shown shown(look().palette, c.metalFilm);
    Program &p = shown.p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    const QPoint centre =
        partOf(p, c.control, QStyle::SE_RadioButtonIndicator).center() + QPoint(1, 1);
    p.model().setValue(c.control, false);
    const QColor unchecked = p.main().grab().toImage().pixelColor(centre);
    p.model().setValue(c.control, true);
    const QImage shot = p.main().grab().toImage();
    keep(shot);
    const double ratio = contrastRatio(shot.pixelColor(centre), unchecked);
    QVERIFY2(ratio >= kBoundaryContrast, qPrintable(QString::number(ratio, 'f', 2)));
}

void ContrastTest::everyFocusRingStandsOut()
{
    const ControlCase &c = controlCase(kFocusable);
    Shown shown(look().palette, c.metalFilm);
    Program &p = shown.p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    p.model().setListIndex(Combo2, 1); // black
    p.model().setListIndex(Combo4, 2); // gold
    QWidget *w = p.w(c.control);
    if (c.kind == Kind::Option)
        p.model().setValue(c.control, true); // Tab enters a group at its mark
    QVERIFY(tabTo(p, w));
    const QImage shot = p.main().grab().toImage();
    keep(shot);
    p.key(Qt::Key_Tab);
    QVERIFY(!w->hasFocus());
    const QImage after = p.main().grab().toImage();
    for (const Side &s : sidesOf(p, c)) {
        const double ratio = sideContrast(shot, s);
        QVERIFY2(ratio >= kBoundaryContrast, qPrintable(failure(QLatin1String(c.what), s, ratio)));
        // The ring is there to be seen: the edge changes with the focus.
        QVERIFY2(shot.pixelColor(s.middle) != after.pixelColor(s.middle),
                 qPrintable(failure(QLatin1String(c.what), s, ratio)));
    }
    if (c.kind == Kind::Option) {
        // The caption is framed too.
        for (const Side &s : sidesOf(partOf(p, c.control, QStyle::SE_RadioButtonFocusRect))) {
            const double ratio = sideContrast(shot, s);
            QVERIFY2(
                ratio >= kBoundaryContrast,
                qPrintable(failure(QLatin1String(c.what) + QStringLiteral(" caption"), s, ratio)));
        }
    }
}

void ContrastTest::everyStripeStandsOutFromTheBody_data()
{
    lookRows();
    for (int l = 0; l < int(m_looks.size()); ++l)
        QTest::newRow(qPrintable(m_looks[l].name)) << l << 0;
}

void ContrastTest::everyStripeStandsOutFromTheBody()
{
    Shown shown(look().palette, false);
    Program &p = shown.p;
    QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    // Every tolerance colour the lists offer, the ones on request too.
    p.model().perform(mnutol);
    QWidget *body = p.w(Picture1);
    const QColor bodyColour =
        p.main().grab().toImage().pixelColor(body->mapTo(&p.main(), QPoint(2, 2)));
    int outlined = 0;
    for (const StripeList &s : kStripeLists) {
        const SelectorBand band = selectorBand(s.list);
        for (int i = 0; i < p.combo(s.list)->count(); ++i) {
            const auto entry = lookup(band.kind, band.palette, i, Lists::AllTolerances);
            p.model().setListIndex(s.list, i);
            const QImage shot = p.main().grab().toImage();
            const QRect r = placeOf(p, p.w(s.stripe));
            const QColor wanted = toQColor(entry->colour);
            const QString what = QStringLiteral("%1 %2 (%3) on %4")
                                     .arg(QString::fromLatin1(s.what))
                                     .arg(i)
                                     .arg(wanted.name(), bodyColour.name());
            for (const Side &side : sidesOf(r)) {
                if (side.outward.y() != 0)
                    continue; // above and below lie the body's outline
                QCOMPARE(shot.pixelColor(side.middle + side.outward), bodyColour);
                const double ratio = sideContrast(shot, side);
                QVERIFY2(ratio >= kBoundaryContrast, qPrintable(failure(what, side, ratio)));
            }
            // The stripe's own colour is never changed, only framed.
            QVERIFY2(shot.pixelColor(r.center()) == wanted, qPrintable(what));
            if (contrastRatio(wanted, bodyColour) >= kBoundaryContrast) {
                for (const QPoint at :
                     {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
                    QVERIFY2(shot.pixelColor(at) == wanted, qPrintable(what));
            } else {
                ++outlined;
            }
        }
    }
    // Each palette has stripes that need the outline: white and silver on
    // a light one, black and brown on a dark one.
    QVERIFY(outlined > 0);
}

QTEST_MAIN(ContrastTest)
#include "tst_contrast.moc"
