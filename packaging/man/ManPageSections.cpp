/*
 * Builds the generated parts of the manual page as roff text from the command table and the help
 * texts. GeneratedSection picks a builder by the part's name, and the list builders walk the
 * commands, options, statuses or environment variables. Prose goes through RoffEscaped and usages
 * through RoffUsage, so help text cannot be taken for roff requests. List entries start with .TP,
 * which makes the next line the tag and what follows its indented text.
 */
#include "man/ManPageSections.h"

#include <algorithm>
#include <vector>

#include "cli/CommandTable.h"
#include "cli/HelpText.h"
#include "man/RoffText.h"

namespace tredlix::manpage {
namespace {

using cli::OptionHelp;

// The page is English: each help text gives its English.

// "the device by number" -> "The device by number."
std::string Sentence(std::string_view phrase) {
  std::string text(phrase);
  // Only ASCII letters are raised, whatever the locale. Both changes come before the escaping, so
  // they see the plain text.
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  if (!text.ends_with('.')) text += '.';
  return RoffEscaped(text);
}

// Gives "-d, --device DEVICE", or the long form alone when there is no short one; the argument
// stays in, unlike in LongName.
std::string OptionNames(const OptionHelp& option) {
  std::string names;
  if (!option.Short.empty()) {
    names += RoffUsage(option.Short);
    names += ", ";
  }
  names += RoffUsage(option.Long);
  return names;
}

// The long name without its argument: "--device".
std::string_view LongName(const OptionHelp& option) { return option.Long.substr(0, option.Long.find(' ')); }

bool IsHelpOption(const OptionHelp& option) { return LongName(option) == "--help"; }

std::string Synopsis() {
  // No-fill mode keeps each usage on its own line; without it roff would run them together into a
  // paragraph.
  std::string roff = ".nf\n" + RoffUsage(cli::ToolUsage()) + '\n';
  for (const cli::CommandEntry& entry : cli::Commands()) roff += RoffUsage(cli::CommandUsage(entry)) + '\n';
  return roff + ".fi\n";
}

std::string CommandList() {
  std::string roff;
  for (const cli::CommandEntry& entry : cli::Commands()) {
    std::string usage(entry.Name);
    if (!entry.Operands.empty()) usage += ' ' + std::string(entry.Operands);
    roff += ".TP\n" + RoffUsage(usage) + '\n' + Sentence(entry.Summary.English) + '\n' +
            RoffEscaped(entry.Details.English) + '\n';
    std::string options;
    for (const OptionHelp& option : cli::CommandOptions(entry)) {
      if (IsHelpOption(option)) continue;
      // The first option brings the label and later ones a comma, so a string that is still empty
      // means there are no options to show.
      options += options.empty() ? "Options: " : ", ";
      options += RoffUsage(LongName(option));
    }
    // .IP without a tag adds a paragraph at the indent of the .TP entry above it.
    if (!options.empty()) roff += ".IP\n" + options + ".\n";
  }
  return roff;
}

// Every option once, the tool's first, each command option with the commands that take it.
std::string OptionList() {
  std::string roff;
  std::vector<std::string_view> listed;
  for (const OptionHelp& option : cli::ToolOptions()) {
    roff += ".TP\n" + OptionNames(option) + '\n' + Sentence(option.Meaning.English) + '\n';
    listed.push_back(option.Long);
  }
  for (const cli::CommandEntry& entry : cli::Commands()) {
    for (const OptionHelp& option : cli::CommandOptions(entry)) {
      // The whole Long text is compared, argument included, so the same name with another argument
      // is a separate entry. Options of the tool itself are already in the list and are not
      // repeated.
      if (std::find(listed.begin(), listed.end(), option.Long) != listed.end()) continue;
      listed.push_back(option.Long);
      std::string takers;
      // Goes through all the commands again to name each one that takes the option, not just the
      // one where it was first met.
      for (const cli::CommandEntry& taker : cli::Commands()) {
        for (const OptionHelp& taken : cli::CommandOptions(taker)) {
          if (taken.Long != option.Long) continue;
          takers += takers.empty() ? "Taken by " : ", ";
          takers += RoffUsage(taker.Name);
        }
      }
      roff += ".TP\n" + OptionNames(option) + '\n' + Sentence(option.Meaning.English) + '\n' + takers + ".\n";
    }
  }
  return roff;
}

// "0 success; 1 no device, ...; 2 wrong usage" as a list of statuses.
std::string ExitStatusList() {
  std::string_view text = cli::ExitStatusHelp(Language::English);
  std::string roff;
  while (!text.empty()) {
    std::size_t end = 0;
    // A status ends at a semicolon followed by the next status's number.
    for (end = text.find(';'); end != std::string_view::npos; end = text.find(';', end + 1)) {
      // In "1 no device; or busy; 2 wrong usage" the first semicolon is followed by a letter and
      // stays in the text; the second is followed by 2 and ends the item.
      const std::size_t next = text.find_first_not_of(" \n", end + 1);
      if (next != std::string_view::npos && text[next] >= '0' && text[next] <= '9') break;
    }
    std::string_view item = text.substr(0, end);
    // The last item has no end and empties the text. Otherwise the search finds the digit that
    // ended the loop above, so the next item starts at its number.
    text.remove_prefix(end == std::string_view::npos ? text.size() : text.find_first_not_of(" \n", end + 1));
    // "0 success" becomes the tag 0 with the text "Success."
    const std::size_t space = item.find(' ');
    roff += ".TP\n.B " + RoffEscaped(item.substr(0, space)) + '\n' + Sentence(item.substr(space + 1)) + '\n';
  }
  return roff;
}

std::string EnvironmentList() {
  std::string roff;
  for (const cli::EnvironmentHelp& variable : cli::EnvironmentHelps()) {
    // "NAME=VALUE" gives a bold name and a value styled as a usage; without an equals sign the
    // whole setting is the name.
    const std::size_t equals = variable.Setting.find('=');
    roff += ".TP\n\\fB" + RoffEscaped(variable.Setting.substr(0, equals)) + "\\fR";
    if (equals != std::string_view::npos) roff += '=' + RoffUsage(variable.Setting.substr(equals + 1));
    roff += '\n' + Sentence(variable.Meaning.English) + '\n';
  }
  return roff;
}

}  // namespace

std::optional<std::string> GeneratedSection(std::string_view name) {
  if (name == "synopsis") return Synopsis();
  // The newline is needed because the page's next line is appended straight after the part.
  if (name == "purpose") return RoffEscaped(cli::ToolPurpose(Language::English)) + '\n';
  if (name == "commands") return CommandList();
  if (name == "options") return OptionList();
  if (name == "exit-status") return ExitStatusList();
  if (name == "environment") return EnvironmentList();
  return std::nullopt;
}

}  // namespace tredlix::manpage
