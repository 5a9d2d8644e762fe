// The tape kept between runs: saved as a tape file, shown again with a line that marks
// where the earlier run ended; a kept file that cannot be shown is set aside, not lost.
#include "core/kept_tape.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/tests/test_files.h"

namespace zentivo::core {
namespace {

namespace fs = std::filesystem;

// Exercises keepTape and restoreKeptTape on real files, each test in its own fresh folder.
// keepTape stores the tape with CRLF line ends and returns an error text, or nothing on success.
// restoreKeptTape reads the file back with LF ends, appends a marker line with the given label,
// and returns the text together with an error. A kept file that is not text is renamed aside with
// a .refused suffix, while a FIFO or a folder at the path is refused and left in place.
fs::path freshFolder(const std::string& name) { return test_files::freshFolder("kept_tape_tests", name); }
using test_files::readBytes;

// A small LF tape with two operands, the 28-dash rule and a subtotal, which keepTape must store
// with CRLF.
constexpr std::string_view kColumn = "12.\n+  3.\n----------------------------\nRunning SubTotal  15\n";

TEST(KeptTape, LivesInTheSuiteDirectory) {
  const char* home = std::getenv("ZENTIVO_HOME");
  ASSERT_NE(home, nullptr) << "tests need ZENTIVO_HOME";
  // The expected path is the suite directory from the environment variable joined with
  // KeptTape.txt; the test stops if the variable is unset.
  EXPECT_EQ(keptTapePath(), fs::path(home) / "KeptTape.txt");
}

TEST(KeptTape, ComesBackWithALineWhereTheEarlierRunEnded) {
  // The suite directory may not exist yet on a first Exit.
  const fs::path path = freshFolder("comes_back") / "not_yet" / "KeptTape.txt";
  // Saving creates the missing parent folders and still succeeds.
  ASSERT_FALSE(keepTape(path, kColumn));
  EXPECT_EQ(readBytes(path), "12.\r\n+  3.\r\n----------------------------\r\nRunning SubTotal  15\r\n");
  const RestoredTape restored = restoreKeptTape(path, "2026-12-13 05:00");
  EXPECT_EQ(restored.error, "");
  // The restored text is the kept tape in LF form, followed by one marker naming the given label.
  EXPECT_EQ(restored.text, std::string(kColumn) + "==== kept from 2026-12-13 05:00 ====\n");
}

TEST(KeptTape, EachRunsLinesStayInOrderWithTheirOwnMark) {
  const fs::path path = freshFolder("runs") / "KeptTape.txt";
  ASSERT_FALSE(keepTape(path, "12.\n"));
  const std::string second = restoreKeptTape(path, "day 1").text + "7.";  // no line end after the last line
  // The restored text plus an unterminated line is kept again. Restoring adds the missing line end
  // before the second marker, so each run's lines sit above their own marker.
  ASSERT_FALSE(keepTape(path, second));
  EXPECT_EQ(restoreKeptTape(path, "day 2").text,
            "12.\n==== kept from day 1 ====\n7.\n==== kept from day 2 ====\n");
}

TEST(KeptTape, NothingKeptRestoresNothing) {
  const fs::path folder = freshFolder("nothing");
  EXPECT_EQ(restoreKeptTape(folder / "KeptTape.txt", "today").text, "");
  // A kept tape that is empty or only blank lines restores as empty text, with no marker and no
  // error.
  for (const std::string_view blank : {"", "\n\n", "  \n"}) {
    ASSERT_FALSE(keepTape(folder / "KeptTape.txt", blank));
    const RestoredTape restored = restoreKeptTape(folder / "KeptTape.txt", "today");
    EXPECT_EQ(restored.text, "") << "kept: \"" << blank << "\"";
    EXPECT_EQ(restored.error, "");
  }
}

TEST(KeptTape, AFileThatCannotBeShownIsSetAsideNotWrittenOver) {
  const fs::path folder = freshFolder("refused");
  // The literal holds zero bytes, so its length is passed explicitly.
  const std::string binary("PK\x03\x04\0\0zip", 9);
  {
    std::ofstream file(folder / "KeptTape.txt", std::ios::binary);
    file << binary;
  }
  const RestoredTape restored = restoreKeptTape(folder / "KeptTape.txt", "today");
  EXPECT_EQ(restored.text, "");
  EXPECT_NE(restored.error.find("is not a text file"), std::string::npos) << restored.error;
  // The error gives the reason and the new name, and the file itself is renamed with its bytes
  // intact.
  EXPECT_NE(restored.error.find("KeptTape.txt.refused"), std::string::npos) << restored.error;
  EXPECT_FALSE(fs::exists(folder / "KeptTape.txt"));
  EXPECT_EQ(readBytes(folder / "KeptTape.txt.refused"), binary);
  // The next Exit keeps the new tape beside it.
  ASSERT_FALSE(keepTape(folder / "KeptTape.txt", "5.\n"));
  // Keeping a new tape leaves the set-aside file untouched.
  EXPECT_EQ(readBytes(folder / "KeptTape.txt.refused"), binary);
}

TEST(KeptTape, AFifoOrFolderIsRefusedWithoutWaitingAndKept) {
  const fs::path folder = freshFolder("not_regular");
  const fs::path path = folder / "KeptTape.txt";
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a folder");
    fs::remove_all(path);
    if (fifo) ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    else fs::create_directories(path / "inside");
    const auto type = fs::status(path).type();
    // The restore runs on another thread so that a read blocking on a FIFO cannot hang the test.
    // After five seconds, opening a nonblocking writer releases the reader and the test fails.
    std::future<RestoredTape> restoring = std::async(std::launch::async, [&] { return restoreKeptTape(path, "today"); });
    if (restoring.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);  // sets the waiting reader free
      if (writer >= 0) ::close(writer);
      ADD_FAILURE() << "reading the kept tape waited on it";
    }
    const RestoredTape restored = restoring.get();
    EXPECT_EQ(restored.text, "");
    EXPECT_EQ(restored.error, "The kept tape was not shown: " + path.string() + " is not a regular file.");
    // keepTape refuses the same path, the FIFO or folder keeps its type, and nothing is renamed
    // aside.
    const auto error = keepTape(path, kColumn);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("is not a regular file"), std::string::npos) << *error;
    EXPECT_EQ(fs::status(path).type(), type);
    EXPECT_FALSE(fs::exists(folder / "KeptTape.txt.refused"));
  }
}

TEST(KeptTape, ALinkedFileIsWrittenWhereTheLinkPoints) {
  const fs::path folder = freshFolder("linked");
  fs::create_directories(folder / "dotfiles");
  // The link target is relative to the link's own folder. After two saves the path is still a
  // link, and its target holds only the latest tape, in CRLF form.
  fs::create_symlink("dotfiles/tape.txt", folder / "KeptTape.txt");
  ASSERT_FALSE(keepTape(folder / "KeptTape.txt", "12.\n"));
  ASSERT_FALSE(keepTape(folder / "KeptTape.txt", "13.\n"));
  EXPECT_TRUE(fs::is_symlink(folder / "KeptTape.txt"));
  EXPECT_EQ(readBytes(folder / "dotfiles" / "tape.txt"), "13.\r\n");
}

TEST(KeptTape, AnUnwritableFolderIsReported) {
  const fs::path folder = freshFolder("unwritable");
  std::ofstream(folder / "file") << "x";
  // A path below a plain file cannot be made.
  const auto error = keepTape(folder / "file" / "KeptTape.txt", kColumn);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("cannot be saved"), std::string::npos) << *error;
}

}  // namespace
}  // namespace zentivo::core
