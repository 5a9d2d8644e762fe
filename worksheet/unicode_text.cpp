/*
 * Converts UTF-8 to UTF-16 and cuts UTF-8 text to a UTF-16 length, both built on decode_one.
 * decode_one reads one character and reports how many bytes it used. A malformed sequence becomes
 * U+FFFD and decoding carries on, so neither function fails on bad input.
 */
#include "worksheet/unicode_text.h"

#include <cstdint>

namespace zentivo::worksheet {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

struct DecodedCharacter {
  char32_t code_point;
  std::size_t byte_count;
};

// True for bytes of the form 10xxxxxx.
bool is_continuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// One character from the start of a non-empty text.
DecodedCharacter decode_one(std::string_view text) {
  // The caller must pass a non-empty text, since text[0] is read without a check.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80U) return {lead, 1};

  std::size_t length = 0;
  char32_t code_point = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2, code_point = lead & 0x1FU, smallest = 0x80;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3, code_point = lead & 0x0FU, smallest = 0x800;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4, code_point = lead & 0x07U, smallest = 0x10000;
  } else {
    // A stray continuation byte or a lead byte of 0xF8 or more uses up one byte, so decoding
    // resumes at the next one.
    return {replacement_character, 1};
  }
  // A sequence cut short by the end of the text uses up only its lead byte.
  if (text.size() < length) return {replacement_character, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Only the lead byte is used up here, so a good byte following it starts the next character.
    if (!is_continuation(byte)) return {replacement_character, 1};
    code_point = (code_point << 6) | (byte & 0x3FU);
  }
  // Overlong forms, surrogates and values past Unicode are not characters.
  if (code_point < smallest || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    // A well-formed but invalid sequence is used up whole. For example, C0 80 decodes to 0, below
    // the 0x80 a two-byte form needs, and gives one U+FFFD for 2 bytes.
    return {replacement_character, length};
  }
  return {code_point, length};
}

std::size_t utf16_units(char32_t code_point) { return code_point >= 0x10000 ? 2 : 1; }

}  // namespace

std::u16string utf8_to_utf16(std::string_view utf8) {
  std::u16string result;
  // Every character takes at least as many bytes as it takes code units, so this reserve is always
  // enough.
  result.reserve(utf8.size());
  while (!utf8.empty()) {
    const DecodedCharacter decoded = decode_one(utf8);
    utf8.remove_prefix(decoded.byte_count);
    if (decoded.code_point >= 0x10000) {
      // For example, U+1F600 has offset 0xF600 and becomes 0xD83D then 0xDE00.
      const char32_t offset = decoded.code_point - 0x10000;
      result.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      result.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FFU)));
    } else {
      result.push_back(static_cast<char16_t>(decoded.code_point));
    }
  }
  return result;
}

std::string truncate_to_utf16_units(std::string_view utf8, std::size_t max_units) {
  std::size_t units = 0;
  std::size_t kept_bytes = 0;
  std::string_view rest = utf8;
  while (!rest.empty()) {
    const DecodedCharacter decoded = decode_one(rest);
    // The text stops at the first character that does not fit whole. With max_units 1 and one
    // four-byte character, the result is empty. A malformed byte counts as one unit and is kept as
    // it was.
    if (units + utf16_units(decoded.code_point) > max_units) break;
    units += utf16_units(decoded.code_point);
    kept_bytes += decoded.byte_count;
    rest.remove_prefix(decoded.byte_count);
  }
  return std::string(utf8.substr(0, kept_bytes));
}

}  // namespace zentivo::worksheet
