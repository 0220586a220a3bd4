/*
 * Holds a private copy of one geometry's render states and vertex layout, and tests other geometry
 * against it. Open fills the group and puts it in use; IsCompatible then compares a candidate with
 * that copy, going from cheap tests to the texture maps. The generation, last frame and last drawn
 * time are left alone by Open and Reset, because the batch renderer uses them to track a group
 * across reuse.
 */
#include "client/world/render/QdBatchGroup.h"

#include <string_view>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

using TexturingMap = NiTexturingProperty::Map;

// A missing texture, or one that is not a source texture, yields an empty name instead of null, so
// callers can compare and index the result directly.
const char* MapFileName(const TexturingMap& kMap) {
  const auto* pkSource = NiDynamicCast<const NiSourceTexture>(kMap.GetTexture());
  const char* pcName = pkSource ? static_cast<const char*>(pkSource->GetFilename()) : nullptr;
  return pcName ? pcName : "";
}

bool SameMapFileName(const TexturingMap& kA, const TexturingMap& kB) {
  return std::string_view(MapFileName(kA)) == MapFileName(kB);
}

// Both maps or neither; with both, the same clamp mode and file name (and
// texture-coordinate set when asked; a non-empty file name when asked).
bool SameBatchMap(const TexturingMap* pkA, const TexturingMap* pkB, bool bSameTexCoords, bool bNamed) {
  // Two absent maps match before the name test is reached, so bNamed constrains only maps that
  // exist.
  if (!pkA || !pkB) return !pkA && !pkB;
  if (pkA->GetClampMode() != pkB->GetClampMode() || !SameMapFileName(*pkA, *pkB)) return false;
  if (bSameTexCoords && pkA->GetTextureIndex() != pkB->GetTextureIndex()) return false;
  // The names are already known to be equal here, so looking at one of them is enough.
  return !bNamed || MapFileName(*pkA)[0] != 0;
}

bool SameTexturing(const NiTexturingProperty& kA, const NiTexturingProperty& kB) {
  if (&kA == &kB) return true;
  if (kA.GetMaps().GetSize() != kB.GetMaps().GetSize()) return false;
  // The flags differ by slot: the base map needs a file name, because two unnamed textures cannot
  // be told apart by name, and the glow map must also use the same texture-coordinate set.
  return SameBatchMap(kA.GetBaseMap(), kB.GetBaseMap(), false, true) &&
         SameBatchMap(kA.GetMapAt(NiTexturingProperty::GLOW_INDEX), kB.GetMapAt(NiTexturingProperty::GLOW_INDEX), true,
                      false) &&
         SameBatchMap(kA.GetMapAt(NiTexturingProperty::DETAIL_INDEX), kB.GetMapAt(NiTexturingProperty::DETAIL_INDEX),
                      false, false);
}

}  // namespace

void QdBatchGroup::Open(NiGeometry& kGeometry, int32_t iIndex) {
  // Clears what an earlier use of the group left behind, including the free mark, before the new
  // states go in.
  Reset();
  m_iIndex = iIndex;
  if (NiPointer<NiPropertyState> spState = kGeometry.GetStoredPropertyState()) {
    m_spPropertyState = new NiPropertyState;
    // Clones keep the group's states fixed when the geometry's own properties change later.
    for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) {
      if (NiProperty* pkProperty = spState->GetProperty(i))
        m_spPropertyState->SetProperty(static_cast<NiProperty*>(pkProperty->Clone()));
    }
  }
  if (NiEffectState* pkEffects = kGeometry.GetEffectState()) m_spEffectState = pkEffects->Copy();
  // Without model data the layout counts as no colors, no normals and 0 texture sets; IsCompatible
  // applies the same defaults, so both sides agree.
  const NiGeometryData* pkData = kGeometry.GetModelData();
  m_bSkinned = kGeometry.GetSkinInstance() != nullptr;
  m_bHasColors = pkData && pkData->GetColors();
  m_bHasNormals = pkData && pkData->GetNormals();
  m_usTextureSets = pkData ? pkData->GetTextureSets() : 0;
}

void QdBatchGroup::Reset() {
  m_spPropertyState = nullptr;
  m_spEffectState = nullptr;
  m_kGeometry.clear();
  m_bSkinned = m_bHasColors = m_bHasNormals = false;
  m_usTextureSets = 0;
  m_bFree = false;
}

bool QdBatchGroup::IsCompatible(NiGeometry& kGeometry) const {
  NiPointer<NiPropertyState> spState = kGeometry.GetStoredPropertyState();
  const NiTexturingProperty* pkTexturing = spState ? spState->GetTexturing() : nullptr;
  // A free group still holds its old states, so the mark has to rule it out. Geometry without
  // texturing matches no group and therefore gets one of its own.
  if (m_bFree || !pkTexturing || !m_spPropertyState) return false;
  const NiEffectState* pkEffects = kGeometry.GetEffectState();
  // A missing effect state on either side also counts as a mismatch, not as equality.
  if (!pkEffects || !m_spEffectState || !m_spEffectState->IsEqual(pkEffects)) return false;
  const NiGeometryData* pkData = kGeometry.GetModelData();
  if (m_bSkinned != (kGeometry.GetSkinInstance() != nullptr) || m_bHasColors != (pkData && pkData->GetColors()) ||
      m_bHasNormals != (pkData && pkData->GetNormals()) || m_usTextureSets != (pkData ? pkData->GetTextureSets() : 0))
    return false;
  const NiAlphaProperty* pkOwnAlpha = m_spPropertyState->GetAlpha();
  const NiAlphaProperty* pkAlpha = spState->GetAlpha();
  // Either both have an alpha property or neither has; the first test also guarantees that IsEqual
  // gets a non-null argument.
  if ((pkOwnAlpha == nullptr) != (pkAlpha == nullptr) || (pkOwnAlpha && !pkOwnAlpha->IsEqual(pkAlpha))) return false;
  const NiStencilProperty* pkOwnStencil = m_spPropertyState->GetStencil();
  const NiStencilProperty* pkStencil = spState->GetStencil();
  if (pkOwnStencil && pkStencil && pkOwnStencil->GetDrawMode() != pkStencil->GetDrawMode()) return false;
  const NiTexturingProperty* pkOwnTexturing = m_spPropertyState->GetTexturing();
  return pkOwnTexturing && SameTexturing(*pkOwnTexturing, *pkTexturing);
}
