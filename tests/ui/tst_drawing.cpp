// The resistor's drawing stays whole at every scale a desktop may set:
// every line of the frame, the board's border, the leads and the body's
// outline shows at its width where it belongs, also under the longest
// reading note, the stripes fill the body's height, a stripe's outline
// lies on the stripe's own edge, and every reading note fits the board.
// Qt reads QT_SCALE_FACTOR once, at start, so each scale is checked by
// this program run again in a process of its own.

#include "readingnote.h"
#include "theme.h"
#include "uitesting.h"

#include <QProcess>

#include <algorithm>
#include <cmath>

using namespace tintora;
using namespace tintora::ui;
using namespace tintora::ui::testing;
using enum tintora::Control;

namespace {

constexpr const char *kScaleVariable = "TINTORA_DRAWING_SCALE";

enum class Ink { Frame, Border, Lead, Black };

// The part of one line that shows, in the window's logical pixels, read
// across at every device pixel along it from `from` to `to` (clear of the
// lines it meets).
struct Strip {
    const char *what;
    int start; // first logical pixel across the line
    int end;   // one past the last
    Qt::Orientation runs;
    int from;
    int to;
    Ink ink;
};

// A line `w` wide at pixel p covers p - (w - 1) / 2 to p + (w - 1) / 2, its
// square ends as far beyond its end points; the body, from (88, 96) to
// (249, 145), covers the middle of its own outline.
const Strip kStrips[] = {
    {"frame, top", 24, 27, Qt::Horizontal, 12, 316, Ink::Frame},
    {"frame, right", 318, 321, Qt::Vertical, 30, 236, Ink::Frame},
    {"frame, bottom", 246, 249, Qt::Horizontal, 12, 316, Ink::Frame},
    {"frame, left", 8, 11, Qt::Vertical, 30, 236, Ink::Frame},
    {"board border, top", 32, 35, Qt::Horizontal, 20, 308, Ink::Border},
    {"board border, right", 310, 313, Qt::Vertical, 36, 228, Ink::Border},
    {"board border, bottom", 230, 233, Qt::Horizontal, 20, 308, Ink::Border},
    {"board border, left", 16, 19, Qt::Vertical, 36, 228, Ink::Border},
    {"left lead, across", 118, 123, Qt::Horizontal, 53, 82, Ink::Lead},
    {"left lead, down", 46, 51, Qt::Vertical, 125, 184, Ink::Lead},
    {"right lead, across", 118, 123, Qt::Horizontal, 254, 275, Ink::Black},
    {"right lead, down", 278, 283, Qt::Vertical, 125, 184, Ink::Black},
    {"body outline, left", 85, 88, Qt::Vertical, 124, 142, Ink::Lead},
    {"body outline, right", 249, 252, Qt::Vertical, 124, 142, Ink::Lead},
    {"body outline, top", 95, 96, Qt::Horizontal, 93, 244, Ink::Lead},
    {"body outline, bottom", 145, 146, Qt::Horizontal, 93, 244, Ink::Lead},
};

// Stripe colours on the light palette: white, yellow and silver too close
// to the body to go without an outline, brown and blue clear of it.
struct StripeColour {
    Control stripe;
    Rgb colour;
};
const StripeColour kStripes[] = {
    {Label17, {255, 255, 255}}, {Picture3, {149, 81, 0}},   {Picture4, {255, 255, 0}},
    {Picture5, {0, 0, 255}},    {Label14, {192, 192, 192}},
};

qreal scaleOfThisRun()
{
    return qEnvironmentVariableIsSet(kScaleVariable)
               ? qEnvironmentVariable(kScaleVariable).toDouble()
               : 1.0;
}

// Where Qt puts a logical edge on the device: the nearest device pixel edge.
int onDevice(qreal logical, qreal scale)
{
    return qRound(logical * scale);
}

QRect deviceRect(QRect logical, qreal scale)
{
    const int left = onDevice(logical.left(), scale);
    const int top = onDevice(logical.top(), scale);
    return QRect(QPoint(left, top), QPoint(onDevice(logical.left() + logical.width(), scale) - 1,
                                           onDevice(logical.top() + logical.height(), scale) - 1));
}

QString colourName(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The reading note of every code of both types, with every tolerance
// colour the window offers: the longest of them by each line and whole,
// which are the ones that might not fit.
std::vector<std::string> findLongestNotes()
{
    std::vector<std::array<std::string, 4>> notes;
    const int tolerances = int(listTexts(BandKind::Tolerance, Lists::AllTolerances).size());
    for (ResistorType type : {ResistorType::CarbonFilm, ResistorType::MetalFilm}) {
        const int digits = type == ResistorType::CarbonFilm ? 2 : 3;
        std::vector<int> code(std::size_t(digits) + 2);
        const auto next = [&] { // the next code, odometer-wise; false after the last
            for (std::size_t i = code.size(); i-- > 0;) {
                const int last = i == code.size() - 1   ? tolerances - 1
                                 : i == code.size() - 2 ? 12
                                                        : 10;
                if (++code[i] <= last)
                    return true;
                code[i] = 1;
            }
            return false;
        };
        std::fill(code.begin(), code.end(), 1);
        do {
            const ReadingNote note = readingNote(type, code, ".");
            notes.push_back({note.standard.english(), note.otherEnd.english(),
                             note.misread.english(), note.text()});
        } while (next());
    }
    std::vector<std::string> longest;
    for (std::size_t part = 0; part < 4; ++part) {
        std::partial_sort(
            notes.begin(), notes.begin() + 20, notes.end(),
            [&](const auto &x, const auto &y) { return x[part].size() > y[part].size(); });
        for (std::size_t i = 0; i < 20; ++i)
            longest.push_back(notes[i][3]);
    }
    return longest;
}

const std::vector<std::string> &longestNotes()
{
    static const std::vector<std::string> notes = findLongestNotes();
    return notes;
}

const std::string &longestNote()
{
    const auto &notes = longestNotes();
    return *std::max_element(notes.begin(), notes.end(),
                             [](const auto &x, const auto &y) { return x.size() < y.size(); });
}

// The drawing in metal film mode, so that all five stripes show; with a
// note, the longest one shows on the board.
class Drawing {
public:
    explicit Drawing(bool withNote = false)
    {
        p.model().perform(mnu5b);
        for (const StripeColour &s : kStripes)
            p.model().setColour(s.stripe, s.colour);
        if (withNote) {
            p.model().setText(Label16, longestNote());
            p.model().setVisible(Label16, true);
        }
        p.main().setFocus(Qt::OtherFocusReason);
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus(); // no focus ring on the body or a stripe
        shot = p.main().grab().toImage();
        scale = shot.devicePixelRatio();
    }

    QColor at(int x, int y) const { return shot.pixelColor(x, y); }
    QColor at(QPoint p) const { return shot.pixelColor(p); }
    QRect logicalPlace(const QWidget *w)
    {
        return QRect(w->mapTo(&p.main(), QPoint(0, 0)), w->size());
    }
    QRect logicalPlace(Control c) { return logicalPlace(p.w(c)); }

    Program p;
    QImage shot;
    qreal scale = 1;
};

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        configureForTests();
        // The offscreen screen is 800 x 600: at Qt's larger scales the
        // layout would be fitted to it. The drawing is checked at the
        // layout's own scale, multiplied only by Qt's.
        setLayoutScale(1.0);
    }
    void theDrawingIsWholeAtEveryScale_data();
    void theDrawingIsWholeAtEveryScale();
    void everyLineShowsAtItsWidth_data();
    void everyLineShowsAtItsWidth();
    void everyStripeFillsTheBodyWithItsOutlineOnItsEdge();
    void everyReadingNoteFitsTheBoard();
};

