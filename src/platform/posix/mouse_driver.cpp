#include "platform/posix/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace pagebook {
namespace {

using namespace std::chrono_literals;

// The viewer tells a click from a hold by whether the button is still down when it hears of the press.
constexpr auto longest_left_click = 300ms;

// The right button ends the run. Waiting for its release keeps that report from reaching the shell.
constexpr auto longest_right_click = 800ms;

constexpr int mickeys_per_notch = 16;

}  // namespace

void MouseDriver::report(MouseReport report, Instant now) {
  switch (report) {
    case MouseReport::left_down: left_.press(now + longest_left_click); break;
    case MouseReport::right_down: right_.press(now + longest_right_click); break;
    case MouseReport::left_up: left_.release(); break;
    case MouseReport::right_up: right_.release(); break;
    case MouseReport::all_up:
      left_.release();
      right_.release();
      break;
    case MouseReport::wheel_up: --notches_; break;
    case MouseReport::wheel_down: ++notches_; break;
    case MouseReport::other: break;
  }
}

Instant MouseDriver::deadline() const { return std::min(left_.due, right_.due); }

void MouseDriver::advance_to(Instant now) {
  if (left_.due <= now) left_.count_press();
  if (right_.due <= now) right_.count_press();
}

ButtonPresses MouseDriver::take_presses(MouseButton button) {
  ButtonPresses& presses = (button == MouseButton::left ? left_ : right_).presses;
  return {std::exchange(presses.count, 0), presses.still_down};
}

int MouseDriver::take_vertical_motion() {
  const int notch = std::clamp(notches_, -1, 1);
  notches_ -= notch;
  return notch * mickeys_per_notch;
}

void MouseDriver::Button::press(Instant due_at) {
  due = due_at;
  presses.still_down = true;
}

void MouseDriver::Button::release() {
  if (due != never) count_press();
  presses.still_down = false;
}

void MouseDriver::Button::count_press() {
  ++presses.count;
  due = never;
}

}  // namespace pagebook
