/*
 * Builds the shared string table records: each distinct text gets an index when first referenced,
 * and records() later lays the texts out as an SST record with CONTINUE records, then an EXTSST
 * index. TableLayout fills one record body at a time and flushes it when the next piece would not
 * fit. It also notes the absolute stream position and in-record offset of every n-th string. Its
 * calls must run in order: the table header, then each string, then finish().
 */
#include "worksheet/biff8_shared_strings.h"

#include <algorithm>

#include "worksheet/biff8_bytes.h"

namespace zentivo::worksheet::biff8 {
namespace {

constexpr std::uint16_t record_sst = 0x00FC;
constexpr std::uint16_t record_continue = 0x003C;
constexpr std::uint16_t record_extsst = 0x00FF;

// Count and flags of a string are never split between records.
constexpr std::size_t string_header_size = 3;
// EXTSST indexes every n-th string, with at most this many entries.
constexpr std::size_t max_index_entries = 128;
// Never index fewer than every eighth string, however short the table.
constexpr std::size_t min_strings_per_entry = 8;

// One EXTSST entry of the 8 bytes finish() writes: absolute position, offset inside its record,
// and two reserved zero bytes.
struct IndexEntry {
  std::uint32_t stream_position;
  std::uint16_t offset_in_record;
};

// Splits the table into record-sized pieces, remembering where indexed strings begin.
class TableLayout {
 public:
  explicit TableLayout(std::size_t stream_position) : stream_position_(stream_position) {}

  // The count and flags plus the first character are kept in one record: they move to a fresh
  // record when they would not fit.
  void start_string(const EncodedCharacters& text, bool indexed) {
    const std::size_t unit = text.wide ? 2 : 1;
    const std::size_t first_piece = string_header_size + (text.count > 0 ? unit : 0);
    if (current_.size() + first_piece > max_record_data) next_record();
    if (indexed) {
      // The offset counts from the start of the record, its 4-byte header included, so it is the
      // position within the record as it will stand in the stream.
      const std::size_t offset = record_header_size + current_.size();
      index_.push_back({static_cast<std::uint32_t>(finished_size() + offset),
                        static_cast<std::uint16_t>(offset)});
    }
    put_u16(current_, static_cast<std::uint16_t>(text.count));
    put_u8(current_, character_flags(text.wide));

    std::size_t written = 0;
    while (written < text.bytes.size()) {
      // Room is rounded down to whole characters, so a two-byte character never straddles two
      // records.
      const std::size_t room = (max_record_data - current_.size()) / unit * unit;
      if (room == 0) {
        // The rest of a split string starts with its flags byte again.
        next_record();
        put_u8(current_, character_flags(text.wide));
        continue;
      }
      const std::size_t piece = std::min(room, text.bytes.size() - written);
      current_.append(text.bytes, written, piece);
      written += piece;
    }
  }

  // Must come before the first start_string, since the SST body opens with these two counts.
  void append_table_header(std::uint32_t reference_count, std::uint32_t unique_count) {
    put_u32(current_, reference_count);
    put_u32(current_, unique_count);
  }

  // Flushes the last open record before the index is appended after it.
  std::string finish(std::uint16_t strings_per_entry) {
    next_record();
    std::string index_data;
    put_u16(index_data, strings_per_entry);
    for (const IndexEntry& entry : index_) {
      put_u32(index_data, entry.stream_position);
      put_u16(index_data, entry.offset_in_record);
      put_u16(index_data, 0);
    }
    append_record(records_, record_extsst, index_data);
    return records_;
  }

 private:
  // Stream position of the record now being filled, because records_ holds only the flushed ones.
  std::size_t finished_size() const { return stream_position_ + records_.size(); }

  void next_record() {
    // The first flushed record is the SST; every later one is a CONTINUE.
    append_record(records_, records_.empty() ? record_sst : record_continue, current_);
    current_.clear();
  }

  std::size_t stream_position_;
  std::string records_;
  std::string current_;
  std::vector<IndexEntry> index_;
};

}  // namespace

// Duplicates return their first index but still raise the reference count: "a", "b", "a" give 0,
// 1, 0 with three references and two unique texts.
std::uint32_t SharedStrings::reference(const std::string& utf8) {
  ++reference_count_;
  const auto [position, added] = index_of_.try_emplace(utf8, static_cast<std::uint32_t>(texts_.size()));
  if (added) texts_.push_back(utf8);
  return position->second;
}

// For 2000 texts, (2000 + 127) / 128 is 16, above the minimum of 8, so every 16th string is
// indexed, giving 125 entries. For 100 texts the minimum 8 gives entries for strings 0, 8, …, 96.
std::string SharedStrings::records(std::size_t stream_position) const {
  const std::size_t strings_per_entry =
      std::max(min_strings_per_entry, (texts_.size() + max_index_entries - 1) / max_index_entries);
  TableLayout layout(stream_position);
  layout.append_table_header(reference_count_, static_cast<std::uint32_t>(texts_.size()));
  for (std::size_t index = 0; index < texts_.size(); ++index) {
    layout.start_string(encode_characters(texts_[index]), index % strings_per_entry == 0);
  }
  return layout.finish(static_cast<std::uint16_t>(strings_per_entry));
}

}  // namespace zentivo::worksheet::biff8
