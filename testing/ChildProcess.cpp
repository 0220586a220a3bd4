/*
 * Starts a program with its output and errors joined in one pipe, hands that output over line by
 * line and collects the exit code. The constructor forks and keeps the read end; ReadLine fills a
 * buffer that ReadRest later drains. Stop and Wait both collect the ended process and store its
 * code, so later calls answer from the stored value.
 */
#include "testing/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace vtest {
namespace {

// A program ended by SIGTERM, signal 15, gives 143.
int ExitCodeOf(int iStatus) {
  if (WIFEXITED(iStatus)) return WEXITSTATUS(iStatus);
  if (WIFSIGNALED(iStatus)) return 128 + WTERMSIG(iStatus);
  return -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::string& folder) {
  int aiPipe[2];
  if (args.empty() || ::pipe(aiPipe) != 0) return;
  std::vector<char*> kArgv;
  // The pointers refer to the caller's strings, which must stay unchanged until execv has run.
  for (const std::string& arg : args) kArgv.push_back(const_cast<char*>(arg.c_str()));
  kArgv.push_back(nullptr);
  m_iPid = ::fork();
  if (m_iPid == 0) {
    ::close(aiPipe[0]);
    ::dup2(aiPipe[1], 1);
    ::dup2(aiPipe[1], 2);
    ::close(aiPipe[1]);
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execv(kArgv[0], kArgv.data());
    ::_exit(127);
  }
  ::close(aiPipe[1]);
  if (m_iPid < 0) {
    ::close(aiPipe[0]);
    return;
  }
  m_iOutput = aiPipe[0];
}

ChildProcess::~ChildProcess() {
  if (m_iPid > 0 && m_iExit < 0) Stop();
  if (m_iOutput >= 0) ::close(m_iOutput);
}

bool ChildProcess::ReadLine(std::string& line, int iWaitMs) {
  // The deadline is fixed once, so output arriving in pieces without a line feed does not extend
  // the wait.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(iWaitMs);
  while (true) {
    const size_t at = m_kBuffer.find('\n');
    if (at != std::string::npos) {
      line = m_kBuffer.substr(0, at);
      m_kBuffer.erase(0, at + 1);
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd kWait{m_iOutput, POLLIN, 0};
    if (m_iOutput < 0 || left.count() <= 0 || ::poll(&kWait, 1, static_cast<int>(left.count())) <= 0) return false;
    char acPiece[4096];
    const ssize_t iRead = ::read(m_iOutput, acPiece, sizeof(acPiece));
    if (iRead <= 0) return false;
    m_kBuffer.append(acPiece, static_cast<size_t>(iRead));
  }
}

std::string ChildProcess::ReadRest(int iWaitMs) {
  std::string kRest;
  std::string kLine;
  while (ReadLine(kLine, iWaitMs)) kRest += kLine + "\n";
  // Adds a last line that has no line feed, which ReadLine never returns.
  kRest += m_kBuffer;
  m_kBuffer.clear();
  return kRest;
}

int ChildProcess::Stop() {
  if (m_iPid <= 0) return -1;
  if (m_iExit >= 0) return m_iExit;
  ::kill(m_iPid, SIGTERM);
  int iStatus = 0;
  if (::waitpid(m_iPid, &iStatus, 0) == m_iPid) m_iExit = ExitCodeOf(iStatus);
  return m_iExit;
}

void ChildProcess::Terminate() {
  // Once an exit code is stored the process has been collected and its number may belong to
  // another one, so no signal is sent.
  if (m_iPid > 0 && m_iExit < 0) ::kill(m_iPid, SIGTERM);
}

int ChildProcess::Wait(int iWaitMs) {
  if (m_iPid <= 0) return -1;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(iWaitMs);
  while (m_iExit < 0) {
    int iStatus = 0;
    const int iDone = ::waitpid(m_iPid, &iStatus, WNOHANG);
    if (iDone == m_iPid) {
      m_iExit = ExitCodeOf(iStatus);
    } else if (std::chrono::steady_clock::now() >= end) {
      return -1;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return m_iExit;
}

}  // namespace vtest
