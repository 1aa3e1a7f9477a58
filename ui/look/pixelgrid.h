#pragma once

// Painting on whole device pixels. Under a fractional scale a logical pixel
// is not a whole number of device pixels: Qt puts every widget's edges on
// the nearest device pixel, while a pen of a logical width is rasterised
// wherever its centre falls, so a line beside a widget can vanish under it
// or a frame drawn on a widget's edge can land a pixel inside it. Filling
// rectangles whose edges are rounded the way Qt rounds a widget's edges
// keeps every line at its width and every frame on its widget's edge.

#include <QPoint>
#include <QRectF>
#include <QTransform>

class QColor;
class QPainter;

namespace tintora::ui {

class PixelGrid {
public:
    // The grid of the device the painter draws on, as it stands now.
    explicit PixelGrid(const QPainter &painter);

    // Fills the device pixels between the device pixel edges nearest to
    // those of `logical`; never less than one device pixel across.
    void fill(QPainter &painter, const QRectF &logical, const QColor &colour) const;
    // The band `width` logical pixels wide just inside the edges of `outer`,
    // at least one device pixel on every side.
    void fillFrame(QPainter &painter, const QRectF &outer, qreal width, const QColor &colour) const;

private:
    // Device pixel edges, right and bottom exclusive.
    struct Edges {
        int left, top, right, bottom;
    };
    Edges deviceEdges(const QRectF &logical) const;
    void fillDevice(QPainter &painter, Edges device, const QColor &colour) const;

    QTransform m_toDevice;
    QTransform m_fromDevice;
};

// The pixels a straight line of the classic drawing covers: `width` logical
// pixels wide, centred on the pixel row or column of its end points, its
// square ends reaching half its width beyond them. Horizontal or vertical
// lines only.
QRectF lineRect(QPoint from, QPoint to, int width);

} // namespace tintora::ui
