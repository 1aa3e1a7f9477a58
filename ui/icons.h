#pragma once

#include <QIcon>

namespace tintora::ui {

// The program's icon (a resistor) and the help window's (a book), rendered
// from their scalable sources at the usual sizes.
QIcon appIcon();
QIcon helpIcon();

} // namespace tintora::ui
