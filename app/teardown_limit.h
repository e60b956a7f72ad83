#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace app
{

// Bounds the time the process takes to end once its event loop has returned. Qt's Wayland client
// (6.4) can wait for ever while the application object is destroyed: its default event thread
// stops with a read the main thread had prepared still open, and the frame event thread waits
// for that read. The windows are gone by then, so nothing shows, but the process never ends and
// the terminal that started it stays blocked. Declared before the application object, so that
// it outlives it.
class TeardownLimit
{
  public:
    explicit TeardownLimit(std::chrono::milliseconds limit = std::chrono::seconds(5))
        : m_limit(limit)
    {
    }
    TeardownLimit(const TeardownLimit&) = delete;
    TeardownLimit& operator=(const TeardownLimit&) = delete;
    // The process has ended normally if this runs: the limit no longer applies.
    ~TeardownLimit();

    // From now on, the process ends with `status` at the latest after the limit, saying so on
    // standard error. Returns `status`, for `return limit.arm(app.exec());`.
    int arm(int status);

  private:
    std::chrono::milliseconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    std::thread m_watch;
};

} // namespace app
