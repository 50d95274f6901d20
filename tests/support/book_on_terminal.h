#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/images.h"
#include "tests/support/pty_process.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/terminal_model.h"

namespace pagebook {

/// Tries `done` again and again; false only after far longer than anything should take.
bool eventually(const std::function<bool()>& done);

/// A folder that holds `./book`, built with sanitizers, and a pseudo-terminal to run it on.
class BookOnTerminal {
 public:
  explicit BookOnTerminal(const Lines& lines = numbered_lines(100), int rows = 25, int columns = 80);

  /// Starts a shell command in the folder.
  void start(const std::string& command = "exec ./book");
  void type(std::string_view bytes) const { process.send(bytes); }

  /// These wait until the terminal shows what is asked for.
  [[nodiscard]] testing::AssertionResult shows(int row, std::string_view text);
  [[nodiscard]] testing::AssertionResult comes_to(const std::function<bool()>& state);

  /// Waits for the command's end: its exit code, or minus the signal that killed it.
  std::optional<int> result();
  std::optional<int> run(const std::string& command);

  testing::AssertionResult terminal_is_as_found() const;

  ScratchFolder folder;
  PtyProcess process;
  TerminalModel screen;
  std::string received;

 private:
  void read_output();

  std::string modes_found_;
};

}  // namespace pagebook
