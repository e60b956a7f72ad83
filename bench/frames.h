#pragma once

#include <QObject>
#include <QSet>

#include <chrono>

class QWidget;

namespace bench
{

// Watches which top-level windows have painted, so a measurement can end at the frame that shows
// the result of a showing or a click rather than at the return of a call.
class PaintSpy : public QObject
{
  public:
    PaintSpy();
    ~PaintSpy() override;

    // Processes events until the window has painted since the spy was made; false after five
    // seconds without a frame.
    bool waitForFrame(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QSet<const QWidget*> m_painted;
};

// Runs the action and waits for the window's next frame.
template <class Action> bool frameAfter(QWidget* window, Action&& action)
{
    PaintSpy spy;
    action();
    return spy.waitForFrame(window);
}

// Wall-clock seconds that the action takes.
template <class Action> double secondsOf(Action&& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
