/*
 * Packs the facts that tell one standard-material shader from another into bit fields of a key and
 * reads them back. Light counts, map bits, usage entries, projection bits and shadow flags share
 * the words inherited from NiMaterialKey, so the indexed methods check bounds and then Get or Set
 * a computed field. The checks matter because fields lie side by side: an index one too high could
 * reach a neighbour's bits. Getters that return false leave their output arguments untouched.
 */
#include "engine/material/NiStandardMaterialDescriptor.h"

#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiSpotLight.h"

namespace {

// Map bits in kind order (parallax to glow); shader maps and decals follow.
const NiMaterialKey::Field kDescriptorMapBits[] = {
    NiStandardMaterialDescriptor::PARALLAX_MAP, NiStandardMaterialDescriptor::BASE_MAP,
    NiStandardMaterialDescriptor::NORMAL_MAP,   NiStandardMaterialDescriptor::DARK_MAP,
    NiStandardMaterialDescriptor::DETAIL_MAP,   NiStandardMaterialDescriptor::BUMP_MAP,
    NiStandardMaterialDescriptor::GLOSS_MAP,    NiStandardMaterialDescriptor::GLOW_MAP,
};

// Usage entries start at bit 72, which is word 2 bit 8, right after PROJECTED_SHADOW_CLIPPED.
// Entry 5 starts at bit 92 and entry 6 at bit 96, the start of word 3, so no entry straddles two
// words.
NiMaterialKey::Field DescriptorUsageField(uint32_t uiEntry) { return NiMaterialKey::FieldAt(72 + uiEntry * 4, 4); }

// Narrows a field to one of its bits. The index is not checked here, so callers keep it below the
// group's width: index 2 of SHADER_MAPS gives word 0, bit 30.
NiMaterialKey::Field DescriptorBit(const NiMaterialKey::Field& kGroup, uint32_t uiIndex) {
  return {kGroup.ucWord, static_cast<uint8_t>(kGroup.ucShift + uiIndex), 1};
}

}  // namespace

NiStandardMaterialDescriptor::NiStandardMaterialDescriptor() { SetIdentifier(GetIdentifierText()); }

NiFixedString NiStandardMaterialDescriptor::GetIdentifierText() { return "NiStandardMaterialDescriptor"; }

bool NiStandardMaterialDescriptor::AddLight(const NiDynamicEffect* pkLight) {
  if (!pkLight || GetLightCount() >= MAX_LIGHTS) return false;
  // A spot light is also a point light: ask for the spot first.
  const Field* pkCount = nullptr;
  if (NiIsKindOf(&NiSpotLight::ms_kTypeRecord, pkLight)) {
    pkCount = &SPOT_LIGHT_COUNT;
  } else if (NiIsKindOf(&NiPointLight::ms_kTypeRecord, pkLight)) {
    pkCount = &POINT_LIGHT_COUNT;
  } else if (NiIsKindOf(&NiDirectionalLight::ms_kTypeRecord, pkLight)) {
    pkCount = &DIRECTIONAL_LIGHT_COUNT;
  }
  if (!pkCount) return false;
  // This is reached only with fewer than eight lights in total, so a four-bit count, which holds
  // up to 15, cannot spill into the next field.
  Set(*pkCount, Get(*pkCount) + 1);
  return true;
}

uint32_t NiStandardMaterialDescriptor::GetLightCount() const {
  return Get(POINT_LIGHT_COUNT) + Get(SPOT_LIGHT_COUNT) + Get(DIRECTIONAL_LIGHT_COUNT);
}

void NiStandardMaterialDescriptor::SetMapUsage(uint32_t uiEntry, uint32_t uiSet, bool bTransform) {
  if (uiEntry >= MAP_USAGE_COUNT) return;
  // Bits 0 to 2 hold the set and bit 3 the transform flag: set 5 with a transform is stored as 13.
  // A set above 7 wraps, so 8 is stored as 0.
  Set(DescriptorUsageField(uiEntry), (uiSet & 7u) | (bTransform ? 8u : 0u));
}

bool NiStandardMaterialDescriptor::GetMapUsage(uint32_t uiEntry, uint32_t& uiSet, bool& bTransform) const {
  if (uiEntry >= MAP_USAGE_COUNT) return false;
  uint32_t uiUsage = Get(DescriptorUsageField(uiEntry));
  uiSet = uiUsage & 7u;
  bTransform = (uiUsage & 8u) != 0;
  return true;
}

