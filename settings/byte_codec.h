#pragma once
// Little-endian numbers and length-prefixed texts in the binary layout of the state file.
// The reader never trusts a stored count or length: every read is checked against the
// bytes that are actually left, so damaged input ends the read instead of over-reading.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentivo::settings {

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - position_; }

  std::optional<std::uint8_t> readUint8();
  std::optional<std::uint16_t> readUint16();
  std::optional<std::uint32_t> readUint32();
  std::optional<double> readDouble();
  // One byte below 255; else 0xFF and a 16-bit length below 0xFFFF; else 0xFF, 0xFFFF
  // and a 32-bit length; then the characters.
  std::optional<std::string> readText();

 private:
  std::optional<std::string_view> take(std::size_t count);

  std::string_view bytes_;
  std::size_t position_ = 0;
};

void appendUint8(std::string& out, std::uint8_t value);
void appendUint16(std::string& out, std::uint16_t value);
void appendUint32(std::string& out, std::uint32_t value);
void appendDouble(std::string& out, double value);
// Texts longer than the 32-bit length allows are cut at that length.
void appendText(std::string& out, std::string_view text);

// Fixed-width values at a byte position of a buffer (the caller checks the bounds).
std::uint32_t loadUint32(const unsigned char* at);
void storeUint32(unsigned char* at, std::uint32_t value);
double loadDouble(const unsigned char* at);
void storeDouble(unsigned char* at, double value);

}  // namespace zentivo::settings
