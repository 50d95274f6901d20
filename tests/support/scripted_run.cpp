/*
 * Runs the viewer against a host that plays a script and notes what the viewer does. When the
 * viewer has used up its keys and waits, the host hands over the next input; when none is left, it
 * throws, and run_image() catches that and returns what was recorded so far. Console text goes to
 * the video adapter's cells, where the questions about rows and marks find it.
 */
#include "tests/support/scripted_run.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/viewer_main.h"

namespace pagebook {
namespace {

using namespace std::string_view_literals;

// Leaves the viewer's loop from inside a wait; it carries no data, since the outcome is already
// filled in.
struct ScriptEnded {};

// Keeps references to the script, the machine and the outcome, and a view of the current input's
// keys, so all of them must outlive it.
class ScriptedHost final : public Host {
 public:
  ScriptedHost(const Keys& script, const Machine& machine, Outcome& outcome)
      : script_(script), machine_(machine), outcome_(outcome) {}

  bool key_waiting() override { return !keys_.empty(); }

  char read_key() override {
    while (keys_.empty()) wait_for_input();
    const char key = keys_.front();
    keys_.remove_prefix(1);
    return key;
  }

  void wait_for_input() override {
    if (next_ == script_.size()) throw ScriptEnded{};
    const Input& input = script_[next_++];
    keys_ = input.keys;
    // New presses replace those not yet taken, and an input without any leaves them alone; motion
    // adds up until it is taken.
    if (input.mouse.left.count > 0) mouse_.left = input.mouse.left;
    if (input.mouse.right.count > 0) mouse_.right = input.mouse.right;
    mouse_.motion += input.mouse.motion;
  }

  bool reset_mouse() override { return machine_.has_mouse; }
  ButtonPresses take_presses(MouseButton button) override {
    return std::exchange(button == MouseButton::left ? mouse_.left : mouse_.right, {});
  }
  int take_vertical_motion() override { return std::exchange(mouse_.motion, 0); }

  std::optional<Handle> create(std::string_view name) override {
    name_ = name;
    // Bytes gather in the draft and reach `files` only on a successful close, so a file that is
    // never closed does not show up there.
    draft_.clear();
    return call_succeeds() ? std::optional(Handle::created_file) : std::nullopt;
  }

  bool close(Handle /*handle*/) override {
    if (!call_succeeds()) return false;
    outcome_.files[name_] = draft_;
    return true;
  }

  bool write(Handle handle, std::string_view bytes) override {
    if (handle != Handle::standard_output) {
      // Only writes to a file or the printer count as calls that can fail; standard output does
      // not use up a number.
      if (!call_succeeds()) return false;
      (handle == Handle::printer ? outcome_.printed : draft_) += bytes;
    } else if (machine_.output_redirected) {
      outcome_.redirected_output += bytes;
    } else {
      outcome_.video.write_console(bytes);
    }
    return true;
  }

  void write_character(char character) override {
    if (character == bell) {
      ++outcome_.bells;
    } else {
      write(Handle::standard_output, {&character, 1});
    }
  }

  EgaInformation ega_information(EgaInformation request) override { return machine_.ega.value_or(request); }
  std::uint16_t equipment_word() override { return machine_.equipment; }
  void wait_vertical_retrace() override { ++outcome_.retrace_waits; }
  void take_over_screen() override { outcome_.screen_taken_over = true; }

 private:
  // Compares the count before raising it: with `failing_call` 1, the first call succeeds, the
  // second fails and later ones succeed again.
  bool call_succeeds() { return outcome_.file_calls++ != machine_.failing_call; }

  const Keys& script_;
  const Machine& machine_;
  Outcome& outcome_;
  std::size_t next_ = 0;
  std::string_view keys_;
  Mouse mouse_{.motion = 50};  // The mouse has been pushed about before the start.
  std::string name_;
  std::string draft_;
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const Keys& keys) {
  for (const Input& input : keys) out << (input.keys.empty() ? "mouse" : testing::PrintToString(input.keys)) << ' ';
  return out;
}

std::string Outcome::row(int index) const {
  std::string text;
  for (int column = 0; column < screen_columns; ++column) text += video.cells[cell_index({index, column})].character;
  // The sv suffix keeps 00h in the set. For a blank row npos + 1 is 0, which erases everything.
  return text.erase(text.find_last_not_of(" \0"sv) + 1);
}

std::string Outcome::marked(int attribute) const {
  std::string text;
  for (std::size_t index = 0; index < cell_index({24, 0}); ++index) {
    if (video.cells[index].attribute != attribute) continue;
    // Only the first cell's position is noted: index 495 gives "6,15:". Marked cells further on
    // are added without a gap.
    if (text.empty()) text = std::to_string(index / 80) + "," + std::to_string(index % 80) + ":";
    text += video.cells[index].character;
  }
  return text;
}

Outcome run_image(const std::string& image, const Keys& keys, const Machine& machine) {
  Outcome outcome;
  outcome.video.cursor_shape = machine.cursor_shape;
  ScriptedHost host(keys, machine, outcome);
  Viewer viewer{BoundDocument(image), outcome.video, host};
  try {
    outcome.exit_code = viewer_main(viewer, make_command_tail(machine.arguments));
  } catch (const ScriptEnded&) {
    // The viewer is still running, which an empty exit code says.
  }
  return outcome;
}

Outcome run(const Lines& lines, const Keys& keys, const Machine& machine) {
  return run_image(image_of(lines), keys, machine);
}

}  // namespace pagebook
