/*
 * Keeps allocation counts and byte totals for each call site and prints a line to the debugger
 * output when a site's peak rises. Record finds or adds the site and updates it; Find and Clear
 * work on the same map under the same lock.
 */
#include "client/app/QdMemStatusMan.h"

#include <cstdio>

#include "engine/system/NiAllocUnit.h"
#include "engine/system/NiDebugOutput.h"

QdMemStatusMan& QdMemStatusMan::Instance() {
  static QdMemStatusMan kCollector;
  return kCollector;
}

void QdMemStatusMan::Record(const NiAllocUnit& kUnit, int64_t llChange) {
  if (!m_bActive) return;
  std::lock_guard<std::mutex> kGuard(m_kLock);
  // A missing file or function name counts as empty text, so such units still get a site.
  const std::string kFile = kUnit.m_pcFile ? kUnit.m_pcFile : "";
  const std::string kFunction = kUnit.m_pcFunction ? kUnit.m_pcFunction : "";
  std::vector<Entry>& kSites = m_kFiles[kFile];
  Entry* pkEntry = nullptr;
  for (Entry& kSite : kSites) {
    if (kSite.uiLine == static_cast<uint32_t>(kUnit.m_iLine) && kSite.kFunction == kFunction) {
      pkEntry = &kSite;
      break;
    }
  }
  if (!pkEntry) {
    kSites.push_back(Entry{kFile, static_cast<uint32_t>(kUnit.m_iLine), kFunction});
    // Taken after the push, since growing the vector can move its entries.
    pkEntry = &kSites.back();
  }
  if (llChange <= 0) {
    ++pkEntry->uiReleases;
  } else {
    ++pkEntry->uiAllocations;
  }
  ++pkEntry->uiOperations;
  // Unsigned and wrapping: a release of a block allocated before the switch
  // went on takes the count below zero, far above any peak.
  pkEntry->uiCurrentBytes += static_cast<uint32_t>(llChange);
  if (pkEntry->uiCurrentBytes <= pkEntry->uiPeakBytes) return;
  pkEntry->uiPeakBytes = pkEntry->uiCurrentBytes;
  char acLine[1000];
  std::snprintf(acLine, sizeof acLine, "MemStatusInfo Peak Updated : %u File : %s Line : %u Func : %s\n",
                pkEntry->uiPeakBytes, kFile.c_str(), pkEntry->uiLine, kFunction.c_str());
  NiOutputDebugString(acLine);
}

void QdMemStatusMan::Clear() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_kFiles.clear();
}

// The result points into the file's vector, so it holds until Clear, or until a new site in the
// same file makes that vector grow.
const QdMemStatusMan::Entry* QdMemStatusMan::Find(const std::string& kFile, uint32_t uiLine,
                                                  const std::string& kFunction) const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  auto kIt = m_kFiles.find(kFile);
  if (kIt == m_kFiles.end()) return nullptr;
  for (const Entry& kSite : kIt->second) {
    if (kSite.uiLine == uiLine && kSite.kFunction == kFunction) return &kSite;
  }
  return nullptr;
}
