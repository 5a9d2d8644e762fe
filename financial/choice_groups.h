#pragma once
// The standard "Compounding:" and "Series:" drop-downs, whole or in part, as
// choice groups of a calculator description.
#include <cstddef>
#include <vector>

#include "calculators/calculator.h"
#include "financial/frequency.h"

namespace zentivo::financial {

// Options are entries of kCompoundingChoices / kSeriesChoices, by index, in
// the order given (a calculator with fewer choices lists fewer).
calculators::ChoiceGroup compoundingGroup(const std::vector<std::size_t>& entries = {0, 1, 2, 3, 4}, int initialIndex = 0);
calculators::ChoiceGroup seriesGroup(const std::vector<std::size_t>& entries = {0, 1, 2, 3, 4, 5, 6}, int initialIndex = 0);

// The table entry behind a selected option of such a group.
const CompoundingChoice& compoundingAt(const std::vector<std::size_t>& entries, int option);
const SeriesChoice& seriesAt(const std::vector<std::size_t>& entries, int option);

}  // namespace zentivo::financial
