/*
 * Finds the window program from the running executable's own path and replaces the process with
 * it, reporting the reason only when the exec fails.
 */
#include "apps/front/window_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace zentivo::front {

std::filesystem::path windowProgramPath(const std::filesystem::path& command, const std::string& name) {
  // lexically_normal folds the folder step, so /usr/bin/zentivo gives
  // /usr/lib/zentivo/zentivo-window as the tests expect.
  return (command.parent_path() / ZENTIVO_WINDOW_PROGRAMS_FROM_COMMANDS / name).lexically_normal();
}

std::filesystem::path runningCommand() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  // When the link cannot be read, the empty path is returned instead of throwing.
  return error ? std::filesystem::path() : path;
}

std::optional<std::string> execWindowProgram(const std::string& name, char** argv) {
  const std::filesystem::path program = windowProgramPath(runningCommand(), name);
  // Our buffered output must not be written twice, nor lost.
  std::fflush(stdout);
  std::fflush(stderr);
  execv(program.c_str(), argv);
  // execv returns only on failure, and ENOENT means this build has no such program.
  if (errno == ENOENT) return std::nullopt;
  return program.string() + ": " + std::strerror(errno);
}

}  // namespace zentivo::front
