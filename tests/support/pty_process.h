#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pagebook {

/// A new pseudo-terminal, and a program that has it as its controlling terminal and its standard descriptors.
class PtyProcess {
 public:
  PtyProcess(int rows, int columns);
  ~PtyProcess();
  PtyProcess(const PtyProcess&) = delete;
  PtyProcess& operator=(const PtyProcess&) = delete;

  /// The program's environment is PATH, TERM=xterm and a UTF-8 locale.
  void start(std::vector<std::string> command, const std::filesystem::path& folder);
  pid_t pid() const { return pid_; }

  void send(std::string_view bytes) const;

  /// The next output, or nothing if none comes within `patience`.
  std::string receive(std::chrono::milliseconds patience) const;

  void resize(int rows, int columns) const;
  void hang_up();

  /// The line settings, in a form that can be compared.
  std::string modes() const;

  /// The exit code, or minus the signal that killed the program; nothing while it lives.
  std::optional<int> result();

 private:
  int master_;
  int slave_ = -1;
  pid_t pid_ = 0;
  std::optional<int> result_;
};

}  // namespace pagebook
