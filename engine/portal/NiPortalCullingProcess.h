#pragma once
// The culling process a room group walks its rooms with: it appends each
// geometry to the visible array once per walk, however many portal paths
// reach it.
#include <unordered_set>

#include "engine/scene/NiCullingProcess.h"

class NiPortalCullingProcess : public NiCullingProcess {
 public:
  NiPortalCullingProcess() : NiCullingProcess(nullptr, true) {}

  // Starts a new walk: nothing counts as appended yet.
  void Process(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray* pkVisibleSet) override;
  void AppendGeometry(NiGeometry& kGeometry) override;

 private:
  std::unordered_set<const NiGeometry*> m_kAppended;
};
