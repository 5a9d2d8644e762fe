/*
 * Keeps one value array per column plus one entered flag per sample. The length of the flags is
 * the sample count n, and every column is resized with it. The 1-based sample number is re-clamped
 * after every resize or entry, so enter always writes inside the arrays. The free functions check
 * a declared count and its text, and compare the entered count with the declared one.
 */
#include "tools/statistics/sample_entry.h"

#include <algorithm>

#include "calculators/messages.h"
#include "calculators/text_number.h"
#include "tools/statistics/statistics_calculators.h"
#include "tools/statistics/statistics_messages.h"

namespace zentivo::tools {

// At least one column is kept, even if zero is asked for.
SampleEntry::SampleEntry(std::size_t columns, std::size_t count) : values_(std::max<std::size_t>(columns, 1)) {
  setCount(count);
}

void SampleEntry::setCount(std::size_t count) {
  for (auto& column : values_) column.resize(count, 0.0);
  entered_.resize(count, false);
  // Re-clamps the current number, because shrinking n can leave it past the end.
  setSampleNumber(sampleNumber_);
}

void SampleEntry::setSampleNumber(std::size_t number) {
  // Example: with n 5, number 9 becomes 5; with n 0 it stays 1.
  sampleNumber_ = std::clamp<std::size_t>(number, 1, std::max<std::size_t>(count(), 1));
}

bool SampleEntry::enter(const std::vector<double>& values) {
  if (count() == 0) return false;
  const std::size_t index = sampleNumber_ - 1;
  // Missing values are stored as 0 and extra values are ignored.
  for (std::size_t c = 0; c < values_.size(); ++c) values_[c][index] = c < values.size() ? values[c] : 0.0;
  entered_[index] = true;
  // At n the number stays at n, so entering again overwrites the last sample.
  setSampleNumber(sampleNumber_ + 1);
  return true;
}

double SampleEntry::valueAt(std::size_t column, std::size_t number) const {
  // Numbers are 1-based, so 0 or anything past n gives 0 rather than reading outside the arrays.
  if (column >= values_.size() || number == 0 || number > count()) return 0.0;
  return values_[column][number - 1];
}

bool SampleEntry::isEntered(std::size_t number) const {
  return number != 0 && number <= count() && entered_[number - 1];
}

std::size_t SampleEntry::enteredCount() const {
  return static_cast<std::size_t>(std::count(entered_.begin(), entered_.end(), true));
}

std::vector<double> SampleEntry::enteredValues(std::size_t column) const {
  std::vector<double> values;
  if (column >= values_.size()) return values;
  for (std::size_t i = 0; i < count(); ++i) {
    if (entered_[i]) values.push_back(values_[column][i]);
  }
  return values;
}

std::vector<std::size_t> SampleEntry::enteredNumbers() const {
  std::vector<std::size_t> numbers;
  for (std::size_t i = 0; i < count(); ++i) {
    if (entered_[i]) numbers.push_back(i + 1);
  }
  return numbers;
}

void SampleEntry::setColumn(std::size_t column, const std::vector<double>& values) {
  if (column >= values_.size()) return;
  // n only grows here. Samples past the list's length keep their values and entered flags.
  if (values.size() > count()) setCount(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    values_[column][i] = values[i];
    entered_[i] = true;
  }
}

void SampleEntry::clear() {
  for (auto& column : values_) std::fill(column.begin(), column.end(), 0.0);
  std::fill(entered_.begin(), entered_.end(), false);
  // The count n is kept; only the contents are reset.
  sampleNumber_ = 1;
}

std::optional<std::string_view> sampleCountMessage(long long count) {
  // Negative counts and counts above kMaxSamples are both refused.
  if (count < 0 || static_cast<unsigned long long>(count) > kMaxSamples) return calculators::messages::kValuesMakeNoSense;
  return std::nullopt;
}

std::optional<std::string_view> countTextMessage(std::string_view countText, bool limitTextLength) {
  // Long texts are refused by length alone, before they are read as a number.
  if (limitTextLength && countText.size() >= 10) return calculators::messages::kValuesMakeNoSense;
  return sampleCountMessage(calculators::readCount(countText));
}

std::optional<std::string_view> fewerSamplesMessage(std::size_t declared, std::size_t entered) {
  if (entered < declared) return messages::kFewerSamples;
  return std::nullopt;
}

}  // namespace zentivo::tools
