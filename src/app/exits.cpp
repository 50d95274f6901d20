/*
 * Carries out the last screen work of a run and returns the exit code instead of ending the
 * process. The caller has to pass that code up to the main loop, which stops on it.
 */
#include "app/exits.h"

#include "screen/primitives.h"
#include "screen/status_row.h"

namespace pagebook {

ExitCode exit_program(Viewer& viewer, ExitCode code) {
  restore_cursor_shape(viewer);
  return code;
}

ExitCode exit_clearing_screen(Viewer& viewer) {
  viewer.state.clear_attribute = grey_on_black;
  clear_whole_screen(viewer);
  return exit_program(viewer, ExitCode::success);
}

ExitCode exit_on_escape(Viewer& viewer) {
  clear_screen_bios(viewer);
  redraw_status_line(viewer);
  return exit_clearing_screen(viewer);
}

ExitCode exit_on_write_error(Viewer& viewer) {
  write_stdout(viewer, viewer.document.text(image::write_error_message));
  return exit_program(viewer, ExitCode::lost_output);
}

}  // namespace pagebook
