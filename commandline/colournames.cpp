#include "colournames.h"

#include <QCoreApplication>

#include <string>

namespace tintora::ui {

QString colourName(Colour colour)
{
    // The colour table's names are the source texts of their translations.
    const std::string name(meaning(colour).name);
    return QCoreApplication::translate("Colour", name.c_str());
}

} // namespace tintora::ui