bool NiStandardMaterialDescriptor::HasMap(uint32_t uiKind) const {
  if (uiKind < MAP_SHADER0) return Get(kDescriptorMapBits[uiKind]) != 0;
  if (uiKind < MAP_SHADER0 + 4) return Get(DescriptorBit(SHADER_MAPS, uiKind - MAP_SHADER0)) != 0;
  if (uiKind == MAP_SHADER0 + 4) return Get(SHADER_MAP4) != 0;
  return uiKind < MAP_KIND_COUNT && uiKind - MAP_DECAL0 < Get(DECAL_MAP_COUNT);
}

uint32_t NiStandardMaterialDescriptor::CountMaps() const {
  uint32_t uiCount = 0;
  // Kinds below MAP_DECAL0 have a bit each; decals are stored as a number, which is added
  // afterwards.
  for (uint32_t uiKind = 0; uiKind < MAP_DECAL0; ++uiKind) uiCount += HasMap(uiKind) ? 1 : 0;
  return uiCount + Get(DECAL_MAP_COUNT);
}

// Writes the two bits only; PROJECTED_LIGHT_COUNT is a separate field and stays as it is.
void NiStandardMaterialDescriptor::SetProjectedLight(uint32_t uiIndex, bool bClipped, bool bPerspective) {
  if (uiIndex >= 3) return;
  Set(DescriptorBit(PROJECTED_LIGHT_CLIPPED, uiIndex), bClipped);
  Set(DescriptorBit(PROJECTED_LIGHT_PERSPECTIVE, uiIndex), bPerspective);
}

void NiStandardMaterialDescriptor::SetProjectedShadow(uint32_t uiIndex, bool bClipped, bool bPerspective) {
  if (uiIndex >= 3) return;
  Set(DescriptorBit(PROJECTED_SHADOW_CLIPPED, uiIndex), bClipped);
  Set(DescriptorBit(PROJECTED_SHADOW_PERSPECTIVE, uiIndex), bPerspective);
}

bool NiStandardMaterialDescriptor::GetProjectedLight(uint32_t uiIndex, bool& bClipped, uint32_t& uiMode) const {
  if (uiIndex >= 3) return false;
  bClipped = Get(DescriptorBit(PROJECTED_LIGHT_CLIPPED, uiIndex)) != 0;
  uiMode = Get(DescriptorBit(PROJECTED_LIGHT_PERSPECTIVE, uiIndex)) != 0 ? 2 : 1;
  return true;
}

bool NiStandardMaterialDescriptor::GetProjectedShadow(uint32_t uiIndex, bool& bClipped, uint32_t& uiMode) const {
  if (uiIndex >= 3) return false;
  bClipped = Get(DescriptorBit(PROJECTED_SHADOW_CLIPPED, uiIndex)) != 0;
  uiMode = Get(DescriptorBit(PROJECTED_SHADOW_PERSPECTIVE, uiIndex)) != 0 ? 2 : 1;
  return true;
}

bool NiStandardMaterialDescriptor::GetLightShadowFlag(uint32_t uiLight, bool& bFlag) const {
  if (uiLight > GetLightCount() || uiLight >= LIGHT_SHADOW_FLAGS.ucBits) return false;
  bFlag = Get(DescriptorBit(LIGHT_SHADOW_FLAGS, uiLight)) != 0;
  return true;
}

void NiStandardMaterialDescriptor::SetLightShadowFlag(uint32_t uiLight, bool bOn) {
  // A ninth bit would be the projected-light count's.
  if (uiLight >= LIGHT_SHADOW_FLAGS.ucBits) return;
  Set(DescriptorBit(LIGHT_SHADOW_FLAGS, uiLight), bOn);
}

bool NiStandardMaterialDescriptor::GetLightKind(uint32_t uiLight, uint32_t& uiKind) const {
  if (uiLight > GetLightCount()) return false;
  const uint32_t uiPoints = Get(POINT_LIGHT_COUNT);
  if (uiLight <= uiPoints) {
    uiKind = SHADER_LIGHT_POINT;
  } else if (uiLight <= uiPoints + Get(SPOT_LIGHT_COUNT)) {
    uiKind = SHADER_LIGHT_SPOT;
  } else {
    uiKind = SHADER_LIGHT_DIRECTIONAL;
  }
  return true;
}
