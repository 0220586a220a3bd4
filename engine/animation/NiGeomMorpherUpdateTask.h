#pragma once
// Runs a morph controller's mix on the parallel update thread. Tasks are
// recycled through one process-wide pool that grows in blocks of doubling
// size (8, 16, 32, ...) and is freed only when the library shuts down.
#include <atomic>
#include <cstdint>

#include "engine/scene/NiTask.h"
#include "engine/system/NiPointer.h"

class NiGeometry;
class NiGeomMorpherController;

class NiGeomMorpherUpdateTask : public NiTask {
  NiDeclareTypeRecord

 public:
  NiGeomMorpherUpdateTask();
  ~NiGeomMorpherUpdateTask() override;

  // A free task of the pool; null only while the library is not started.
  static NiGeomMorpherUpdateTask* Acquire();
  static void CreatePool();
  static void DestroyPool();
  static uint32_t GetFreeTaskCount();
  static uint32_t GetAllocatedTaskCount();

  // Holds the controller and its target for one use.
  void SetController(NiGeomMorpherController* pkController);
  NiGeomMorpherController* GetController() const { return m_spController; }

  // Mixes unless the task is the mesh's last holder, then ends the use.
  void Execute() override;
  // Ends the use: both the run and the manager may ask, only the first one
  // releases and returns the task, so a task back in the pool (and perhaps
  // taken again) is never released twice.
  bool Recycle() override;

 private:
  NiPointer<NiGeomMorpherController> m_spController;
  NiPointer<NiGeometry> m_spTarget;
  std::atomic<bool> m_bInUse{false};
};
