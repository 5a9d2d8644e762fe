// The X and Z reports' sales data: its header, its rows in the report's order and its name.
#include <gtest/gtest.h>

#include <sstream>

#include "register/sales_export.h"
#include "register/tests/engine_fixture.h"

namespace tolvarin::testing {
namespace {

using SalesExportTest = RegisterEngineTest;

// Splits the CSV on line feeds and expects each row to end in a carriage return, which is then
// removed, so every row must use CRLF endings.
std::vector<std::string> rowsOf(const std::string& csv) {
  std::vector<std::string> rows;
  std::istringstream in(csv);
  for (std::string row; std::getline(in, row);) {
    EXPECT_TRUE(!row.empty() && row.back() == '\r') << row;
    row.pop_back();
    rows.push_back(row);
  }
  return rows;
}

TEST_F(SalesExportTest, EveryFigureOfTheReportInItsOrder) {
  // The first sale has 1.00 in D1, two at 1.50 and a 0.40 reduction, paid in cash. The second sale
  // voids 2.50 and charges 9.99, and then 3.00 is paid out.
  keys({"100", "D1", "2", "QTY", "150", "D2", "40", "REF", "ST", "TOTAL"});
  keys({"250", "D1", "VOID", "999", "D2", "CHARGE"});
  keys({"300", "PO"});
  RegisterSettings settings = exampleSettings();
  settings.operateMode = kReportAndResetMode;
  // Switching to report-and-reset mode makes the next TOTAL produce a Z report.
  engine.applySettings(settings);
  keys({"TOTAL"});
  const FinishedReceipt& report = sink.receipts.back();
  ASSERT_EQ(report.kind, ReceiptKind::ZReport);
  const std::vector<std::string> rows = rowsOf(salesReportCsv(report, 7));
  // Three heading rows plus one row per figure, 25 in all.
  ASSERT_EQ(rows.size(), 3u + 25u);
  EXPECT_EQ(rows[0], "machine,mode,z_counter,date,time");
  EXPECT_EQ(rows[1], "VemoPOS,Z,7,2026-12-12,09:05:07");
  EXPECT_EQ(rows[2], "record,descriptor,quantity,amount");
  EXPECT_EQ(rows[3], "1,\"Department 1\",1,1.00");     // 1.00, and 2.50 voided
  EXPECT_EQ(rows[4], "2,\"Department 2\",3,12.99");    // 2 x 1.50 + 9.99
  EXPECT_EQ(rows[11], "9,\"Tax 1\",,0.06");
  EXPECT_EQ(rows[15], "13,\"Reductions (-)\",,-0.40");
  EXPECT_EQ(rows[19], "17,\"Voids (VD)\",,-2.50");
  // The first sale's 1.00 + 3.00 - 0.40 + 0.06 tax comes to 3.66, and less the 3.00 paid out that
  // leaves 0.66 in the drawer.
  EXPECT_EQ(rows[21], "19,\"Cash (CA)\",1,3.66");
  EXPECT_EQ(rows[23], "21,\"Charge (CH)\",1,9.99");
  EXPECT_EQ(rows[25], "23,\"Paid out (PO)\",1,-3.00");
  EXPECT_EQ(rows[26], "24,\"Cash in drawer (#CA)\",,0.66");
  // The report's own money lines, in order, are the CSV's amounts.
  std::vector<std::string> printed;
  // Every money line on the report except the total price line must match the last field of the
  // CSV rows, in the same order.
  for (const ReceiptLine& line : report.lines) {
    if (line.amount && line.text.find("total price") == std::string::npos) {
      printed.push_back(formatAmount(*line.amount, report.decimals));
    }
  }
  ASSERT_EQ(printed.size(), 25u);
  for (std::size_t i = 0; i < printed.size(); ++i) {
    EXPECT_EQ(rows[3 + i].substr(rows[3 + i].rfind(',') + 1), printed[i]) << rows[3 + i];
  }
  // The name is the kind letter, the counter padded to four digits, and the report's date and
  // time.
  EXPECT_EQ(salesReportFileName(report, 7), "Z0007_20261212_090507.csv");
  FinishedReceipt x = report;
  x.kind = ReceiptKind::XReport;
  EXPECT_EQ(salesReportFileName(x, 12), "X0012_20261212_090507.csv");
  EXPECT_EQ(rowsOf(salesReportCsv(x, 12))[1], "VemoPOS,X,12,2026-12-12,09:05:07");
}

}  // namespace
}  // namespace tolvarin::testing
