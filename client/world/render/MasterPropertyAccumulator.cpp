/*
 * QueueVisibleArray collects raw geometry pointers, which must stay valid until CloseAccumulation
 * has drawn them. While a geometry is being drawn, m_kMasters holds that geometry's own properties
 * and its state holds the masters, so the swaps around a draw have to stay paired.
 */
#include "client/world/render/MasterPropertyAccumulator.h"

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiVisibleArray.h"

namespace Lumvexa::Renderer {

NiImplementTypeRecord(MasterPropertyAccumulator, NiAccumulator);

bool MasterPropertyAccumulator::AddMasterProperty(NiProperty* pkProperty) {
  if (!pkProperty) return false;
  m_kMasters.emplace_back(pkProperty);
  return true;
}

void MasterPropertyAccumulator::QueueVisibleArray(NiVisibleArray& kArray) {
  for (uint32_t i = 0; i < kArray.GetCount(); ++i) m_kQueue.push_back(&kArray.GetAt(i));
}

// spOwn holds a reference to the old property before SetProperty replaces it, so it survives the
// exchange.
void MasterPropertyAccumulator::SwapMasters(NiPropertyState& kState) {
  for (NiPointer<NiProperty>& spMaster : m_kMasters) {
    NiPointer<NiProperty> spOwn = kState.GetProperty(spMaster->GetPropertyType());
    kState.SetProperty(spMaster);
    spMaster = spOwn;
  }
}

void MasterPropertyAccumulator::CloseAccumulation() {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  // Without a renderer the queue and the camera wait (the queue grows until
  // one exists).
  if (!pkRenderer) return;
  for (NiGeometry* pkGeometry : m_kQueue) {
    NiPointer<NiPropertyState> spState = pkGeometry->GetStoredPropertyState();
    if (spState) SwapMasters(*spState);
    NiPointer<NiEffectState> spEffects;
    NiPointer<NiPropertyState> spSame = spState;
    // The empty spEffects goes in and the geometry's effect state comes out; the second call puts
    // it back. The property state is handed over unchanged, since its contents were already
    // swapped.
    pkGeometry->SwapStoredStates(spSame, spEffects);
    pkGeometry->RenderImmediate(pkRenderer);
    pkGeometry->SwapStoredStates(spSame, spEffects);
    // The masters have to be back in m_kMasters before the next geometry is drawn.
    if (spState) SwapMasters(*spState);
  }
  m_kQueue.clear();
  NiAccumulator::CloseAccumulation();
}

NiObject* MasterPropertyAccumulator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new MasterPropertyAccumulator;
  RegisterClone(pkClone, kContext);
  return pkClone;
}

}  // namespace Lumvexa::Renderer
