/*
 * Serialises values into the little-endian bytes BIFF8 records use, wraps data in a four-byte
 * type-and-length header, and encodes UTF-8 text as BIFF8 characters. Wider writers are built from
 * narrower ones, low half first.
 */
#include "worksheet/biff8_bytes.h"

#include <algorithm>
#include <bit>

#include "worksheet/unicode_text.h"

namespace zentivo::worksheet::biff8 {

void put_u8(std::string& out, std::uint8_t value) { out.push_back(static_cast<char>(value)); }

void put_u16(std::string& out, std::uint16_t value) {
  put_u8(out, static_cast<std::uint8_t>(value & 0xFFU));
  put_u8(out, static_cast<std::uint8_t>(value >> 8));
}

void put_u32(std::string& out, std::uint32_t value) {
  put_u16(out, static_cast<std::uint16_t>(value & 0xFFFFU));
  put_u16(out, static_cast<std::uint16_t>(value >> 16));
}

void put_f64(std::string& out, double value) {
  // Example: 1.0 has the bits 0x3FF0000000000000, written as the low word 0 and then the high word
  // 0x3FF00000, so the last two bytes are F0 3F.
  const auto bits = std::bit_cast<std::uint64_t>(value);
  put_u32(out, static_cast<std::uint32_t>(bits & 0xFFFFFFFFU));
  put_u32(out, static_cast<std::uint32_t>(bits >> 32));
}

void append_record(std::string& stream, std::uint16_t type, std::string_view data) {
  put_u16(stream, type);
  // The length field counts the data bytes only, not the four header bytes.
  put_u16(stream, static_cast<std::uint16_t>(data.size()));
  stream.append(data);
}

std::string make_record(std::uint16_t type, std::string_view data) {
  std::string record;
  append_record(record, type, data);
  return record;
}

EncodedCharacters encode_characters(std::string_view utf8) {
  const std::u16string units = utf8_to_utf16(utf8);
  EncodedCharacters encoded;
  encoded.count = units.size();
  // A single unit above 0xFF makes the whole string wide; the count is in UTF-16 units, so a
  // character outside the Basic Multilingual Plane counts as two.
  encoded.wide = std::any_of(units.begin(), units.end(), [](char16_t unit) { return unit > 0xFF; });
  for (const char16_t unit : units) {
    if (encoded.wide) {
      put_u16(encoded.bytes, static_cast<std::uint16_t>(unit));
    } else {
      put_u8(encoded.bytes, static_cast<std::uint8_t>(unit));
    }
  }
  return encoded;
}

std::uint8_t character_flags(bool wide) { return wide ? 0x01 : 0x00; }

// Example: "Sheet1" becomes 06 00 followed by its six one-byte characters.
std::string short_unicode_string(std::string_view utf8) {
  const EncodedCharacters encoded = encode_characters(utf8);
  std::string out;
  put_u8(out, static_cast<std::uint8_t>(encoded.count));
  put_u8(out, character_flags(encoded.wide));
  out += encoded.bytes;
  return out;
}

}  // namespace zentivo::worksheet::biff8
