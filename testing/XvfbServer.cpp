/*
 * Runs an Xvfb child process for the lifetime of one object and points DISPLAY at it. The
 * constructor forks, lets the server choose a free display and reads its number back through a
 * pipe, which also shows that the server is up. The destructor restores the earlier DISPLAY, then
 * stops the child and reaps it.
 */
#include "testing/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

// Programs that open a display through SDL keep the system bus connection
// SDL opens until exit; the bus library's own allocations are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace vtest {
namespace {

// Bounds each wait for a byte, not the whole start.
constexpr int kStartTimeoutMs = 20000;

}  // namespace

XvfbServer::XvfbServer(int iWidth, int iHeight) {
  int aiPipe[2];
  if (::pipe(aiPipe) != 0) throw std::runtime_error("Xvfb: no pipe");
  const std::string kScreen = std::to_string(iWidth) + "x" + std::to_string(iHeight) + "x24";
  // The child inherits the pipe's write end under the same number across exec, so the number can
  // be passed as an argument.
  const std::string kFd = std::to_string(aiPipe[1]);
  m_iPid = ::fork();
  if (m_iPid == 0) {
    ::close(aiPipe[0]);
    const int iNull = ::open("/dev/null", O_RDWR);
    ::dup2(iNull, 0);
    ::dup2(iNull, 1);
    ::dup2(iNull, 2);
    ::execlp("Xvfb", "Xvfb", "-displayfd", kFd.c_str(), "-screen", "0", kScreen.c_str(), "-nolisten", "tcp",
             "-noreset", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(aiPipe[1]);
  if (m_iPid < 0) {
    ::close(aiPipe[0]);
    throw std::runtime_error("Xvfb: cannot fork");
  }
  std::string kNumber;
  pollfd kWait{aiPipe[0], POLLIN, 0};
  // With the parent's write end closed, a child that fails to exec ends the pipe, and the read
  // returns 0 without waiting for the timeout.
  while (::poll(&kWait, 1, kStartTimeoutMs) > 0) {
    char c = 0;
    if (::read(aiPipe[0], &c, 1) != 1 || c == '\n') break;
    kNumber.push_back(c);
  }
  ::close(aiPipe[0]);
  if (kNumber.empty()) {
    ::kill(m_iPid, SIGTERM);
    ::waitpid(m_iPid, nullptr, 0);
    throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
  }
  // The server writes "99" and a newline, say, which makes the display ":99".
  m_kDisplay = ":" + kNumber;
  if (const char* pcPrevious = std::getenv("DISPLAY")) {
    m_bHadDisplay = true;
    m_kPreviousDisplay = pcPrevious;
  }
  ::setenv("DISPLAY", m_kDisplay.c_str(), 1);
}

XvfbServer::~XvfbServer() {
  if (m_bHadDisplay) {
    ::setenv("DISPLAY", m_kPreviousDisplay.c_str(), 1);
  } else {
    ::unsetenv("DISPLAY");
  }
  if (m_iPid > 0) {
    ::kill(m_iPid, SIGTERM);
    ::waitpid(m_iPid, nullptr, 0);
  }
}

}  // namespace vtest
