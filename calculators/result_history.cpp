/*
 * Keeps up to kCapacity records, oldest at index 0, with current_ marking the one on show. add
 * always makes the new record current. When full, rotate moves every record one slot down and
 * drops index 0, and the new record goes last.
 */
#include "calculators/result_history.h"

#include <algorithm>
#include <utility>

namespace zentivo::calculators {

void ResultHistory::add(HistoryRecord record) {
  if (count_ < kCapacity) {
    records_[static_cast<std::size_t>(count_)] = std::move(record);
    current_ = count_;
    ++count_;
    return;
  }
  std::rotate(records_.begin(), records_.begin() + 1, records_.end());
  records_.back() = std::move(record);
  current_ = kCapacity - 1;
}

bool ResultHistory::showPrevious() {
  if (!canShowPrevious()) return false;
  --current_;
  return true;
}

bool ResultHistory::showNext() {
  if (!canShowNext()) return false;
  ++current_;
  return true;
}

const HistoryRecord* ResultHistory::current() const {
  return count_ == 0 ? nullptr : &records_[static_cast<std::size_t>(current_)];
}

}  // namespace zentivo::calculators
