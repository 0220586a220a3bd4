#pragma once
// The one folder a test program makes all its scratch files in: it becomes
// the program's TMPDIR, so every TempDir, every program a test starts and
// every fresh run of the test program (each with a root of its own inside)
// writes below it. The root goes when the program ends; a root left by a
// program that ended without it (killed, _Exit, a death-test child) goes
// with its parent's root or, for a killed program, when the next test
// program starts.
#include <string>

namespace vtest {

class TempRoot {
 public:
  TempRoot();
  ~TempRoot();
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

 private:
  // Removes the roots beside this one whose programs have ended.
  static void RemoveOrphans(const std::string& kParent);

  std::string m_kPath;
  int m_iOwnerPid = -1;
  // Held locked while the program runs: an orphaned root is one whose lock
  // can be taken, which also holds across processes that do not see each
  // other's ids.
  int m_iLock = -1;
};

}  // namespace vtest
