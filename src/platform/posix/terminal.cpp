#include "platform/posix/terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/posix/system.h"
#include "platform/scan_code.h"

namespace pagebook {
namespace {

// Presses and releases, in the SGR form where the terminal has it.
constexpr std::string_view mouse_reports_on = "\033[?1000h\033[?1006h";
constexpr std::string_view mouse_reports_off = "\033[?1000l\033[?1006l";

// Left to itself, xterm sends Alt-F as an accented letter. The user's own setting is saved and restored.
constexpr std::string_view alt_sends_escape = "\033[?1036s\033[?1036h";
constexpr std::string_view alt_as_before = "\033[?1036r";

constexpr std::string_view enter_full_screen =
    "\033[?1049h"  // alternate screen
    "\033[?7l";    // no wrapping
constexpr std::string_view leave_full_screen =
    "\033[r"        // no scroll region
    "\033[0m"       // the terminal's own colours
    "\033[H\033[J"  // nothing left behind where there is no alternate screen
    "\033[?7h"      // wrapping
    "\033[?25h"     // a visible cursor
    "\033[?1049l";  // main screen

/// A terminal that takes no output must not keep the process from ending.
constexpr int parting_patience_ms = 2000;

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

/// Opens the controlling terminal. Without one, as under `su -c`, a terminal on standard output serves.
int open_screen() {
  const int opened = open("/dev/tty", O_RDWR | O_NONBLOCK);
  if (opened < 0) return isatty(STDOUT_FILENO) != 0 ? STDOUT_FILENO : -1;
  if (opened > STDERR_FILENO) return opened;
  // A standard descriptor that was closed must stay closed.
  const int moved = fcntl(opened, F_DUPFD, STDERR_FILENO + 1);
  close(opened);
  return moved;
}

bool leads_to(int screen, int descriptor) {
  // Only the controlling terminal tells its foreground process group.
  return screen == STDOUT_FILENO ? isatty(descriptor) != 0 : screen >= 0 && tcgetpgrp(descriptor) >= 0;
}

/// Every key at once, unchanged and unechoed, except those that send signals.
termios modes_for_reading_keys(termios modes) {
  modes.c_iflag &= ~tcflag_t{ICRNL | INLCR | IGNCR | ISTRIP | IXON};
  modes.c_lflag &= ~tcflag_t{ICANON | ECHO | IEXTEN};
  modes.c_lflag |= ISIG;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

}  // namespace

Terminal::Terminal()
    : traits_(traits_of(environment("TERM"), environment("NO_COLOR"))),
      is_xterm_(!environment("XTERM_VERSION").empty()),
      screen_(open_screen()),
      keyboard_is_terminal_(isatty(STDIN_FILENO) != 0),
      shows_standard_output_(leads_to(screen_, STDOUT_FILENO)),
      has_mouse_(leads_to(screen_, STDIN_FILENO)),
      encoder_(traits_, frame_) {}

// Ctrl-Z empties the terminal's input, perhaps just after a poll found keys in it. Our own descriptor does not block.
int Terminal::keyboard_descriptor() const { return has_mouse_ && screen_ != STDOUT_FILENO ? screen_ : STDIN_FILENO; }

void Terminal::print(std::string_view text) {
  const SignalBlock block;
  for (const char byte : text) {
    if (byte == '\r' || byte == '\n') {
      flow_ << byte;
    } else {
      flow_.append_glyph(byte);
    }
  }
}

bool Terminal::update(const VideoAdapter& video) {
  if (stale_) {
    if (keyboard_is_terminal_ && !take_keyboard()) return false;
    // A job that gets its keys elsewhere can go on in the background, but must not draw over the shell.
    if (full_screen_ && in_background()) return true;
    encoder_.start_over(window_size());
    stale_ = false;
  }
  if (screen_ < 0) return true;

  frame_.clear();
  if (!screen_taken_) {
    if (has_mouse_) frame_ << mouse_reports_on;
    if (is_xterm_) frame_ << alt_sends_escape;
    if (full_screen_) frame_ << enter_full_screen;
    flow_sent_ = 0;  // After a stop, the open question is asked again.
  }
  if (full_screen_) {
    encoder_.encode(video);
  } else {
    frame_ << take_unsent_flow();
  }
  for (; bells_ > 0; --bells_) frame_ << bell;

  screen_taken_ = true;
  return write_all(screen_, frame_.view()) == 0;
}

void Terminal::give_back() {
  const SignalBlock block;
  ByteBuffer<2048> parting;
  if (screen_taken_.exchange(false)) {
    if (has_mouse_) parting << mouse_reports_off;
    if (is_xterm_) parting << alt_as_before;
    if (full_screen_) parting << leave_full_screen;
  }
  parting << take_unsent_flow();
  if (flow_in_mid_line_) parting << "\r\n";
  flow_in_mid_line_ = false;
  for (; bells_ > 0; --bells_) parting << bell;
  if (screen_ >= 0) write_all(screen_, parting.view(), parting_patience_ms);

  if (keyboard_taken_.exchange(false) && !keyboard_reclaimed()) {
    // Mouse reports that are still unread would reach the shell as typing.
    if (has_mouse_) tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &modes_found_);
  }
  stale_ = true;
}

bool Terminal::take_keyboard() {
  // In the background this stops the process until it is in the foreground. Before that, the modes are the shell's.
  while (tcdrain(STDIN_FILENO) != 0) {
    if (errno != EINTR) return false;
  }
  const SignalBlock block;
  if (!keyboard_taken_ && tcgetattr(STDIN_FILENO, &modes_found_) != 0) return false;
  keyboard_taken_ = true;
  const termios modes = modes_for_reading_keys(modes_found_);
  return tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0;
}

/// When Ctrl-Z stops a parent such as make first, the shell may already be at its prompt, in modes of its own.
bool Terminal::keyboard_reclaimed() const {
  termios modes{};
  return in_background() && tcgetattr(STDIN_FILENO, &modes) == 0 &&
         modes.c_lflag != modes_for_reading_keys(modes_found_).c_lflag;
}

bool Terminal::in_background() const {
  const pid_t foreground = tcgetpgrp(screen_);
  return foreground > 0 && foreground != getpgrp();
}

WindowSize Terminal::window_size() const {
  winsize size{};
  ioctl(screen_, TIOCGWINSZ, &size);
  return {size.ws_row, size.ws_col};
}

std::string_view Terminal::take_unsent_flow() {
  std::string_view unsent = flow_.view();
  unsent.remove_prefix(flow_sent_);
  flow_sent_ += unsent.size();
  if (!unsent.empty()) flow_in_mid_line_ = !unsent.ends_with('\n');
  return unsent;
}

}  // namespace pagebook
