/*
 * Interprets the one switch on the command line before the first page is drawn. Switches that
 * choose a mode only change the viewer's state and return nothing, so start-up goes on. The hard
 * copy and the usage error write their output at once and return an exit code, which ends the run.
 */
#include "app/command_switch.h"

#include <string_view>

#include "app/exits.h"
#include "input/events.h"
#include "output/document_writer.h"
#include "screen/primitives.h"

namespace pagebook {
namespace {

constexpr std::string_view closing_form_feeds = "\f\f";

ExitCode report_usage_error(Viewer& viewer) {
  write_stdout(viewer, viewer.document.text(image::usage_text));
  write_stdout(viewer, viewer.document.text(image::bad_switch_message));
  return exit_program(viewer, ExitCode::usage_error);
}

ExitCode make_hard_copy(Viewer& viewer) {
  write_stdout(viewer, viewer.document.text(image::printer_question));
  restore_cursor_shape(viewer);
  if (read_event(viewer).is_yes()) {
    // The form feeds are sent only if the whole document was written; a failure of either write
    // ends in the lost-output exit.
    const bool printed = write_document_to_handle(viewer, Handle::printer, Tabs::as_stored) &&
                         viewer.host.write(Handle::printer, closing_form_feeds);
    if (!printed) return exit_on_write_error(viewer);
  }
  return exit_program(viewer, ExitCode::success);
}

}  // namespace

std::optional<ExitCode> parse_command_switch(Viewer& viewer, const CommandTail& tail) {
  const std::string_view text{tail.characters.data(), tail.length};
  if (text.empty() || text == " ") return std::nullopt;
  // The slash is expected behind one separating character, as in " /p", with the letter at index
  // 2. Letters are case-sensitive, and whatever follows them is ignored.
  if (tail.characters[1] != '/') return report_usage_error(viewer);

  ViewerState& state = viewer.state;
  switch (tail.characters[2]) {
    case 's': state.direct_video = false; break;
    case 'c': state.skip_retrace_wait = false; break;
    case 'p':
      state.pause_mode = true;
      state.direct_video = false;
      break;
    case 'h': return make_hard_copy(viewer);
    default: return report_usage_error(viewer);
  }
  return std::nullopt;
}

}  // namespace pagebook
