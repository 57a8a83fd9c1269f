// Fills in a manual page template: each line ".\" generated: NAME" becomes the part NAME,
// made from the texts tredlixctl's help is printed from, so the page and the help cannot drift.
// Usage: tredlix_manpage TEMPLATE OUTPUT
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "man/ManPageSections.h"
#include "man/RoffText.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tredlix_manpage TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream input(argv[1]);
  if (!input) {
    std::cerr << "tredlix_manpage: cannot read " << argv[1] << '\n';
    return 1;
  }
  constexpr std::string_view Marker = ".\\\" generated: ";
  std::string page;
  std::string line;
  while (std::getline(input, line)) {
    if (!line.starts_with(Marker)) {
      page += tredlix::manpage::RoffAscii(line) + '\n';
      continue;
    }
    const auto section = tredlix::manpage::GeneratedSection(std::string_view(line).substr(Marker.size()));
    if (!section) {
      std::cerr << "tredlix_manpage: " << argv[1] << ": no part named in '" << line << "'\n";
      return 1;
    }
    page += *section;
  }
  std::ofstream output(argv[2], std::ios::binary);
  output << page;
  output.close();
  if (!output) {
    std::cerr << "tredlix_manpage: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
