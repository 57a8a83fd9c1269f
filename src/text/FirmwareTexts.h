#pragma once

#include "text/Language.h"

namespace tredlix {

// Why a device cannot be worked with, in the words the window and tredlixctl both use.
inline constexpr Bilingual FirstGenerationRefusalText{
    "このフットスイッチ TX1 には対応しておりません。\r\nTX1用のアプリケーションを使って下さい。",
    "This foot switch, a TX1, is not supported.\r\nPlease use the application for the TX1."};
inline constexpr Bilingual OtherGenerationRefusalText{
    "このフットスイッチには対応しておりません。\r\nバージョンが異なるようです。\r\n"
    "このフットスイッチ用のアプリケーションを使って下さい。",
    "This foot switch is not supported.\r\nIts version seems to be different.\r\n"
    "Please use the application for this foot switch."};
// %1: the pedal count.
inline constexpr Bilingual PedalCountRefusalText{"このフットスイッチのペダル数（%1）には対応しておりません。",
                                                 "This foot switch's number of pedals (%1) is not supported."};

}  // namespace tredlix
