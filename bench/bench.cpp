// Runs a book and less in turn on an 80 by 25 pseudo-terminal, on the same text, and prints the medians.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/pty_process.h"
#include "tests/support/scratch_folder.h"
#include "tools/book_file.h"
#include "tools/text_layout.h"

namespace pagebook {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Command = std::vector<std::string>;

// A run adds five samples to each per-key figure and one to the others, so 100 runs give 500 page
// times but 100 start times.
constexpr int runs = 100;
constexpr int keys_per_run = 5;
// Once output has begun, a gap this long counts as the end of the frame. A program that paused
// longer in mid-frame would have the rest of it left over for the next measurement.
constexpr auto silence_after_a_frame = 15ms;
constexpr auto idle_time = 100ms;

struct Contender {
  Command command;
  std::string_view next_page_key;
  std::string_view next_line_key;
};

constexpr std::string_view end_key = "\033[F";

using Samples = std::vector<double>;

struct Figures {
  Samples start_ms, page_ms, resident_kb, page_bytes, scroll_bytes, writes, wake_ups;
};

struct Frame {
  double ms = 0;
  double bytes = 0;
};

/// 340 lines in paragraphs, up to 70 columns wide.
std::string prose() {
  constexpr std::string_view words[] = {"the",    "a",       "of",     "and",    "river",    "morning", "walked",
                                        "slowly", "between", "old",    "houses", "in",       "light,",  "nobody",
                                        "asked",  "why.",    "letter", "was",    "forgotten"};
  // The fixed seed makes every call return the same text. run_benchmark calls this twice, once for
  // the file that less shows and once for the book, and the comparison needs both to match.
  std::mt19937 random(1);
  std::string text;
  for (int paragraph = 0, lines = 0; lines < 340; ++paragraph) {
    // `left` counts down to 0 within a paragraph. Paragraph 0 starts at 3, which gives two full
    // lines, a shorter last line and a blank one. The limit of 340 may cut the final paragraph
    // short.
    for (int left = 3 + paragraph % 6; left >= 0 && lines < 340; --left, ++lines) {
      // This is a minimum, since words are added until it is reached. A line of 60 characters
      // still takes a blank and at most the nine letters of "forgotten", which makes 70. Width 0
      // leaves the line blank.
      const std::size_t width = left > 1 ? 61 : left == 1 ? 10 + random() % 50 : 0;
      std::string line;
      while (line.size() < width) line.append(line.empty() ? "" : " ").append(words[random() % std::size(words)]);
      text += line + '\n';
    }
  }
  return text;
}

std::string most_lines_possible() {
  std::string text;
  // A one-character line takes two bytes in an image, its length and its text. From the line table
  // at 10D3h to the end of the 64 KB segment there are 61229 bytes, so 30614 lines fill 61228 of
  // them and one more would not fit.
  for (int line = 0; line < 30614; ++line) text += {static_cast<char>('a' + line % 26), '\n'};
  return text;
}

/// Times from `since` to the last byte before the program falls silent.
Frame await_frame(const PtyProcess& process, Clock::time_point since) {
  Frame frame;
  // The first wait is long because the program may still be starting or working; later ones only
  // detect the end of the frame. The time is taken anew after each chunk, so the closing silence
  // is not part of the result.
  for (auto bytes = process.receive(5s); !bytes.empty(); bytes = process.receive(silence_after_a_frame)) {
    frame.ms = std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    frame.bytes += static_cast<double>(bytes.size());
  }
  if (frame.bytes == 0) throw std::runtime_error("the program drew nothing");
  return frame;
}

Frame press(const PtyProcess& process, std::string_view key) {
  // The clock starts before the key is sent, so the cost of sending it counts as part of the
  // frame.
  const auto now = Clock::now();
  process.send(key);
  return await_frame(process, now);
}

Frame start(PtyProcess& process, const Command& command, const ScratchFolder& folder) {
  const auto now = Clock::now();
  process.start(command, folder.path());
  return await_frame(process, now);
}

/// The number behind `label` in one of the kernel's files about the process.
double counter(const PtyProcess& process, const std::string& file, const std::string& label) {
  const std::string text = read_file("/proc/" + std::to_string(process.pid()) + "/" + file);
  // The leading newline ties the label to the start of a line; otherwise
  // "voluntary_ctxt_switches:" could also match inside "nonvoluntary_ctxt_switches:". It also
  // means that a label on the file's first line is not found. `stod` skips the blanks before the
  // number and stops at a unit such as "kB".
  return std::stod(text.substr(text.find('\n' + label) + 1 + label.size()));
}

void measure_run(const Contender& contender, const ScratchFolder& folder, Figures& figures) {
  PtyProcess process(25, 80);
  figures.start_ms.push_back(start(process, contender.command, folder).ms);
  for (int key = 0; key < keys_per_run; ++key) {
    // The count of write calls is cumulative, so the frame's share is the difference between two
    // readings. Both are taken outside the interval that `press` times.
    const double writes = counter(process, "io", "syscw:");
    const Frame page = press(process, contender.next_page_key);
    figures.writes.push_back(counter(process, "io", "syscw:") - writes);
    figures.page_ms.push_back(page.ms);
    figures.page_bytes.push_back(page.bytes);
  }
  for (int key = 0; key < keys_per_run; ++key)
    figures.scroll_bytes.push_back(press(process, contender.next_line_key).bytes);
  // Read after all the key presses, so it includes memory that paging and scrolling brought in.
  figures.resident_kb.push_back(counter(process, "status", "VmRSS:"));

  // A process that blocks gives up the processor voluntarily, so each wake-up followed by another
  // wait raises this count. One that sleeps through the whole idle time adds nothing.
  const double sleeps = counter(process, "status", "voluntary_ctxt_switches:");
  process.receive(idle_time);
  figures.wake_ups.push_back(counter(process, "status", "voluntary_ctxt_switches:") - sleeps);
}

// Takes a copy because it sorts. At least one sample is needed; of an even number it picks the
// upper middle one, the 51st of 100.
double median(Samples samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

void print_row(const char* what, const Samples& ours, const Samples& theirs) {
  std::printf("%-34s %8.4g %8.4g", what, median(ours), median(theirs));
  // The ratio is left out when the second median is 0, as it can be for wake-ups. Below 1, the
  // first column has the lower figure.
  if (median(theirs) > 0) std::printf(" %8.2f", median(ours) / median(theirs));
  std::printf("\n");
}

void run_benchmark(const std::string& reader) {
  const ScratchFolder folder;
  folder.write("text", prose());
  write_book(reader, lay_out_text(prose(), "TEXT.TXT").image, folder / "book");
  write_book(reader, lay_out_text(most_lines_possible(), "TEXT.TXT").image, folder / "largest");

  Figures book;
  Figures less;
  Samples end_ms;
  for (int run = 0; run < runs; ++run) {
    // Both contenders are measured within the same run, so a slow change in the machine's load
    // falls on both.
    measure_run({{folder / "book"}, "\033[6~", "\033[B"}, folder, book);
    // These are its cheapest keys: for PgDn and Down it would also echo the sequence.
    measure_run({{"less", "text"}, " ", "j"}, folder, less);
    PtyProcess largest(25, 80);
    start(largest, {folder / "largest"}, folder);
    end_ms.push_back(press(largest, end_key).ms);
  }

  std::printf("medians of %d runs %25s %8s %8s\n", runs, "book", "less", "ratio");
  print_row("start to first page (ms)", book.start_ms, less.start_ms);
  print_row("key to next page (ms)", book.page_ms, less.page_ms);
  print_row("resident memory (KB)", book.resident_kb, less.resident_kb);
  print_row("bytes sent for a page", book.page_bytes, less.page_bytes);
  print_row("bytes sent for a one-line scroll", book.scroll_bytes, less.scroll_bytes);
  print_row("writes for a frame", book.writes, less.writes);
  print_row("wake-ups while idle", book.wake_ups, less.wake_ups);
  std::printf("\n%43s %8s %8s\n", "End", "a page", "ratio");
  // Here the second column is the ordinary book's page time, not a figure for less, hence the new
  // heading above.
  print_row("End in the largest book (ms)", end_ms, book.page_ms);
}

}  // namespace
}  // namespace pagebook

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::runtime_error("usage: bench READER");
    pagebook::run_benchmark(pagebook::read_file(argv[1]));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
  }
}
