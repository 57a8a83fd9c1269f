#pragma once

#include <array>
#include <functional>
#include <streambuf>
#include <string_view>

namespace tredlix::cli {

// Writes UTF-16 to a console; false when the console did not take all of it.
using ConsoleWrite = std::function<bool(std::u16string_view text)>;

// A stream buffer that takes the program's UTF-8 and hands it to a console as UTF-16, so that
// the console shows it whatever its code page, which stays as its user set it. A character
// that one write leaves unfinished waits for its rest; bytes that are not UTF-8 show as U+FFFD.
class ConsoleBuffer final : public std::streambuf {
 public:
  explicit ConsoleBuffer(ConsoleWrite write);
  // An unfinished last character is written as U+FFFD: nothing more can finish it.
  ~ConsoleBuffer() override;
  ConsoleBuffer(const ConsoleBuffer&) = delete;
  ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

 protected:
  int_type overflow(int_type character) override;
  int sync() override;

 private:
  enum class UnfinishedEnd { Wait, Replace };
  bool WriteBuffered(UnfinishedEnd unfinished);

  ConsoleWrite write_;
  std::array<char, 4096> bytes_{};
};

}  // namespace tredlix::cli
