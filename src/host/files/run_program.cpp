/*
 * Starts a program as a child process and waits for it to end; built for a browser, the same
 * function only throws.
 */
#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include "host/files/files.h"
#include "util/error.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tarnwick {

#ifdef __EMSCRIPTEN__

int run_program(const std::vector<std::string>&) { fail("A browser cannot start programs."); }

#else

int run_program(const std::vector<std::string>& arguments) {
  require(!arguments.empty(), "No program to start.");
  // argv points into these copies, since posix_spawnp takes pointers to characters that are not
  // const.
  std::vector<std::string> words = arguments;
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  // posix_spawnp returns its error number rather than leaving it in errno.
  if (const int error = posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), environ)) {
    fail(fmt::format("Cannot start {}: {}", arguments.front(), std::strerror(error)));
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) require(errno == EINTR, "Lost track of a started program.");
  // What a shell reports for a program that a signal ended.
  constexpr int signal_status = 128;
  // An exit with 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : signal_status + WTERMSIG(status);
}

#endif

}  // namespace tarnwick
