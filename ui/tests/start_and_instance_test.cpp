/*
 * Checks how command-line arguments become the hidden and quiet start switches, and how a second
 * start hands over to a running instance through a named local socket. The hand-over tests run the
 * second start on a worker thread. Meanwhile this thread pumps events so the listener it owns can
 * answer. Each socket name is unique per test, so tests never meet each other or a real instance.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <ostream>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QSignalSpy>
#include <QUuid>

#include "window_kit/single_instance.h"
#include "ui/app/start_switches.h"
#include "ui/tests/test_application.h"
#include "testing/case_name.h"

namespace zentivo::ui {
namespace {

// One argument list and the two switch values expected from it.
struct SwitchCase {
  QStringList arguments;
  bool hidden;
  bool quiet;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << '[' << c.arguments.join(QLatin1Char(' ')).toStdString() << ']'; }

class StartSwitchesTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(StartSwitchesTest, ReadsHiddenAndQuiet) {
  const SwitchCase& c = GetParam();
  const StartSwitches switches = collectStartSwitches(c.arguments);
  // The joined arguments are printed on failure to show which list broke.
  EXPECT_EQ(switches.startHidden(), c.hidden) << c.arguments.join(' ').toStdString();
  EXPECT_EQ(switches.quietSecondStart(), c.quiet) << c.arguments.join(' ').toStdString();
}

// -h and /H give hidden and quiet, and a non-switch argument before -h does not change that. A
// bare h is ignored. -hide, or /h after -x, gives hidden without quiet.
INSTANTIATE_TEST_SUITE_P(CommandLine, StartSwitchesTest,
                         ::testing::Values(SwitchCase{{}, false, false}, SwitchCase{{"-h"}, true, true},
                                           SwitchCase{{"/H"}, true, true}, SwitchCase{{"h"}, false, false},
                                           SwitchCase{{"-x", "/h"}, true, false},
                                           SwitchCase{{"-hide"}, true, false},
                                           SwitchCase{{"notes.txt", "-h"}, true, true}),
    [](const ::testing::TestParamInfo<SwitchCase>& testCase) { return zentivo::test_names::caseName("arguments " + testCase.param.arguments.join(QLatin1Char(' ')).toStdString()); });

// A fresh UUID per call keeps tests from reaching each other's listeners or a running calculator.
QString uniqueSocketName() { return QStringLiteral("zentivo-test-") + QUuid::createUuid().toString(QUuid::Id128); }

// With no listener on the name, the hand-over reports false.
TEST(SingleInstance, NothingRunningMeansNoHandOver) {
  testing::testApplication();
  EXPECT_FALSE(handOverToRunningInstance(uniqueSocketName(), kOpenRequest));
}

// The second start runs on its own thread, as it would in its own process, while this
// thread's event loop lets the first answer.
bool handOverFromAnotherThread(const QString& name, const char* request) {
  // A blocking get() would stall this thread's event loop, so the listener could never answer.
  // Polling every 5 ms with processEvents lets it reply.
  auto handOver = std::async(std::launch::async, [name, request] { return handOverToRunningInstance(name, request); });
  while (handOver.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) QApplication::processEvents();
  return handOver.get();
}

TEST(SingleInstance, SecondStartAsksTheFirstToComeForward) {
  testing::testApplication();
  const QString name = uniqueSocketName();
  InstanceListener first;
  ASSERT_TRUE(first.listen(name));
  QSignalSpy opened(&first, &InstanceListener::openRequested);

  // The extra processEvents delivers the openRequested signal queued by the reply.
  EXPECT_TRUE(handOverFromAnotherThread(name, kOpenRequest));
  QApplication::processEvents();
  EXPECT_EQ(opened.count(), 1);
}

TEST(SingleInstance, QuietSecondStartLeavesTheWindowAlone) {
  testing::testApplication();
  const QString name = uniqueSocketName();
  InstanceListener first;
  ASSERT_TRUE(first.listen(name));
  QSignalSpy opened(&first, &InstanceListener::openRequested);

  EXPECT_TRUE(handOverFromAnotherThread(name, kQuietRequest));
  // The hand-over still succeeds, but no open request arrives within 300 ms.
  EXPECT_FALSE(opened.wait(300));
}

TEST(SingleInstance, AnEndingInstanceTakesNoHandOver) {
  testing::testApplication();
  const QString name = uniqueSocketName();
  InstanceListener first;
  ASSERT_TRUE(first.listen(name));
  QSignalSpy opened(&first, &InstanceListener::openRequested);
  first.close();  // Exit has begun

  // A closed listener makes the hand-over fail, and the freed name can be listened on again.
  EXPECT_FALSE(handOverFromAnotherThread(name, kOpenRequest));
  // The new start can take the name over.
  InstanceListener second;
  EXPECT_TRUE(second.listen(name));
  EXPECT_EQ(opened.count(), 0);
}

TEST(SingleInstance, AnInstanceThatDoesNotAnswerTakesNoHandOver) {
  testing::testApplication();
  const QString name = uniqueSocketName();
  // A process that accepts connections but never answers: a hung or dying window.
  QLocalServer hung;
  ASSERT_TRUE(hung.listen(name));
  // A server that accepts but never replies still yields false, so the hand-over gives up rather
  // than waiting forever.
  EXPECT_FALSE(handOverFromAnotherThread(name, kOpenRequest));
  // Its socket is taken over by the start that opens its own window.
  InstanceListener second;
  EXPECT_TRUE(second.listen(name));
}

// The name must change with ZENTIVO_HOME. The variable is restored before the comparisons, so
// later tests see the original value and the same name.
TEST(SingleInstance, SocketNameBelongsToTheSuiteFolder) {
  const QByteArray home = qgetenv("ZENTIVO_HOME");
  const QString name = instanceSocketName();
  EXPECT_TRUE(name.startsWith(QStringLiteral("zentivo-")));
  qputenv("ZENTIVO_HOME", home + "-other-user");
  const QString other = instanceSocketName();
  qputenv("ZENTIVO_HOME", home);
  EXPECT_NE(name, other);
  EXPECT_EQ(instanceSocketName(), name);
}

}  // namespace
}  // namespace zentivo::ui