void DrawingTest::theDrawingIsWholeAtEveryScale_data()
{
    QTest::addColumn<QString>("scale");
    for (const char *scale : {"1", "1.25", "1.5", "1.75", "2", "3"})
        QTest::newRow(scale) << QString::fromLatin1(scale);
}

void DrawingTest::theDrawingIsWholeAtEveryScale()
{
    if (qEnvironmentVariableIsSet(kScaleVariable))
        QSKIP("a run at one scale");
    QFETCH(QString, scale);
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    environment.insert(QString::fromLatin1(kScaleVariable), scale);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("everyLineShowsAtItsWidth"),
               QStringLiteral("everyStripeFillsTheBodyWithItsOutlineOnItsEdge"),
               QStringLiteral("everyReadingNoteFitsTheBoard")});
    QVERIFY(run.waitForStarted());
    QVERIFY2(run.waitForFinished(120000), "the run at this scale did not finish in time");
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
}

void DrawingTest::everyLineShowsAtItsWidth_data()
{
    QTest::addColumn<int>("strip");
    QTest::addColumn<bool>("withNote");
    for (int i = 0; i < int(std::size(kStrips)); ++i) {
        QTest::newRow(kStrips[i].what) << i << false;
        QTest::newRow(qPrintable(
            QStringLiteral("%1, under the longest note").arg(QLatin1String(kStrips[i].what))))
            << i << true;
    }
}

