#pragma once
// The financial calculators are written in the calculator framework's terms: its names
// (descriptions, inputs, refusals, formats, reports) read as their own here.
namespace zentivo::calculators {}

namespace zentivo::financial {
using namespace calculators;
}  // namespace zentivo::financial
