/*
 * Runs a small line editor over the caller's field: keys become stored characters and echoes until
 * the entry is accepted or cancelled.
 */
#include "input/line_input.h"

#include "input/events.h"

namespace pagebook {
namespace {

void erase_last_echo(VideoAdapter& video) {
  const auto [row, column] = video.cursor();
  video.set_cursor({row, column - 1});
  video.write_character(' ');
}

}  // namespace

Entry read_input_field(Viewer& viewer, InputField& field) {
  field.length = 0;
  // The test comes before the read, so with a maximum of 2 the second accepted character ends the
  // entry.
  while (field.length < field.max_length) {
    const KeyCode key = read_keyboard(viewer.host);
    if (key.is_extended()) continue;
    if (key.low == escape) return Entry::cancelled;
    if (key.low == enter) break;
    if (key.low == backspace && field.length > 0) {
      --field.length;
      erase_last_echo(viewer.video);
    } else if (field.accepts(key.low)) {
      field.text[field.length++] = key.low;
      viewer.host.write_character(key.low);
    }
  }
  return Entry::accepted;
}

}  // namespace pagebook
