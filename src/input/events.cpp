/*
 * Merges keyboard and mouse into one stream of key codes, so that callers need not tell them
 * apart. While no key is waiting, the mouse is polled, and if that yields no gesture the host
 * waits for input before the next round.
 */
#include "input/events.h"

#include <optional>

namespace pagebook {
namespace {

/// Motion of no more than this between two polls is dropped.
constexpr int motion_threshold = 10;

std::optional<KeyCode> poll_mouse(Host& host) {
  if (const ButtonPresses left = host.take_presses(MouseButton::left); left.count > 0) {
    // A button still held down scrolls up a line; one already released counts as a click and pages
    // down.
    return KeyCode::extended(left.still_down ? ScanCode::up : ScanCode::page_down);
  }
  if (host.take_presses(MouseButton::right).count > 0) return right_button;
  const int motion = host.take_vertical_motion();
  if (motion > motion_threshold) return KeyCode::extended(ScanCode::down);
  if (motion < -motion_threshold) return KeyCode::extended(ScanCode::up);
  return std::nullopt;
}

}  // namespace

KeyCode read_keyboard(Host& host) {
  const char character = host.read_key();
  if (character != extended_key_prefix) return KeyCode::plain(character);
  // An extended key takes two reads. If the second were left out, its scan code would turn up as
  // the next character.
  return KeyCode::extended(static_cast<ScanCode>(host.read_key()));
}

KeyCode read_event(Viewer& viewer) {
  while (!viewer.host.key_waiting()) {
    if (viewer.state.mouse_present) {
      if (const auto gesture = poll_mouse(viewer.host)) return *gesture;
    }
    viewer.host.wait_for_input();
  }
  return read_keyboard(viewer.host);
}

}  // namespace pagebook
