#include "platform/dshow/DShowMachine.h"

#include <algorithm>

#include "platform/dshow/DShowFilterGraph.h"

// Never destroyed: players owned by program-wide managers still reach it
// while the process exits.
DShowMachine& DShowMachine::Get() {
  static auto* s_pkMachine = new DShowMachine;
  return *s_pkMachine;
}

void DShowMachine::Reset() {
  m_bFailCoInitialize = m_bFailCreate = m_bFailRun = m_bFailStop = false;
  m_kFailedQueries.clear();
  m_iComInitialized = 0;
  m_iOutstandingEventParams = 0;
  m_kLast = Record();
  m_kMovies.clear();
  // Entries a test left go with their references.
  std::map<uint32_t, RunningObject> kLeft;
  kLeft.swap(m_kRunningObjects);
  for (auto& kEntry : kLeft) kEntry.second.pkObject->Release();
}

bool DShowMachine::FindMovie(const std::wstring& kFile, Movie& kMovie) const {
  const auto kFound = m_kMovies.find(kFile);
  if (kFound == m_kMovies.end()) return false;
  kMovie = kFound->second;
  return true;
}

void DShowMachine::AdvanceMs(uint32_t uiMs) {
  for (DShowFilterGraph* pkGraph : m_kGraphs) pkGraph->Advance(static_cast<REFERENCE_TIME>(uiMs) * 10000);
}

void DShowMachine::AddGraph(DShowFilterGraph* pkGraph) {
  m_kGraphs.push_back(pkGraph);
  ++m_iLiveGraphs;
  m_kLast = Record();
}

void DShowMachine::RemoveGraph(DShowFilterGraph* pkGraph) {
  m_kGraphs.erase(std::remove(m_kGraphs.begin(), m_kGraphs.end(), pkGraph), m_kGraphs.end());
  --m_iLiveGraphs;
}
