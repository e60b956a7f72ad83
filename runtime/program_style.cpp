/*
 * Implements ProgramStyle over Qt's Fusion style. For the two toolbar extension icons,
 * standardIcon returns an icon whose engine asks the base style for the real icon only when first
 * painted or measured. drawPrimitive draws each radio indicator once per state, size, pixel ratio
 * and palette into Qt's global pixmap cache and copies it after that. drawControl adds the sunken
 * flag to a selected menu bar entry so that Fusion draws it highlighted.
 */
#include "runtime/program_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>
#include <QStyleOptionMenuItem>

#include <optional>

namespace runtime
{
namespace
{

// An icon of the base style, asked for when it is first used.
class DeferredIconEngine : public QIconEngine
{
  public:
    // QPointer turns null if the base style is deleted first; icon() then gives a null icon
    // instead of using a deleted style.
    DeferredIconEngine(QPointer<QStyle> style, QStyle::StandardPixmap which)
        : m_style(std::move(style)), m_which(which)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Every query goes through icon(), which loads on the first call; clone() copies the style
        // and icon kind, not the loaded icon, so each copy loads its own.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    bool isNull() override { return icon().isNull(); }

    QIconEngine* clone() const override { return new DeferredIconEngine(m_style, m_which); }

    void virtual_hook(int id, void* data) override
    {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto* arg = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            // The scaled-pixmap request is answered by the loaded icon at the asked scale; every
            // other hook goes to the base engine.
            arg->pixmap = icon().pixmap(arg->size / arg->scale, arg->scale, arg->mode, arg->state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

  private:
    const QIcon& icon()
    {
        // The optional tells "not loaded yet" apart from a loaded null icon, so a null result is
        // not asked for again.
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_which) : QIcon();
        return *m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

} // namespace

// QProxyStyle creates the style named by this key and uses it as the base.
ProgramStyle::ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    // Only these two icons are deferred; every other one comes straight from Fusion.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    // A copy lands on the same pixels only when the painter moves by whole pixels.
    const QTransform& transform = painter->transform();
    // True only for no transform or a pure translation by whole numbers: an offset of (10, 4)
    // qualifies; (10.5, 4), a scale or a rotation does not, and those are drawn directly.
    const bool wholePixels = transform.type() <= QTransform::TxTranslate &&
                             transform.dx() == qRound(transform.dx()) &&
                             transform.dy() == qRound(transform.dy());
    if (element != PE_IndicatorRadioButton || !wholePixels || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    // State, size, ratio and palette are all in the key, so changing any of them gives its own
    // pixmap: a checked and an unchecked 13×13 indicator at ratio 2 are kept apart.
    const QString key = QStringLiteral("tyrvane-option-%1-%2x%3-%4-%5")
                            .arg(uint(option->state))
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(ratio)
                            .arg(option->palette.cacheKey());
    QPixmap circle;
    if (!QPixmapCache::find(key, &circle)) {
        // The pixmap is in device pixels: 13×13 at ratio 2 is 26×26, tagged with the ratio so it
        // is drawn at 13×13.
        circle = QPixmap((QSizeF(option->rect.size()) * ratio).toSize());
        circle.setDevicePixelRatio(ratio);
        circle.fill(Qt::transparent);
        // The pixmap's origin is the indicator's top-left, so the copied option is moved to (0, 0)
        // and the result placed at the real position below.
        QStyleOption atOrigin(*option);
        atOrigin.rect.moveTo(0, 0);
        QPainter circlePainter(&circle);
        QProxyStyle::drawPrimitive(element, &atOrigin, &circlePainter, widget);
        circlePainter.end();
        // The cache may evict the entry at any time; the next paint then draws it again.
        QPixmapCache::insert(key, circle);
    }
    painter->drawPixmap(option->rect.topLeft(), circle);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    // Only a selected entry whose option casts to a menu item option gets the sunken flag;
    // everything else is drawn unchanged.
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

} // namespace runtime
