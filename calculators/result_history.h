#pragma once
// The five last results of one calculator, kept for the run of the program.
#include <array>
#include <optional>

#include "calculators/calculator.h"

namespace zentivo::calculators {

class ResultHistory {
 public:
  static constexpr int kCapacity = 5;

  // Stores a new record as the current one; the sixth drops the oldest.
  void add(HistoryRecord record);

  bool canShowPrevious() const { return current_ >= 1; }
  bool canShowNext() const { return current_ < count_ - 1; }

  // Moves the current index by one; false (and no move) when disabled.
  bool showPrevious();
  bool showNext();

  int count() const { return count_; }
  int currentIndex() const { return current_; }
  // The record on show; none when nothing was computed yet.
  const HistoryRecord* current() const;
  const HistoryRecord& at(int index) const { return records_.at(static_cast<std::size_t>(index)); }

 private:
  std::array<HistoryRecord, kCapacity> records_{};
  int count_ = 0;
  int current_ = 0;
};

}  // namespace zentivo::calculators
