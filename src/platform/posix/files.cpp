#include "platform/posix/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/posix/byte_buffer.h"
#include "platform/posix/system.h"

namespace pagebook {
namespace {

constexpr int printer_descriptor = 4;
constexpr mode_t permission_bits = 07777;
constexpr mode_t write_permissions = 0222;

// Causes of our own, apart from the system's, which are positive.
constexpr int no_printer = -1;
constexpr int not_a_regular_file = -2;

std::string_view describe(int error) {
  if (error == no_printer) return "none is attached; start the book with 4>FILE or 4> >(lp -o raw)";
  if (error == not_a_regular_file) return "something of that name is in the way that is not a regular file";
  return std::strerror(error);
}

mode_t new_file_permissions() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

/// Why the existing file `name` must not be replaced, or 0.
int obstacle_to_replacing(const char* name, const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return not_a_regular_file;
  // A file that is marked read-only is meant to stay, even where root could overwrite it.
  if ((status.st_mode & write_permissions) == 0) return EACCES;
  return access(name, W_OK) == 0 ? 0 : errno;
}

}  // namespace

Files::Files() : printer_attached_(fcntl(printer_descriptor, F_GETFD) >= 0) {}

bool Files::write(Handle handle, std::string_view bytes) {
  if (handle == Handle::created_file) return succeeded(name_.data(), write_all(draft_, bytes));
  if (handle == Handle::printer) {
    return succeeded("the printer", printer_attached_ ? write_all(printer_descriptor, bytes) : no_printer);
  }
  const int error = write_all(STDOUT_FILENO, bytes);
  // A closed pipe is no loss: its reader has had all it wanted.
  if (error != EPIPE && standard_output_loss_.error == 0) standard_output_loss_ = {"standard output", error};
  return error == 0;
}

bool Files::create(std::string_view name) {
  name_ = {};
  std::copy_n(name.begin(), std::min(name.size(), name_.size() - 1), name_.begin());
  return succeeded(name_.data(), open_draft());
}

bool Files::commit() { return succeeded(name_.data(), put_draft_in_place()); }

void Files::discard_draft() {
  const SignalBlock block;
  if (draft_exists_.exchange(false)) unlink(draft_name_.data());
}

bool Files::report_losses() const {
  ByteBuffer<512> report;
  for (const auto& [what, error] : {document_loss_, standard_output_loss_}) {
    if (error != 0) report << "pagebook: cannot write to " << what << ": " << describe(error) << '\n';
  }
  write_all(STDERR_FILENO, report.view());
  return !report.view().empty();
}

int Files::open_draft() {
  struct stat earlier {};
  const bool replacing = lstat(name_.data(), &earlier) == 0;
  if (!replacing && errno != ENOENT) return errno;
  if (const int obstacle = replacing ? obstacle_to_replacing(name_.data(), earlier) : 0) return obstacle;

  {
    const SignalBlock block;  // A signal must not find a draft that is not on record.
    draft_name_ = {".pagebook-XXXXXX"};
    draft_ = mkstemp(draft_name_.data());
    if (draft_ < 0) return errno;
    draft_exists_ = true;
  }

  // Not every user may keep the owner, and not every file system has permissions. The copy is whole without them.
  if (replacing && fchown(draft_, earlier.st_uid, earlier.st_gid) != 0) {
    [[maybe_unused]] const int group_kept = fchown(draft_, static_cast<uid_t>(-1), earlier.st_gid);
  }
  fchmod(draft_, replacing ? earlier.st_mode & permission_bits : new_file_permissions());
  return 0;
}

int Files::put_draft_in_place() {
  // Some file systems only own up to a full disk when the data has to go out.
  if (fsync(draft_) != 0 || close(std::exchange(draft_, -1)) != 0) return errno;
  const SignalBlock block;
  if (std::rename(draft_name_.data(), name_.data()) != 0) return errno;
  draft_exists_ = false;
  return 0;
}

bool Files::succeeded(std::string_view what, int error) {
  if (error != 0) document_loss_ = {what, error};
  return error == 0;
}

}  // namespace pagebook
