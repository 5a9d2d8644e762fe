/*
 * Tests the receipt journal against arbitrary file contents. sampleJournalBytes records six
 * receipts into a fresh folder to make a seed. checkJournalFile writes the bytes as the journal,
 * opens it for reading, and walks every listed receipt and the day list. It then requires the file
 * to be unchanged and opens it for recording. A file set aside must match the input, and a receipt
 * recorded then must read back with the same lines and an "ok" integrity check.
 */
#include "fuzz/journal_file_check.h"

#include <fstream>
#include <sstream>

#include "register/journal.h"

namespace zentivo::fuzz {
namespace {

namespace fs = std::filesystem;
using tolvarin::Journal;

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

fs::path freshJournal(const fs::path& folder) {
  // Any earlier run's files are removed first, so every check starts from an empty folder.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder / tolvarin::kJournalFileName;
}

tolvarin::FinishedReceipt sampleReceipt(int number) {
  tolvarin::FinishedReceipt receipt;
  receipt.number = number;
  receipt.total = 106 * number;
  // Every third receipt is a Z report, so the seed holds both kinds: numbers 3 and 6 of the six.
  receipt.kind = number % 3 == 0 ? tolvarin::ReceiptKind::ZReport : tolvarin::ReceiptKind::Sale;
  receipt.lines = {{"1                 1.00   1  TX.", 100}, {"total price :1.06", 106}, {"--------------------", {}}};
  return receipt;
}

}  // namespace

std::string sampleJournalBytes(const fs::path& folder) {
  const fs::path path = freshJournal(folder);
  {
    Journal::Opened opened = Journal::openForRecording(path);
    // Without a journal the seed is empty.
    if (!opened.journal) return {};
    for (int number = 1; number <= 6; ++number) opened.journal->record(sampleReceipt(number));
  }
  // The journal is closed at the end of the block above, before its bytes are taken.
  return bytesOf(path);
}

std::optional<std::string> checkJournalFile(std::span<const std::uint8_t> bytes, const fs::path& folder) {
  const fs::path path = freshJournal(folder);
  const std::string original(bytes.begin(), bytes.end());
  // The temporary stream is flushed and closed at the end of this statement, before the journal
  // opens the file.
  std::ofstream(path, std::ios::binary) << original;

  Journal::Opened read = Journal::openForReading(path);
  // An open reports a journal or an error, never both.
  if (read.journal && read.error) return "a journal read and refused at once";
  if (read.error && read.error->empty()) return "a refusal without a message";
  if (read.journal) {
    try {
      for (const tolvarin::JournalEntry& entry : read.journal->list()) {
        if (!read.journal->entry(entry.number)) return "a listed receipt cannot be shown";
      }
      read.journal->days();
    } catch (const tolvarin::SqliteError&) {
      // A file damaged past what the check finds fails the read; the command says so.
    }
  }
  // The reader is released before the bytes are compared, so nothing still holds the file.
  read.journal.reset();
  if (bytesOf(path) != original) return "reading changed the file";

  Journal::Opened recording = Journal::openForRecording(path);
  if (!recording.journal) return "no journal to record in: " + recording.error.value_or("");
  // When recording reports a notice, the file at damagedJournalPath must hold the input byte for
  // byte.
  if (recording.notice && bytesOf(tolvarin::damagedJournalPath(path)) != original) {
    return "the journal set aside is not the file as it was";
  }
  try {
    const std::int64_t number = recording.journal->record(sampleReceipt(1));
    const auto entry = recording.journal->entry(number);
    if (!entry || entry->lines != sampleReceipt(1).lines) return "a recorded receipt reads back otherwise";
    if (recording.journal->integrityCheck() != "ok") return "the journal recorded in is not whole";
  } catch (const tolvarin::SqliteError& error) {
    // A journal that passed its check may still be damaged in pages the quick check does
    // not read; recording then fails and is reported, the sale goes on.
    if (recording.notice) return std::string("a new journal failed: ") + error.what();
  }
  return std::nullopt;
}

}  // namespace zentivo::fuzz
