/*
 * Packs each texture-coordinate output into four bits of the key, the coordinate set in the low
 * three and the transform flag in the fourth, so the setter and the getter must keep to the same
 * layout.
 */
#include "engine/material/NiStandardVertexProgramDescriptor.h"

namespace {

// Slot 0 starts at bit 28, right after TEXCOORD_OUTPUT_COUNT, and slot 11 ends at bit 75, right
// before POINT_LIGHT_COUNT.
NiMaterialKey::Field VertexOutputSlotField(uint32_t uiSlot) { return NiMaterialKey::FieldAt(28 + uiSlot * 4, 4); }

}  // namespace

NiStandardVertexProgramDescriptor::NiStandardVertexProgramDescriptor() { SetIdentifier(GetIdentifierText()); }

NiFixedString NiStandardVertexProgramDescriptor::GetIdentifierText() { return "NiStandardVertexProgramDescriptor"; }

void NiStandardVertexProgramDescriptor::SetOutputSlot(uint32_t uiSlot, uint32_t uiSet, bool bTransform) {
  // Set 5 with a transform is stored as 13; a set above 7 loses its high bits.
  if (uiSlot < OUTPUT_SLOT_COUNT) Set(VertexOutputSlotField(uiSlot), (uiSet & 7u) | (bTransform ? 8u : 0u));
}

bool NiStandardVertexProgramDescriptor::GetOutputSlot(uint32_t uiSlot, uint32_t& uiSet, bool& bTransform) const {
  if (uiSlot >= OUTPUT_SLOT_COUNT) return false;
  uint32_t uiValue = Get(VertexOutputSlotField(uiSlot));
  uiSet = uiValue & 7u;
  bTransform = (uiValue & 8u) != 0;
  return true;
}
