#include "icons.h"

#include <QImage>
#include <QPixmap>

#include <cstring>
#include <span>

namespace tintora::ui {
namespace {

QIcon rendered(const char *name)
{
    QIcon icon;
    for (const RenderedIcon &r : std::span(kRenderedIcons, kRenderedIconCount)) {
        if (std::strcmp(r.name, name) != 0)
            continue;
        // The image only looks at the pixels; the pixmap takes its copy.
        const QImage image(reinterpret_cast<const uchar *>(r.pixels), r.size, r.size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QIcon appIcon()
{
    return rendered("org.tintora.Tintora");
}

QIcon helpIcon()
{
    return rendered("org.tintora.Tintora-help");
}

} // namespace tintora::ui
