#pragma once
// The tolvarin window program: the key pad and its tape window until either is closed,
// the totals saved on the way out (also on SIGTERM, SIGINT or the end of the session).
// One window per register file: a second start brings the running one forward.
#include <QString>
#include <filesystem>

namespace tolvarin::ui {

int runRegisterApplication(int argc, char** argv);

// The local socket a running register window listens on, named after its file.
QString registerSocketName(const std::filesystem::path& settingsFile);

}  // namespace tolvarin::ui
