#include "cli/DeviceTableText.h"

#include <algorithm>
#include <array>

#include "cli/TerminalText.h"

namespace tredlix::cli {

std::string DeviceTable(const std::vector<DeviceFacts>& devices) {
  using Row = std::array<std::string, 5>;
  std::vector<Row> rows{{"DEVICE", "VERSION", "PEDALS", "PATH", "SERIAL"}};
  for (const DeviceFacts& device : devices) {
    const std::string& serial = device.Identity.SerialNumber;
    rows.push_back({std::to_string(device.Number), device.FirmwareVersion, std::to_string(device.Pedals),
                    EscapeControlCharacters(device.Identity.Path),
                    serial.empty() ? std::string("-") : EscapeControlCharacters(serial)});
  }
  std::array<std::size_t, 5> widths{};
  for (const Row& row : rows) {
    for (std::size_t column = 0; column < widths.size(); ++column) {
      widths[column] = std::max(widths[column], row[column].size());
    }
  }
  std::string table;
  for (const Row& row : rows) {
    for (std::size_t column = 0; column + 1 < widths.size(); ++column) {
      table += row[column];
      table.append(widths[column] - row[column].size() + 2, ' ');
    }
    table += row.back();
    table += '\n';
  }
  return table;
}

}  // namespace tredlix::cli
