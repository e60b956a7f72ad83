#include "app/teardown_limit.h"

#include <cstdio>
#include <unistd.h>

namespace app
{

TeardownLimit::~TeardownLimit()
{
    if (!m_watch.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_finished.notify_one();
    m_watch.join();
}

int TeardownLimit::arm(int status)
{
    if (m_watch.joinable())
        return status;
    // What was written so far reaches its reader even if the process has to be ended.
    std::fflush(nullptr);
    m_watch = std::thread([this, status] {
        std::unique_lock lock(m_mutex);
        if (m_finished.wait_for(lock, m_limit, [this] { return m_done; }))
            return;
        // The main thread may hold any lock now: only calls that take none.
        static constexpr char kNote[] =
            "The connection to the window system did not close in time; ending without it.\n";
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, kNote, sizeof kNote - 1);
        ::_exit(status);
    });
    return status;
}

} // namespace app
