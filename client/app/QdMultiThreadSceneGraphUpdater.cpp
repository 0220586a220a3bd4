/*
 * Updates scene nodes on several threads, or at once when there are none. The calls belong in the
 * order SetTime, AddNode, RunAndWait: the last starts every thread, waits for all and then
 * refreshes the parents collected by AddNode. The node queues have no lock, so nodes may only be
 * added while no run is going on.
 */
#include "client/app/QdMultiThreadSceneGraphUpdater.h"

#include "engine/system/NiLoopThread.h"

NiImplementTypeRecord(QdMultiThreadSceneGraphUpdater, NiObject);

bool QdMultiThreadSceneGraphUpdateProcedure::LoopedProcedure(NiThread*) {
  while (!m_kNodes.empty()) {
    NiPointer<NiAVObject> spNode = m_kNodes.front();
    m_kNodes.pop_front();
    // Siblings share their parent: its bound waits for every thread.
    spNode->UpdateSubtree(m_fTime, true);
  }
  return true;
}

QdMultiThreadSceneGraphUpdater::QdMultiThreadSceneGraphUpdater(unsigned int uiProcessors, bool bUseThreads) {
  if (uiProcessors <= 1 || !bUseThreads) return;
  for (unsigned int i = 0; i < uiProcessors; ++i) {
    auto* pkProcedure = new QdMultiThreadSceneGraphUpdateProcedure(static_cast<int>(i));
    NiLoopThread* pkThread = NiLoopThread::Create(pkProcedure);
    // A thread that cannot be made leaves no gap: both lists grow together, so equal indexes stay
    // paired. With no thread at all, AddNode updates at once.
    if (!pkThread) {
      delete pkProcedure;
      continue;
    }
    pkThread->Resume();
    m_kProcedures.push_back(pkProcedure);
    m_kThreads.push_back(pkThread);
  }
}

QdMultiThreadSceneGraphUpdater::~QdMultiThreadSceneGraphUpdater() {
  // Nodes still queued are updated before the threads go.
  RunAndWait();
  for (size_t i = 0; i < m_kThreads.size(); ++i) {
    delete m_kThreads[i];
    delete m_kProcedures[i];
  }
  m_kThreads.clear();
  m_kProcedures.clear();
}

void QdMultiThreadSceneGraphUpdater::SetTime(float fTime, float fFrameTime) {
  m_fTime = fTime;
  m_fFrameTime = fFrameTime;
  for (QdMultiThreadSceneGraphUpdateProcedure* pkProcedure : m_kProcedures) pkProcedure->SetTime(fTime, fFrameTime);
}

void QdMultiThreadSceneGraphUpdater::AddNode(NiAVObject* pkNode) {
  if (!pkNode) return;
  if (NiNode* pkParent = pkNode->GetParent()) m_kParents.insert(pkParent);
  if (m_kThreads.empty()) {
    pkNode->UpdateSubtree(m_fTime, true);
    return;
  }
  m_kProcedures[m_uiNextThread]->AddNode(pkNode);
  // Dealt in turn: with three threads, four nodes go to 0, 1, 2 and 0, and the next run carries on
  // at 1.
  if (++m_uiNextThread == m_kThreads.size()) m_uiNextThread = 0;
}

bool QdMultiThreadSceneGraphUpdater::RunAndWait() {
  for (NiLoopThread* pkThread : m_kThreads) pkThread->DoLoop();
  for (NiLoopThread* pkThread : m_kThreads) pkThread->WaitForLoopCompletion();
  // The parents' bounds, once every child is done.
  for (const NiPointer<NiNode>& spParent : m_kParents) spParent->UpdateUpward();
  m_kParents.clear();
  return true;
}
