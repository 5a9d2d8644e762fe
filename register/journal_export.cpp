/*
 * Renders journal entries as text: a summary line for each, a receipt's printed lines, and a CSV
 * with one row per receipt line.
 */
#include "register/journal_export.h"

#include "register/money.h"

namespace tolvarin {
namespace {

// Wraps the text in double quotes and doubles each quote inside, so commas and quotes stay within
// one CSV field.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string journalListLine(const JournalEntry& entry) {
  std::string line = std::to_string(entry.number) + "  " + entry.date + " " + entry.time + "  clerk " +
                     std::to_string(entry.clerk) + "  " + entryModeText(entry) + "  receipt " +
                     formatTwoDigits(entry.printedNumber) + "  day " + std::to_string(entry.day);
  // Only sales get an amount; entries of other kinds end at the day.
  if (entry.kind == ReceiptKind::Sale) line += "  " + formatAmount(entry.total, entry.decimals);
  return line;
}

std::string journalReceiptText(const JournalEntry& entry, bool copy) {
  std::string text = copy ? std::string(kCopyMark) + "\n" : std::string();
  for (const ReceiptLine& line : entry.lines) text += line.text + "\n";
  return text;
}

std::string journalCsv(const std::vector<JournalEntry>& entries) {
  std::string csv = "receipt,date,time,clerk,line,text,amount\r\n";
  for (const JournalEntry& entry : entries) {
    // Line numbers restart at 1 for each entry; an entry without lines adds no rows, and a line
    // without an amount leaves that field empty.
    int number = 0;
    for (const ReceiptLine& line : entry.lines) {
      csv += std::to_string(entry.number) + "," + entry.date + "," + entry.time + "," + std::to_string(entry.clerk) +
             "," + std::to_string(++number) + "," + quoted(line.text) + "," +
             (line.amount ? formatAmount(*line.amount, entry.decimals) : "") + "\r\n";
    }
  }
  return csv;
}

}  // namespace tolvarin
