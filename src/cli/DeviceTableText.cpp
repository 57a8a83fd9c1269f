/*
 * Builds the whole table in memory before measuring it, because a column's width depends on its
 * widest cell in any row. The header is an ordinary first row, so its titles count towards the
 * widths too.
 */
#include "cli/DeviceTableText.h"

#include <algorithm>
#include <array>

#include "cli/TerminalText.h"
#include "settingsfile/SettingsFileWriter.h"

namespace tredlix::cli {
namespace {

// The number of titles fixes the number of cells in each row, and their order must match the cells
// filled in by DeviceTable.
constexpr std::array<Bilingual, 5> Header{{
    {"デバイス", "DEVICE"},
    {"バージョン", "VERSION"},
    {"ペダル数", "PEDALS"},
    {"パス", "PATH"},
    {"シリアル番号", "SERIAL"},
}};

}  // namespace

std::string DeviceTable(const std::vector<FoundDevice>& devices, Language language) {
  using Row = std::array<std::string, Header.size()>;
  Row header;
  std::transform(Header.begin(), Header.end(), header.begin(),
                 [language](const Bilingual& title) { return std::string(title.In(language)); });
  std::vector<Row> rows{header};
  for (const FoundDevice& device : devices) {
    const std::string& serial = device.SerialNumber;
    rows.push_back({std::to_string(device.Slot.Number), FormatFirmwareVersion(device.Version),
                    std::to_string(device.PedalCount), EscapeControlCharacters(device.Path),
                    serial.empty() ? std::string("-") : EscapeControlCharacters(serial)});
  }
  std::array<std::size_t, Header.size()> widths{};
  for (const Row& row : rows) {
    for (std::size_t column = 0; column < widths.size(); ++column) {
      // Measured as shown on a terminal, not in bytes, or the Japanese titles would throw the
      // columns out of line.
      widths[column] = std::max(widths[column], DisplayWidth(row[column]));
    }
  }
  std::string table;
  for (const Row& row : rows) {
    // The last column is left out and gets no padding, so lines have no trailing blanks. The
    // others get a gap of 2: "DEVICE" over one-digit numbers makes a column of 6 + 2 = 8.
    for (std::size_t column = 0; column + 1 < widths.size(); ++column) {
      AppendPadded(table, row[column], widths[column] + 2);
    }
    table += row.back();
    table += '\n';
  }
  return table;
}

}  // namespace tredlix::cli
