#include "widgets/window_state.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace widgets
{
namespace
{

constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

class NormalStateKeeper : public QObject
{
  public:
    explicit NormalStateKeeper(QWidget* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window) {
            if (event->type() == QEvent::Show)
                watchRequests();
            // Only what the window system reports: the window's own change of state is not.
            else if (event->type() == QEvent::WindowStateChange && event->spontaneous())
                returnToNormal();
            else if (event->type() == QEvent::Paint && m_returnAfterPaint) {
                m_returnAfterPaint = false;
                QTimer::singleShot(0, this, &NormalStateKeeper::requestNormal);
            }
        } else if (event->type() == QEvent::WindowStateChange && event->spontaneous())
            compositorConfigured();
        return false;
    }

  private:
    void watchRequests()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (QWindow* handle = m_window->windowHandle()) {
            connect(handle, &QWindow::windowStateChanged, this,
                    &NormalStateKeeper::makeRoomForAnswer, Qt::UniqueConnection);
            handle->installEventFilter(this);
        }
#endif
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt's Wayland client before 6.8 holds a window to its maximum size when the compositor
    // configures it maximised, and then commits a surface that does not match the configured
    // state: a strict compositor (weston) ends the connection with a protocol error. The request
    // has just gone out and the compositor's answer comes later: until the compositor has
    // configured the window in its normal state again, it may take any size it is given.
    void makeRoomForAnswer(Qt::WindowState state)
    {
        if (!(state & kLargeStates) || m_sizeFreed || QGuiApplication::platformName() != u"wayland")
            return;
        m_window->windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        m_sizeFreed = true;
        m_configuredLarge = false;
    }
#endif

    // The window's own handle hears every configure the compositor sends, also those that leave
    // the state as the window already has it, which the widget is not told of. The limit comes
    // back only with a configure in the normal state that follows the large one: a configure sent
    // before the request was read (one for activation, say) must not set it back early.
    void compositorConfigured()
    {
        if (!m_sizeFreed)
            return;
        if (m_window->windowHandle()->windowStates() & kLargeStates) {
            m_configuredLarge = true;
            return;
        }
        if (!m_configuredLarge)
            return;
        QWindow* handle = m_window->windowHandle();
        handle->setMinimumSize(m_window->minimumSize());
        handle->setMaximumSize(m_window->maximumSize());
        m_sizeFreed = false;
    }

    void returnToNormal()
    {
        if (m_window->windowState() & kLargeStates) {
            // A compositor (weston) takes a request for the normal state only once the window
            // has been drawn in the state it configured: the request goes out from the event loop
            // after the next painting, which is drawn and handed over in one go.
            m_returnAfterPaint = true;
            m_window->update();
        }
    }

    void requestNormal()
    {
        m_window->setWindowState(m_window->windowState() & ~kLargeStates);
    }

    QWidget* m_window;
    bool m_returnAfterPaint = false;
    bool m_sizeFreed = false;
    bool m_configuredLarge = false;
};

} // namespace

void keepNormalState(QWidget* window)
{
    new NormalStateKeeper(window);
}

} // namespace widgets
