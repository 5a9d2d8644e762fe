/*
 * These tests check FileLock::acquire. A second acquire on a held lock waits up to its timeout,
 * then fails with busy set and a message naming the path. The lock lasts as long as the FileLock
 * holding it and passes along with a move. A path that cannot be opened fails with busy false.
 */
#include "settings/file_lock.h"

#include "settings/tests/test_support.h"

#include <gtest/gtest.h>

namespace {

using zentivo::settings::FileLock;
using namespace std::chrono_literals;

class FileLockTest : public zentivo::settings::test_support::PrivateSuiteHome {};

TEST_F(FileLockTest, ASecondHolderWaitsThenGivesUpWithAMessage) {
  const auto path = home() / "sub" / "file.lock";
  // The "sub" folder does not exist yet, and the acquire still succeeds.
  std::optional<FileLock> first = FileLock::acquire(path, 0ms);
  ASSERT_TRUE(first);
  std::string error;
  bool busy = false;
  EXPECT_FALSE(FileLock::acquire(path, 30ms, &error, &busy));
  EXPECT_TRUE(busy);
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  first.reset();
  EXPECT_TRUE(FileLock::acquire(path, 0ms));
}

TEST_F(FileLockTest, MovingKeepsTheLockAndTheMovedFromReleasesNothing) {
  const auto path = home() / "file.lock";
  std::optional<FileLock> first = FileLock::acquire(path, 0ms);
  ASSERT_TRUE(first);
  {
    // After the move, only moved holds the lock, so resetting first must not free it.
    FileLock moved = std::move(*first);
    first.reset();
    EXPECT_FALSE(FileLock::acquire(path, 0ms));
  }
  // The lock frees only when moved leaves its scope.
  EXPECT_TRUE(FileLock::acquire(path, 0ms));
}

TEST_F(FileLockTest, ALockFileThatCannotBeOpenedIsReported) {
  std::filesystem::create_directories(home() / "a-folder");
  std::string error;
  bool busy = true;
  EXPECT_FALSE(FileLock::acquire(home() / "a-folder", 0ms, &error, &busy));
  EXPECT_FALSE(busy);
  EXPECT_FALSE(error.empty());
}

}  // namespace
