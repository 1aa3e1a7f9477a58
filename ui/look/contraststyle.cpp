#include "contraststyle.h"

#include "theme.h"

#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <functional>

namespace tintora::ui {
namespace {

bool keyboardFocus(const QStyleOption *option)
{
    return option->state.testFlag(QStyle::State_HasFocus) &&
           option->state.testFlag(QStyle::State_KeyboardFocusChange);
}

// Each override lets Fusion paint first and then draws over the lines
// that bound the control, on the same path, so the fills, marks and
// shading stay Fusion's.
void strokeOver(QPainter *painter, const QColor &colour, QPointF shift,
                const std::function<void()> &draw)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(shift);
    painter->setPen(QPen(colour, 1));
    painter->setBrush(Qt::NoBrush);
    draw();
    painter->restore();
}

// The edge of a control and its focus ring on a palette: Fusion's edge
// colour and the highlight where they stand out from the window colour,
// else the nearest that do (drawn smoothly, where `coverage` of them shows).
QColor controlEdge(const QPalette &palette, double coverage = 1.0)
{
    const QColor window = palette.color(QPalette::Window);
    return withContrast(window.darker(140), window, kBoundaryContrast, coverage);
}

QColor focusRing(const QPalette &palette, double coverage = 1.0)
{
    return withContrast(palette.color(QPalette::Highlight), palette.color(QPalette::Window),
                        kBoundaryContrast, coverage);
}

} // namespace

ContrastStyle::ContrastStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ContrastStyle::drawUntintedFrame(const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    // Fusion lays a faint shade over a frame's inside. Without it the frame
    // shows its own background, the window colour, and the controls in it
    // are seen against that: Fusion's frame is drawn aside, and only its
    // line is kept.
    const qreal dpr = painter->device()->devicePixelRatio();
    QImage frame(option->rect.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    frame.fill(Qt::transparent);
    {
        QPainter aside(&frame);
        QStyleOption atOrigin(*option);
        atOrigin.rect.moveTo(0, 0);
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, &atOrigin, &aside, widget);
    }
    constexpr int kFaintest = 16; // the line is some 50 of 255 opaque, the shade 3
    // Every frame of the window is painted at start-up: the loop asks the
    // image nothing per pixel.
    const int width = frame.width();
    const int height = frame.height();
    for (int y = 0; y < height; ++y) {
        auto *const line = reinterpret_cast<QRgb *>(frame.scanLine(y));
        for (QRgb *pixel = line; pixel != line + width; ++pixel)
            if (qAlpha(*pixel) < kFaintest)
                *pixel = 0;
    }
    painter->drawImage(option->rect.topLeft(), frame);
}

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameGroupBox) {
        drawUntintedFrame(option, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const QRect r = option->rect;
    switch (element) {
    case PE_IndicatorRadioButton: {
        // Fusion's circle: centred one pixel right of and below the
        // indicator's middle, one pixel inside its edge.
        const QPointF centre = r.center() + QPoint(1, 1);
        const qreal radius = (r.width() + (r.width() + 1) % 2) / 2.0 - 1;
        // Smoothed, a circle one pixel wide covers even its fullest pixels
        // only about four fifths; its colour holds the contrast where three
        // quarters of it show.
        constexpr double kCircleCoverage = 0.75;
        const QColor colour = keyboardFocus(option) ? focusRing(option->palette, kCircleCoverage)
                                                    : controlEdge(option->palette, kCircleCoverage);
        strokeOver(painter, colour, {}, [&] { painter->drawEllipse(centre, radius, radius); });
        break;
    }
    case PE_FrameLineEdit: {
        // Lists and fields show the focus with a ring two pixels wide.
        const bool focused = option->state.testFlag(State_HasFocus);
        const QColor colour = focused ? focusRing(option->palette) : controlEdge(option->palette);
        strokeOver(painter, colour, {0.5, 0.5}, [&] {
            painter->drawRoundedRect(r.adjusted(0, 0, -1, -1), 2, 2);
            if (focused)
                painter->drawRoundedRect(r.adjusted(1, 1, -2, -2), 1.7, 1.7);
        });
        break;
    }
    case PE_PanelButtonCommand: {
        const bool focused = keyboardFocus(option);
        const QColor colour = focused ? focusRing(option->palette) : controlEdge(option->palette);
        const QRect edge = r.adjusted(0, 1, -1, 0);
        strokeOver(painter, colour, {0.5, -0.5}, [&] {
            painter->drawRoundedRect(edge, 2, 2);
            if (focused)
                painter->drawRoundedRect(edge.adjusted(1, 1, -1, -1), 2, 2);
        });
        break;
    }
    case PE_FrameFocusRect:
        if (option->state.testFlag(State_KeyboardFocusChange))
            strokeOver(painter, focusRing(option->palette), {0.5, 0.5},
                       [&] { painter->drawRoundedRect(r.adjusted(0, 0, -1, -1), 1, 1); });
        break;
    default:
        break;
    }
}

} // namespace tintora::ui
