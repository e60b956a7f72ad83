#pragma once

#include <QProxyStyle>
#include <QStyleOptionButton>

#include <memory>

namespace app
{

// The Fusion style, except that the menu bar's extension buttons' icons are loaded when first
// shown (deferredStandardIcon), and the option circles, of which a window shows dozens in
// a few states, are drawn once per state and colours and copied (drawCachedCircle); their
// rings, dots and focus frames stand out from the ground in any palette, dark and high-contrast
// ones too, as does the focus frame of a value label, and a circle shrinks to fit an option lower
// than itself. And a menu bar entry reached by the keyboard is highlighted as one under the mouse
// is: Fusion marks it only while its menu is open, and the main window's entries have no menus.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT
  public:
    ProgramStyle();
    ~ProgramStyle() override;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;

  private:
    void drawOption(const QStyleOptionButton& option, QPainter* painter,
                    const QWidget* widget) const;
    // The focus frame of an option or of a value the keyboard reached.
    void drawFocusFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    // The colours of the option circles drawn so far, by what they were weighed from: finding
    // colours that stand out takes dozens of contrast measures, and every circle of a state shares
    // them.
    struct WeighedCircles;
    std::unique_ptr<WeighedCircles> m_weighedCircles;
};

} // namespace app
