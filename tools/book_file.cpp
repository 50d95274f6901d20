/*
 * Reads whole files, takes the image out of a program file, and writes a book by placing an image
 * in a copy of the reader. The image is checked and the slot filled in memory before the disk is
 * touched. The bytes then go to a draft that is renamed over the book, so a failed write leaves an
 * earlier book alone.
 */
#include "tools/book_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

#include "document/image_check.h"
#include "document/image_slot.h"
#include "tools/refusal.h"

namespace pagebook {
namespace {

namespace fs = std::filesystem;

void refuse_if_faulty(std::optional<ImageFault> fault) {
  if (fault) throw Refusal(std::string(fault->problem), "use an intact program file, or bind the text", fault->line);
}

// The label must occur exactly once, so the searches from both ends have to agree. The replacement
// is as long as what it covers, which leaves every other byte of the program where it was.
void fill_slot(std::string& reader, std::string_view image) {
  const std::string_view label(image_slot_label.data(), image_slot_label.size());
  const std::size_t slot = reader.find(label);
  if (slot == std::string::npos || slot != reader.rfind(label) || reader.size() - slot < sizeof(ImageSlot)) {
    throw Refusal("the reader has no slot for an image", "build it again after `make clean`");
  }
  reader.replace(slot + offsetof(ImageSlot, image), image.size(), image);
}

/// Hands back 0, or the error that stopped it.
int write_new_program(const fs::path& path, std::string_view bytes) {
  // O_EXCL refuses a draft name already taken, and mode 0777, less the umask, makes the book
  // executable.
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0777);
  std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "wb");
  if (file == nullptr) return errno;
  const int error = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 0 : errno;
  // Buffered bytes may reach the disk only here, so a full disk can first show up in `fclose`.
  return std::fclose(file) == 0 ? error : errno;
}

[[noreturn]] void refuse_to_write(const fs::path& book, const std::string& cause) {
  throw Refusal("cannot write the book " + book.string() + ": " + cause, "choose another place with OUT=");
}

}  // namespace

std::string read_file(const fs::path& path, std::size_t limit) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes;
  std::array<char, 4096> chunk{};
  while (file && bytes.size() < limit) {
    file.read(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), limit - bytes.size())));
    bytes.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
  }
  // A short last read sets the end and failure flags together; failure without the end means a
  // real error.
  if (!file && !file.eof()) {
    throw Refusal("cannot read " + path.string() + ": " + std::strerror(errno), "check its name and permissions");
  }
  return bytes;
}

std::string image_of_program_file(std::string_view file) {
  refuse_if_faulty(check_program_file(file));
  return std::string(file.substr(program_header_size));
}

void write_book(std::string reader, std::string_view image, const fs::path& book) {
  refuse_if_faulty(check_image(image));
  fill_slot(reader, image);

  std::error_code error;
  if (!book.has_filename() || (fs::exists(book, error) && !fs::is_regular_file(book, error))) {
    refuse_to_write(book, "it is not a regular file");
  }
  fs::create_directories(book.parent_path(), error);  // If this fails, so does the write, and that says why.
  // A rename cannot cross file systems, so the draft goes next to the book.
  const fs::path draft = book.parent_path() / (".pagebook-" + std::to_string(getpid()));
  // A result of 0 also clears any error left by the calls above.
  error.assign(write_new_program(draft, reader), std::generic_category());
  if (!error) fs::rename(draft, book, error);
  if (error) {
    unlink(draft.c_str());
    refuse_to_write(book, error.message());
  }
}

}  // namespace pagebook
