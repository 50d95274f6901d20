// Runs the whole viewer on the real video adapter, with a script in place of the user.
#pragma once

#include <climits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/scan_code.h"
#include "platform/video_adapter.h"
#include "tests/support/images.h"

namespace pagebook {

struct Mouse {
  ButtonPresses left{};
  ButtonPresses right{};
  int motion = 0;
};

/// What arrives between two polls.
struct Input {
  Input(const char* typed) : keys(typed) {}
  Input(ScanCode key) : keys{extended_key_prefix, static_cast<char>(key)} {}
  Input(Mouse counted, const char* typed = "") : keys(typed), mouse(counted) {}

  std::string keys;
  Mouse mouse;
};

using Keys = std::vector<Input>;
std::ostream& operator<<(std::ostream& out, const Keys& keys);

inline constexpr auto f5 = ScanCode{0x3F};
inline constexpr const char* esc = "\x1B";
inline constexpr Mouse left_click{.left = {1, false}};
inline constexpr Mouse right_click{.right = {1, false}};

struct Machine {
  std::vector<const char*> arguments{};
  std::optional<EgaInformation> ega = EgaInformation{0, 3};
  std::uint16_t equipment = 0;
  bool has_mouse = true;
  bool output_redirected = false;
  CursorShape cursor_shape = underline_cursor;
  int failing_call = INT_MAX;  ///< Counts, from 0, every create, close, and write to a file or the printer.
};

inline const Machine monochrome_machine{.ega = EgaInformation{1, 3}};

/// How things stood when the run ended, or when the viewer wanted more input than the script had.
struct Outcome {
  VideoAdapter video;
  std::optional<ExitCode> exit_code;
  bool screen_taken_over = false;
  int bells = 0;
  int retrace_waits = 0;
  int file_calls = 0;
  std::string redirected_output;
  std::string printed;
  std::map<std::string, std::string> files;

  /// A row's bytes without the blanks and 00h at its end.
  std::string row(int index) const;
  int attribute(int row, int column) const { return video.cells[cell_index({row, column})].attribute; }

  /// The cells of the text area that have `attribute`, as "row,column:text"; empty if there are none.
  std::string marked(int attribute) const;
};

Outcome run_image(const std::string& image, const Keys& keys, const Machine& machine = {});
Outcome run(const Lines& lines, const Keys& keys, const Machine& machine = {});

inline constexpr std::string_view status_text =
    " ESC:Exit   F1:Help   F/R:Find/Repeat   #:Page   Home   End   PgUp  \x18\x19  PgDn";

}  // namespace pagebook
