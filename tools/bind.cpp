// The step behind `make book`: puts a text, or the image of a program file, into a copy of the reader.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/book_file.h"
#include "tools/refusal.h"
#include "tools/text_layout.h"

namespace pagebook {
namespace {

namespace fs = std::filesystem;

/// Far more than any book holds, so an endless input is refused as too large like any other.
constexpr std::size_t input_limit = std::size_t{1} << 20;

/// The values of `make book`'s variables; empty where one was not given.
struct Request {
  fs::path reader;
  fs::path default_folder;
  fs::path text;
  fs::path program;
  std::string name;
  fs::path out;

  const fs::path& input() const { return text.empty() ? program : text; }
  bool valid() const { return text.empty() != program.empty() && (program.empty() || name.empty()); }
};

/// Most shells leave the ~ in TEXT=~/notes.txt alone.
fs::path path_of(const std::string& value) {
  const char* home = std::getenv("HOME");
  return home != nullptr && value.starts_with("~/") ? home + value.substr(1) : value;
}

void tell(const fs::path& file, int line, const std::string& message) {
  std::cerr << file.string();
  if (line > 0) std::cerr << ':' << line;
  std::cerr << ": " << message << '\n';
}

void warn_of_wide_lines(const fs::path& file, const std::vector<int>& lines) {
  if (lines.empty()) return;
  const std::string which =
      lines.size() == 1 ? "this line is" : std::to_string(lines.size()) + " lines from here on are";
  tell(file, lines.front(),
       "warning: " + which + " wider than 80 columns and will not show whole; break long lines with `fold -s`");
}

fs::path make_book(const Request& request) {
  const std::string input = read_file(request.input(), input_limit);
  const std::string name = request.name.empty() ? default_document_name(request.text) : request.name;
  const LaidOutText document =
      request.text.empty() ? LaidOutText{image_of_program_file(input), {}} : lay_out_text(input, name);

  fs::path book = request.out.empty() ? request.default_folder / request.input().stem() : request.out;
  if (std::error_code absent; fs::equivalent(book, request.input(), absent)) {
    throw Refusal("the book would replace this file", "choose another place with OUT=");
  }
  write_book(read_file(request.reader), document.image, book);
  warn_of_wide_lines(request.input(), document.wide_lines);
  return book;
}

}  // namespace
}  // namespace pagebook

int main(int argc, char** argv) {
  using namespace pagebook;
  if (argc != 7) {
    std::cerr << "usage: bind READER DEFAULT-FOLDER TEXT PROGRAM NAME OUT\n";
    return EXIT_FAILURE;
  }
  const Request request{argv[1], argv[2], path_of(argv[3]), path_of(argv[4]), argv[5], path_of(argv[6])};
  if (!request.valid()) {
    std::cerr << "usage: make book TEXT=notes.txt [NAME=NOTES.TXT] [OUT=path]\n"
                 "       make book PROGRAM=file [OUT=path]\n";
    return EXIT_FAILURE;
  }

  std::signal(SIGXFSZ, SIG_IGN);  // A failed write can remove its draft; a killed process cannot.
  try {
    std::cout << make_book(request).string() << '\n';
    return EXIT_SUCCESS;
  } catch (const Refusal& refusal) {
    tell(request.input(), refusal.line(), std::string("error: ") + refusal.what());
    return EXIT_FAILURE;
  }
}
