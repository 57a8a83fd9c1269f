/*
 * Checks how command line arguments turn into a parsed line or an error text. Two tables drive it:
 * accepted lines are compared field by field, and refused ones by their exact English message. The
 * parser is called directly, so no device or file is involved and a device or path is checked only
 * as text.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tredlix::cli {
namespace {

// The defaults describe a line without options, so each case names only what it sets. Every field
// is compared, which also catches an option that sets a field it should not. Designated
// initialisers must follow the order of declaration here.
struct AcceptedCase {
  std::vector<std::string> arguments;
  std::string_view command = "";  // the name; empty when there is none
  bool help = false;
  bool version = false;
  // Kept as the text the user typed, since it may be a number, a device path or a serial number.
  // An absent option differs from an empty one.
  std::optional<std::string> device = std::nullopt;
  // 0 stands for no pedal given, which is unambiguous because valid numbers start at 1.
  int pedal = 0;
  std::string path = "";
  bool yes = false;
  bool force = false;
  bool partial = false;
  bool noVerify = false;
  bool json = false;
};

// Options may stand before, between or after the operands. In "save -d 2 5 b.zvk" the 2 belongs to
// -d, so the pedal is 5. After "--" a name may start with a dash, and a lone "-" is an operand
// too. Help lifts the operand count but keeps what was parsed, so "load 1 --help" still has pedal
// 1.
TEST(ParseCommandLineTest, AcceptedCommandLines) {
  const AcceptedCase cases[] = {
      {.arguments = {"list"}, .command = "list"},
      {.arguments = {"show"}, .command = "show"},
      {.arguments = {"show", "-d", "2"}, .command = "show", .device = "2"},
      {.arguments = {"show", "--device", "3"}, .command = "show", .device = "3"},
      {.arguments = {"show", "--device=4"}, .command = "show", .device = "4"},
      {.arguments = {"describe", "a.zvk"}, .command = "describe", .path = "a.zvk"},
      {.arguments = {"describe", "--", "-odd.zvk"}, .command = "describe", .path = "-odd.zvk"},
      {.arguments = {"describe", "-"}, .command = "describe", .path = "-"},
      {.arguments = {"save", "2", "b.zvk"}, .command = "save", .pedal = 2, .path = "b.zvk"},
      {.arguments = {"save", "-d", "2", "5", "b.zvk"}, .command = "save", .device = "2", .pedal = 5, .path = "b.zvk"},
      {.arguments = {"load", "1", "c.zvk", "-d", "7"}, .command = "load", .device = "7", .pedal = 1, .path = "c.zvk"},
      {.arguments = {"reset"}, .command = "reset"},
      {.arguments = {"reset", "--yes", "-d", "2"}, .command = "reset", .device = "2", .yes = true},
      {.arguments = {"reset", "-y"}, .command = "reset", .yes = true},
      {.arguments = {"watch", "-d", "1"}, .command = "watch", .device = "1"},
      {.arguments = {"show", "-d", "/dev/hidraw3"}, .command = "show", .device = "/dev/hidraw3"},
      {.arguments = {"show", "--device=SN 0042", "--json"}, .command = "show", .device = "SN 0042", .json = true},
      {.arguments = {"list", "--json"}, .command = "list", .json = true},
      {.arguments = {"describe", "--json", "a.zvk"}, .command = "describe", .path = "a.zvk", .json = true},
      {.arguments = {"load", "1", "c.zvk", "--no-verify"},
       .command = "load",
       .pedal = 1,
       .path = "c.zvk",
       .noVerify = true},
      {.arguments = {"reset", "-y", "--no-verify"}, .command = "reset", .yes = true, .noVerify = true},
      {.arguments = {"backup", "saved", "--force", "-d", "2"},
       .command = "backup",
       .device = "2",
       .path = "saved",
       .force = true},
      {.arguments = {"restore", "saved", "--partial", "--no-verify"},
       .command = "restore",
       .path = "saved",
       .partial = true,
       .noVerify = true},
      {.arguments = {"udev-rule"}, .command = "udev-rule"},
      {.arguments = {"--help"}, .help = true},
      {.arguments = {"-h"}, .help = true},
      {.arguments = {"--version"}, .version = true},
      {.arguments = {"--help", "save"}, .command = "save", .help = true},
      // help needs no operands
      {.arguments = {"save", "--help"}, .command = "save", .help = true},
      {.arguments = {"load", "1", "--help"}, .command = "load", .help = true, .pedal = 1},
  };

  for (const auto& c : cases) {
    const CommandLineParse parse = ParseCommandLine(c.arguments, Language::English);
    // Stops the test here on failure, because the next line dereferences the result.
    ASSERT_TRUE(parse.Line) << testing::PrintToString(c.arguments) << ": " << parse.Error;
    const CommandLine& line = *parse.Line;
    // Command is null when only --help or --version was given; that is compared as an empty name.
    EXPECT_EQ(line.Command ? line.Command->Name : "", c.command) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.Help, c.help) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.Version, c.version) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.Device, c.device) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.Pedal, c.pedal) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.Path, c.path) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.Yes, c.yes) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.Force, c.force) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.Partial, c.partial) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.NoVerify, c.noVerify) << testing::PrintToString(c.arguments);
    EXPECT_EQ(line.Json, c.json) << testing::PrintToString(c.arguments);
  }
}

struct RefusedCase {
  std::vector<std::string> arguments;
  // The whole message is compared, so a change of wording in the parser must be repeated here.
  const char* error;
};

// Options are checked per command: --partial belongs to restore and --force to backup, and neither
// works with the other. "-1" is refused as an option because of its dash and never reaches the
// pedal check, whereas "2a" fails there because the whole operand must be a number. A second
// device is an error even when it repeats the first, as in "-d 1" with "--device=1".
TEST(ParseCommandLineTest, RefusedCommandLinesSayWhy) {
  const RefusedCase cases[] = {
      {{}, "no command given"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"--verbose", "list"}, "unknown option '--verbose'"},
      {{"list", "extra"}, "'list' takes no arguments"},
      {{"list", "-d", "2"}, "unknown option '-d' for 'list'"},
      {{"describe"}, "'describe' takes FILE"},
      {{"describe", "a", "b"}, "'describe' takes FILE"},
      {{"save", "1"}, "'save' takes PEDAL FILE"},
      {{"save", "0", "a.zvk"}, "pedal number must be 1 or more, not '0'"},
      {{"load", "x", "a.zvk"}, "pedal number must be 1 or more, not 'x'"},
      {{"load", "2a", "a.zvk"}, "pedal number must be 1 or more, not '2a'"},
      {{"load", "-1", "a.zvk"}, "unknown option '-1' for 'load'"},
      {{"show", "-d"}, "option '-d' needs a device"},
      {{"show", "--device="}, "the device must be a number, a device path or a serial number, not empty"},
      {{"show", "-d", "1", "-d", "2"}, "only one device may be given"},
      {{"save", "-d", "1", "1", "a.zvk", "--device=1"}, "only one device may be given"},
      {{"show", "--yes"}, "unknown option '--yes' for 'show'"},
      {{"save", "--json", "1", "a.zvk"}, "unknown option '--json' for 'save'"},
      {{"backup", "saved", "--partial"}, "unknown option '--partial' for 'backup'"},
      {{"restore", "saved", "--force"}, "unknown option '--force' for 'restore'"},
      {{"show", "--no-verify"}, "unknown option '--no-verify' for 'show'"},
      {{"backup"}, "'backup' takes DIR"},
      {{"udev-rule", "-d", "1"}, "unknown option '-d' for 'udev-rule'"},
  };
  for (const auto& c : cases) {
    const CommandLineParse parse = ParseCommandLine(c.arguments, Language::English);
    // A refused line must leave no parsed result, so a caller can tell the two outcomes apart by
    // Line alone.
    EXPECT_FALSE(parse.Line) << testing::PrintToString(c.arguments);
    EXPECT_EQ(parse.Error, c.error) << testing::PrintToString(c.arguments);
  }
}

}  // namespace
}  // namespace tredlix::cli
