/*
 * Writes whole buffers through short writes, interruptions and full descriptors, and holds signals
 * back for the length of a scope.
 */
#include "platform/posix/system.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace pagebook {

int write_all(int descriptor, std::string_view bytes, int patience_ms) {
  bool look_for_room = patience_ms != wait_forever;
  while (!bytes.empty()) {
    pollfd room{descriptor, POLLOUT, 0};
    // Each round gets the full patience again: with 2000 ms, slow but steady progress may take
    // longer in all.
    if (look_for_room && poll(&room, 1, patience_ms) == 0) return ETIMEDOUT;
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0) {
      return EIO;
    } else if (errno == EAGAIN) {
      // Later rounds poll first, so a full non-blocking descriptor does not make the loop spin.
      look_for_room = true;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

SignalBlock::SignalBlock() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &mask_before_);
}

SignalBlock::SignalBlock(std::initializer_list<int> signals) {
  sigset_t chosen;
  sigemptyset(&chosen);
  for (const int signal : signals) sigaddset(&chosen, signal);
  sigprocmask(SIG_BLOCK, &chosen, &mask_before_);
}

// Restoring the old mask, instead of unblocking, keeps the signals of an outer block held.
SignalBlock::~SignalBlock() { sigprocmask(SIG_SETMASK, &mask_before_, nullptr); }

}  // namespace pagebook
