#pragma once

#include <chrono>

namespace bench
{

// Wall-clock seconds that the action takes.
template <class Action> double secondsOf(Action&& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
