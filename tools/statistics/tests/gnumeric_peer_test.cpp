// Mean, both standard deviations, variance, slope, intercept and r beside
// Gnumeric's AVERAGE, STDEV, STDEVP, VAR, SLOPE, INTERCEPT and CORREL, all
// cases in one sheet recalculated by ssconvert.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/statistics/sample_statistics.h"

namespace zentivo::tools {
namespace {

// One peer case: a label for failure messages, the samples for the averages, and y values paired
// with x by index for the regression functions; peerSheet sizes both columns from x, so y must be
// as long as x.
struct PeerCase {
  const char* name;
  std::vector<double> x;
  std::vector<double> y;
};

// Built once as a function-local static, so peerSheet, the result reader and the test loop all see
// the same cases in the same order, and result row c belongs to case c.
const std::vector<PeerCase>& peerCases() {
  static const std::vector<PeerCase> cases{
      {"textbook", {2, 4, 4, 4, 5, 5, 7, 9}, {1, 3, 2, 5, 4, 6, 8, 9}},
      {"exact_line", {1, 2, 3}, {2, 4, 6}},
      {"large_small_spread", {1e9 + 1, 1e9 + 2, 1e9 + 3}, {5, 7, 9.5}},
      {"large_offset_decimals", {123456789.125, 123456789.5, 123456790.25, 123456788.75}, {0.5, 0.25, 1.75, -0.5}},
      {"negative_and_fractions", {-3.5, -1.25, 0, 2.75, 4.125, 8.5}, {10.5, 7.25, 6, 2.5, 1.125, -4}},
      {"falling", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {20, 18.5, 17.2, 15.1, 14.4, 12, 10.9, 9.3, 7.7, 6.1}},
  };
  return cases;
}

// Result row k of the converted sheet holds these seven values in this order, and peerSheet's
// arguments array is indexed in step with it.
constexpr const char* kFunctions[] = {"AVERAGE", "STDEV", "STDEVP", "VAR", "SLOPE", "INTERCEPT", "CORREL"};

// Uses ZENTIVO_HOME when it is set and the system temporary directory otherwise;
// create_directories leaves an existing folder as it is.
std::filesystem::path workFolder() {
  const char* home = std::getenv("ZENTIVO_HOME");
  // CTest runs the cases as parallel processes: one folder per process.
  const auto base = std::filesystem::path(home != nullptr ? home : std::filesystem::temp_directory_path().string());
  const auto folder = base / ("gnumeric-peer-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

// Seventeen significant digits let every double come back unchanged when ssconvert parses the
// text, so both sides compute from the same inputs.
std::string cellText(double value) {
  std::ostringstream text;
  text.precision(17);
  text << value;
  return text.str();
}

// Row k holds the seven functions of case k; the samples follow below.
std::string peerSheet() {
  const auto& cases = peerCases();
  std::string formulas;
  std::string data;
  // The first cases.size() rows hold formulas, so samples start below them: with six cases
  // textbook fills A7:A14, row becomes 15, and exact_line fills A15:A17.
  std::size_t row = cases.size() + 1;
  for (const auto& peer : cases) {
    const std::string xs = "A" + std::to_string(row) + ":A" + std::to_string(row + peer.x.size() - 1);
    const std::string ys = "B" + std::to_string(row) + ":B" + std::to_string(row + peer.x.size() - 1);
    // SLOPE and INTERCEPT take the y range before the x range, while CORREL gets x then y.
    const std::string arguments[] = {xs, xs, xs, xs, ys + "," + xs, ys + "," + xs, xs + "," + ys};
    for (std::size_t f = 0; f < std::size(kFunctions); ++f) {
      // Each formula is wrapped in double quotes, so the commas inside its argument list are not
      // read as CSV separators.
      formulas += (f ? "," : "") + std::string("\"=") + kFunctions[f] + "(" + arguments[f] + ")\"";
    }
    formulas += "\n";
    for (std::size_t k = 0; k < peer.x.size(); ++k) data += cellText(peer.x[k]) + "," + cellText(peer.y[k]) + "\n";
    row += peer.x.size();
  }
  return formulas + data;
}

std::vector<std::vector<double>> gnumericResults() {
  const auto folder = workFolder();
  const auto input = folder / "cases.csv";
  const auto output = folder / "results.csv";
  std::ofstream(input) << peerSheet();
  // Removing the old output stops a failed conversion from leaving an earlier run's results to be
  // read.
  std::filesystem::remove(output);
  const std::string command = "ssconvert '" +
                              input.string() + "' '" + output.string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(output);
  std::vector<std::vector<double>> rows;
  std::string line;
  // Only the formula rows are read; the sample rows written below them also appear in the output
  // and are skipped.
  while (rows.size() < peerCases().size() && std::getline(in, line)) {
    std::vector<double> values;
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ',')) values.push_back(std::strtod(cell.c_str(), nullptr));
    rows.push_back(values);
  }
  return rows;
}

// Eight significant decimals: the large-value cases carry ten digits before the point.
void expectClose(double ours, double theirs, const std::string& what) {
  // The tolerance is relative above magnitude 1 and absolute below it; for example, the
  // large_small_spread intercept of about -2.25e9 may differ by about 22.
  EXPECT_LE(std::fabs(ours - theirs), 1e-8 * std::max(1.0, std::fabs(theirs))) << what << ": ours " << cellText(ours)
                                                                                 << ", Gnumeric " << cellText(theirs);
}

TEST(GnumericPeer, StatisticsAgreeToEightDecimals) {
  ASSERT_EQ(std::system("command -v ssconvert >/dev/null 2>&1"), 0) << "ssconvert (Debian gnumeric) is needed";
  const auto results = gnumericResults();
  ASSERT_EQ(results.size(), peerCases().size()) << "ssconvert gave no results";
  for (std::size_t c = 0; c < peerCases().size(); ++c) {
    const auto& peer = peerCases()[c];
    const auto& theirs = results[c];
    // Every case has at least two samples and varying x and y, so each optional dereferenced below
    // holds a value.
    ASSERT_EQ(theirs.size(), std::size(kFunctions)) << peer.name;
    const auto summary = summarize(peer.x);
    const auto line = regress(peer.x, peer.y);
    const std::string name = peer.name;
    expectClose(*summary.mean, theirs[0], name + " AVERAGE");
    expectClose(*summary.sampleDeviation, theirs[1], name + " STDEV");
    expectClose(*summary.populationDeviation, theirs[2], name + " STDEVP");
    expectClose(*summary.variance, theirs[3], name + " VAR");
    expectClose(*line.slope, theirs[4], name + " SLOPE");
    expectClose(*line.intercept, theirs[5], name + " INTERCEPT");
    expectClose(*line.correlation, theirs[6], name + " CORREL");
  }
}

}  // namespace
}  // namespace zentivo::tools
