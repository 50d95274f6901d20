/*
 * Makes a uniquely named folder under the system's temporary directory for a test's files and
 * deletes it with the object.
 */
#include "tests/support/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tools/book_file.h"

namespace pagebook {

ScratchFolder::ScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "pagebook-XXXXXX";
  // mkdtemp writes the final name over the six X's, so `name` is the real path only after this
  // call.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::write(std::string_view name, std::string_view bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string ScratchFolder::read(std::string_view name) const { return read_file(path_ / name); }

std::set<std::string> ScratchFolder::names() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename());
  return names;
}

}  // namespace pagebook
