/*
 * Opens a pseudo-terminal and runs one program on it in a session of its own. The test holds both
 * ends: it types and reads through the master, and asks the slave for the line settings, even when
 * no program is running. The program's end is collected once and remembered, and the destructor
 * kills a program that has not been seen to end.
 */
#include "tests/support/pty_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/posix/system.h"

namespace pagebook {
namespace {

void require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("cannot ") + what);
}

// The pointers lead into `words`, which must outlive them; the one extra element stays null and
// ends the list.
std::vector<char*> null_terminated(std::vector<std::string>& words) {
  std::vector<char*> pointers(words.size() + 1);
  for (std::size_t i = 0; i < words.size(); ++i) pointers[i] = words[i].data();
  return pointers;
}

}  // namespace

PtyProcess::PtyProcess(int rows, int columns) : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  require(master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0, "open a pseudo-terminal");
  // O_NOCTTY keeps this terminal from becoming the test's own controlling terminal.
  slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
  resize(rows, columns);
}

PtyProcess::~PtyProcess() {
  if (pid_ != 0 && !result_) {
    // The program leads its own session and process group, so the negative number reaches its
    // children in that group too. A program already waited for is left out, because its number may
    // belong to another process by then.
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  hang_up();
}

void PtyProcess::start(std::vector<std::string> command, const std::filesystem::path& folder) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // Opened without O_NOCTTY by the leader of a new session, the terminal becomes the program's
  // controlling terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, ptsname(master_), O_RDWR, 0);
  posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigdefault(&attributes, &all);
  // The mask was never filled, so the program starts with no signal blocked, and with default
  // actions, whatever the test itself blocks or ignores.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  const char* path = std::getenv("PATH");
  std::vector<std::string> environment{std::string("PATH=") + (path != nullptr ? path : ""), "TERM=xterm",
                                       "LANG=C.UTF-8"};
  const int error = posix_spawnp(&pid_, command[0].c_str(), &actions, &attributes, null_terminated(command).data(),
                                 null_terminated(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // Checked only after both objects are destroyed, so that a throw does not leak them.
  require(error == 0, "start the program");
}

void PtyProcess::send(std::string_view bytes) const { require(write_all(master_, bytes) == 0, "type"); }

std::string PtyProcess::receive(std::chrono::milliseconds patience) const {
  pollfd output{master_, POLLIN, 0};
  // A timeout and a failed poll both give an empty string, as does a failed read below.
  if (poll(&output, 1, static_cast<int>(patience.count())) <= 0) return {};
  std::array<char, 4096> bytes;
  const ssize_t count = read(master_, bytes.data(), bytes.size());
  return {bytes.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
}

void PtyProcess::resize(int rows, int columns) const {
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  require(ioctl(master_, TIOCSWINSZ, &size) == 0, "resize");
}

void PtyProcess::hang_up() {
  if (master_ < 0) return;
  // The -1 makes a second call, such as the destructor's, do nothing.
  close(std::exchange(master_, -1));
  close(slave_);
}

std::string PtyProcess::modes() const {
  termios modes{};
  require(tcgetattr(slave_, &modes) == 0, "read the line settings");
  std::string text;
  for (const tcflag_t flags : {modes.c_iflag, modes.c_oflag, modes.c_cflag, modes.c_lflag}) {
    text += std::to_string(flags) + " ";
  }
  return text.append(std::begin(modes.c_cc), std::end(modes.c_cc));
}

std::optional<int> PtyProcess::result() {
  // waitpid hands out a status only once, so it is kept. A program killed by signal 9 gives -9.
  if (int status = 0; !result_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return result_;
}

}  // namespace pagebook
