#pragma once

#include <stdexcept>
#include <string>

namespace pagebook {

/// Why no book can be made of an input, and what to do about it.
class Refusal : public std::runtime_error {
 public:
  Refusal(const std::string& problem, const std::string& remedy, int line = 0)
      : std::runtime_error(problem + "; " + remedy), line_(line) {}

  /// Counted from 1; 0 when the problem is in no particular line.
  int line() const { return line_; }

 private:
  int line_;
};

}  // namespace pagebook
