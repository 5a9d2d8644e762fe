// libFuzzer entry: the bytes of a journal file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fuzz/journal_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The folder is computed once per process and named by the process id, so parallel fuzzing
  // processes each get their own.
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("journal-fuzz-" + std::to_string(::getpid()));
  if (const auto broken = zentivo::fuzz::checkJournalFile({data, size}, folder)) {
    std::fprintf(stderr, "journal file: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
