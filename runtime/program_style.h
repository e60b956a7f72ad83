#pragma once

#include <QProxyStyle>

namespace runtime
{

// The Fusion style, except that the extension buttons' icons (which every menu bar asks for when
// it is made, and shows only when its entries do not fit) are loaded when first shown: loading
// them probes every image plugin installed, well before the window's first frame. The option
// circles, of which a window shows dozens in a few states, are drawn once per state and copied.
// And a menu bar entry reached by the keyboard is highlighted as one under the mouse is: Fusion
// marks it only while its menu is open, and the main window's entries have no menus.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT
  public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace runtime
