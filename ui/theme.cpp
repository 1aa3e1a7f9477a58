#include "theme.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace tintora::ui {
namespace {

struct RoleOf {
    SystemColour colour;
    QPalette::ColorRole role;
};

// One table for every classic system colour the windows use. Light themes
// give the classic look; dark themes keep text and fields apart.
constexpr std::array<RoleOf, 10> kRoles{{
    {SystemColour::ScrollBar, QPalette::Window},
    {SystemColour::InactiveCaption, QPalette::Mid},
    {SystemColour::Menu, QPalette::Base},
    {SystemColour::WindowBackground, QPalette::Base},
    {SystemColour::WindowFrame, QPalette::Text},
    {SystemColour::WindowText, QPalette::WindowText},
    {SystemColour::CaptionText, QPalette::Base},
    {SystemColour::Highlight, QPalette::Highlight},
    {SystemColour::HighlightedText, QPalette::HighlightedText},
    {SystemColour::DarkShadow3D, QPalette::Shadow},
}};

// Families with narrow metrics like the classic 8 pt dialog font, first the
// one the project installs.
const QStringList kSansFamilies{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Arial"), QStringLiteral("Helvetica")};
const QStringList kDisplayFamilies{QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                   QStringLiteral("Times New Roman")};

QString firstInstalled(const QStringList &wanted, const QString &fallback)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : wanted)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return fallback;
}

double luminance(const QColor &c)
{
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

} // namespace

QRect twipRect(int x, int y, int width, int height)
{
    return QRect(px(x), px(y), px(width), px(height));
}

QPalette::ColorRole paletteRole(SystemColour colour)
{
    for (const RoleOf &r : kRoles)
        if (r.colour == colour)
            return r.role;
    return QPalette::Window;
}

QColor systemColour(const QPalette &palette, SystemColour colour)
{
    return palette.color(QPalette::Active, paletteRole(colour));
}

QColor toQColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QColor legibleOn(const QColor &wanted, const QColor &background)
{
    const double a = luminance(wanted) + 0.05;
    const double b = luminance(background) + 0.05;
    if (std::max(a, b) / std::min(a, b) >= 3.0)
        return wanted;
    return luminance(background) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

QString uiFamily()
{
    static const QString family = firstInstalled(
        kSansFamilies, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    return family;
}

QFont uiFont(FontRole role)
{
    // Sizes in pixels, so text keeps to the twip layout whatever the
    // desktop's font DPI: 8.25 pt, 9.75 pt and 12 pt at 96 dots per inch.
    QFont f(uiFamily());
    switch (role) {
    case FontRole::Regular:
        f.setPixelSize(11);
        break;
    case FontRole::Bold:
        f.setPixelSize(11);
        f.setBold(true);
        break;
    case FontRole::Heading:
        f.setPixelSize(13);
        f.setBold(true);
        break;
    case FontRole::UnderlinedHeading:
        f.setPixelSize(13);
        f.setBold(true);
        f.setUnderline(true);
        break;
    case FontRole::Disclaimer:
        f.setFamily(firstInstalled(kDisplayFamilies, uiFamily()));
        f.setPixelSize(16);
        f.setBold(true);
        break;
    }
    return f;
}

} // namespace tintora::ui
