/*
 * Supplies the windows' measures, colours and fonts. One layout scale, shared by the whole
 * process, feeds px, layoutTwips and uiFont, so it has to be set before places and fonts are
 * worked out; results already handed out do not follow a later change. Colours come from the
 * palette through a role table, and the contrast functions then shift a colour, or replace it with
 * black or white, when it stands out too little from its background.
 */
#include "theme.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace tintora::ui {
namespace {

struct RoleOf {
    SystemColour colour;
    QPalette::ColorRole role;
};

// One table for every classic system colour the windows use. Light themes
// give the classic look; dark themes keep text and fields apart.
constexpr std::array<RoleOf, 10> kRoles{{
    {SystemColour::ScrollBar, QPalette::Window},
    {SystemColour::InactiveCaption, QPalette::Mid},
    {SystemColour::Menu, QPalette::Base},
    {SystemColour::WindowBackground, QPalette::Base},
    {SystemColour::WindowFrame, QPalette::Text},
    {SystemColour::WindowText, QPalette::WindowText},
    {SystemColour::CaptionText, QPalette::Base},
    {SystemColour::Highlight, QPalette::Highlight},
    {SystemColour::HighlightedText, QPalette::HighlightedText},
    {SystemColour::DarkShadow3D, QPalette::Shadow},
}};

// Families with narrow metrics like the classic 8 pt dialog font, first the
// one the project installs.
const QStringList kSansFamilies{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Arial"), QStringLiteral("Helvetica")};
const QStringList kDisplayFamilies{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                   QStringLiteral("Times New Roman")};

// The order of the wanted list decides, not that of the installed fonts; the comparison ignores
// case.
QString firstInstalled(const QStringList &wanted, const QString &fallback)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : wanted)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return fallback;
}

