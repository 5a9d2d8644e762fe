#pragma once
// The samples a statistics dialog holds while it is open: the declared count n,
// the value (or x and y values) stored at each sample number, which sample
// numbers were entered, and the sample number the spin control points at.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace zentivo::tools {

class SampleEntry {
 public:
  // One column for the averages, two (x and y) for the regression.
  explicit SampleEntry(std::size_t columns, std::size_t count = 0);

  std::size_t columns() const { return values_.size(); }
  std::size_t count() const { return entered_.size(); }
  // Resizes the arrays: new samples are 0 and not entered; the sample number
  // stays inside 1..n.
  void setCount(std::size_t count);

  // 1-based; 1 while n is 0.
  std::size_t sampleNumber() const { return sampleNumber_; }
  void setSampleNumber(std::size_t number);

  // Stores the values (one per column) at the sample number and advances it by
  // one, staying at n. False, with nothing stored, while n is 0.
  bool enter(const std::vector<double>& values);

  // The stored value of a column at a sample number (0 when never entered).
  double valueAt(std::size_t column, std::size_t number) const;
  bool isEntered(std::size_t number) const;
  std::size_t enteredCount() const;
  // The entered samples of a column in sample-number order.
  std::vector<double> enteredValues(std::size_t column) const;
  // The entered sample numbers in order.
  std::vector<std::size_t> enteredNumbers() const;

  // Sets a column from a list (a record shown again): its samples become
  // entered, and n grows to hold them.
  void setColumn(std::size_t column, const std::vector<double>& values);

  // "Clear ALL Sample Entries": nothing entered, every value 0, sample number 1.
  void clear();

 private:
  std::vector<std::vector<double>> values_;
  std::vector<bool> entered_;
  std::size_t sampleNumber_ = 1;
};

// The message for a declared count outside 0..1000000.
std::optional<std::string_view> sampleCountMessage(long long count);
// The message for a count text that does not make sense: outside 0..1000000,
// or (when the text length counts, as for the regression) ten characters or more.
std::optional<std::string_view> countTextMessage(std::string_view countText, bool limitTextLength);
// The message when fewer samples were entered than declared.
std::optional<std::string_view> fewerSamplesMessage(std::size_t declared, std::size_t entered);

}  // namespace zentivo::tools
