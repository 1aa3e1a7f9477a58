#pragma once

// How the window's classic look lands on today's desktops: its system colours
// become roles of the desktop palette (so a dark theme stays legible), its
// fonts become the first installed family of a short list, and twips become
// logical pixels.

#include "bandtables.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QSize>

namespace tintora::ui {

// Places on the screen, in twips and logical pixels: 15 twips to a pixel.
// Qt scales logical pixels for high-density screens itself.
constexpr int screenPx(int twips)
{
    return (twips + 7) / 15;
}
constexpr int twips(int pixels)
{
    return pixels * 15;
}

// The scale of the windows' whole layout, their text included: 1, unless
// the windows at the desktop's own scale would not fit the screen. Set
// once, before the first window is built.
double layoutScale();
void setLayoutScale(double scale);

// The largest layout scale up to 1, in hundredths, at which windows of
// these client sizes (at scale 1), with a frame that adds `frame`, fit the
// available area; 1 where that area is empty.
double fittingScale(const QList<QSize> &clients, QSize frame, QSize available);

// Twips of the layout to logical pixels, at the layout's scale; at scale 1
// exactly screenPx. layoutTwips is the way back, for positions in a window.
int px(int twips);
int layoutTwips(int pixels);
QRect twipRect(int x, int y, int width, int height);

// The classic system colours the window is drawn with, by their index.
enum class SystemColour {
    ScrollBar = 0,
    InactiveCaption = 3,
    Menu = 4,
    WindowBackground = 5,
    WindowFrame = 6,
    WindowText = 8,
    CaptionText = 9,
    Highlight = 13,
    HighlightedText = 14,
    DarkShadow3D = 21,
};

QPalette::ColorRole paletteRole(SystemColour colour);
QColor systemColour(const QPalette &palette, SystemColour colour);

QColor toQColor(Rgb rgb);

// The colours of a common dark desktop theme, for showing and testing how
// the windows look on one.
QPalette typicalDarkPalette();

// 1 (none) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);
inline constexpr double kLegibleContrast = 3.0;

// A colour to draw with on a fixed background: the wanted one, or black or
// white when the wanted one would all but vanish there.
QColor legibleOn(const QColor &wanted, const QColor &background);

// What the edge of a control, a state mark or a focus ring needs against
// what lies next to it (the web's non-text contrast).
inline constexpr double kBoundaryContrast = 3.0;

// The wanted colour if it has `ratio` against the background, else the
// nearest colour on its way to black or white that has, the least change
// that serves; black or white where nothing less does. A line drawn
// smoothly covers some of its pixels only in part (`coverage`), mixed with
// the background there; the ratio is then reached by that mix.
QColor withContrast(const QColor &wanted, const QColor &background, double ratio,
                    double coverage = 1.0);

// Black or white, whichever stands out better from both colours.
QColor outlineBetween(const QColor &a, const QColor &b);

// A small square of a stripe colour with a thin border, to stand beside a
// list entry; "none" gives an empty square crossed out.
QIcon swatch(const QColor &colour, bool none, QSize size, qreal devicePixelRatio);

enum class FontRole {
    Regular,           // 8.25 pt: band labels, frame and option captions, lists, buttons
    Bold,              // bold 8.25 pt: unit labels, result fields
    Heading,           // bold 9.75 pt
    UnderlinedHeading, // bold 9.75 pt underlined
    Disclaimer,        // the disclaimer's 12 pt bold heading
};

// The sans family the layout was measured with, or the desktop's own sans.
QString uiFamily();
QFont uiFont(FontRole role);

} // namespace tintora::ui
