#pragma once
// The frame shared by calculators that list a schedule under their result.
#include <string>

#include "calculators/calculator.h"
#include "calculators/report_text.h"

namespace zentivo::financial {

// Two thirds of the dialog's width, the schedule report for Print, and the schedule
// saved to `sheet` as a worksheet. Fields, results and compute are the caller's.
inline calculators::CalculatorDescription scheduleCalculator(std::string id, std::string caption, std::string calculateCaption,
                                                std::string sheet) {
  calculators::CalculatorDescription calculator;
  calculator.id = std::move(id);
  calculator.caption = std::move(caption);
  calculator.calculateCaption = std::move(calculateCaption);
  calculator.printText = calculators::scheduleReportText;
  calculator.hasSchedule = true;
  calculator.worksheetName = std::move(sheet);
  calculator.windowWidth = calculators::WindowWidth::TwoThirds;
  return calculator;
}

}  // namespace zentivo::financial
