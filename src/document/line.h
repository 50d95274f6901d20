// What the bytes of a stored line mean.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pagebook {

/// The text of one stored line, in code page 437 and without a line end. Never empty.
using LineRecord = std::string_view;

inline constexpr char tab = '\t';
inline constexpr char chapter_mark = '\x00';
inline constexpr char bookmark = '\xFF';

/// What every output writes behind a line.
inline constexpr std::string_view line_end = "\r\n";

/// A tab is this many blanks wherever it stands; there are no tab stops.
inline constexpr std::size_t tab_width = 8;
inline constexpr std::size_t max_expanded_length = 128;

/// The length of `text` with its tabs expanded.
constexpr std::size_t expanded_length(std::string_view text) {
  return text.size() + static_cast<std::size_t>(std::ranges::count(text, tab)) * (tab_width - 1);
}

/// A character that switches the text to its own attribute, or from there to the normal one, and takes no cell.
struct Marker {
  std::uint8_t attribute;
  char character;
};

struct DisplaySettings {
  std::uint8_t normal_attribute;
  std::uint8_t status_attribute;
  std::array<Marker, 3> markers;

  /// The first marker that `character` stands for, or null. A tab is never a marker.
  constexpr const Marker* marker_for(char character) const {
    const auto* marker = std::ranges::find(markers, character, &Marker::character);
    return character == tab || marker == markers.end() ? nullptr : marker;
  }

  /// The number of cells that `text` takes when its markers are honoured.
  constexpr std::size_t width_of(std::string_view text) const {
    const auto hidden = std::ranges::count_if(text, [this](char c) { return marker_for(c) != nullptr; });
    return expanded_length(text) - static_cast<std::size_t>(hidden);
  }

  constexpr std::uint8_t marker3_attribute() const { return markers[2].attribute; }
};

}  // namespace pagebook
