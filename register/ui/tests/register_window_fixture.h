#pragma once
// A key pad on a fresh suite folder, with helpers to press its keys and read its tape.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "register/examples.h"
#include "register/settings_file.h"
#include "register/ui/register_dialog.h"
#include "register/ui/tape_dialog.h"
#include "settings/suite_directory.h"
#include "window_kit/skin/skin_button.h"
#include "ui/tests/test_application.h"

namespace tolvarin::ui::testing {

using zentivo::ui::testing::ApplicationScope;
using zentivo::ui::testing::TemporaryHome;

class RegisterWindowTest : public ::testing::Test {
 protected:
  std::filesystem::path settingsFile() const { return zentivo::settings::suiteFile(kSettingsFileName); }

  // Writes the examples' values (in POS mode printing a journal) before the pad opens.
  void writeExampleSettings(std::int32_t operateMode = kJournalMode) {
    RegisterSettings settings = withExampleValues(RegisterSettings{});
    settings.operateMode = operateMode;
    settings.clerkPasswords = {1111, 2222, 3333, 4444};
    settings.managerPassword = 4321;
    ASSERT_FALSE(writeSettingsFile(settingsFile(), settings, TotalsRecord{}));
  }

  CRegisterDlg& openPad() {
    pad.reset();  // a pad holds the file until it is gone
    pad = std::make_unique<CRegisterDlg>(settingsFile());
    return *pad;
  }

  // The tape's lines without their spaces: how many pad a column depends on the font.
  QStringList tapeWords() const {
    QStringList lines;
    for (QString line : pad->tapeWindow()->tapeText().split(QStringLiteral("\r\n"))) {
      lines << line.remove(QLatin1Char(' '));
    }
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
  }

  void click(const char* upFace) {
    auto* button = pad->button(upFace);
    ASSERT_NE(button, nullptr) << upFace;
    button->click();
  }

  ApplicationScope app;
  TemporaryHome home;
  std::unique_ptr<CRegisterDlg> pad;
};

}  // namespace tolvarin::ui::testing
