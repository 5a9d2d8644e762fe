#pragma once
// What happens on disk when the register finishes a receipt or report, before the next
// key: the receipt and the register's totals go into the journal in one synced
// transaction, and an X or Z report into the sales export folder. The settings file is
// then written when the register is idle (flush) and at exit; should the register stop
// before that, the next start takes the totals from the journal. Without a usable journal
// the settings file is written after every receipt instead.
//
// None of it can stop a sale: a failure is reported once (until that place works again)
// and the sale stays in the totals held in memory.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "register/finished_receipt.h"
#include "register/journal.h"
#include "register/settings_file.h"
#include "register/totals_record.h"

namespace tolvarin {

struct RecorderPlaces {
  std::filesystem::path settingsFile;
  std::filesystem::path journalFile;
  std::optional<std::filesystem::path> salesFolder;  // no sales export without one
};

class ReceiptRecorder {
 public:
  // Opens the journal for recording; the caller holds the register lock and has read the
  // settings file (loaded). A file that could not be read is never written; one whose
  // totals were damaged (and start from zero) takes nothing from the journal.
  ReceiptRecorder(RecorderPlaces places, const LoadedRegisterFile& loaded);

  // The totals to start from: the file's, or the journal's newer ones.
  const TotalsRecord& startTotals() const { return startTotals_; }
  // What must be said at start: a journal set aside or unusable, totals recovered.
  std::vector<std::string> takeStartNotices();

  // Records a finished receipt; returns the messages to show (each problem once).
  std::vector<std::string> record(const FinishedReceipt& receipt, const TotalsRecord& keptTotals, bool showShortcuts);

  // True while the settings file holds older totals than the journal.
  bool fileBehind() const { return fileBehind_; }
  // Writes the settings file when it is behind; the messages to show.
  std::vector<std::string> flush(const TotalsRecord& keptTotals, bool showShortcuts);

  // The exit's save of the totals and the shortcuts flag. failed when it did not work;
  // message only when that failure had not been reported yet.
  struct ExitSave {
    bool failed = false;
    std::optional<std::string> message;
  };
  ExitSave saveAtExit(const TotalsRecord& keptTotals, bool showShortcuts);

  void setSalesFolder(std::optional<std::filesystem::path> folder) { places_.salesFolder = std::move(folder); }
  // The journal being recorded, for reading it while the register runs; null without one.
  Journal* journal() { return journal_ ? &*journal_ : nullptr; }

 private:
  // Adds the message when the place was working before, and notes whether it works now.
  static void note(std::optional<std::string> failure, bool& failing, std::vector<std::string>& messages);
  void recoverFromJournal(const LoadedRegisterFile& loaded);
  // Writes the settings file; on success the journal learns what the file now holds.
  std::optional<std::string> writeFile(const TotalsRecord& keptTotals, bool showShortcuts);

  RecorderPlaces places_;
  bool writeTotals_;
  std::optional<Journal> journal_;
  TotalsRecord startTotals_;
  std::vector<std::string> startNotices_;
  std::optional<TotalsRecord> written_;  // what the file holds since this run last wrote it
  bool fileBehind_ = false;
  bool totalsFailing_ = false;
  bool journalFailing_ = false;
  bool salesFailing_ = false;
};

}  // namespace tolvarin
