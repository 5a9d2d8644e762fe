// A corrected figure in a long tape: the engine replays the run of 10 000 entries (with
// numbering and averages, a subtotal every 100 entries) from its start.
// Run: bin/tape_edit_bench
#include <benchmark/benchmark.h>

#include <string>

#include "core/engine.h"

namespace {

namespace core = zentivo::core;

void typeFigure(core::CalculatorEngine& engine, int figure) {
  for (const char c : std::to_string(figure) + ".25")
    engine.press(c == '.' ? core::Key::DECIMAL : core::digitKey(c - '0'));
}

// 10 000 entries "n.25 +", an equals after every hundredth, a total at the end.
void typeLongTape(core::CalculatorEngine& engine, int entries) {
  for (int i = 1; i <= entries; ++i) {
    typeFigure(engine, 1000 + i);
    engine.press(core::Key::ADD);
    if (i % 100 == 0) engine.press(core::Key::EQU);
  }
  engine.press(core::Key::EQU);
  engine.press(core::Key::EQU);
}

core::EngineSettings numberedWithAverages() {
  core::EngineSettings settings;
  settings.numbering = true;
  settings.average = true;
  settings.readback = false;
  return settings;
}

void BM_ChangeAnEarlyFigure(benchmark::State& state) {
  core::EngineHost host;
  core::CalculatorEngine engine(host, numberedWithAverages(), [] { return core::TaxTable{}; });
  typeLongTape(engine, static_cast<int>(state.range(0)));
  int value = 0;
  for (auto _ : state) {
    const auto refused = engine.editRun({core::RunEditKind::Change, 3, std::to_string(++value % 900 + 1), core::PendingOp::Add});
    if (refused) state.SkipWithError(refused->c_str());
    benchmark::DoNotOptimize(engine.tape().text().data());
  }
  state.counters["tape_bytes"] = static_cast<double>(engine.tape().text().size());
}
BENCHMARK(BM_ChangeAnEarlyFigure)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_UndoAndRedo(benchmark::State& state) {
  core::EngineHost host;
  core::CalculatorEngine engine(host, numberedWithAverages(), [] { return core::TaxTable{}; });
  typeLongTape(engine, 10000);
  (void)engine.editRun({core::RunEditKind::Delete, 5000, {}, core::PendingOp::Add});
  for (auto _ : state) {
    (void)engine.undoEdit();
    (void)engine.redoEdit();
  }
}
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
