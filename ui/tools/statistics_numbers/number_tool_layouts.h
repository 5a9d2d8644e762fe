#pragma once
// The four number tools as dialog layouts.
#include "ui/tools/statistics_numbers/number_tool_dialog.h"

namespace zentivo::ui::tools {

NumberToolLayout primeNumbersLayout();
NumberToolLayout randomNumbersLayout();
NumberToolLayout fibonacciNumbersLayout();
NumberToolLayout arithmeticSeriesLayout();

}  // namespace zentivo::ui::tools
