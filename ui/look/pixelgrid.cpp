/*
 * Turns logical rectangles into whole device pixels and fills them. Both public fills round
 * through deviceEdges and paint through fillDevice, which maps back to the painter's coordinates.
 * The transforms are taken once, in the constructor, so the painter must still have the same one
 * when it fills.
 */
#include "pixelgrid.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tintora::ui {

PixelGrid::PixelGrid(const QPainter &painter)
    : m_toDevice(painter.deviceTransform()), m_fromDevice(m_toDevice.inverted())
{
}

PixelGrid::Edges PixelGrid::deviceEdges(const QRectF &logical) const
{
    // Rounded as Qt rounds a widget's edges onto the backing store.
    const QRectF device = m_toDevice.mapRect(logical);
    // At a scale of 1.25 a span from 4 to 4.2 maps to 5 and 5.25, which both round to 5; the right
    // edge is then raised to 6 to keep one pixel.
    const int left = qRound(device.left());
    const int top = qRound(device.top());
    return {left, top, std::max(qRound(device.right()), left + 1),
            std::max(qRound(device.bottom()), top + 1)};
}

void PixelGrid::fillDevice(QPainter &painter, Edges d, const QColor &colour) const
{
    if (d.right > d.left && d.bottom > d.top)
        painter.fillRect(
            m_fromDevice.mapRect(QRectF(d.left, d.top, d.right - d.left, d.bottom - d.top)),
            colour);
}

void PixelGrid::fill(QPainter &painter, const QRectF &logical, const QColor &colour) const
{
    fillDevice(painter, deviceEdges(logical), colour);
}

void PixelGrid::fillFrame(QPainter &painter, const QRectF &outer, qreal width,
                          const QColor &colour) const
{
    const Edges out = deviceEdges(outer);
    const Edges in = deviceEdges(outer.adjusted(width, width, -width, -width));
    // Every side at least one device pixel, however thin the band.
    const int left = std::max(in.left, out.left + 1);
    const int top = std::max(in.top, out.top + 1);
    const int right = std::min(in.right, out.right - 1);
    const int bottom = std::min(in.bottom, out.bottom - 1);
    // The top and bottom bands take the corners and the sides fit between them; fillDevice drops a
    // side with no height left.
    fillDevice(painter, {out.left, out.top, out.right, top}, colour);
    fillDevice(painter, {out.left, bottom, out.right, out.bottom}, colour);
    fillDevice(painter, {out.left, top, left, bottom}, colour);
    fillDevice(painter, {right, top, out.right, bottom}, colour);
}

QRectF lineRect(QPoint from, QPoint to, int width)
{
    // The 0.5 leads from a pixel's corner to its centre: (3, 5) to (10, 5) at width 1 covers x 3
    // to 11 and y 5 to 6.
    const qreal half = width / 2.0;
    const qreal left = std::min(from.x(), to.x()) + 0.5 - half;
    const qreal top = std::min(from.y(), to.y()) + 0.5 - half;
    const qreal right = std::max(from.x(), to.x()) + 0.5 + half;
    const qreal bottom = std::max(from.y(), to.y()) + 0.5 + half;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace tintora::ui
