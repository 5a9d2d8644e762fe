#pragma once
// Running an independent program from a test (ssconvert, pdftotext, python3 with xlrd)
// through the shell, to check a saved file against it.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zentivo::test_shell {

// What the command printed on standard output.
inline std::string commandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    ::pclose(pipe);
  }
  return output;
}

// True when the command ran and exited 0 (its output is dropped).
inline bool commandSucceeds(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// True when `name` is a program on the PATH.
inline bool hasProgram(const std::string& name) { return commandSucceeds("command -v " + name); }

}  // namespace zentivo::test_shell
