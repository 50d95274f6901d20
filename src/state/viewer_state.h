#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/video_adapter.h"
#include "state/input_field.h"

namespace pagebook {

/// The rows above the status row.
inline constexpr int page_height = 24;

/// Which text memory the adapter shows, and so which kind of screen this is.
enum class ScreenSegment : std::uint16_t { undecided = 0, monochrome = 0xB000, colour = 0xB800 };

/// Everything that changes during a run. Lines are counted from 0.
struct ViewerState {
  // Settled at start-up.
  bool skip_retrace_wait = true;
  bool direct_video = true;  ///< Pages go straight into text memory, not through standard output.
  bool pause_mode = false;
  bool mouse_present = false;
  ScreenSegment screen_segment = ScreenSegment::undecided;
  Attribute clear_attribute = grey_on_black;
  CursorShape saved_cursor_shape{};

  // The place in the document.
  int top_line = 0;
  int current_line = 0;  ///< The top line wanted while a redraw is pending; otherwise the line after the page.
  bool redraw_pending = true;
  bool redraw_after_dialog = false;  ///< The next key that is no command and no move only draws the page again.

  // The prompts.
  InputField page_field{.max_length = 3, .low_char = '0', .high_char = '9'};
  InputField find_field{.max_length = InputField::capacity, .low_char = 0x20, .high_char = 0x80};

  // The search.
  int search_line = 0;       ///< The next pass begins after this line: the start line, the last hit, or -1.
  int search_last_line = 0;  ///< A pass ends before this line.
  int search_wrap_line = 0;  ///< The start line, which is the last that the wrap-around pass looks at.
  bool search_wrap_allowed = false;
  bool byte_search_flag = false;  ///< The search about to run is a jump to a mark.

  // The hit.
  bool highlight_active = false;
  int match_row = 0;
  std::size_t match_offset = 0;  ///< Where in its stored line the hit begins.

  bool colour_screen() const { return screen_segment == ScreenSegment::colour; }
};

}  // namespace pagebook
