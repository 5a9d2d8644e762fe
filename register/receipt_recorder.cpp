/*
 * Records each finished receipt in the journal, keeps the settings file's totals current, and
 * writes X and Z reports to the sales folder. When the journal keeps the totals with the receipt,
 * the file write is put off and fileBehind_ marks it for flush or saveAtExit; otherwise the file
 * is written at once. At start, totals the journal kept but the file never got are taken back.
 * Each kind of failure has its own flag, so a lasting failure is reported once, not at every
 * receipt.
 */
#include "register/receipt_recorder.h"

#include <utility>

#include "register/sales_export.h"
#include "register/settings_file.h"

namespace tolvarin {
namespace {

// The block goes after kTotalsOffset zero bytes, so it sits where the file layout expects it; a
// wrong size or a failed check gives nothing.
std::optional<TotalsRecord> totalsFromBlock(const std::vector<std::uint8_t>& block) {
  if (block.size() != kTotalsBlockSize) return std::nullopt;
  std::vector<std::uint8_t> bytes(kTotalsOffset, 0);
  bytes.insert(bytes.end(), block.begin(), block.end());
  if (totalsBlockDamaged(bytes)) return std::nullopt;
  return decodeRegisterFile(bytes).totals;
}

}  // namespace

ReceiptRecorder::ReceiptRecorder(RecorderPlaces places, const LoadedRegisterFile& loaded)
    : places_(std::move(places)), writeTotals_(!loaded.error), startTotals_(loaded.contents.totals) {
  Journal::Opened opened = Journal::openForRecording(places_.journalFile);
  if (opened.notice) startNotices_.push_back(*opened.notice);
  if (opened.error) {
    startNotices_.push_back(*opened.error + "; the sales go on without it.");
    journalFailing_ = true;
  }
  if (opened.journal) journal_.emplace(std::move(*opened.journal));
  // Recovery needs both the journal and a file whose totals may be written.
  if (journal_ && writeTotals_) recoverFromJournal(loaded);
}

void ReceiptRecorder::recoverFromJournal(const LoadedRegisterFile& loaded) {
  const std::vector<std::uint8_t> fileBlock = encodeTotalsBlock(loaded.contents.totals);
  const bool showShortcuts = loaded.contents.showShortcuts;
  try {
    // A damaged block is not what this journal's run wrote, and a file without settings
    // (new or emptied) never held the journal's totals: nothing is taken for either.
    std::error_code error;
    const auto size = std::filesystem::file_size(places_.settingsFile, error);
    if (loaded.totalsDamaged || error || size < kSettingsBlockSize) {
      journal_->setFileTotals(fileBlock);
      return;
    }
    const auto snapshot = journal_->totalsSnapshot();
    const auto lastWritten = journal_->fileTotals();
    // Only when the file is as this journal's run last left it: a file written since by a
    // run without the journal, or restored by hand, is newer than the snapshot.
    const auto recovered = snapshot && lastWritten == fileBlock && *snapshot != fileBlock ? totalsFromBlock(*snapshot)
                                                                                         : std::nullopt;
    if (recovered) {
      startTotals_ = *recovered;
      startNotices_.push_back("The register stopped before it could save the totals in " +
                              places_.settingsFile.string() + "; they were taken from the journal.");
      // The recovered totals are written back at once; if that fails, fileBehind_ makes flush try
      // again.
      if (auto failure = writeFile(startTotals_, showShortcuts)) {
        fileBehind_ = true;
        startNotices_.push_back(*failure);
        totalsFailing_ = true;
      }
      return;
    }
    // No recovery: the journal notes the file's current totals as the ones last written.
    journal_->setFileTotals(fileBlock);
  } catch (const SqliteError& error) {
    startNotices_.push_back("The journal " + places_.journalFile.string() + " cannot keep the totals: " + error.what() +
                            "; the sales go on without it.");
    // From here on, this run records nothing in the journal.
    journal_.reset();
    journalFailing_ = true;
  }
}

// Empties the list, so each notice is handed out once.
std::vector<std::string> ReceiptRecorder::takeStartNotices() { return std::exchange(startNotices_, {}); }

void ReceiptRecorder::note(std::optional<std::string> failure, bool& failing, std::vector<std::string>& messages) {
  // Reports only the step from working to failing: three failed writes in a row give one message,
  // and a success clears the flag so the next failure is reported again.
  if (failure && !failing) messages.push_back(*failure);
  failing = failure.has_value();
}

std::optional<std::string> ReceiptRecorder::writeFile(const TotalsRecord& keptTotals, bool showShortcuts) {
  // Only a successful write moves written_ and clears fileBehind_.
  if (auto failure = tolvarin::saveAtExit(places_.settingsFile, keptTotals, showShortcuts)) return failure;
  written_ = keptTotals;
  fileBehind_ = false;
  if (journal_) {
    try {
      journal_->setFileTotals(encodeTotalsBlock(keptTotals));
    } catch (const SqliteError&) {
      // The journal then keeps an older note of the file; the file is newer and is trusted.
    }
  }
  return std::nullopt;
}

std::vector<std::string> ReceiptRecorder::record(const FinishedReceipt& receipt, const TotalsRecord& keptTotals,
                                                 bool showShortcuts) {
  std::vector<std::string> messages;
  std::int64_t zCounter = 0;
  bool totalsInJournal = false;
  if (journal_) {
    std::optional<std::string> failure;
    try {
      const std::vector<std::uint8_t> block = encodeTotalsBlock(keptTotals);
      // With writeTotals_ off, the receipt goes in without a totals block.
      journal_->record(receipt, writeTotals_ ? std::span<const std::uint8_t>(block) : std::span<const std::uint8_t>());
      totalsInJournal = writeTotals_;
      // zCounter stays 0 when there is no journal or when recording failed.
      zCounter = journal_->zCount();
    } catch (const SqliteError& error) {
      failure = "The journal " + places_.journalFile.string() + " could not record receipt " +
                std::to_string(receipt.number) + ": " + error.what() + "; the sales go on without it.";
    }
    note(std::move(failure), journalFailing_, messages);
  }
  // Training leaves the shop's totals as they are: nothing new to keep.
  if (writeTotals_ && keptTotals != written_) {
    // The journal's copy stands in for the file until flush or saveAtExit writes it.
    if (totalsInJournal) {
      fileBehind_ = true;
    } else {
      note(writeFile(keptTotals, showShortcuts), totalsFailing_, messages);
    }
  }
  const bool salesReport = receipt.kind == ReceiptKind::XReport || receipt.kind == ReceiptKind::ZReport;
  if (salesReport && !receipt.training && places_.salesFolder) {
    note(writeSalesReport(*places_.salesFolder, receipt, zCounter), salesFailing_, messages);
  }
  return messages;
}

std::vector<std::string> ReceiptRecorder::flush(const TotalsRecord& keptTotals, bool showShortcuts) {
  std::vector<std::string> messages;
  // Writes only when a file write was put off.
  if (writeTotals_ && fileBehind_) note(writeFile(keptTotals, showShortcuts), totalsFailing_, messages);
  return messages;
}

ReceiptRecorder::ExitSave ReceiptRecorder::saveAtExit(const TotalsRecord& keptTotals, bool showShortcuts) {
  if (!writeTotals_) return {};
  auto failure = writeFile(keptTotals, showShortcuts);
  ExitSave save{failure.has_value(), {}};
  // failed is always set; the message is left out when this failure was already reported.
  if (failure && !totalsFailing_) save.message = std::move(failure);
  return save;
}

}  // namespace tolvarin
