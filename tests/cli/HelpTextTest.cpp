/*
 * Walks the tables the help is made from and fails for each text that is empty in one of its two
 * languages. The test passes command, option and environment entries to ExpectBothLanguages, with
 * a label built from the entry's own name.
 */
#include "cli/HelpText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CommandTable.h"

namespace tredlix::cli {
namespace {

// EXPECT rather than ASSERT lets the walk go on, so one run reports all the gaps; `where` tells
// which entry has them.
void ExpectBothLanguages(const Bilingual& text, const std::string& where) {
  EXPECT_FALSE(text.Japanese.empty()) << where;
  EXPECT_FALSE(text.English.empty()) << where;
}

TEST(HelpTextTest, EveryPieceOfTheHelpTablesIsInBothLanguages) {
  for (const CommandEntry& entry : Commands()) {
    const std::string name(entry.Name);
    ExpectBothLanguages(entry.Summary, name + " summary");
    ExpectBothLanguages(entry.Details, name + " details");
    for (const OptionHelp& option : CommandOptions(entry))
      ExpectBothLanguages(option.Meaning, name + " " + std::string(option.Long));
  }
  for (const OptionHelp& option : ToolOptions()) ExpectBothLanguages(option.Meaning, std::string(option.Long));
  for (const EnvironmentHelp& variable : EnvironmentHelps()) {
    ExpectBothLanguages(variable.Meaning, std::string(variable.Setting));
  }
}

}  // namespace
}  // namespace tredlix::cli
