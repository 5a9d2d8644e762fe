// Every example window's steps, pressed on a register with the examples' values, print
// exactly the tape the window shows.
#include "register/examples.h"

#include <gtest/gtest.h>

#include <sstream>

#include "register/cli/key_tokens.h"
#include "register/password_gate.h"
#include "register/register_engine.h"
#include "register/tests/recording_sink.h"

namespace tolvarin {
namespace {

// The trailer's time line starts with this text, which matches the 09:05:07 set on the clock
// below.
constexpr std::string_view kTime = "09: 05: 07";

// The clock reads 13 December 2026, because tm_year counts from 1900 and tm_mon from 0. Day 13
// differs from month 12, so the two date orders give different text.
std::tm exampleClock() {
  std::tm clock{};
  clock.tm_year = 126;
  clock.tm_mon = 11;
  clock.tm_mday = 13;
  clock.tm_hour = 9;
  clock.tm_min = 5;
  clock.tm_sec = 7;
  return clock;
}

// The receipts' trailers (time line through date line) are not part of the samples.
std::vector<std::string> withoutTrailers(const std::vector<std::string>& tape) {
  std::vector<std::string> kept;
  // Everything from the time line through the first date line, in either date order, is dropped.
  // If no date line follows, every later line is dropped too.
  bool inTrailer = false;
  for (const std::string& line : tape) {
    if (!inTrailer && line.starts_with(kTime)) {
      inTrailer = true;
      continue;
    }
    if (inTrailer) {
      if (line.starts_with("12-13-26") || line.starts_with("13-12-26")) inTrailer = false;
      continue;
    }
    kept.push_back(line);
  }
  return kept;
}

// Collects the tape, warning-signal count and messages that one example's replay produced.
struct Replay {
  std::vector<std::string> tape;
  int signals = 0;
  std::vector<std::string> messages;
};

Replay replay(const Example& example) {
  testing::RecordingSink sink;
  RegisterEngine engine(sink);
  // The engine starts from default settings with the examples' values laid over them. Clearing the
  // tape removes whatever start() printed.
  engine.load(withExampleValues(RegisterSettings{}), TotalsRecord{});
  engine.setClock(exampleClock());
  engine.start();
  sink.tape.clear();
  for (const ExampleStep& step : example.steps) {
    // A step may change settings first, and the change is applied to the running engine before
    // that step's keys are pressed.
    if (step.change) {
      RegisterSettings changed = engine.settings();
      step.change(changed);
      engine.applySettings(changed);
    }
    std::istringstream tokens{std::string(step.keys)};
    for (std::string token; tokens >> token;) {
      const auto keySteps = cli::parseKeyToken(token);
      if (!keySteps) {
        ADD_FAILURE() << "unknown key token " << token;
        continue;
      }
      for (const cli::KeyStep& keyStep : *keySteps) {
        if (const auto* key = std::get_if<RegisterKey>(&keyStep)) {
          engine.press(*key);
          continue;
        }
        // A clerk logon token goes through the same password check as the logon dialog. A refused
        // password is kept as a message, which makes the example fail.
        const auto& logOn = std::get<cli::ClerkLogonStep>(keyStep);
        ClerkLogon logon(engine.settings().clerkPasswords);
        logon.selectClerk(logOn.clerk);
        const PasswordCheck check = logon.check(logOn.password);
        if (check.accepted) {
          engine.logOnClerk(logon.selectedClerk());
        } else {
          sink.messages.push_back(check.message);
        }
      }
    }
  }
  // Trailers are stripped because the sample tapes leave them out.
  return {withoutTrailers(sink.tape), sink.signals, sink.messages};
}

std::string quoted(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  \"" + line + "\",\n";
  return text;
}

TEST(ExamplesTest, EveryExampleWindowShowsTheTapeItsStepsPrint) {
  // Pins the count, so an example added or removed has to be accounted for here.
  ASSERT_EQ(examples().size(), 31u);
  for (const Example& example : examples()) {
    SCOPED_TRACE(std::string(example.entry));
    const Replay result = replay(example);
    const std::vector<std::string> sample(example.sampleTape.begin(), example.sampleTape.end());
    EXPECT_EQ(result.tape, sample) << "printed:\n" << quoted(result.tape);
    EXPECT_EQ(result.signals, 0);
    EXPECT_TRUE(result.messages.empty());
  }
}

TEST(ExamplesTest, StepsReadAsTheKeysOnThePad) {
  // The caption check makes sure index 10 is still the single-item sale.
  const Example& singleItem = examples()[10];
  ASSERT_EQ(singleItem.caption, "Registering a Single Item Sale and Tendering Change...");
  ASSERT_EQ(singleItem.steps.size(), 3u);
  EXPECT_EQ(stepText(singleItem.steps[0]), "[100] + [DEPARTMENT 1]");
  EXPECT_EQ(stepText(singleItem.steps[1]), "[SUBTOTAL]");
  EXPECT_EQ(stepText(singleItem.steps[2]), "[500] + [TOTAL]");
}

TEST(ExamplesTest, ExampleValuesComeAndGoWithoutTouchingTheRest) {
  RegisterSettings own;
  own.taxRates = {725, 100, 0, 0};
  own.departmentStatus[0] = 0;
  own.departmentStatus[2] = 3;
  own.plu[1] = {4, 0, 999};
  own.discountRate = 1000;
  // Only the examples' own fields are replaced: tax 1, the status of departments 1 and 2, PLU 1's
  // price and the discount rate. Tax 2, department 3 and PLU 1's other fields keep the user's
  // values.
  const RegisterSettings example = withExampleValues(own);
  EXPECT_EQ(example.taxRates, (std::array<std::int32_t, 4>{550, 100, 0, 0}));
  EXPECT_EQ(example.departmentStatus[0], 1);
  EXPECT_EQ(example.departmentStatus[1], 0);
  EXPECT_EQ(example.departmentStatus[2], 3);
  EXPECT_EQ(example.plu[1], (PluEntry{4, 0, 150}));
  EXPECT_EQ(example.discountRate, 500);
  // withOwnValues restores exactly the values the user had, so switching to the examples and back
  // loses nothing.
  EXPECT_EQ(withOwnValues(example, own), own);
}

}  // namespace
}  // namespace tolvarin
