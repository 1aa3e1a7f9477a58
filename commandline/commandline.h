#pragma once

// The program's command line: --help and --version answer and leave
// without a window, as do --bands (the value of a band code and its note)
// and --value (the colours of a value); Qt's own options pass through to
// the toolkit, and anything else is an error.

#include <QStringList>

#include <optional>

namespace tintora::ui {

// Reads the arguments (program name first). Returns the exit status when
// the program should leave at once, having printed its answer; nothing
// when it should go on and open its window. Needs a QCoreApplication.
std::optional<int> handleCommandLine(const QStringList &arguments);

// Whether there is nothing for handleCommandLine to answer or refuse: no
// argument after the program's name, or only Qt's options written as Qt
// reads them ("-platform xcb", "-reverse"). The usual start from a
// desktop; it needs no QCoreApplication.
bool onlyToolkitOptions(int argc, const char *const *argv);

} // namespace tintora::ui
