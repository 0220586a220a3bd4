/*
 * Keeps the one process-wide state that the fake DirectShow objects write and tests read. Time
 * comes in through AdvanceMs, straight from a test or from Tick, and goes on to each graph
 * AddGraph has listed. The list holds plain pointers, so a graph has to be removed before it dies.
 */
#include "platform/dshow/DShowMachine.h"

#include <algorithm>
#include <chrono>

#include "platform/dshow/DShowFilterGraph.h"

// Never destroyed: players owned by program-wide managers still reach it
// while the process exits.
DShowMachine& DShowMachine::Get() {
  static auto* s_pkMachine = new DShowMachine;
  return *s_pkMachine;
}

// The live counts, the graph list and the next cookie are left alone: objects that are still alive
// count themselves down later.
void DShowMachine::Reset() {
  m_bFailCoInitialize = m_bFailCreate = m_bFailRun = m_bFailStop = false;
  m_kFailedQueries.clear();
  m_iComInitialized = 0;
  m_iOutstandingEventParams = 0;
  m_kLast = Record();
  m_kMovies.clear();
  m_bSteadyClock = false;
  m_kVideoOutput = nullptr;
  // Entries a test left go with their references.
  std::map<uint32_t, RunningObject> kLeft;
  // Swapped out first, so a release that reaches back here finds the table already empty.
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
  // Milliseconds to 100-ns units: 40 ms becomes 400000.
  for (DShowFilterGraph* pkGraph : m_kGraphs) pkGraph->Advance(static_cast<REFERENCE_TIME>(uiMs) * 10000);
}

namespace {

int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void DShowMachine::UseSteadyClock(bool bUse) {
  m_bSteadyClock = bUse;
  // Counting starts here, so time before the switch moves no graph.
  m_llLastTickMs = SteadyMs();
}

void DShowMachine::Tick() {
  if (!m_bSteadyClock) return;
  const int64_t llNow = SteadyMs();
  const int64_t llElapsed = llNow - m_llLastTickMs;
  m_llLastTickMs = llNow;
  if (llElapsed > 0) AdvanceMs(static_cast<uint32_t>(std::min<int64_t>(llElapsed, UINT32_MAX)));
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
