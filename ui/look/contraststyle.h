#pragma once

// Fusion, with the edges that make out a control drawn so they can be seen
// on any desktop palette: the frames of lists, fields and buttons, the
// circles of the unit options and the focus rings stand out at least 3:1
// from what lies next to them. Fusion derives its edges by darkening the
// window colour, which all but vanishes on a dark palette and is faint on
// a light one; here its colours are kept wherever they already pass, else
// moved the least that makes them pass. A frame shows its own background,
// without the faint shade Fusion lays over it.

#include <QProxyStyle>

namespace tintora::ui {

class ContrastStyle final : public QProxyStyle {
    Q_OBJECT
public:
    ContrastStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    void drawUntintedFrame(const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const;
};

} // namespace tintora::ui
