#pragma once

#include <chrono>
#include <ctime>

namespace pagebook {

/// A moment, as the time since some fixed point in the past.
using Instant = std::chrono::milliseconds;

inline constexpr Instant never = Instant::max();

// Not std::chrono::steady_clock: that would link the C++ run-time library, and its heap, into every book.
inline Instant current_instant() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::floor<Instant>(std::chrono::nanoseconds(now.tv_nsec));
}

}  // namespace pagebook
