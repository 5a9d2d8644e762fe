// tolvarin-window: the cash register window, which `tolvarin` starts when the window is
// wanted. The headless commands are the front's alone, so their usage is written once.
#include <csignal>
#include <iostream>

#include "register/ui/register_application.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    std::cerr << "tolvarin-window: takes no arguments; run tolvarin " << argv[1] << " instead\n";
    return 2;
  }
  // A write past the file-size limit then fails and is reported, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  return tolvarin::ui::runRegisterApplication(argc, argv);
}
