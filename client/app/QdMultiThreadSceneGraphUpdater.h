#pragma once
// The update of the world's scene graphs spread over one engine thread per
// logical processor: the main thread deals the nodes out in turn, starts
// every thread once and waits until all have finished. With a single
// processor (or "UseMTSGU" off) there are no threads and each node is
// updated at once on the caller.
#include <list>
#include <set>
#include <vector>

#include "engine/scene/NiNode.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiLoopedThreadProcedure.h"
#include "engine/system/NiPointer.h"

class NiLoopThread;

class QdMultiThreadSceneGraphUpdateProcedure : public NiLoopedThreadProcedure {
 public:
  explicit QdMultiThreadSceneGraphUpdateProcedure(int iIndex) : m_iIndex(iIndex) {}

  bool LoopedProcedure(NiThread* pkThread) override;
  void AddNode(NiAVObject* pkNode) { m_kNodes.emplace_back(pkNode); }
  void SetTime(float fTime, float fFrameTime) {
    m_fTime = fTime;
    m_fFrameTime = fFrameTime;
  }
  int GetIndex() const { return m_iIndex; }
  size_t QueuedNodes() const { return m_kNodes.size(); }

 private:
  int m_iIndex;
  std::list<NiPointer<NiAVObject>> m_kNodes;
  float m_fTime = 0.0f;
  float m_fFrameTime = 0.0f;
};

class QdMultiThreadSceneGraphUpdater : public NiObject {
  NiDeclareTypeRecord

 public:
  // With more than one processor and bUseThreads, one thread per processor.
  QdMultiThreadSceneGraphUpdater(unsigned int uiProcessors, bool bUseThreads);
  ~QdMultiThreadSceneGraphUpdater() override;

  void SetTime(float fTime, float fFrameTime);
  // Queues the node for the next run, or updates its subtree at once without
  // threads; either way its parent's bound waits for RunAndWait.
  void AddNode(NiAVObject* pkNode);
  // Runs every thread once, waits for all, then brings the queued nodes'
  // parents' bounds up to date; true.
  bool RunAndWait();
  size_t ThreadCount() const { return m_kThreads.size(); }
  const QdMultiThreadSceneGraphUpdateProcedure* Procedure(size_t uiIndex) const { return m_kProcedures[uiIndex]; }
  unsigned int NextThread() const { return m_uiNextThread; }

 private:
  std::vector<NiLoopThread*> m_kThreads;
  std::vector<QdMultiThreadSceneGraphUpdateProcedure*> m_kProcedures;
  float m_fTime = 0.0f;
  float m_fFrameTime = 0.0f;
  unsigned int m_uiNextThread = 0;
  // The parents of the queued nodes, brought up to date after the run.
  std::set<NiPointer<NiNode>> m_kParents;
};
