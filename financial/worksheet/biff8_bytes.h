#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Little-endian building blocks of the BIFF8 record stream.
namespace zentivo::financial::biff8 {

// Record data may not exceed this; longer data goes on in CONTINUE records.
constexpr std::size_t max_record_data = 8224;
constexpr std::size_t record_header_size = 4;

void put_u8(std::string& out, std::uint8_t value);
void put_u16(std::string& out, std::uint16_t value);
void put_u32(std::string& out, std::uint32_t value);
void put_f64(std::string& out, double value);

// Type and length header, then the data.
void append_record(std::string& stream, std::uint16_t type, std::string_view data);
std::string make_record(std::uint16_t type, std::string_view data);

// The characters of a BIFF8 unicode string: one byte each when every character is
// below 256 (the "compressed" form), UTF-16LE otherwise.
struct EncodedCharacters {
  bool wide = false;
  std::size_t count = 0;
  std::string bytes;
};

EncodedCharacters encode_characters(std::string_view utf8);

// Option flags byte of a unicode string: bit 0 set for UTF-16LE characters.
std::uint8_t character_flags(bool wide);

// Short form used in sheet tabs and font names: 8-bit count, flags, characters.
std::string short_unicode_string(std::string_view utf8);

}  // namespace zentivo::financial::biff8
