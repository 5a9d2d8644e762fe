#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Little-endian building blocks of the BIFF8 record stream: record identifiers, writing and
// reading.
namespace zentivo::worksheet::biff8 {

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

// Record identifiers, and the values of a BOF record.
inline constexpr std::uint16_t record_bof = 0x0809;
inline constexpr std::uint16_t record_eof = 0x000A;
inline constexpr std::uint16_t record_codepage = 0x0042;
inline constexpr std::uint16_t record_window1 = 0x003D;
inline constexpr std::uint16_t record_datemode = 0x0022;
inline constexpr std::uint16_t record_font = 0x0031;
inline constexpr std::uint16_t record_format = 0x041E;
inline constexpr std::uint16_t record_xf = 0x00E0;
inline constexpr std::uint16_t record_style = 0x0293;
inline constexpr std::uint16_t record_boundsheet = 0x0085;
inline constexpr std::uint16_t record_dimensions = 0x0200;
inline constexpr std::uint16_t record_labelsst = 0x00FD;
inline constexpr std::uint16_t record_number = 0x0203;
inline constexpr std::uint16_t record_rk = 0x027E;
inline constexpr std::uint16_t record_mulrk = 0x00BD;
inline constexpr std::uint16_t record_window2 = 0x023E;

inline constexpr std::uint16_t biff8_version = 0x0600;
inline constexpr std::uint16_t substream_globals = 0x0005;
inline constexpr std::uint16_t substream_worksheet = 0x0010;

// The caller checks that the bytes are there.
inline std::uint16_t u16_at(std::string_view bytes, std::size_t position) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[position]) |
                                    (static_cast<unsigned char>(bytes[position + 1]) << 8));
}

inline std::uint32_t u32_at(std::string_view bytes, std::size_t position) {
  return static_cast<std::uint32_t>(u16_at(bytes, position)) |
         (static_cast<std::uint32_t>(u16_at(bytes, position + 2)) << 16);
}

inline double f64_at(std::string_view bytes, std::size_t position) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[position + static_cast<std::size_t>(i)]);
  return std::bit_cast<double>(bits);
}

}  // namespace zentivo::worksheet::biff8
