#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tredlix {

// The language the program speaks to its user.
enum class Language { Japanese, English };

// One text of the program in each language it speaks. Texts that take values mark them
// %1, %2, ... so that each language orders them its own way.
struct Bilingual {
  std::string_view Japanese;
  std::string_view English;

  std::string_view In(Language language) const { return language == Language::English ? English : Japanese; }
};

// The pattern with %1..%9 replaced by the values in order; other text is kept as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// The text in the language, its %1..%9 replaced by the values.
std::string Worded(const Bilingual& text, Language language, std::initializer_list<std::string_view> values = {});

}  // namespace tredlix
