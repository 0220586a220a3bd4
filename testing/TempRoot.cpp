#include "testing/TempRoot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vtest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRootPrefix = "vaelorn-tests-";
// A root counts only once its lock is in place: a root that has none yet is
// one being made.
constexpr const char* kLockName = ".owner";
constexpr const char* kNewLockName = ".owner-new";

int OpenLock(const fs::path& kFile, int iFlags) { return ::open(kFile.c_str(), iFlags | O_RDWR | O_CLOEXEC, 0600); }

}  // namespace

TempRoot::TempRoot() {
  std::error_code kError;
  const fs::path kParent = fs::temp_directory_path(kError);
  if (kError) return;
  RemoveOrphans(kParent.string());
  std::string kPattern = (kParent / (std::string(kRootPrefix) + "XXXXXX")).string();
  if (::mkdtemp(kPattern.data()) == nullptr) return;
  m_kPath = kPattern;
  m_iOwnerPid = ::getpid();
  // Locked before it gets its name, so no other program finds it unlocked.
  m_iLock = OpenLock(fs::path(m_kPath) / kNewLockName, O_CREAT | O_EXCL);
  if (m_iLock >= 0 && ::flock(m_iLock, LOCK_EX) == 0) {
    fs::rename(fs::path(m_kPath) / kNewLockName, fs::path(m_kPath) / kLockName, kError);
  }
  ::setenv("TMPDIR", m_kPath.c_str(), 1);
}

TempRoot::~TempRoot() {
  // A forked death-test child shares this object; the root is its parent's.
  if (m_kPath.empty() || ::getpid() != m_iOwnerPid) return;
  std::error_code kIgnored;
  fs::remove_all(m_kPath, kIgnored);
  if (m_iLock >= 0) ::close(m_iLock);
}

void TempRoot::RemoveOrphans(const std::string& kParent) {
  std::error_code kError;
  for (const fs::directory_entry& kEntry : fs::directory_iterator(kParent, kError)) {
    if (kEntry.path().filename().string().rfind(kRootPrefix, 0) != 0) continue;
    const int iLock = OpenLock(kEntry.path() / kLockName, 0);
    if (iLock < 0) continue;
    std::error_code kIgnored;
    if (::flock(iLock, LOCK_EX | LOCK_NB) == 0) fs::remove_all(kEntry.path(), kIgnored);
    ::close(iLock);
  }
}

}  // namespace vtest
