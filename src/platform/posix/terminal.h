#pragma once

#include <termios.h>

#include <atomic>
#include <cstddef>
#include <string_view>

#include "platform/posix/frame_encoder.h"
#include "platform/video_adapter.h"

namespace pagebook {

/// The one owner of the user's terminal. Nothing about it changes before the first `update`, and `give_back` undoes
/// all of it. Keyboard and screen are apart: either may be missing, or be no terminal.
class Terminal {
 public:
  Terminal();

  bool monochrome() const { return traits_.monochrome; }
  bool has_mouse() const { return has_mouse_; }
  bool shows_standard_output() const { return shows_standard_output_; }

  /// Where to read what comes in on standard input.
  int keyboard_descriptor() const;

  /// Where the screen's hang-up can be watched for; -1 without a screen.
  int screen_descriptor() const { return screen_; }

  /// From now on `update` shows the video adapter, on the alternate screen.
  void use_full_screen() { full_screen_ = true; }
  bool full_screen() const { return full_screen_; }

  /// Adds code page 437 text to the shell's own flow. Under a full screen it waits until that is given back.
  void print(std::string_view text);

  void ring_bell() { ++bells_; }

  /// Takes the terminal if need be and brings it up to date, in one write. False if the terminal has gone away.
  [[nodiscard]] bool update(const VideoAdapter& video);

  /// After an `update`: whether it had to be put off, because the process is in the background.
  bool stale() const { return stale_; }

  /// Makes the next `update` assume nothing. Safe in a signal handler.
  void mark_stale() { stale_ = true; }

  /// Leaves the terminal as it was found, with the cursor at the start of a line. Safe in a signal handler.
  void give_back();

 private:
  bool take_keyboard();
  bool keyboard_reclaimed() const;
  bool in_background() const;
  WindowSize window_size() const;
  std::string_view take_unsent_flow();

  TerminalTraits traits_;
  bool is_xterm_;
  int screen_;
  bool keyboard_is_terminal_;
  bool shows_standard_output_;
  bool has_mouse_;
  bool full_screen_ = false;

  std::atomic<bool> stale_ = true;
  std::atomic<bool> keyboard_taken_ = false;
  std::atomic<bool> screen_taken_ = false;
  termios modes_found_{};

  int bells_ = 0;
  ByteBuffer<1024> flow_;
  std::size_t flow_sent_ = 0;
  bool flow_in_mid_line_ = false;

  FrameEncoder encoder_;
  FrameBuffer frame_;
};

}  // namespace pagebook
