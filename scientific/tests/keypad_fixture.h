/*
 * Builds a CalculatorEngine with readback off and an empty tax table, and a ScientificKeypad on
 * that engine whose random numbers are seeded with 7, so runs repeat. Both report to one
 * RecordingHost. Tests drive them through press and pressToken, which route each token to the
 * engine or the keypad, and then read the tape text, its live line, the display and the host's
 * records.
 */
#pragma once
// A keypad on a headless engine, pressed with the command line's token names.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine.h"
#include "scientific/scientific_key.h"
#include "scientific/scientific_keypad.h"

namespace zentivo::scientific::testing {

// Keeps every message and spoken text in arrival order, so a test can compare the whole list.
class RecordingHost : public core::EngineHost {
 public:
  void showMessage(std::string_view text) override { messages.emplace_back(text); }
  void speak(std::string_view text) override { spoken.emplace_back(text); }
  std::vector<std::string> messages;
  std::vector<std::string> spoken;
};

class KeypadTest : public ::testing::Test {
 protected:
  static core::EngineSettings quietSettings() {
    core::EngineSettings settings;
    settings.readback = false;
    return settings;
  }

  // Numbers are typed digit by digit; "+ - * / =" and the engine's key names are engine
  // keys; every other token is a scientific key.
  void press(std::initializer_list<std::string_view> tokens) {
    for (std::string_view token : tokens) pressToken(token);
  }

  void pressToken(std::string_view token) {
    // A token made only of digits and points, such as "2.5", is typed key by key, with "." as the
    // decimal key; the empty token skips this branch.
    if (!token.empty() && token.find_first_not_of("0123456789.") == std::string_view::npos) {
      for (char c : token) engine.press(c == '.' ? core::Key::DECIMAL : core::digitKey(c - '0'));
      return;
    }
    constexpr std::pair<std::string_view, core::Key> kSymbols[] = {
        {"+", core::Key::ADD}, {"-", core::Key::SUB}, {"*", core::Key::MUL},
        {"/", core::Key::DIV}, {"=", core::Key::EQU}, {"%", core::Key::PERC}};
    // Operator symbols are matched before any name lookup.
    for (const auto& [symbol, key] : kSymbols)
      if (symbol == token) return engine.press(key);
    // Scientific names are tried before the engine's key names, so a name known to both goes to
    // the keypad.
    if (const auto command = scientificCommandFromName(token)) return keypad.press(*command);
    if (const auto key = core::keyFromName(token)) return engine.press(*key);
    ADD_FAILURE() << "unknown token " << token;
  }

  std::string tape() const { return engine.tape().text(); }
  std::string liveLine() const { return std::string(engine.tape().liveLine()); }

  RecordingHost host;
  // Members are built in declaration order, so host and engine already exist when the keypad is
  // given them.
  core::CalculatorEngine engine{host, quietSettings(), [] { return core::TaxTable{}; }};
  ScientificKeypad keypad{engine, host, RandomNumbers(7)};
};

}  // namespace zentivo::scientific::testing
