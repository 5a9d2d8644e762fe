/*
 * Turns chosen subsets of the shared compounding and series tables into drop-down groups, and maps
 * a selected option back to its table entry. Option i of a group stands for table entry
 * entries[i]. A calculator must therefore pass the same entries list to both the group builder and
 * the lookup, or the selection will name the wrong rate or frequency.
 */
#include "financial/choice_groups.h"

#include <string>

namespace zentivo::financial {
namespace {

template <typename Table>
calculators::ChoiceGroup groupOf(std::string id, std::string label, const Table& table, const std::vector<std::size_t>& entries,
                    int initialIndex) {
  // Options are appended in the order of entries. Table.at throws std::out_of_range if an entry
  // index lies past the end of the table.
  calculators::ChoiceGroup group{std::move(id), std::move(label), {}, initialIndex, true};
  for (const std::size_t entry : entries) {
    const auto& choice = table.at(entry);
    group.options.push_back({std::string(choice.listText), std::string(choice.radioCaption)});
  }
  return group;
}

// A selection outside the list, such as -1, or 7 when there are 7 entries, falls back to the first
// entry. An empty entries list makes at(0) throw.
std::size_t entryAt(const std::vector<std::size_t>& entries, int option) {
  const bool known = option >= 0 && static_cast<std::size_t>(option) < entries.size();
  return entries.at(known ? static_cast<std::size_t>(option) : 0);
}

}  // namespace

calculators::ChoiceGroup compoundingGroup(const std::vector<std::size_t>& entries, int initialIndex) {
  return groupOf("compounding", "Compounding:", kCompoundingChoices, entries, initialIndex);
}

calculators::ChoiceGroup seriesGroup(const std::vector<std::size_t>& entries, int initialIndex) {
  return groupOf("series", "Series:", kSeriesChoices, entries, initialIndex);
}

const CompoundingChoice& compoundingAt(const std::vector<std::size_t>& entries, int option) {
  return kCompoundingChoices.at(entryAt(entries, option));
}

const SeriesChoice& seriesAt(const std::vector<std::size_t>& entries, int option) {
  return kSeriesChoices.at(entryAt(entries, option));
}

}  // namespace zentivo::financial
