// Two things that every piece which makes system calls needs. Both are safe in a signal handler.
#pragma once

#include <csignal>
#include <initializer_list>
#include <string_view>

namespace pagebook {

inline constexpr int wait_forever = -1;

/// Writes all of `bytes` and hands back 0, or the error that stopped it. It gives up on a descriptor that has had no
/// room for `patience_ms`.
int write_all(int descriptor, std::string_view bytes, int patience_ms = wait_forever);

/// Holds signals back for as long as it lives.
class SignalBlock {
 public:
  /// All of them.
  SignalBlock();
  explicit SignalBlock(std::initializer_list<int> signals);
  ~SignalBlock();
  SignalBlock(const SignalBlock&) = delete;
  SignalBlock& operator=(const SignalBlock&) = delete;

  const sigset_t& mask_before() const { return mask_before_; }

 private:
  sigset_t mask_before_{};
};

}  // namespace pagebook
