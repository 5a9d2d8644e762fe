#pragma once
// What happens on disk when the register finishes a receipt or report, before the next
// key: the totals go into the settings file (replaced atomically), the receipt into the
// journal, and an X or Z report into the sales export folder. None of it can stop a
// sale: a failure is reported once (until that place works again) and the sale stays
// in the totals held in memory.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "register/finished_receipt.h"
#include "register/journal.h"
#include "register/totals_record.h"

namespace tolvarin {

struct RecorderPlaces {
  std::filesystem::path settingsFile;
  std::filesystem::path journalFile;
  std::optional<std::filesystem::path> salesFolder;  // no sales export without one
};

class ReceiptRecorder {
 public:
  // Opens the journal for recording; the caller holds the register lock. writeTotals
  // false: the settings file is not to be written (its totals could not be read).
  ReceiptRecorder(RecorderPlaces places, bool writeTotals);

  // What must be said at start: a journal set aside, or one that cannot be used.
  std::vector<std::string> takeStartNotices();

  // Records a finished receipt; returns the messages to show (each problem once).
  std::vector<std::string> record(const FinishedReceipt& receipt, const TotalsRecord& keptTotals, bool showShortcuts);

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

  RecorderPlaces places_;
  bool writeTotals_;
  std::optional<Journal> journal_;
  std::vector<std::string> startNotices_;
  std::optional<TotalsRecord> written_;  // the totals the file holds since the last write
  bool totalsFailing_ = false;
  bool journalFailing_ = false;
  bool salesFailing_ = false;
};

}  // namespace tolvarin
