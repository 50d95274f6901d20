/*
 * Builds documents in memory as the bytes the viewer reads, and can alter them or wrap them in a
 * DOS program header.
 */
#include "tests/support/images.h"

#include "tools/image_head.h"

namespace pagebook {

Lines numbered_lines(int count, const std::map<int, std::string>& replaced) {
  Lines lines;
  for (int i = 0; i < count; ++i) lines.push_back(replaced.contains(i) ? replaced.at(i) : "line " + std::to_string(i));
  return lines;
}

std::string image_of(const Lines& lines) {
  std::string image = make_image_head("BOOK.TXT", static_cast<int>(lines.size()));
  // One length byte goes before each line, so a line can have at most 255 bytes.
  for (const std::string& line : lines) image.append(1, static_cast<char>(line.size())).append(line);
  return image;
}

std::string patched(std::string image, std::size_t offset, std::string_view bytes) {
  // Offsets count from the segment's start, and the image begins at 0x100: offset 0x106 is byte 6.
  image.replace(offset - 0x100, bytes.size(), bytes);
  return image;
}

std::string program_file_of(const std::string& image) {
  // The header takes 64 bytes, or 4 paragraphs. An image of 1000 bytes makes 1064: 3 pages, with
  // 40 bytes in the last.
  const std::size_t size = 64 + image.size();
  const std::size_t words[] = {
      size % 512, (size + 511) / 512, 0, 4, 0x1000 - (image.size() + 15) / 16, 0xFFFF, 0xFFF0, 0xFFFE, 0, 0x100, 0xFFF0,
      0x40};
  std::string file = "MZ";
  for (const std::size_t word : words) file += {static_cast<char>(word), static_cast<char>(word >> 8)};
  file.resize(64);
  return file + image;
}

std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

}  // namespace pagebook
