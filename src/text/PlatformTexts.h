#pragma once

#include "text/Language.h"

namespace tredlix {

// What the system or its libraries refused, for a person.
inline constexpr Bilingual NotRegularFileText{"通常のファイルではありません", "Not a regular file"};
// %1: the limit, "64 KiB".
inline constexpr Bilingual FileTooLargeText{"ファイルが大きすぎます（%1 を超えています）",
                                            "File too large (more than %1)"};
// %1: the library's reason.
inline constexpr Bilingual HidLibraryNotStartedText{"HID ライブラリを初期化できませんでした: %1",
                                                    "The HID library could not be initialized: %1"};

}  // namespace tredlix
