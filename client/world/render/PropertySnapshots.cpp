/*
 * Copies property states and shares the copies where they agree. Take clones the whole state, lets
 * Share swap each clone for an equal kept one, and uses the resulting property pointers as the key
 * of m_kStates, so equal keys give back the state already made. Shareable keeps out properties
 * that cannot be fully compared, and SameSnapshot does the comparing. Several callers may hold the
 * same returned state, so a change to it would reach them all.
 */
#include "client/world/render/PropertySnapshots.h"

#include "client/world/render/QdRenderUtil.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiDitherProperty.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiRendererSpecificProperty.h"
#include "engine/scene/NiShadeProperty.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiWireframeProperty.h"
#include "engine/scene/NiZBufferProperty.h"

namespace Lumvexa::Renderer::Kernel {

namespace {

// The kinds whose fields are all compared below; any other kind, or a
// class derived from one of these, always gets a clone of its own.
bool ComparedKind(const NiProperty& kProperty) {
  // The type record must match exactly; NiIsKindOf would also accept derived classes, whose added
  // fields nothing here compares.
  const NiTypeRecord* pkType = kProperty.GetTypeRecord();
  return pkType == &NiAlphaProperty::ms_kTypeRecord || pkType == &NiMaterialProperty::ms_kTypeRecord ||
         pkType == &NiStencilProperty::ms_kTypeRecord || pkType == &NiZBufferProperty::ms_kTypeRecord ||
         pkType == &NiFogProperty::ms_kTypeRecord || pkType == &NiVertexColorProperty::ms_kTypeRecord ||
         pkType == &NiDitherProperty::ms_kTypeRecord || pkType == &NiShadeProperty::ms_kTypeRecord ||
         pkType == &NiSpecularProperty::ms_kTypeRecord || pkType == &NiWireframeProperty::ms_kTypeRecord ||
         pkType == &NiTexturingProperty::ms_kTypeRecord || pkType == &NiRendererSpecificProperty::ms_kTypeRecord;
}

// Clones of it may be shared: a compared kind, without controllers or
// extra data (a clone copies both).
bool Shareable(const NiProperty& kProperty) {
  return ComparedKind(kProperty) && !kProperty.GetControllers() && kProperty.GetExtraDataSize() == 0;
}

// The very textures, and each map's switch.
template <class Array>
bool SameTextures(const Array* pkA, const Array* pkB) {
  // Two absent arrays agree; an absent one and an empty one do not.
  if (!pkA || !pkB) return pkA == pkB;
  if (pkA->GetSize() != pkB->GetSize()) return false;
  for (uint32_t i = 0; i < pkA->GetSize(); ++i) {
    const NiTexturingProperty::Map* pkX = pkA->GetAt(i);
    const NiTexturingProperty::Map* pkY = pkB->GetAt(i);
    if (!pkX || !pkY) {
      if (pkX != pkY) return false;
      continue;
    }
    // Textures are compared by pointer, so two texture objects with the same content count as
    // different.
    if (pkX->GetTexture() != pkY->GetTexture() || pkX->GetEnabled() != pkY->GetEnabled()) return false;
  }
  return true;
}

// The fields the engine's own comparison leaves out.
bool RestAgrees(const NiProperty& kA, const NiProperty& kB) {
  // The casts need both properties to be of one type, which SameSnapshot checks before it calls
  // this.
  switch (kA.GetPropertyType()) {
    case NiProperty::ALPHA: {
      const auto& kX = static_cast<const NiAlphaProperty&>(kA);
      const auto& kY = static_cast<const NiAlphaProperty&>(kB);
      return kX.GetFlags() == kY.GetFlags() && kX.GetExtraValue() == kY.GetExtraValue();
    }
    case NiProperty::ZBUFFER:
      return static_cast<const NiZBufferProperty&>(kA).GetFlags() ==
             static_cast<const NiZBufferProperty&>(kB).GetFlags();
    case NiProperty::FOG: {
      const auto& kX = static_cast<const NiFogProperty&>(kA);
      const auto& kY = static_cast<const NiFogProperty&>(kB);
      return kX.GetFlags() == kY.GetFlags() && kX.GetFogStart() == kY.GetFogStart() &&
             kX.GetFogEnd() == kY.GetFogEnd() && kX.GetFogDensity() == kY.GetFogDensity() &&
             kX.GetFogAlpha() == kY.GetFogAlpha();
    }
    case NiProperty::VERTEX_COLOR:
      return static_cast<const NiVertexColorProperty&>(kA).GetFlags() ==
             static_cast<const NiVertexColorProperty&>(kB).GetFlags();
    case NiProperty::TEXTURING: {
      const auto& kX = static_cast<const NiTexturingProperty&>(kA);
      const auto& kY = static_cast<const NiTexturingProperty&>(kB);
      return SameTextures(&kX.GetMaps(), &kY.GetMaps()) && SameTextures(kX.GetShaderMaps(), kY.GetShaderMaps());
    }
    default:
      // For the remaining compared kinds, IsEqual alone decides.
      return true;
  }
}

// A shareable source and a kept clone (always shareable) that draw alike.
bool SameSnapshot(const NiProperty& kSource, const NiProperty& kKept) {
  return kSource.GetTypeRecord() == kKept.GetTypeRecord() && kSource.IsEqual(&kKept) && RestAgrees(kSource, kKept);
}

}  // namespace

NiProperty* PropertySnapshots::Share(const NiProperty& kSource, NiProperty& kClone, uint32_t uiSlot) {
  if (!Shareable(kSource)) return &kClone;
  std::vector<NiPointer<NiProperty>>& kKept = m_akKept[uiSlot];
  // The latest first: geometry made in turn tends to repeat its neighbours.
  for (auto kIt = kKept.rbegin(); kIt != kKept.rend(); ++kIt)
    if (SameSnapshot(kSource, **kIt)) return *kIt;
  // The oldest goes: with 8 kept, a ninth distinct clone pushes out the first. States already made
  // with that one still hold it; a later source equal to it gets a new clone, and so a new state.
  if (kKept.size() == KEPT_PER_SLOT) kKept.erase(kKept.begin());
  kKept.emplace_back(&kClone);
  return &kClone;
}

NiPointer<NiPropertyState> PropertySnapshots::Take(const NiPropertyState& kSource) {
  NiPointer<NiPropertyState> spCopy;
  QdRenderUtil::ClonePropertyState(&kSource, spCopy);
  Slots kSlots{};
  for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) {
    // A slot the source leaves empty holds the copy's default.
    const NiProperty* pkSource = kSource.GetProperty(i);
    NiProperty* pkHeld = spCopy->GetProperty(i);
    // Share changes only the list of its own slot, so a kept pointer taken for one slot cannot be
    // dropped by the work on a later slot before the state holds it.
    kSlots[i] = pkSource && pkHeld ? Share(*pkSource, *pkHeld, i) : pkHeld;
  }
  // A new key inserts a null pointer, which marks its first use. Sources with alpha A and depth Z,
  // then alpha A and depth Y, give two states that share the clone of A; a third source like the
  // first gets the first state back, and its own copy is dropped.
  NiPointer<NiPropertyState>& rspState = m_kStates[kSlots];
  if (!rspState) {
    for (NiProperty* pkProperty : kSlots)
      if (pkProperty) spCopy->SetProperty(pkProperty);
    // The stored state holds the properties whose addresses form its key, so none of them can be
    // freed and its address reused while the entry exists.
    rspState = spCopy;
  }
  return rspState;
}

void PropertySnapshots::Clear() {
  // Snapshots that callers still hold live on through their own pointers; equal sources taken
  // afterwards get new ones.
  m_kStates.clear();
  for (std::vector<NiPointer<NiProperty>>& kKept : m_akKept) kKept.clear();
}

}  // namespace Lumvexa::Renderer::Kernel
