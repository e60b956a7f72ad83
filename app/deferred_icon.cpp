/*
 * Wraps a style's standard icon in an icon engine that asks the style for it only on first use,
 * then forwards drawing, sizing and scaled-pixmap requests to the loaded icon. The loaded icon is
 * kept in the engine; a clone shares the style and the kind of pixmap but loads its own copy.
 */
#include "app/deferred_icon.h"

#include <QIconEngine>

#include <optional>

namespace app
{
namespace
{

// An icon of the base style, asked for when it is first used.
class DeferredIconEngine : public QIconEngine
{
  public:
    DeferredIconEngine(QPointer<QStyle> style, QStyle::StandardPixmap which)
        : m_style(std::move(style)), m_which(which)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            // Qt 6.8 asks in the window's own pixels, Qt 6.4 in the screen's (both checked).
            const QSize logical = arg->size;
#else
            // Before 6.8 the hook's size is in device pixels, so dividing by the scale gives the
            // logical size: 48x48 at scale 2 asks for 24x24.
            const QSize logical = arg->size / arg->scale;
#endif
            arg->pixmap = icon().pixmap(logical, arg->scale, arg->mode, arg->state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

  private:
    const QIcon& icon()
    {
        // The style is held by QPointer: once it is destroyed, the icon is a null one, and that
        // result stays kept.
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_which) : QIcon();
        return *m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon deferredStandardIcon(QPointer<QStyle> style, QStyle::StandardPixmap which)
{
    return QIcon(new DeferredIconEngine(std::move(style), which));
}

} // namespace app
