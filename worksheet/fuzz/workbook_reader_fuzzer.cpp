// libFuzzer harness for the .xls reader. The first byte chooses what the rest is: the
// whole file (even), or the workbook stream inside a sound container (odd), which
// reaches the record parser with far fewer wasted inputs.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "worksheet/compound_file.h"
#include "worksheet/workbook_io.h"
#include "worksheet/workbook_size_check.h"

namespace {

const std::string& scratchPath() {
  static const std::string path = "/tmp/zentivo-xls-fuzz-" + std::to_string(::getpid()) + ".xls";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zentivo::worksheet;
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string& path = scratchPath();
  if ((data[0] & 1) != 0) {
    if (!write_compound_file(path, bytes)) return 0;
  } else {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  if (const auto workbook = read_workbook_file(path)) {
    std::size_t cells = 0;
    for (const SheetTable& sheet : workbook->sheets) {
      for (const SheetRow& row : sheet.rows) cells += row.size();
    }
    // What was read stays within what the file could account for.
    const auto content = read_compound_file(path);
    if (content == std::nullopt ||
        cells > free_declared_cells + declared_cells_per_stream_byte * content->workbook_stream.size()) {
      __builtin_trap();
    }
  }
  return 0;
}
