#include "platform/dshow/DShowMachine.h"

#include <algorithm>

#include "platform/dshow/DShowFilterGraph.h"

DShowMachine& DShowMachine::Get() {
  static DShowMachine kMachine;
  return kMachine;
}

void DShowMachine::Reset() {
  m_bFailCoInitialize = m_bFailCreate = m_bFailRun = m_bFailStop = false;
  m_kFailedQueries.clear();
  m_iComInitialized = 0;
  m_iOutstandingEventParams = 0;
  m_kLast = Record();
  m_kMovies.clear();
}

bool DShowMachine::FindMovie(const std::wstring& kFile, double& dSeconds) const {
  const auto kFound = m_kMovies.find(kFile);
  if (kFound == m_kMovies.end()) return false;
  dSeconds = kFound->second;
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
