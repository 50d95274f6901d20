#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace pagebook {

/// A new, empty folder that is removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;
  std::set<std::string> names() const;

 private:
  std::filesystem::path path_;
};

}  // namespace pagebook
