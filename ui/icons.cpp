/*
 * Renders each SVG resource into an icon of six square pixmaps, from 16 to 128 pixels, anew at
 * every call.
 */
#include "icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tintora::ui {
namespace {

QIcon render(const QString &resource)
{
    QSvgRenderer renderer(resource);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined, so it is cleared before the drawing.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon appIcon()
{
    return render(QStringLiteral(":/icons/org.tintora.Tintora.svg"));
}

QIcon helpIcon()
{
    return render(QStringLiteral(":/icons/org.tintora.Tintora-help.svg"));
}

} // namespace tintora::ui
