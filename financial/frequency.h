#pragma once
// Compounding and payment-series choices shared by the calculators.
#include <array>
#include <string_view>

namespace zentivo::financial {

struct CompoundingChoice {
  std::string_view listText;     // drop-down item
  std::string_view radioCaption; // hidden radio button, used in reports
  double periodsPerYear;         // m
  double ratePeriodsPerYear;     // m′: daily compounding uses a 360-day rate
};

// Selection 1..5 is index 0..4.
inline constexpr std::array<CompoundingChoice, 5> kCompoundingChoices{{
    {"Annual", "annual compounding", 1, 1},
    {"Semi-Annual", "semi-annual compounding", 2, 2},
    {"Quarterly", "quarterly compounding", 4, 4},
    {"Monthly", "monthly compounding", 12, 12},
    {"Daily", "daily compounding", 365, 360},
}};

struct SeriesChoice {
  std::string_view listText;
  std::string_view radioCaption;
  double paymentsPerYear;  // p
};

// Selection 1..7 is index 0..6. The captions are the program's own texts.
inline constexpr std::array<SeriesChoice, 7> kSeriesChoices{{
    {"Annual", "Annual Series", 1},
    {"Semi-Annual", "Semi_Annual Series", 2},
    {"Quarterly", "Quarterly Series", 4},
    {"Monthly", "Monthly Series", 12},
    {"Semi-Monthly", "Semi_Monthly Series", 24},
    {"Bi-Weekly", "Bi _Weekly Series", 365.0 / 14.0},
    {"Weekly", "Weekly Series ", 365.0 / 7.0},
}};

// Rate per payment period when interest compounds m times a year and payments
// come p times a year: (1 + r/(100·m′))^(m/p) − 1, r in percent.
double periodicSeriesRate(double annualRatePercent, const CompoundingChoice& compounding, const SeriesChoice& series);

}  // namespace zentivo::financial
