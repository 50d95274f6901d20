#pragma once

#include <string_view>

namespace pagebook {

/// What drawing needs to know about a terminal.
struct TerminalTraits {
  bool monochrome = false;
  bool erases_in_colour = true;  ///< Erased cells take the current background, not the terminal's own.
};

/// Judges by the values of TERM and NO_COLOR; a variable that is not set counts as empty.
constexpr TerminalTraits traits_of(std::string_view term, std::string_view no_color) {
  return {
      .monochrome = !no_color.empty() || term == "vt100" || term == "vt102" || term == "vt220",
      .erases_in_colour = !term.starts_with("screen") || term.find("-bce") != std::string_view::npos,
  };
}

}  // namespace pagebook
