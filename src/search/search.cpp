/*
 * Searches the document line by line, taking A to Z and a to z as equal, and turns a hit into a
 * page position. One of the two start functions must run first, as they set the bounds in the
 * state that search_forward uses and moves. A hit becomes the new search_line, so a repeat begins
 * on the next line and passes over further hits in the same one. Once the first pass finds nothing
 * more, a single wrap-around pass is allowed.
 */
#include "search/search.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "input/navigation.h"

namespace pagebook {
namespace {

struct Hit {
  int line;
  std::size_t offset;
};

constexpr char fold(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// Folded once here, so that run_pass need only fold the document's side.
void fold_search_text(InputField& field) {
  for (char& character : std::span(field.text).first(field.length)) character = fold(character);
}

void set_up_search(Viewer& viewer) {
  ViewerState& state = viewer.state;
  state.search_line = state.top_line;
  state.search_last_line = viewer.document.line_count();
  state.search_wrap_line = state.top_line;
  state.search_wrap_allowed = true;
}

void begin_wrap_around_pass(ViewerState& state) {
  state.search_line = -1;
  state.search_last_line = state.search_wrap_line + 1;
  state.search_wrap_allowed = false;
}

std::optional<Hit> run_pass(const Viewer& viewer) {
  const ViewerState& state = viewer.state;
  const std::string_view wanted = state.find_field.entry();
  const int first_line = state.search_line + 1;
  // An empty text has to be turned away, because std::search finds it at the start of any line.
  if (wanted.empty() || first_line >= state.search_last_line) return std::nullopt;

  const auto matches = [](char in_line, char in_text) { return fold(in_line) == in_text; };
  Offset record = viewer.document.find_line(first_line + 1);
  for (int line = first_line; line < state.search_last_line; ++line) {
    const LineRecord text = viewer.document.take_line(record);
    const auto* found = std::search(text.begin(), text.end(), wanted.begin(), wanted.end(), matches);
    if (found != text.end()) return Hit{line, static_cast<std::size_t>(found - text.begin())};
  }
  return std::nullopt;
}

int show_hit(Viewer& viewer, Hit hit) {
  ViewerState& state = viewer.state;
  const int position = page_to_top_line(viewer, hit.line / page_height + 1);
  state.search_line = hit.line;
  state.match_offset = hit.offset;
  state.match_row = hit.line - position;
  state.highlight_active = true;
  viewer.video.set_cursor({state.match_row, static_cast<int>(hit.offset)});
  return position;
}

int report_miss(Viewer& viewer) {
  ViewerState& state = viewer.state;
  viewer.host.write_character(bell);
  clear_match_state(state);
  // A byte search has moved the top line to its start line, one below where the user was.
  return state.byte_search_flag ? std::max(state.top_line - 1, 0) : state.top_line;
}

}  // namespace

void start_text_search(Viewer& viewer) {
  fold_search_text(viewer.state.find_field);
  set_up_search(viewer);
}

void start_byte_search(Viewer& viewer, char mark) {
  ViewerState& state = viewer.state;
  state.byte_search_flag = true;
  state.find_field.text[0] = mark;
  state.find_field.length = 1;
  const int start_line = state.top_line + state.match_row + 1;
  state.top_line = start_line < viewer.document.line_count() ? start_line : 0;
  set_up_search(viewer);
}

int search_forward(Viewer& viewer) {
  std::optional<Hit> hit = run_pass(viewer);
  if (!hit && viewer.state.search_wrap_allowed) {
    begin_wrap_around_pass(viewer.state);
    hit = run_pass(viewer);
  }
  const int position = hit ? show_hit(viewer, *hit) : report_miss(viewer);
  // Cleared only now, because report_miss still needs it to take back the shift of the top line.
  viewer.state.byte_search_flag = false;
  return position;
}

void clear_match_state(ViewerState& state) {
  state.match_row = 0;
  state.match_offset = 0;
  state.highlight_active = false;
}

}  // namespace pagebook
