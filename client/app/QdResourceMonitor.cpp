/*
 * Each request finds or creates the row of its resource name and updates its count, times and
 * running mean in place, so no list of single requests is kept. WriteReport and GetCounter read
 * the same rows. One plain mutex guards the rows and the clock pointer.
 */
#include "client/app/QdResourceMonitor.h"

#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"

namespace {

constexpr int kResourceReportChannel = 15;
constexpr int kResourceAssertChannel = 16;

}  // namespace

QdResourceMonitor& QdResourceMonitor::Instance() {
  static QdResourceMonitor kMonitor;
  return kMonitor;
}

const char* QdResourceMonitor::TypeName(int32_t eType) {
  static const char* const apcNames[] = {"GENERAL", "NIF", "TEXTURE", "PARTICLE", "AUDIO", "ACTION"};
  return eType >= GENERAL && eType < ALL ? apcNames[eType] : "";
}

void QdResourceMonitor::IncreaseResourceCounter(const std::string& kName, int32_t eType) {
  if (kName.empty() || eType < GENERAL || eType >= ALL) return;
  std::lock_guard<std::mutex> kGuard(m_kLock);
  Counter& kCounter = m_kCounters[kName];
  // Called with the lock held, so a replacement clock must not call back into the monitor: the
  // mutex is not recursive.
  const float fNow = m_pfnSeconds ? m_pfnSeconds() : NiSystemSeconds();
  if (kCounter.uiCount == 0) {
    kCounter.fFirst = fNow;
    kCounter.fLast = fNow;
    kCounter.eResourceType = eType;
  } else {
    if (eType != kCounter.eResourceType) {
      NiLogger(kResourceAssertChannel, "[ASSERT](%s-%d) eType == rkCounter.eResourceType\n",
               "QdResourceMonitor::IncreaseResourceCounter", __LINE__);
    }
    // Before the increment, uiCount requests have left uiCount - 1 gaps, so the old mean is
    // weighted by that number and the new gap is added. Requests at 0, 2 and 6 seconds give (0 * 0
    // + 2) / 1 = 2, then (1 * 2 + 4) / 2 = 3.
    const float fGap = fNow - kCounter.fLast;
    const float fPrevious = static_cast<float>(kCounter.uiCount - 1);
    kCounter.fAverageGap = (fPrevious * kCounter.fAverageGap + fGap) / static_cast<float>(kCounter.uiCount);
    kCounter.fLast = fNow;
  }
  ++kCounter.uiCount;
}

// A string literal picks this overload, so "a.nif" and "A.NIF" share one row; the std::string
// overload keeps them apart. Only the letters a to z are changed.
void QdResourceMonitor::IncreaseResourceCounter(const char* pcName, int32_t eType) {
  if (!pcName) return;
  std::string kUpper = pcName;
  for (char& c : kUpper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  IncreaseResourceCounter(kUpper, eType);
}

void QdResourceMonitor::WriteReport(int32_t eType) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  NiLogger(kResourceReportChannel, "\n\n, time, name, type, count, first, last, average\n");
  // The map is sorted, so rows come out by name and not by time of request.
  for (const auto& kEntry : m_kCounters) {
    const Counter& kCounter = kEntry.second;
    if (kCounter.eResourceType < GENERAL || kCounter.eResourceType >= ALL) continue;
    if (eType != ALL && eType != kCounter.eResourceType) continue;
    NiLogger(kResourceReportChannel, "%s, %s, %d, %f, %f, %f\n", kEntry.first.c_str(),
             TypeName(kCounter.eResourceType), static_cast<int>(kCounter.uiCount), kCounter.fFirst, kCounter.fLast,
             kCounter.fAverageGap);
  }
}

bool QdResourceMonitor::GetCounter(const std::string& kName, Counter& kOut) const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  auto kIt = m_kCounters.find(kName);
  if (kIt == m_kCounters.end()) return false;
  kOut = kIt->second;
  return true;
}

void QdResourceMonitor::Clear() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_kCounters.clear();
}

void QdResourceMonitor::SetClock(float (*pfnSeconds)()) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_pfnSeconds = pfnSeconds;
}