void DrawingTest::everyLineShowsAtItsWidth()
{
    QFETCH(int, strip);
    QFETCH(bool, withNote);
    const Strip &s = kStrips[strip];
    Drawing d(withNote);
    QCOMPARE(d.scale, scaleOfThisRun());
    const QPalette &palette = d.p.main().palette();
    const QColor board(255, 255, 192);
    const QColor ink =
        [&] {
            switch (s.ink) {
            case Ink::Frame:
                return systemColour(palette, SystemColour::Menu);
            case Ink::Border:
                return systemColour(palette, SystemColour::InactiveCaption);
            case Ink::Lead:
                return legibleOn(systemColour(palette, SystemColour::WindowText), board);
            case Ink::Black:
                break;
            }
            return QColor(Qt::black);
        }()
            .rgb();

    const int first = onDevice(s.start, d.scale);
    const int last = onDevice(s.end, d.scale) - 1;
    const bool across = s.runs == Qt::Horizontal;
    // Lines lie under every widget: read them, and the pixels beside them,
    // where no widget does (the title, the stripes on the body), but for
    // the body, whose outline they are, and the note, which must leave
    // them alone.
    std::vector<QRect> over;
    for (QWidget *w : d.p.main().findChildren<QWidget *>())
        if (w->isVisible() && w != d.p.w(Picture1) && w != d.p.w(Label16))
            over.push_back(deviceRect(d.logicalPlace(w), d.scale));
    auto covered = [&](int along) {
        for (const int k : {first - 1, (first + last) / 2, last + 1}) {
            const QPoint device = across ? QPoint(along, k) : QPoint(k, along);
            if (std::any_of(over.begin(), over.end(),
                            [&](const QRect &r) { return r.contains(device); }))
                return true;
        }
        return false;
    };
    int read = 0;
    for (int along = int(std::ceil(s.from * d.scale)); along <= int(s.to * d.scale); ++along) {
        if (covered(along))
            continue;
        auto pixel = [&](int k) { return across ? d.at(along, k) : d.at(k, along); };
        const QString where =
            QStringLiteral("%1 at %2 on the device").arg(QLatin1String(s.what)).arg(along);
        for (int k = first; k <= last; ++k)
            QVERIFY2(pixel(k) == ink, qPrintable(where + QStringLiteral(": %1 at %2, not %3")
                                                             .arg(colourName(pixel(k)))
                                                             .arg(k)
                                                             .arg(colourName(ink))));
        // Not wider than it should be.
        QVERIFY2(pixel(first - 1) != ink, qPrintable(where + QStringLiteral(", before")));
        QVERIFY2(pixel(last + 1) != ink, qPrintable(where + QStringLiteral(", after")));
        ++read;
    }
    QVERIFY(read > 0);
}