// Relative luminance as the web's contrast guidelines define it.
double luminance(const QColor &c)
{
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white 1.
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

namespace {
double g_layoutScale = 1.0;
}

double layoutScale()
{
    return g_layoutScale;
}

void setLayoutScale(double scale)
{
    // The layout is only ever shrunk: zero, negative values, NaN and anything from 1 up all end as
    // 1.0.
    g_layoutScale = scale > 0 && scale < 1 ? scale : 1.0;
}

double fittingScale(const QList<QSize> &clients, QSize frame, QSize available)
{
    double scale = 1.0;
    if (available.isEmpty()) // a screen of no size tells nothing
        return scale;
    for (const QSize &client : clients) {
        if (client.isEmpty())
            continue;
        // The tightest window decides for all. A client of 1000 by 900 in a frame of 10 by 40, on
        // 800 by 640 available, gives 0.79 across and 0.667 down, which is cut to 0.66. A frame
        // larger than the screen makes these negative, and the result is then held at 0.1.
        const double across = double(available.width() - frame.width()) / client.width();
        const double down = double(available.height() - frame.height()) / client.height();
        scale = std::min({scale, across, down});
    }
    // A little below the exact fit, so that rounding each place and size
    // to whole pixels cannot take a window past the edge.
    return scale < 1.0 ? std::max(0.1, std::floor(scale * 100.0) / 100.0) : 1.0;
}

int px(int twips)
{
    if (g_layoutScale == 1.0)
        return screenPx(twips);
    // A pixel is 15 twips at 96 dots per inch: at scale 0.66, 300 twips give 13.2 and so 13
    // pixels.
    return static_cast<int>(std::lround(twips * g_layoutScale / 15.0));
}

int layoutTwips(int pixels)
{
    // Dividing by the scale undoes px's multiplication, but only up to the rounding, so a value
    // sent through both may come back slightly different.
    return static_cast<int>(std::lround(twips(pixels) / g_layoutScale));
}

QRect twipRect(int x, int y, int width, int height)
{
    // Each value is rounded by itself, so the right edge can differ from px(x + width): at scale
    // 0.66, x and width of 100 twips give 4 + 4 pixels, while 200 twips give 9.
    return QRect(px(x), px(y), px(width), px(height));
}

QPalette::ColorRole paletteRole(SystemColour colour)
{
    for (const RoleOf &r : kRoles)
        if (r.colour == colour)
            return r.role;
    // A colour without a row in the table gets the window colour.
    return QPalette::Window;
}

QColor systemColour(const QPalette &palette, SystemColour colour)
{
    // The Active group is named so that colours stay the same when the window loses the focus.
    return palette.color(QPalette::Active, paletteRole(colour));
}

QColor toQColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

double contrastRatio(const QColor &a, const QColor &b)
{
    // The 0.05 keeps the divisor above zero and sets the range: 1 for equal colours, 1.05 / 0.05 =
    // 21 for black on white.
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

QColor legibleOn(const QColor &wanted, const QColor &background)
{
    if (contrastRatio(wanted, background) >= kLegibleContrast)
        return wanted;
    // Around a luminance of 0.18 black and white do equally well: 0.23 / 0.05 = 4.6 against 1.05 /
    // 0.23 = 4.57. Above it black is the better choice, below it white.
    return luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
}

namespace {

QColor searchContrast(const QColor &wanted, const QColor &background, double ratio, double coverage)
{
    auto mix = [](const QColor &from, const QColor &to, double t) {
        auto channel = [t](int a, int b) { return qRound(a + (b - a) * t); };
        return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                      channel(from.blue(), to.blue()));
    };
    // A colour is judged as it will show, blended into the background: at coverage 0.75 a channel
    // of 100 over 200 counts as 125.
    auto passes = [&](const QColor &c) {
        return contrastRatio(mix(background, c, coverage), background) >= ratio;
    };
    if (passes(wanted))
        return wanted;
    // The least share of black or of white that reaches the ratio, found
    // by halving; of the two, the smaller change.
    std::optional<QColor> best;
    // Larger than any possible share, so the first end that passes is taken.
    double bestShare = 2;
    for (const QColor end : {QColor(Qt::black), QColor(Qt::white)}) {
        // If the pure end fails, no share of it is known to pass and the halving would have no
        // valid start.
        if (!passes(end))
            continue;
        double low = 0;
        double high = 1;
        // The wanted colour fails at low and the end passes at high, and each step keeps it so;
        // high is therefore a share that was tested. Sixteen halvings narrow it to 1/65536, finer
        // than one step of a colour channel.
        for (int i = 0; i < 16; ++i) {
            const double middle = (low + high) / 2;
            (passes(mix(wanted, end, middle)) ? high : low) = middle;
        }
        if (high < bestShare) {
            bestShare = high;
            best = mix(wanted, end, high);
        }
    }
    if (best)
        return *best;
    // Neither end reaches the ratio, so the stronger of the two is the best there is.
    return contrastRatio(QColor(Qt::black), background) >=
                   contrastRatio(QColor(Qt::white), background)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

} // namespace

QColor withContrast(const QColor &wanted, const QColor &background, double ratio, double coverage)
{
    // Every control's edge asks this at every paint, with the few colours
    // of one palette: each answer is searched for once.
    using Key = std::tuple<QRgb, QRgb, double, double>;
    static std::map<Key, QColor> answers;
    // Everything the answer depends on is in the key, so a change of palette needs no clearing.
    const Key key{wanted.rgba(), background.rgba(), ratio, coverage};
    if (const auto found = answers.find(key); found != answers.end())
        return found->second;
    const QColor answer = searchContrast(wanted, background, ratio, coverage);
    // A full map keeps its entries; further colours are searched for at each call.
    if (answers.size() < 256)
        answers.emplace(key, answer);
    return answer;
}

QColor outlineBetween(const QColor &a, const QColor &b)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The weaker of the two contrasts counts. Between white and mid grey, black has at least 5.3
    // while white has 1 against white, so black is chosen.
    const double onBlack = std::min(contrastRatio(black, a), contrastRatio(black, b));
    const double onWhite = std::min(contrastRatio(white, a), contrastRatio(white, b));
    return onBlack >= onWhite ? black : white;
}

QIcon swatch(const QColor &colour, bool none, QSize size, qreal devicePixelRatio)
{
    // The pixmap is sized in device pixels but drawn on in logical ones: 16 by 16 at ratio 2 makes
    // 32 by 32 pixels, with the square still running from 0.5 to 15.5. The half pixel keeps the
    // one-pixel outline inside the edge.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QRectF square(0.5, 0.5, size.width() - 1, size.height() - 1);
    // Mid grey shows on light and dark lists alike.
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.setBrush(none ? QBrush(Qt::NoBrush) : QBrush(colour));
    painter.drawRect(square);
    if (none) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(square.topLeft(), square.bottomRight());
        painter.drawLine(square.bottomLeft(), square.topRight());
    }
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

QPalette typicalDarkPalette()
{
    // Setting a role without naming a group sets it for active, inactive and disabled alike; roles
    // not set here keep the default palette's colours.
    QPalette p;
    const QColor text(238, 238, 236);
    p.setColor(QPalette::Window, QColor(50, 50, 50));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(45, 45, 45));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(58, 58, 58));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Mid, QColor(36, 36, 36));
    p.setColor(QPalette::Dark, QColor(27, 27, 27));
    p.setColor(QPalette::Light, QColor(75, 75, 75));
    p.setColor(QPalette::Shadow, QColor(0, 0, 0));
    p.setColor(QPalette::Highlight, QColor(53, 132, 228));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    p.setColor(QPalette::ToolTipBase, QColor(40, 40, 40));
    p.setColor(QPalette::ToolTipText, text);
    return p;
}

QString uiFamily()
{
    // Looked up once, at the first call, which needs a running QGuiApplication; fonts installed
    // later are not noticed.
    static const QString family = firstInstalled(
        kSansFamilies, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    return family;
}

QFont uiFont(FontRole role)
{
    // Sizes in pixels, so text keeps to the twip layout whatever the
    // desktop's font DPI: 8.25 pt, 9.75 pt and 12 pt at 96 dots per inch,
    // at the layout's scale.
    QFont f(uiFamily());
    const auto size = [](int pixels) {
        // At scale 0.66 the 11 pixels become 7 and the 13 become 9. The lower bound is there
        // because Qt accepts no pixel size of zero.
        return std::max(1, static_cast<int>(std::lround(pixels * g_layoutScale)));
    };
    switch (role) {
    case FontRole::Regular:
        f.setPixelSize(size(11));
        break;
    case FontRole::Bold:
        f.setPixelSize(size(11));
        f.setBold(true);
        break;
    case FontRole::Heading:
        f.setPixelSize(size(13));
        f.setBold(true);
        break;
    case FontRole::UnderlinedHeading:
        f.setPixelSize(size(13));
        f.setBold(true);
        f.setUnderline(true);
        break;
    case FontRole::Disclaimer:
        // With no serif family installed the disclaimer keeps the family of the other texts.
        f.setFamily(firstInstalled(kDisplayFamilies, uiFamily()));
        f.setPixelSize(size(16));
        f.setBold(true);
        break;
    }
    return f;
}

} // namespace tintora::ui
