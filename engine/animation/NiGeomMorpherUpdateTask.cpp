/*
 * Carries a controller's mix to the parallel update thread and keeps used tasks in a pool for the
 * next use. A use runs from Acquire through SetController and Execute to Recycle, which lets go of
 * the controller, wakes a waiting draw and puts the task back. m_bInUse marks a running use, and
 * the pool's critical section guards its lists and counters.
 */
#include "engine/animation/NiGeomMorpherUpdateTask.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/animation/NiGeomMorpherController.h"
#include "engine/scene/NiGeometry.h"
#include "platform/win32/CriticalSection.h"
#include "platform/win32/CriticalSectionLock.h"

NiImplementTypeRecord(NiGeomMorpherUpdateTask, NiTask);

namespace {

constexpr uint32_t INITIAL_BLOCK_SIZE = 8;

struct TaskPool {
  win32::CriticalSection m_kLock;
  std::vector<NiGeomMorpherUpdateTask*> m_kFree;
  // Owns the tasks; m_kFree only points into these arrays. Each block is a separate allocation, so
  // the pointers stay valid when this vector grows.
  std::vector<std::unique_ptr<NiGeomMorpherUpdateTask[]>> m_kBlocks;
  uint32_t m_uiAllocated = 0;
  uint32_t m_uiNextBlockSize = INITIAL_BLOCK_SIZE;

  // The caller holds m_kLock. The first call allocates 8 tasks, the second 16, which makes 24 in
  // all.
  void Grow() {
    m_kBlocks.emplace_back(new NiGeomMorpherUpdateTask[m_uiNextBlockSize]);
    for (uint32_t i = 0; i < m_uiNextBlockSize; ++i) m_kFree.push_back(&m_kBlocks.back()[i]);
    m_uiAllocated += m_uiNextBlockSize;
    m_uiNextBlockSize *= 2;
  }

  // The bottom task; the top one takes its place.
  NiGeomMorpherUpdateTask* Take() {
    win32::CriticalSectionLock kLock(m_kLock);
    if (m_kFree.empty()) Grow();
    NiGeomMorpherUpdateTask* pkTask = m_kFree.front();
    // Avoids shifting the vector: from A, B, C the caller gets A, and C, B remain. With a single
    // task this assigns it to itself before the pop.
    m_kFree.front() = m_kFree.back();
    m_kFree.pop_back();
    return pkTask;
  }

  void Return(NiGeomMorpherUpdateTask* pkTask) {
    win32::CriticalSectionLock kLock(m_kLock);
    // The search keeps a task from being listed twice, which would hand the same task to two
    // controllers.
    if (std::find(m_kFree.begin(), m_kFree.end(), pkTask) == m_kFree.end()) m_kFree.push_back(pkTask);
  }
};

TaskPool* g_pkPool = nullptr;

}  // namespace

NiGeomMorpherUpdateTask::NiGeomMorpherUpdateTask() = default;

NiGeomMorpherUpdateTask::~NiGeomMorpherUpdateTask() = default;

void NiGeomMorpherUpdateTask::CreatePool() {
  if (!g_pkPool) g_pkPool = new TaskPool;
}

void NiGeomMorpherUpdateTask::DestroyPool() {
  delete g_pkPool;
  g_pkPool = nullptr;
}

uint32_t NiGeomMorpherUpdateTask::GetFreeTaskCount() {
  if (!g_pkPool) return 0;
  win32::CriticalSectionLock kLock(g_pkPool->m_kLock);
  return static_cast<uint32_t>(g_pkPool->m_kFree.size());
}

uint32_t NiGeomMorpherUpdateTask::GetAllocatedTaskCount() {
  if (!g_pkPool) return 0;
  win32::CriticalSectionLock kLock(g_pkPool->m_kLock);
  return g_pkPool->m_uiAllocated;
}

NiGeomMorpherUpdateTask* NiGeomMorpherUpdateTask::Acquire() { return g_pkPool ? g_pkPool->Take() : nullptr; }

void NiGeomMorpherUpdateTask::SetController(NiGeomMorpherController* pkController) {
  m_spController = pkController;
  m_spTarget = pkController ? NiDynamicCast<NiGeometry>(pkController->GetTarget()) : nullptr;
  SetState(IDLE);
  // Set last, once both references are in place, since Recycle does its work only when this is
  // true.
  m_bInUse = true;
}

void NiGeomMorpherUpdateTask::Execute() {
  if (m_spController && m_spTarget && m_spTarget->GetRefCount() > 1) m_spController->MixFromTask();
  SetState(COMPLETED);
  // Needed even when the mix was skipped, because the drawing thread waits for the EndMorphTask it
  // triggers. The state is set before it, as the task may belong to another user afterwards.
  Recycle();
}

bool NiGeomMorpherUpdateTask::Recycle() {
  if (!m_bInUse.exchange(false)) return true;
  // Keeps the controller alive through EndMorphTask. The members are cleared before Return, since
  // another thread may take the task and fill them right after.
  NiPointer<NiGeomMorpherController> spController = m_spController;
  m_spController = nullptr;
  m_spTarget = nullptr;
  if (spController) spController->EndMorphTask();
  // The controller may go with the last reference; the task is free first.
  if (g_pkPool) g_pkPool->Return(this);
  return true;
}
