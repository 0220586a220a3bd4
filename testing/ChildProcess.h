#pragma once
// A program a test runs: its standard output and error come through one
// pipe, read line by line with a time limit. The program is stopped with
// SIGTERM when the object goes, unless it has ended.
#include <string>
#include <vector>

namespace vtest {

class ChildProcess {
 public:
  // Runs args[0] with the arguments, in the folder when one is given.
  explicit ChildProcess(const std::vector<std::string>& args, const std::string& folder = "");
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return m_iPid > 0; }
  // The next line of output, without its line feed; false at the end of the
  // output or when none comes within the wait.
  bool ReadLine(std::string& line, int iWaitMs = 10000);
  // Everything the program still writes until it closes its output.
  std::string ReadRest(int iWaitMs = 10000);
  // Sends SIGTERM and waits for the end: the exit code, or 128 + the signal.
  int Stop();
  // Sends SIGTERM and goes on: a program that writes much as it ends is
  // read (ReadRest) before it is waited for (Wait).
  void Terminate();
  // Waits for the program to end by itself: its exit code as above, or -1
  // when it is still running after the wait.
  int Wait(int iWaitMs);

 private:
  int m_iPid = -1;
  int m_iOutput = -1;
  int m_iExit = -1;
  std::string m_kBuffer;
};

}  // namespace vtest
