#pragma once
// The journal as text: the list of receipts, one receipt as it was printed, and a CSV of
// every line (receipt, date, time, clerk, line, text, amount).
#include <string>
#include <vector>

#include "register/journal.h"

namespace tolvarin {

// "17  2026-12-12 09:05:07  clerk 1  POS receipt  receipt 03  day 2  1.06"
std::string journalListLine(const JournalEntry& entry);

// The receipt's lines as printed, each followed by "\n"; a reprint starts with "COPY".
std::string journalReceiptText(const JournalEntry& entry, bool copy);
inline constexpr const char* kCopyMark = "COPY";

// The header and one row per line of every entry given (the entries with their lines).
std::string journalCsv(const std::vector<JournalEntry>& entries);

}  // namespace tolvarin
