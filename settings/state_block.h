#pragma once
// The 5000-byte block of last inputs at the start of initialData.dat. Each calculator
// dialog reads and writes its own slot (state_slots.h); offsets inside a slot are the
// dialog's own record layout. Bytes outside every slot are kept as they were read.
#include "settings/state_slots.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zentivo::settings {

class StateBlock {
 public:
  // Zero-filled: every dialog starts empty.
  StateBlock() = default;
  // The first kStateBlockSize bytes; a shorter text leaves the rest zero.
  static StateBlock fromBytes(std::string_view bytes);
  std::string bytes() const;

  // Reads and writes inside one slot. An offset whose value does not fit inside the
  // slot is a programming error and throws std::out_of_range.
  double readDouble(StateSlot slot, std::size_t offset) const;
  std::int32_t readInt32(StateSlot slot, std::size_t offset) const;
  void writeDouble(StateSlot slot, std::size_t offset, double value);
  void writeInt32(StateSlot slot, std::size_t offset, std::int32_t value);

  // True while the slot is all zero: its dialog never stored anything.
  bool isEmpty(StateSlot slot) const;
  void clear(StateSlot slot);

  friend bool operator==(const StateBlock&, const StateBlock&) = default;

 private:
  unsigned char* at(StateSlot slot, std::size_t offset, std::size_t width);
  const unsigned char* at(StateSlot slot, std::size_t offset, std::size_t width) const;

  std::array<unsigned char, kStateBlockSize> bytes_{};
};

}  // namespace zentivo::settings
