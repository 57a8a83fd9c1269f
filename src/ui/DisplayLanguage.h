#pragma once

#include "text/Language.h"

namespace tredlix {

// The language of the installed translation of the window's texts, in which the texts made below
// the widget layers are asked for too, so that one window never mixes two languages.
Language DisplayLanguage();

}  // namespace tredlix
