#pragma once
// The tolvarin window program: the key pad and its tape window until either is closed,
// the totals saved on the way out (also on SIGTERM, SIGINT or the end of the session).
namespace tolvarin::ui {

int runRegisterApplication(int argc, char** argv);

}  // namespace tolvarin::ui
