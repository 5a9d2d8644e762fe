/*
 * Encodes and decodes little-endian integers, doubles, and texts with a length prefix. ByteReader
 * walks a string_view with a position. Every read goes through take, which returns nothing without
 * moving when too few bytes remain, so a cut-off record fails instead of reading past the end.
 * appendText writes a length in one, three, or seven bytes, and readText reverses that. The load
 * and store functions use the same byte order on raw buffers.
 */
#include "settings/byte_codec.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace zentivo::settings {
namespace {

constexpr std::uint8_t kLongLengthMark = 0xFF;
constexpr std::uint16_t kVeryLongLengthMark = 0xFFFF;

std::uint64_t loadLittleEndian(const unsigned char* at, int width) {
  std::uint64_t value = 0;
  // Bytes are combined from the highest address down, so the first byte ends up least significant;
  // bytes 34 12 give 0x1234.
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

void appendLittleEndian(std::string& out, std::uint64_t value, int width) {
  // The lowest byte is written first, the same order loadLittleEndian reads.
  for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

const unsigned char* asBytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

std::optional<std::string_view> ByteReader::take(std::size_t count) {
  // Comparing against remaining() avoids adding count to the position, so even a huge count is
  // simply refused.
  if (count > remaining()) return std::nullopt;
  const std::string_view taken = bytes_.substr(position_, count);
  // The returned view points into the reader's bytes and is valid only while those bytes are.
  position_ += count;
  return taken;
}

std::optional<std::uint8_t> ByteReader::readUint8() {
  const auto b = take(1);
  if (!b) return std::nullopt;
  return static_cast<std::uint8_t>(loadLittleEndian(asBytes(*b), 1));
}

std::optional<std::uint16_t> ByteReader::readUint16() {
  const auto b = take(2);
  if (!b) return std::nullopt;
  return static_cast<std::uint16_t>(loadLittleEndian(asBytes(*b), 2));
}

std::optional<std::uint32_t> ByteReader::readUint32() {
  const auto b = take(4);
  if (!b) return std::nullopt;
  return loadUint32(asBytes(*b));
}

std::optional<double> ByteReader::readDouble() {
  const auto b = take(8);
  if (!b) return std::nullopt;
  return loadDouble(asBytes(*b));
}

std::optional<std::string> ByteReader::readText() {
  const auto shortLength = readUint8();
  if (!shortLength) return std::nullopt;
  std::uint32_t length = *shortLength;
  // The byte 0xFF means the real length follows in 16 bits, and 0xFFFF there means it follows in
  // 32 bits.
  if (*shortLength == kLongLengthMark) {
    const auto mediumLength = readUint16();
    if (!mediumLength) return std::nullopt;
    length = *mediumLength;
    if (*mediumLength == kVeryLongLengthMark) {
      const auto longLength = readUint32();
      if (!longLength) return std::nullopt;
      length = *longLength;
    }
  }
  // take() refuses a length beyond the bytes left, so nothing is allocated for it.
  const auto characters = take(length);
  if (!characters) return std::nullopt;
  return std::string(*characters);
}

void appendUint8(std::string& out, std::uint8_t value) { appendLittleEndian(out, value, 1); }
void appendUint16(std::string& out, std::uint16_t value) { appendLittleEndian(out, value, 2); }
void appendUint32(std::string& out, std::uint32_t value) { appendLittleEndian(out, value, 4); }
// bit_cast keeps the exact bits of the double, NaN payloads included, so a read gives back the
// same value.
void appendDouble(std::string& out, double value) { appendLittleEndian(out, std::bit_cast<std::uint64_t>(value), 8); }

void appendText(std::string& out, std::string_view text) {
  // Texts longer than the 32-bit maximum are cut to it, and the prefix always matches the bytes
  // written.
  const std::size_t length = std::min<std::size_t>(text.size(), std::numeric_limits<std::uint32_t>::max());
  // The comparisons are strict: length 254 takes one byte, 255 becomes FF then FF 00, and 65535
  // becomes FF, FF FF, then FF FF 00 00.
  if (length < kLongLengthMark) {
    appendUint8(out, static_cast<std::uint8_t>(length));
  } else if (length < kVeryLongLengthMark) {
    appendUint8(out, kLongLengthMark);
    appendUint16(out, static_cast<std::uint16_t>(length));
  } else {
    appendUint8(out, kLongLengthMark);
    appendUint16(out, kVeryLongLengthMark);
    appendUint32(out, static_cast<std::uint32_t>(length));
  }
  out.append(text.substr(0, length));
}

std::uint32_t loadUint32(const unsigned char* at) { return static_cast<std::uint32_t>(loadLittleEndian(at, 4)); }

void storeUint32(unsigned char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

// Reverses storeDouble and appendDouble bit for bit.
double loadDouble(const unsigned char* at) { return std::bit_cast<double>(loadLittleEndian(at, 8)); }

void storeDouble(unsigned char* at, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFF);
}

}  // namespace zentivo::settings
