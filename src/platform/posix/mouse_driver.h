// Turns a terminal's button reports into the counts that a PC mouse driver keeps. Pure: the caller tells the time.
#pragma once

#include "platform/host.h"
#include "platform/posix/clock.h"
#include "platform/posix/input_decoder.h"

namespace pagebook {

class MouseDriver {
 public:
  /// A press is not counted at once, but when the button is released or has been held for a while.
  void report(MouseReport report, Instant now);

  /// When the next press that is still held is due to be counted, or `never`.
  Instant deadline() const;

  /// Counts the presses that are due.
  void advance_to(Instant now);

  ButtonPresses take_presses(MouseButton button);

  /// The motion of one notch of the wheel; further notches wait for further calls.
  int take_vertical_motion();

 private:
  struct Button {
    Instant due = never;
    ButtonPresses presses;

    void press(Instant due_at);
    void release();
    void count_press();
  };

  Button left_;
  Button right_;
  int notches_ = 0;
};

}  // namespace pagebook
