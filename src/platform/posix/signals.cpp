/*
 * Cleans up when a signal ends or stops the process, and notes when the screen needs redrawing.
 * Handlers get only a signal number, so they reach the terminal and files through two pointers,
 * which watch_signals sets before it installs any handler. A stop gives the terminal back, and the
 * SIGCONT that follows marks it stale for the next update.
 */
#include "platform/posix/signals.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace pagebook {
namespace {

/// Every other signal that can be caught ends the process.
constexpr int survivable_signals[] = {SIGCHLD, SIGURG, SIGWINCH, SIGCONT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGXFSZ};

Terminal* watched_terminal = nullptr;
Files* watched_files = nullptr;

void set_handler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  // With the other signals blocked, no second handler can cut into one that is giving the terminal
  // back.
  sigfillset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void set_handler_unless_ignored(int signal, void (*handler)(int)) {
  struct sigaction inherited {};
  sigaction(signal, nullptr, &inherited);
  if (inherited.sa_handler != SIG_IGN) set_handler(signal, handler);
}

/// From inside its handler, lets `signal` do what it would have done without one.
void take_default_action(int signal) {
  set_handler(signal, SIG_DFL);
  raise(signal);
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, signal);
  // The signal is blocked inside its own handler, so raise left it pending until here. After a
  // stop, the process goes on from this point.
  sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
}

void on_fatal_signal(int signal) {
  leave_nothing_behind(*watched_terminal, *watched_files);
  take_default_action(signal);
  // Only the first process of a container survives that.
  _exit(128 + signal);
}

void on_stop_request(int signal) {
  const int saved_errno = errno;
  watched_terminal->give_back();
  take_default_action(signal);
  set_handler(signal, on_stop_request);
  errno = saved_errno;
}

void on_screen_disturbed(int /*signal*/) { watched_terminal->mark_stale(); }

}  // namespace

void watch_signals(Terminal& terminal, Files& files) {
  watched_terminal = &terminal;
  watched_files = &files;
  // sigaction refuses SIGKILL and SIGSTOP, and that error is ignored.
  for (int signal = 1; signal <= SIGRTMAX; ++signal) {
    if (std::ranges::count(survivable_signals, signal) == 0) set_handler_unless_ignored(signal, on_fatal_signal);
  }
  set_handler_unless_ignored(SIGTSTP, on_stop_request);
  set_handler(SIGWINCH, on_screen_disturbed);
  set_handler(SIGCONT, on_screen_disturbed);
  set_handler(SIGPIPE, SIG_IGN);
  set_handler(SIGXFSZ, SIG_IGN);
}

void leave_nothing_behind(Terminal& terminal, Files& files) {
  files.discard_draft();
  terminal.give_back();
}

}  // namespace pagebook
