/*
 * Packs the state of one standard pixel program into a bit key and answers questions about its
 * texture maps. Map presence and the output each map reads sit in separate fields: output entry k
 * belongs to the k-th present map in kind order. MapIndex turns a kind into that k and
 * MapTexCoordSet reads the entry, so adding or removing a map shifts the entries of the maps after
 * it.
 */
#include "engine/material/NiStandardPixelProgramDescriptor.h"

#include "engine/material/NiStandardMaterialDescriptor.h"

namespace {

// Entry 11 takes bits 88 to 91, right below POINT_LIGHT_COUNT; an entry 12 would overwrite that
// count.
NiMaterialKey::Field PixelMapOutputField(uint32_t uiEntry) { return NiMaterialKey::FieldAt(44 + uiEntry * 4, 4); }

// One bit per map kind from parallax to the fifth shader map.
NiMaterialKey::Field PixelMapBit(uint32_t uiKind) { return {0, static_cast<uint8_t>(7 + uiKind), 1}; }

}  // namespace

NiStandardPixelProgramDescriptor::NiStandardPixelProgramDescriptor() { SetIdentifier(GetIdentifierText()); }

NiFixedString NiStandardPixelProgramDescriptor::GetIdentifierText() { return "NiStandardPixelProgramDescriptor"; }

void NiStandardPixelProgramDescriptor::SetMapOutput(uint32_t uiEntry, uint32_t uiOutput) {
  if (uiEntry < MAP_OUTPUT_COUNT) Set(PixelMapOutputField(uiEntry), uiOutput);
}

int32_t NiStandardPixelProgramDescriptor::GetMapOutput(uint32_t uiEntry) const {
  return uiEntry < MAP_OUTPUT_COUNT ? static_cast<int32_t>(Get(PixelMapOutputField(uiEntry))) : -1;
}

bool NiStandardPixelProgramDescriptor::HasMap(uint32_t uiKind) const {
  if (uiKind < NiStandardMaterialDescriptor::MAP_DECAL0) return Get(PixelMapBit(uiKind)) != 0;
  // Decals have no bits of their own: a count of 2 makes the first two decal kinds present.
  return uiKind < NiStandardMaterialDescriptor::MAP_KIND_COUNT &&
         uiKind - NiStandardMaterialDescriptor::MAP_DECAL0 < Get(DECAL_MAP_COUNT);
}

void NiStandardPixelProgramDescriptor::SetMap(uint32_t uiKind, bool bPresent) {
  if (uiKind < NiStandardMaterialDescriptor::MAP_DECAL0) Set(PixelMapBit(uiKind), bPresent);
}

uint32_t NiStandardPixelProgramDescriptor::CountPassMaps() const {
  uint32_t uiCount = 0;
  for (uint32_t uiKind = 0; uiKind < NiStandardMaterialDescriptor::MAP_DECAL0; ++uiKind) uiCount += HasMap(uiKind);
  return uiCount + Get(DECAL_MAP_COUNT);
}

uint32_t NiStandardPixelProgramDescriptor::CountTexCoordOutputsNeeded() const {
  uint32_t uiMaps = CountPassMaps();
  int32_t iHighest = -1;
  for (uint32_t k = 0; k < uiMaps && k < MAP_OUTPUT_COUNT; ++k) {
    // Three maps reading outputs 0, 2 and 1 need 3 outputs.
    if (GetMapOutput(k) > iHighest) iHighest = GetMapOutput(k);
  }
  return static_cast<uint32_t>(iHighest + 1);
}

int32_t NiStandardPixelProgramDescriptor::MapIndex(uint32_t uiKind) const {
  if (uiKind >= NiStandardMaterialDescriptor::MAP_KIND_COUNT) return -1;
  int32_t iIndex = 0;
  // An absent kind gets the place it would take.
  for (uint32_t uiBefore = 0; uiBefore < uiKind; ++uiBefore) iIndex += HasMap(uiBefore) ? 1 : 0;
  return iIndex;
}

int32_t NiStandardPixelProgramDescriptor::MapTexCoordSet(uint32_t uiKind) const {
  int32_t iIndex = MapIndex(uiKind);
  return iIndex < 0 ? -1 : GetMapOutput(static_cast<uint32_t>(iIndex));
}
