// What keeping a finished receipt costs: the settings file replaced with the new totals,
// the receipt in the journal (one synced transaction), and both, over 10 000 receipts.
// The files go to $TOLVARIN_BENCH_DIR (default: the temporary folder); put it on the
// disk the register will use, since the cost is the disk's sync.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "register/journal.h"
#include "register/receipt_recorder.h"
#include "register/register_engine.h"
#include "register/settings_file.h"

namespace {

namespace fs = std::filesystem;
using namespace tolvarin;

// Discards all printing and display output; receiptFinished keeps a copy of the last finished
// receipt so ringSale can hand it back after its key presses.
class CollectingSink : public RegisterSink {
 public:
  void printLine(std::string_view) override {}
  void clearTape() override {}
  void setDisplay(std::string_view) override {}
  void setSubtotal(std::string_view) override {}
  void errorSignal() override {}
  void showMessage(std::string_view) override {}
  void receiptFinished(const FinishedReceipt& receipt) override { last = receipt; }
  FinishedReceipt last;
};

// Uses $TOLVARIN_BENCH_DIR only when it is set and not empty, else the temporary folder; for
// example the name "journal" gives <base>/tolvarin-bench/journal. The folder is removed and
// created again, so each run starts with no file left from an earlier run.
fs::path benchFolder(const char* name) {
  const char* chosen = std::getenv("TOLVARIN_BENCH_DIR");
  const fs::path folder = (chosen && *chosen ? fs::path(chosen) : fs::temp_directory_path()) / "tolvarin-bench" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The same settings go both into the settings file and into each engine, so the file and the
// engine start from matching values.
RegisterSettings shopSettings() {
  RegisterSettings settings;
  settings.operateMode = kReceiptMode;
  settings.taxRates = {550, 0, 0, 0};
  settings.departmentStatus = {1, 0, 1, 0, 1, 0, 1, 0};
  return settings;
}

// A sale of three items with a tender: about 15 printed lines.
FinishedReceipt ringSale(RegisterEngine& engine, CollectingSink& sink) {
  // Three items on three departments, then Subtotal and Cash. The result is whatever
  // receiptFinished last stored, so this relies on Cash finishing the receipt; if it did not, the
  // previous receipt would come back.
  for (const RegisterKey key : {RegisterKey::Digit2, RegisterKey::Digit5, RegisterKey::Digit0, RegisterKey::Department1,
                                RegisterKey::Digit1, RegisterKey::Digit9, RegisterKey::Digit9, RegisterKey::Department2,
                                RegisterKey::Digit7, RegisterKey::Digit5, RegisterKey::Department3, RegisterKey::Subtotal,
                                RegisterKey::Cash}) {
    engine.press(key);
  }
  return sink.last;
}

enum class Keep { TotalsFile, Journal, Both };

// Everything before the loop is untimed setup. Only the holder the chosen mode needs is filled:
// Both uses the recorder, Journal uses the journal, and TotalsFile uses neither, writing the file
// directly.
void keepReceipts(benchmark::State& state, Keep keep, const char* name) {
  const fs::path folder = benchFolder(name);
  const fs::path settingsFile = folder / kSettingsFileName;
  writeSettingsFile(settingsFile, shopSettings(), TotalsRecord{});
  CollectingSink sink;
  RegisterEngine engine(sink);
  engine.load(shopSettings(), TotalsRecord{});
  engine.start();
  std::optional<ReceiptRecorder> recorder;
  std::optional<Journal> journal;
  if (keep == Keep::Both) {
    // The recorder starts from what loadAtStart reads back, so the settings file must already have
    // been written above.
    recorder.emplace(RecorderPlaces{settingsFile, folder / kJournalFileName, {}}, loadAtStart(settingsFile));
  }
  if (keep == Keep::Journal) journal.emplace(std::move(*Journal::openForRecording(folder / kJournalFileName).journal));
  std::int64_t receipts = 0;
  for (auto _ : state) {
    const FinishedReceipt receipt = ringSale(engine, sink);
    switch (keep) {
      case Keep::TotalsFile: benchmark::DoNotOptimize(saveAtExit(settingsFile, engine.totals(), false)); break;
      case Keep::Journal: journal->record(receipt); break;
      case Keep::Both: benchmark::DoNotOptimize(recorder->record(receipt, engine.keptTotals(), false)); break;
    }
    ++receipts;
  }
  // Only modes that write the journal report its size. For example, a 5 MB file after 10 000
  // receipts gives 500 bytes per receipt.
  if (keep != Keep::TotalsFile) {
    const auto bytes = static_cast<double>(fs::file_size(folder / kJournalFileName));
    state.counters["journal_MB"] = bytes / 1e6;
    state.counters["journal_bytes_per_receipt"] = bytes / static_cast<double>(receipts);
  }
  state.SetItemsProcessed(receipts);
}

// Rings the same sale with nothing kept, as a baseline to subtract from the timings of the keeping
// modes.
void BM_SaleOnly(benchmark::State& state) {
  CollectingSink sink;
  RegisterEngine engine(sink);
  engine.load(shopSettings(), TotalsRecord{});
  engine.start();
  for (auto _ : state) benchmark::DoNotOptimize(ringSale(engine, sink));
}
BENCHMARK(BM_SaleOnly);

void BM_ReceiptTotalsFile(benchmark::State& state) { keepReceipts(state, Keep::TotalsFile, "totals"); }
// Fixed iterations make each journal hold exactly 10 000 receipts, so the size counters compare
// across runs.
BENCHMARK(BM_ReceiptTotalsFile)->Iterations(10000)->Unit(benchmark::kMillisecond);

void BM_ReceiptJournal(benchmark::State& state) { keepReceipts(state, Keep::Journal, "journal"); }
BENCHMARK(BM_ReceiptJournal)->Iterations(10000)->Unit(benchmark::kMillisecond);

void BM_ReceiptTotalsFileAndJournal(benchmark::State& state) { keepReceipts(state, Keep::Both, "both"); }
BENCHMARK(BM_ReceiptTotalsFileAndJournal)->Iterations(10000)->Unit(benchmark::kMillisecond);

// Opening a journal of 10 000 receipts at start (the full integrity check).
void BM_OpenJournalOf10000Receipts(benchmark::State& state) {
  // The inner block builds the journal once and closes it at the block's end, before the timed
  // opens begin. It records the same receipt 10 000 times.
  const fs::path folder = benchFolder("open");
  {
    CollectingSink sink;
    RegisterEngine engine(sink);
    engine.load(shopSettings(), TotalsRecord{});
    engine.start();
    Journal journal = std::move(*Journal::openForRecording(folder / kJournalFileName).journal);
    const FinishedReceipt receipt = ringSale(engine, sink);
    // One transaction for the lot: the sync per receipt is timed above.
    for (int i = 0; i < 10000; ++i) journal.record(receipt);
  }
  // Each iteration opens the journal again, so the timing covers the whole start-up check.
  for (auto _ : state) benchmark::DoNotOptimize(Journal::openForRecording(folder / kJournalFileName).journal);
}
BENCHMARK(BM_OpenJournalOf10000Receipts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
