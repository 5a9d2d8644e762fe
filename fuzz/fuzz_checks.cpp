/*
 * Holds two fuzz checks. checkRegisterFile decodes the leading file bytes and requires damaged
 * totals to be dropped and a re-encode to decode to the same contents. It then drives a
 * RegisterEngine with the remaining bytes as keys, refusing any key that leaves totals the block
 * reader rejects. checkIniText parses arbitrary text and requires a stable rewrite, findable
 * listed keys and readers that return. It also requires no more taxes than sections, and a set
 * value that survives a different-case lookup and a save.
 */
#include "fuzz/fuzz_checks.h"

#include <algorithm>

#include "core/tax_table.h"
#include "register/register_engine.h"
#include "register/settings_file.h"
#include "settings/calculator_settings.h"
#include "settings/formula_store.h"
#include "settings/ini_file.h"
#include "settings/profile_settings.h"

namespace zentivo::fuzz {
namespace {

// Discards every output, so the engine runs with no display.
class SilentSink : public tolvarin::RegisterSink {
 public:
  void printLine(std::string_view) override {}
  void clearTape() override {}
  void setDisplay(std::string_view) override {}
  void setSubtotal(std::string_view) override {}
  void errorSignal() override {}
  void showMessage(std::string_view) override {}
};

constexpr std::size_t kMostKeys = 4000;
constexpr std::size_t kMostNamesChecked = 200;

std::vector<std::uint8_t> fileBytes(const tolvarin::RegisterFileContents& contents) {
  // Rebuilds a file as the settings block, then the totals block, then a shortcuts byte of 0 or 1.
  auto bytes = tolvarin::encodeSettingsBlock(contents.settings);
  const auto totals = tolvarin::encodeTotalsBlock(contents.totals);
  bytes.insert(bytes.end(), totals.begin(), totals.end());
  bytes.push_back(contents.showShortcuts ? 1 : 0);
  return bytes;
}

bool totalsRejected(const tolvarin::TotalsRecord& totals) {
  // The totals are judged at kTotalsOffset, so zeros fill every byte before the block.
  std::vector<std::uint8_t> bytes(tolvarin::kTotalsOffset, 0);
  const auto block = tolvarin::encodeTotalsBlock(totals);
  bytes.insert(bytes.end(), block.begin(), block.end());
  return tolvarin::totalsBlockDamaged(bytes);
}

}  // namespace

std::optional<std::string> checkRegisterFile(std::span<const std::uint8_t> data) {
  using namespace tolvarin;
  // Only the first kSettingsFileSize bytes are the file; a shorter input is used whole.
  const auto file = data.first(std::min(data.size(), kSettingsFileSize));
  const RegisterFileContents contents = decodeRegisterFile(file);
  if (totalsBlockDamaged(file) && contents.totals != TotalsRecord{}) return "damaged totals were kept";
  const auto written = fileBytes(contents);
  if (totalsBlockDamaged(written)) return "a read file writes totals the reader rejects";
  if (decodeRegisterFile(written) != contents) return "a write and a read changed the contents";

  SilentSink sink;
  RegisterEngine engine(sink);
  engine.load(contents.settings, contents.totals);
  engine.start();
  // Key bytes start right after the file part, and a short input has none.
  const auto keys = data.subspan(file.size());
  for (std::size_t i = 0; i < std::min(keys.size(), kMostKeys); ++i) {
    // Each byte maps to a key by remainder, so every byte value names a key.
    engine.press(static_cast<RegisterKey>(keys[i] % kRegisterKeyCount));
    if (totalsRejected(engine.totals())) {
      return "key " + std::to_string(i) + " took the totals where the reader rejects them";
    }
  }
  return std::nullopt;
}

std::optional<std::string> checkIniText(std::string_view text) {
  using settings::IniFile;
  IniFile ini = IniFile::parse(text);
  const std::string rewritten = ini.text();
  // The rewrite must be a fixed point: parsing and rewriting it again gives the same text.
  if (IniFile::parse(rewritten).text() != rewritten) return "a rewritten file reads back differently";

  const auto sections = ini.sectionNames();
  for (std::size_t s = 0; s < std::min(sections.size(), kMostNamesChecked); ++s) {
    const auto keys = ini.keyNames(sections[s]);
    for (std::size_t k = 0; k < std::min(keys.size(), kMostNamesChecked); ++k) {
      if (!ini.value(sections[s], keys[k])) return "listed key " + sections[s] + "." + keys[k] + " is not found";
    }
  }
  (void)settings::readCalculatorSettings(ini);
  (void)settings::readProfile(ini, 0);
  (void)settings::readFormulas(ini);
  // The readers above are run only to show they return on any text; their results are discarded.
  const core::TaxTable table = core::readTaxTable(ini);
  if (table.entries.size() > sections.size()) return "more taxes than sections";

  // The value is written in one case and read in another, so both section and key lookups must
  // ignore case.
  ini.set("Settings", "Probe", "value");
  if (ini.getString("settings", "PROBE") != "value") return "a set value is not read back";
  // A reparse of the saved text must also find it under the written names.
  if (IniFile::parse(ini.text()).getString("Settings", "Probe") != "value") return "a saved value is not read back";
  return std::nullopt;
}

}  // namespace zentivo::fuzz
