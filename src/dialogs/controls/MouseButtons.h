#pragma once

#include <cstddef>
#include <cstdint>

#include "model/MouseOutputEncodings.h"

namespace tredlix {

// The mouse tabs list their buttons left, right, middle: ButtonLeft, ButtonRight, ButtonMiddle.
inline constexpr std::size_t MouseButtonCount = 3;

inline std::uint8_t ButtonOfIndex(std::size_t index) { return static_cast<std::uint8_t>(1U << index); }

// Left for anything but the right or the middle button.
inline std::size_t IndexOfButton(std::uint8_t button) {
  return button == ButtonRight ? 1 : button == ButtonMiddle ? 2 : 0;
}

}  // namespace tredlix
