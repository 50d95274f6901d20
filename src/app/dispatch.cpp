/*
 * Turns one input event into at most one change of position. Command keys go first and yield a
 * `Next`: a failed write ends the run, a search moves to its result, and everything else carries a
 * key on to the exit tests and navigation. The outcome is left in `current_line` and
 * `redraw_pending`, which the main loop looks at before it asks for the next event.
 */
#include "app/dispatch.h"

#include <utility>

#include "app/exits.h"
#include "input/events.h"
#include "input/navigation.h"
#include "input/page_prompt.h"
#include "output/dialogs.h"
#include "search/find_prompt.h"
#include "search/search.h"

namespace pagebook {
namespace {

/// What is left to do once the command keys have had their turn.
struct Next {
  enum class Step { dispatch_key, search, report_write_error };

  Step step;
  KeyCode key = no_key;
};

constexpr Next run_search{Next::Step::search};

Next go_on_with(KeyCode key) { return {Next::Step::dispatch_key, key}; }

Next after(DialogResult dialog) {
  return dialog.write_failed ? Next{Next::Step::report_write_error} : go_on_with(dialog.key);
}

Next find_text(Viewer& viewer) {
  // Without a text to find, the turn goes on as if the space bar had been pressed.
  if (!ask_find_text(viewer)) return go_on_with(KeyCode::plain(' '));
  start_text_search(viewer);
  return run_search;
}

Next find_mark(Viewer& viewer, char mark) {
  start_byte_search(viewer, mark);
  return run_search;
}

/// The function key that a letter is a second name for, or else the key's own scan code.
ScanCode command_of(KeyCode key) {
  // Extended keys must be sorted out first, or a scan code with the same value as 'f' or 'r' would
  // pass for that letter.
  if (key.is_extended()) return key.scan_code();
  if (key.low == 'f' || key.low == 'F') return ScanCode::f7;
  if (key.low == 'r' || key.low == 'R') return ScanCode::f8;
  return ScanCode::none;
}

Next handle_command_key(Viewer& viewer, KeyCode key) {
  // Pause mode turns the command keys off, so each event goes on to the exit tests and then to the
  // next page.
  if (viewer.state.pause_mode) return go_on_with(key);
  switch (command_of(key)) {
    case ScanCode::f1: return after(show_help_box(viewer));
    case ScanCode::f2: return find_mark(viewer, chapter_mark);
    case ScanCode::f3: return find_mark(viewer, bookmark);
    case ScanCode::f7: return find_text(viewer);
    // No search is set up here, so F8 goes on with the one already in the state.
    case ScanCode::f8: return run_search;
    case ScanCode::alt_f: return after(save_text_copy(viewer));
    case ScanCode::alt_h: return after(print_document(viewer));
    default: return go_on_with(key);
  }
}

/// The position to draw after a key that is no command, or nothing if the page stays as it is.
std::optional<int> position_after(Viewer& viewer, KeyCode key) {
  ViewerState& state = viewer.state;
  if (state.pause_mode) return next_page_position(viewer);
  if (const auto position = navigation_position(viewer, key)) return position;
  // `exchange` clears the flag as it reads it, so one dialog causes one redraw here. Navigation is
  // asked first because a new position brings a redraw of its own.
  if (std::exchange(state.redraw_after_dialog, false)) return state.top_line;
  if (key.is_extended()) return std::nullopt;
  return handle_plain_key(viewer, key);
}

void move_to(ViewerState& state, std::optional<int> position) {
  state.redraw_pending = position.has_value();
  state.current_line = position.value_or(state.current_line);
}

}  // namespace

std::optional<ExitCode> handle_input(Viewer& viewer) {
  ViewerState& state = viewer.state;
  const auto [step, key] = handle_command_key(viewer, read_event(viewer));
  if (step == Next::Step::report_write_error) return exit_on_write_error(viewer);
  if (step == Next::Step::search) {
    move_to(state, search_forward(viewer));
    return std::nullopt;
  }

  // Only turns without a search get here, so the match that a search has just found stays marked
  // until a later event.
  clear_match_state(state);
  if (key.is_escape()) return exit_on_escape(viewer);
  // This has to precede `position_after`, which in pause mode asks for a next page whatever the
  // key.
  if (state.pause_mode && state.current_line >= viewer.document.line_count()) return exit_clearing_screen(viewer);
  move_to(state, position_after(viewer, key));
  return std::nullopt;
}

}  // namespace pagebook
