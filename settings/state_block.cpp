/*
 * A StateBlock is a fixed array of kStateBlockSize bytes. Every typed read and write goes through
 * at, which bounds-checks the field against the slot's place from statePlace and returns a pointer
 * into the array; the byte_codec functions then convert those bytes.
 */
#include "settings/state_block.h"

#include "settings/byte_codec.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zentivo::settings {

StateBlock StateBlock::fromBytes(std::string_view bytes) {
  StateBlock block;
  // Bytes past the block are ignored here; a shorter input leaves the remaining bytes zero.
  const std::size_t count = std::min(bytes.size(), block.bytes_.size());
  std::copy_n(reinterpret_cast<const unsigned char*>(bytes.data()), count, block.bytes_.begin());
  return block;
}

std::string StateBlock::bytes() const { return std::string(bytes_.begin(), bytes_.end()); }

const unsigned char* StateBlock::at(StateSlot slot, std::size_t offset, std::size_t width) const {
  const StatePlace place = statePlace(slot);
  // Written as width > size - offset after checking offset, so no sum can overflow; offset 60 with
  // width 8 throws, since only 4 bytes remain.
  if (offset > place.size || width > place.size - offset)
    throw std::out_of_range("state slot field beyond its record");
  return bytes_.data() + place.offset + offset;
}

unsigned char* StateBlock::at(StateSlot slot, std::size_t offset, std::size_t width) {
  // Reuses the const check through std::as_const, then casts away const, which holds because *this
  // is not const here.
  return const_cast<unsigned char*>(std::as_const(*this).at(slot, offset, width));
}

double StateBlock::readDouble(StateSlot slot, std::size_t offset) const { return loadDouble(at(slot, offset, 8)); }

std::int32_t StateBlock::readInt32(StateSlot slot, std::size_t offset) const {
  return static_cast<std::int32_t>(loadUint32(at(slot, offset, 4)));
}

void StateBlock::writeDouble(StateSlot slot, std::size_t offset, double value) { storeDouble(at(slot, offset, 8), value); }

void StateBlock::writeInt32(StateSlot slot, std::size_t offset, std::int32_t value) {
  storeUint32(at(slot, offset, 4), static_cast<std::uint32_t>(value));
}

bool StateBlock::isEmpty(StateSlot slot) const {
  // The whole 64-byte slot is checked, so one nonzero byte anywhere means the dialog stored
  // something.
  const unsigned char* first = at(slot, 0, kStateSlotSize);
  return std::all_of(first, first + kStateSlotSize, [](unsigned char b) { return b == 0; });
}

void StateBlock::clear(StateSlot slot) { std::fill_n(at(slot, 0, kStateSlotSize), kStateSlotSize, 0); }

}  // namespace zentivo::settings
