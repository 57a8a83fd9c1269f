/*
 * Decodes UTF-8 one sequence at a time: the lead byte gives the number of continuation bytes, the
 * first payload bits and the limits of the second byte, and each continuation adds six bits.
 * Malformed input does not stop the decoding. It yields a replacement and a length of at least
 * one, so the loop in DecodeUtf8 advances on every pass.
 */
#include "settingsfile/Utf8Decode.h"

namespace tredlix {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct SequenceStart {
  int Continuations = 0;
  char32_t Bits = 0;
  unsigned char SecondLow = 0x80;   // the second byte's range excludes overlong forms,
  unsigned char SecondHigh = 0xBF;  // surrogates and code points above U+10FFFF
};

// Continuations is -1 for a byte that cannot start a sequence.
SequenceStart Classify(unsigned char lead) {
  // 0xC0 and 0xC1 are left out, as they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return {1, lead & 0x1Fu};
  if (lead == 0xE0) return {2, lead & 0x0Fu, 0xA0, 0xBF};
  if (lead == 0xED) return {2, lead & 0x0Fu, 0x80, 0x9F};
  // Also spans 0xE0 and 0xED, so their narrower cases have to be tested before it.
  if (lead >= 0xE1 && lead <= 0xEF) return {2, lead & 0x0Fu};
  if (lead == 0xF0) return {3, lead & 0x07u, 0x90, 0xBF};
  if (lead == 0xF4) return {3, lead & 0x07u, 0x80, 0x8F};
  if (lead >= 0xF1 && lead <= 0xF3) return {3, lead & 0x07u};
  return {-1};
}

}  // namespace

Utf8Character DecodeUtf8Character(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1, false};
  const SequenceStart start = Classify(lead);
  if (start.Continuations < 0) return {ReplacementCharacter, 1, true};
  char32_t codePoint = start.Bits;
  unsigned char low = start.SecondLow;
  unsigned char high = start.SecondHigh;
  std::size_t length = 1;
  for (int k = 0; k < start.Continuations; ++k, ++length) {
    if (length >= bytes.size() || static_cast<unsigned char>(bytes[length]) < low ||
        static_cast<unsigned char>(bytes[length]) > high) {
      // For E3 81 41 the length is 2 here, and 41 is decoded next as "A".
      return {ReplacementCharacter, length, true};
    }
    // E3 81 82 starts with 3, then gives 3 << 6 | 1 = 193 and 193 << 6 | 2 = 12354, which is
    // U+3042.
    codePoint = codePoint << 6 | (static_cast<unsigned char>(bytes[length]) & 0x3Fu);
    // Only the second byte has a narrowed range; later ones take the full 0x80 to 0xBF.
    low = 0x80;
    high = 0xBF;
  }
  return {codePoint, length, false};
}

std::u32string DecodeUtf8(std::string_view bytes) {
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  std::u32string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const Utf8Character character = DecodeUtf8Character(bytes);
    text.push_back(character.CodePoint);
    bytes.remove_prefix(character.Length);
  }
  return text;
}

}  // namespace tredlix