void DrawingTest::everyStripeFillsTheBodyWithItsOutlineOnItsEdge()
{
    Drawing d;
    QCOMPARE(d.scale, scaleOfThisRun());
    const QColor bodyColour = systemColour(d.p.main().palette(), SystemColour::ScrollBar).rgb();
    const QColor ink = legibleOn(systemColour(d.p.main().palette(), SystemColour::WindowText),
                                 QColor(255, 255, 192))
                           .rgb();
    const QRect body = deviceRect(d.logicalPlace(Picture1), d.scale);
    int outlined = 0;
    for (const StripeColour &s : kStripes) {
        const QRect r = deviceRect(d.logicalPlace(s.stripe), d.scale);
        const QColor fill = toQColor(s.colour);
        const QString what = QString::fromLatin1(controlName(s.stripe));
        QVERIFY2(body.contains(r), qPrintable(what));
        QCOMPARE(r.top(), body.top());
        QCOMPARE(r.bottom(), body.bottom());
        const int x = r.center().x();
        const int y = r.center().y();
        // The body's outline shows above and below it, the body beside it.
        QVERIFY2(d.at(x, r.top() - 1) == ink, qPrintable(what + QStringLiteral(" above")));
        QVERIFY2(d.at(x, r.bottom() + 1) == ink, qPrintable(what + QStringLiteral(" below")));
        QVERIFY2(d.at(r.left() - 1, y) == bodyColour, qPrintable(what + QStringLiteral(" left")));
        QVERIFY2(d.at(r.right() + 1, y) == bodyColour, qPrintable(what + QStringLiteral(" right")));
        QVERIFY2(d.at(x, y) == fill, qPrintable(what));
        // A stripe with an outline has it on its own outermost pixels, on
        // every side, about one logical pixel of it, the fill inside.
        const QColor edge = d.at(r.left(), y);
        const bool hasOutline = edge != fill;
        outlined += hasOutline;
        const int most = int(std::ceil(d.scale));
        const struct {
            const char *side;
            QPoint from;
            QPoint inward;
        } sides[] = {{"left", {r.left(), y}, {1, 0}},
                     {"right", {r.right(), y}, {-1, 0}},
                     {"top", {x, r.top()}, {0, 1}},
                     {"bottom", {x, r.bottom()}, {0, -1}}};
        for (const auto &side : sides) {
            const QString where = what + QLatin1Char(' ') + QLatin1String(side.side);
            QVERIFY2(d.at(side.from) == edge,
                     qPrintable(where + QStringLiteral(": ") + colourName(d.at(side.from))));
            if (!hasOutline)
                continue;
            int width = 0;
            while (width <= most && d.at(side.from + side.inward * width) == edge)
                ++width;
            QVERIFY2(width <= most, qPrintable(where + QStringLiteral(": too wide")));
            QVERIFY2(d.at(side.from + side.inward * width) == fill,
                     qPrintable(where + QStringLiteral(": no fill inside")));
        }
    }
    // Both kinds were read.
    QVERIFY(outlined > 0 && outlined < int(std::size(kStripes)));
}

void DrawingTest::everyReadingNoteFitsTheBoard()
{
    Program p;
    const auto *note = qobject_cast<const NoteLabel *>(p.w(Label16));
    QVERIFY(note);
    for (const std::string &text : longestNotes())
        QVERIFY2(note->fits(QString::fromStdString(text)), text.c_str());
    // The check can fail: a note too long for the board does not fit.
    QVERIFY(!note->fits(QString::fromStdString(longestNote() + '\n' + longestNote())));

    // A short note is written under the drawing only; a long one also
    // above it, between the board's top and the body (which begins at 94
    // with its outline).
    const auto inked = [&](const std::string &text, int top, int bottom) {
        p.model().setText(Label16, text);
        p.model().setVisible(Label16, true);
        const QImage shot = p.main().grab().toImage();
        const qreal scale = shot.devicePixelRatio();
        int count = 0;
        for (int y = onDevice(top, scale); y < onDevice(bottom, scale); ++y)
            for (int x = onDevice(20, scale); x < onDevice(309, scale); ++x)
                count += shot.pixelColor(x, y) != QColor(255, 255, 192);
        return count;
    };
    const std::string shortNote = "Standard value (E24).\nCannot be read from the other end.";
    QVERIFY(inked(shortNote, 186, 230) > 0);
    QCOMPARE(inked(shortNote, 36, 90), 0);
    QVERIFY(inked(longestNote(), 36, 90) > 0);
}

QTEST_MAIN(DrawingTest)
#include "tst_drawing.moc"
