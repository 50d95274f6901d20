#pragma once

#include <array>
#include <atomic>
#include <string_view>

#include "platform/host.h"

namespace pagebook {

/// The descriptors behind the handles: a redirected standard output, the printer and the file being created. It
/// remembers what was lost, so that the user can be told once the terminal is theirs again.
class Files {
 public:
  /// Looks for the printer, so it must come before anything that opens a descriptor.
  Files();

  bool write(Handle handle, std::string_view bytes);

  /// The bytes go into a draft beside the file `name`, and `commit` puts the draft in its place.
  bool create(std::string_view name);
  bool commit();

  /// Removes a draft that was not committed. Safe in a signal handler.
  void discard_draft();

  /// Whether the printer or the created file has failed.
  bool document_lost() const { return document_loss_.error != 0; }

  /// Names each loss and its cause on standard error, and tells whether there was any.
  bool report_losses() const;

 private:
  struct Loss {
    std::string_view what;
    int error = 0;
  };

  int open_draft();
  int put_draft_in_place();
  bool succeeded(std::string_view what, int error);

  bool printer_attached_;
  std::array<char, 13> name_{};  // Room for any 8.3 name and its NUL.
  std::array<char, 17> draft_name_{};
  int draft_ = -1;
  std::atomic<bool> draft_exists_ = false;
  Loss document_loss_;
  Loss standard_output_loss_;
};

}  // namespace pagebook
