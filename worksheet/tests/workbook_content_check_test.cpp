/*
 * Checks holds_only_cell_values on a one-sheet workbook. The plain stream is accepted, and so is
 * the stream with zero padding and property-set entries beside it. The check must refuse it when
 * one record of a listed type is spliced into the sheet, when a chart substream is spliced in, or
 * when a macro entry is added. with_record_in_sheet builds each spliced stream from the same
 * workbook.
 */
#include "worksheet/workbook_content_check.h"

#include <gtest/gtest.h>

#include "worksheet/biff8_bytes.h"
#include "worksheet/biff8_workbook.h"

namespace zentivo::worksheet {
namespace {

const Workbook one_sheet{{{"Budget", {{std::string("Rent"), 1250.5}}}}};

// Our own workbook stream with one more record just before the sheet's final EOF.
std::string with_record_in_sheet(std::uint16_t type, std::string_view data) {
  std::string stream = build_biff8_workbook_stream(one_sheet);
  std::string record;
  biff8::append_record(record, type, data);
  // The final EOF record has no data, so the last record_header_size bytes are that whole record
  // and the new one lands just before it.
  stream.insert(stream.size() - biff8::record_header_size, record);
  return stream;
}

// The stream becomes the only entry, named Workbook.
CompoundFileContent excel_file(std::string stream) { return {{"Workbook"}, std::move(stream)}; }

TEST(WorkbookContentCheck, AcceptsPlainValuesWithPropertiesAndPadding) {
  EXPECT_TRUE(holds_only_cell_values(excel_file(build_biff8_workbook_stream(one_sheet))));
  // 600 zero bytes after the last EOF must not count as content.
  CompoundFileContent padded = excel_file(build_biff8_workbook_stream(one_sheet) + std::string(600, '\0'));
  padded.entry_names = {"Workbook", "\x05SummaryInformation", "\x05" "DocumentSummaryInformation"};
  EXPECT_TRUE(holds_only_cell_values(padded));
}

struct UncopiedRecord {
  const char* title;
  std::uint16_t type;
};

void PrintTo(const UncopiedRecord& record, std::ostream* out) { *out << record.title; }

class RefusedContent : public ::testing::TestWithParam<UncopiedRecord> {};

TEST_P(RefusedContent, AWorkbookHoldingItIsNotCopied) {
  // Twenty zero bytes serve as data, so the record type alone must cause the refusal.
  EXPECT_FALSE(holds_only_cell_values(excel_file(with_record_in_sheet(GetParam().type, std::string(20, '\0')))));
}

INSTANTIATE_TEST_SUITE_P(Records, RefusedContent,
                         ::testing::Values(UncopiedRecord{"formula", 0x0006}, UncopiedRecord{"shared_formula", 0x04BC},
                                           UncopiedRecord{"array_formula", 0x0221},
                                           UncopiedRecord{"boolean_or_error", 0x0205}, UncopiedRecord{"comment", 0x001C},
                                           UncopiedRecord{"hyperlink", 0x01B8}, UncopiedRecord{"drawing", 0x00EC}),
                         [](const ::testing::TestParamInfo<UncopiedRecord>& test) { return std::string(test.param.title); });

TEST(WorkbookContentCheck, RefusesChartSheetsAndMacros) {
  // A BOF of kind 0x0020 starts a chart substream.
  std::string chart_bof;
  // The BOF data is version 0x0600, kind 0x0020 and twelve zero bytes, sixteen bytes in all.
  biff8::put_u16(chart_bof, 0x0600);
  biff8::put_u16(chart_bof, 0x0020);
  chart_bof += std::string(12, '\0');
  EXPECT_FALSE(holds_only_cell_values(excel_file(with_record_in_sheet(0x0809, chart_bof))));

  CompoundFileContent with_macros = excel_file(build_biff8_workbook_stream(one_sheet));
  // An entry with this name beside Workbook must be refused even though the stream itself is the
  // accepted one.
  with_macros.entry_names.push_back("_VBA_PROJECT_CUR");
  EXPECT_FALSE(holds_only_cell_values(with_macros));
}

}  // namespace
}  // namespace zentivo::worksheet
