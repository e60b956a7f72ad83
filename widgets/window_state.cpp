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
            } else if (event->type() == QEvent::Resize)
                limitSizeAgain();
        }
        return false;
    }

  private:
    void watchRequests()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (QWindow* handle = m_window->windowHandle())
            connect(handle, &QWindow::windowStateChanged, this,
                    &NormalStateKeeper::makeRoomForAnswer, Qt::UniqueConnection);
#endif
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt's Wayland client before 6.8 holds a window to its maximum size when the compositor
    // configures it maximised, and then commits a surface that does not match the configured
    // state: a strict compositor (weston) ends the connection with a protocol error. The request
    // has just gone out and the compositor's answer comes later: until the window is back in its
    // normal state, it may take the size it is given.
    void makeRoomForAnswer(Qt::WindowState state)
    {
        if (!(state & kLargeStates) || QGuiApplication::platformName() != u"wayland")
            return;
        m_window->windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        m_sizeFreed = true;
    }
#endif

    void returnToNormal()
    {
        const Qt::WindowStates states = m_window->windowState();
        if (states & kLargeStates) {
            // A compositor (weston) takes a request for the normal state only once the window
            // has been drawn in the state it configured: the request goes out from the event loop
            // after the next painting, which is drawn and handed over in one go.
            m_returnAfterPaint = true;
            m_window->update();
            return;
        }
        limitSizeAgain();
    }

    void requestNormal()
    {
        m_window->setWindowState(m_window->windowState() & ~kLargeStates);
        limitSizeAgain();
    }

    // The window's own request for the normal state changes its state at once, and the window
    // system's answer then reports no change: the limit comes back once the window is in its
    // normal state at its own size again, which it takes from the compositor's answer. Set back
    // earlier, while the compositor still holds the window maximised, it would break the answer.
    void limitSizeAgain()
    {
        if (!m_sizeFreed || (m_window->windowState() & kLargeStates))
            return;
        QWindow* handle = m_window->windowHandle();
        if (handle->size() != m_window->maximumSize())
            return;
        handle->setMinimumSize(m_window->minimumSize());
        handle->setMaximumSize(m_window->maximumSize());
        m_sizeFreed = false;
    }

    QWidget* m_window;
    bool m_returnAfterPaint = false;
    bool m_sizeFreed = false;
};

} // namespace

void keepNormalState(QWidget* window)
{
    new NormalStateKeeper(window);
}

} // namespace widgets
