// Starts a program and reports when its first top-level window is mapped, from the X
// server's MapNotify event (no polling), then optionally what it costs while idle and how
// long it takes to end after SIGTERM.
//
// usage: map_wait [--idle SECONDS] [--term] [--timeout SECONDS] -- PROGRAM [ARG...]
// prints one line: map_ms=N rss_kib=N cpu_ms=N quit_ms=N (-1 where not measured)
//   map_ms   exec to the MapNotify of a window whose _NET_WM_PID is the program
//   rss_kib  resident memory after the idle wait
//   cpu_ms   user + system time of the program from exec to the end of the idle wait
//   quit_ms  SIGTERM to the program's end (--term)
// Runs on a display without a window manager (top-level windows map on the root).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
  double idleSeconds = 0;
  double timeoutSeconds = 20;
  bool term = false;
  char** program = nullptr;
};

[[noreturn]] void usage() {
  std::fputs("usage: map_wait [--idle SECONDS] [--term] [--timeout SECONDS] -- PROGRAM [ARG...]\n", stderr);
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") {
      if (i + 1 >= argc) usage();
      options.program = argv + i + 1;
      return options;
    }
    if (argument == "--term") {
      options.term = true;
    } else if ((argument == "--idle" || argument == "--timeout") && i + 1 < argc) {
      (argument == "--idle" ? options.idleSeconds : options.timeoutSeconds) = std::atof(argv[++i]);
    } else {
      usage();
    }
  }
  usage();
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The process a window belongs to, as the toolkit announced it; -1 when not announced.
long windowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom) {
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
      &std::free);
  if (!reply || xcb_get_property_value_length(reply.get()) != 4) return -1;
  return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

// user + system CPU time of a process in milliseconds, from /proc.
long cpuMilliseconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto end = text.rfind(')');  // the command name may hold spaces
  if (end == std::string::npos) return -1;
  std::istringstream fields(text.substr(end + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14) utime = std::stol(field);
    if (index == 15) {
      stime = std::stol(field);
      break;
    }
  }
  return (utime + stime) * 1000 / sysconf(_SC_CLK_TCK);
}

long residentKib(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(file, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fputs("map_wait: cannot open the display\n", stderr);
    return 1;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");
  xcb_flush(connection);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execvp(options.program[0], options.program);
    _exit(127);
  }

  double mapped = -1;
  pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (mapped < 0 && millisecondsSince(start) < options.timeoutSeconds * 1000) {
    if (waitpid(child, nullptr, WNOHANG) == child) {
      std::fputs("map_wait: the program ended before mapping a window\n", stderr);
      return 1;
    }
    poll(&events, 1, 100);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const double at = millisecondsSince(start);
      if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (mapped < 0 && !map->override_redirect && windowPid(connection, map->window, pidAtom) == child)
          mapped = at;
      }
      std::free(event);
    }
  }
  if (mapped < 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::fputs("map_wait: no window was mapped in time\n", stderr);
    return 1;
  }

  long rss = -1, cpu = -1;
  if (options.idleSeconds > 0) {
    const auto idleEnd = start + std::chrono::duration<double>(options.idleSeconds);
    std::this_thread::sleep_until(std::chrono::time_point_cast<Clock::duration>(idleEnd));
    rss = residentKib(child);
    cpu = cpuMilliseconds(child);
  }
  double quit = -1;
  if (options.term) {
    const Clock::time_point termSent = Clock::now();
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    quit = millisecondsSince(termSent);
  } else {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  std::printf("map_ms=%.1f rss_kib=%ld cpu_ms=%ld quit_ms=%.1f\n", mapped, rss, cpu, quit);
  return 0;
}
