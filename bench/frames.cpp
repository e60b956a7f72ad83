#include "bench/frames.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>

namespace bench
{

PaintSpy::PaintSpy()
{
    qApp->installEventFilter(this);
}

PaintSpy::~PaintSpy()
{
    qApp->removeEventFilter(this);
}

bool PaintSpy::waitForFrame(QWidget* window)
{
    // No sleeping between rounds: a sleep would be measured as part of the frame.
    const QDeadlineTimer deadline(5000);
    while (!m_painted.contains(window)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

bool PaintSpy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType())
        m_painted.insert(static_cast<QWidget*>(watched)->window());
    return false;
}

} // namespace bench
