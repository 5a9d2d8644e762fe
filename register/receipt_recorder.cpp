#include "register/receipt_recorder.h"

#include "register/sales_export.h"
#include "register/settings_file.h"

#include <utility>

namespace tolvarin {

ReceiptRecorder::ReceiptRecorder(RecorderPlaces places, bool writeTotals)
    : places_(std::move(places)), writeTotals_(writeTotals) {
  Journal::Opened opened = Journal::openForRecording(places_.journalFile);
  if (opened.notice) startNotices_.push_back(*opened.notice);
  if (opened.error) {
    startNotices_.push_back(*opened.error + "; the sales go on without it.");
    journalFailing_ = true;
  }
  if (opened.journal) journal_.emplace(std::move(*opened.journal));
}

std::vector<std::string> ReceiptRecorder::takeStartNotices() { return std::exchange(startNotices_, {}); }

void ReceiptRecorder::note(std::optional<std::string> failure, bool& failing, std::vector<std::string>& messages) {
  if (failure && !failing) messages.push_back(*failure);
  failing = failure.has_value();
}

std::vector<std::string> ReceiptRecorder::record(const FinishedReceipt& receipt, const TotalsRecord& keptTotals,
                                                 bool showShortcuts) {
  std::vector<std::string> messages;
  // Training leaves the shop's totals as they are: nothing new to write.
  if (writeTotals_ && keptTotals != written_) {
    auto failure = tolvarin::saveAtExit(places_.settingsFile, keptTotals, showShortcuts);
    if (!failure) written_ = keptTotals;
    note(std::move(failure), totalsFailing_, messages);
  }
  std::int64_t zCounter = 0;
  if (journal_) {
    std::optional<std::string> failure;
    try {
      journal_->record(receipt);
      zCounter = journal_->zCount();
    } catch (const SqliteError& error) {
      failure = "The journal " + places_.journalFile.string() + " could not record receipt " +
                std::to_string(receipt.number) + ": " + error.what() + "; the sales go on without it.";
    }
    note(std::move(failure), journalFailing_, messages);
  }
  const bool salesReport = receipt.kind == ReceiptKind::XReport || receipt.kind == ReceiptKind::ZReport;
  if (salesReport && !receipt.training && places_.salesFolder) {
    note(writeSalesReport(*places_.salesFolder, receipt, zCounter), salesFailing_, messages);
  }
  return messages;
}

ReceiptRecorder::ExitSave ReceiptRecorder::saveAtExit(const TotalsRecord& keptTotals, bool showShortcuts) {
  if (!writeTotals_) return {};
  auto failure = tolvarin::saveAtExit(places_.settingsFile, keptTotals, showShortcuts);
  ExitSave save{failure.has_value(), {}};
  if (failure && !totalsFailing_) save.message = std::move(failure);
  if (!save.failed) written_ = keptTotals;
  return save;
}

}  // namespace tolvarin
