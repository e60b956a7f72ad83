#include "runtime/window_state.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace runtime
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
            else if (event->type() == QEvent::WindowStateChange)
                returnToNormal();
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
    // has just gone out, the compositor's answer comes later: until the window is back in its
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
            m_window->setWindowState(states & ~kLargeStates);
            return;
        }
        if (m_sizeFreed) {
            m_window->windowHandle()->setMaximumSize(m_window->maximumSize());
            m_sizeFreed = false;
        }
    }

    QWidget* m_window;
    bool m_sizeFreed = false;
};

} // namespace

void keepNormalState(QWidget* window)
{
    new NormalStateKeeper(window);
}

} // namespace runtime
