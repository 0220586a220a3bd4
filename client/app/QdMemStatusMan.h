#pragma once
// Per call site counters of the tracked allocations: allocations, releases,
// operations, current and peak bytes, with each new peak announced on the
// debugger output. Off until switched on; a release of memory allocated
// before it was switched on stops the current bytes at 0 instead of
// wrapping them into a false peak.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct NiAllocUnit;

class QdMemStatusMan {
 public:
  struct Entry {
    std::string kFile;
    uint32_t uiLine = 0;
    std::string kFunction;
    uint32_t uiAllocations = 0;
    uint32_t uiReleases = 0;
    uint32_t uiOperations = 0;
    uint32_t uiCurrentBytes = 0;
    uint32_t uiPeakBytes = 0;
  };

  static QdMemStatusMan& Instance();

  // A change of 0 or less counts a release.
  void Record(const NiAllocUnit& kUnit, int64_t llChange);
  void Activate(bool bOn) { m_bActive = bOn; }
  bool IsActive() const { return m_bActive; }
  void Clear();
  // Null when the call site has no entry.
  const Entry* Find(const std::string& kFile, uint32_t uiLine, const std::string& kFunction) const;

 private:
  std::atomic<bool> m_bActive{false};
  mutable std::mutex m_kLock;
  std::map<std::string, std::vector<Entry>> m_kFiles;
};
