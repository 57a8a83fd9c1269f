#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tredlix::cli {
namespace {

struct AcceptedCase {
  std::vector<std::string> arguments;
  std::optional<CommandKind> command = std::nullopt;
  bool help = false;
  bool version = false;
  std::optional<std::string> device = std::nullopt;
  int pedal = 0;
  std::string path = "";
  bool yes = false;
  bool force = false;
  bool partial = false;
  bool noVerify = false;
  bool json = false;
};

TEST(ParseCommandLineTest, AcceptedCommandLines) {
  const AcceptedCase cases[] = {
      {.arguments = {"list"}, .command = CommandKind::List},
      {.arguments = {"show"}, .command = CommandKind::Show},
      {.arguments = {"show", "-d", "2"}, .command = CommandKind::Show, .device = "2"},
      {.arguments = {"show", "--device", "3"}, .command = CommandKind::Show, .device = "3"},
      {.arguments = {"show", "--device=4"}, .command = CommandKind::Show, .device = "4"},
      {.arguments = {"describe", "a.zvk"}, .command = CommandKind::Describe, .path = "a.zvk"},
      {.arguments = {"describe", "--", "-odd.zvk"}, .command = CommandKind::Describe, .path = "-odd.zvk"},
      {.arguments = {"describe", "-"}, .command = CommandKind::Describe, .path = "-"},
      {.arguments = {"save", "2", "b.zvk"}, .command = CommandKind::Save, .pedal = 2, .path = "b.zvk"},
      {.arguments = {"save", "-d", "2", "5", "b.zvk"},
       .command = CommandKind::Save,
       .device = "2",
       .pedal = 5,
       .path = "b.zvk"},
      {.arguments = {"load", "1", "c.zvk", "-d", "7"},
       .command = CommandKind::Load,
       .device = "7",
       .pedal = 1,
       .path = "c.zvk"},
      {.arguments = {"reset"}, .command = CommandKind::Reset},
      {.arguments = {"reset", "--yes", "-d", "2"}, .command = CommandKind::Reset, .device = "2", .yes = true},
      {.arguments = {"reset", "-y"}, .command = CommandKind::Reset, .yes = true},
      {.arguments = {"watch", "-d", "1"}, .command = CommandKind::Watch, .device = "1"},
      {.arguments = {"show", "-d", "/dev/hidraw3"}, .command = CommandKind::Show, .device = "/dev/hidraw3"},
      {.arguments = {"show", "--device=SN 0042", "--json"},
       .command = CommandKind::Show,
       .device = "SN 0042",
       .json = true},
      {.arguments = {"list", "--json"}, .command = CommandKind::List, .json = true},
      {.arguments = {"describe", "--json", "a.zvk"}, .command = CommandKind::Describe, .path = "a.zvk", .json = true},
      {.arguments = {"load", "1", "c.zvk", "--no-verify"},
       .command = CommandKind::Load,
       .pedal = 1,
       .path = "c.zvk",
       .noVerify = true},
      {.arguments = {"reset", "-y", "--no-verify"}, .command = CommandKind::Reset, .yes = true, .noVerify = true},
      {.arguments = {"backup", "saved", "--force", "-d", "2"},
       .command = CommandKind::Backup,
       .device = "2",
       .path = "saved",
       .force = true},
      {.arguments = {"restore", "saved", "--partial", "--no-verify"},
       .command = CommandKind::Restore,
       .path = "saved",
       .partial = true,
       .noVerify = true},
      {.arguments = {"udev-rule"}, .command = CommandKind::UdevRule},
      {.arguments = {"--help"}, .help = true},
      {.arguments = {"-h"}, .help = true},
      {.arguments = {"--version"}, .version = true},
      {.arguments = {"--help", "save"}, .command = CommandKind::Save, .help = true},
      // help needs no operands
      {.arguments = {"save", "--help"}, .command = CommandKind::Save, .help = true},
      {.arguments = {"load", "1", "--help"}, .command = CommandKind::Load, .help = true, .pedal = 1},
  };

  for (const auto& c : cases) {
    const CommandLineParse parse = ParseCommandLine(c.arguments, Language::English);
    ASSERT_TRUE(parse.Line) << testing::PrintToString(c.arguments) << ": " << parse.Error;
    const CommandLine& line = *parse.Line;
    EXPECT_EQ(line.Command, c.command) << testing::PrintToString(c.arguments);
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
  const char* error;
};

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
    EXPECT_FALSE(parse.Line) << testing::PrintToString(c.arguments);
    EXPECT_EQ(parse.Error, c.error) << testing::PrintToString(c.arguments);
  }
}

}  // namespace
}  // namespace tredlix::cli
