/*
 * Builds a Fusion-based proxy style that draws a selected menu bar entry with the sunken flag
 * added, so Fusion highlights it, and hands it out through createFormStyle.
 */
#include "runtime/style.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace runtime
{
namespace
{

class FormStyle : public QProxyStyle
{
  public:
    // With a null style from the factory, QProxyStyle falls back to the default native style.
    FormStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem highlighted = *item;
                highlighted.state |= State_Sunken;
                QProxyStyle::drawControl(element, &highlighted, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

QStyle* createFormStyle()
{
    // Each call returns a new style with no parent, owned by whoever takes it.
    return new FormStyle;
}

} // namespace runtime
