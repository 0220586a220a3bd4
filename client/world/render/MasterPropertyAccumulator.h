#pragma once
// An accumulator that draws each geometry culled into it with a fixed set
// of master properties in place of its own properties of the same kinds,
// and without dynamic effects; everything the geometry had is back after
// each draw. The projected shadows draw their casters into a texture with
// it.
#include <vector>

#include "engine/scene/NiAccumulator.h"
#include "engine/scene/NiProperty.h"
#include "engine/system/NiPointer.h"

class NiGeometry;
class NiPropertyState;

namespace Lumvexa::Renderer {

class MasterPropertyAccumulator : public NiAccumulator {
  NiDeclareTypeRecord

 public:
  MasterPropertyAccumulator() = default;

  // The owner keeps one master per property kind: with a second of a kind
  // the second swap would not give the geometry its own property back.
  bool AddMasterProperty(NiProperty* pkProperty);
  const std::vector<NiPointer<NiProperty>>& GetMasterProperties() const { return m_kMasters; }
  const std::vector<NiGeometry*>& GetQueue() const { return m_kQueue; }

  // Draws the queue in registration order and empties it; without a
  // renderer it returns at once, the queue and the camera unchanged.
  void CloseAccumulation() override;
  void QueueVisibleArray(NiVisibleArray& kArray) override;
  // A new accumulator without masters or queue.
  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  // Exchanges the masters with the state's properties of their kinds; the
  // same call again undoes it.
  void SwapMasters(NiPropertyState& kState);

  std::vector<NiPointer<NiProperty>> m_kMasters;
  std::vector<NiGeometry*> m_kQueue;
};

}  // namespace Lumvexa::Renderer
