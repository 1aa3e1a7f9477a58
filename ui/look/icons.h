#pragma once

#include <QIcon>

#include <cstddef>

namespace tintora::ui {

// The program's icon (a resistor) and the help window's (a book), rendered
// from their scalable sources at the usual sizes when the program is built.
QIcon appIcon();
QIcon helpIcon();

// The rendered pixels, premultiplied ARGB, row by row (made at build time
// by tools/render_icons.cpp).
struct RenderedIcon {
    const char *name;
    int size;
    const quint32 *pixels;
};
extern const RenderedIcon kRenderedIcons[];
extern const std::size_t kRenderedIconCount;

} // namespace tintora::ui
