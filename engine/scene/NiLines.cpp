/*
 * Draws a NiLinesData through the common NiGeometry path and adds only what lines need: an effect
 * state without texture effects, and the renderer's line call in place of another primitive's.
 * Data built from raw arrays goes straight to NiGeometry.
 */
#include "engine/scene/NiLines.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiLines, NiGeometry);

NiLines::NiLines(uint16_t usVertices, NiPoint3* pkVertex, NiColorA* pkColor, NiPoint2* pkTexture,
                 uint16_t usTextureSets, uint16_t usNBTMethod, uint8_t* pucFlags)
    : NiGeometry(new NiLinesData(usVertices, pkVertex, pkColor, pkTexture, usTextureSets, usNBTMethod, pucFlags)) {}

void NiLines::UpdateEffectStateDown(NiEffectState* pkState) {
  // A null state, or one with lights alone, goes on unchanged, so no copy is made for it.
  if (!pkState || !pkState->HasTextureEffects()) {
    NiGeometry::UpdateEffectStateDown(pkState);
    return;
  }
  // The smart pointer keeps the reduced state alive while the base call uses it.
  NiPointer<NiEffectState> spLights = pkState->CopyLights();
  NiGeometry::UpdateEffectStateDown(spLights);
}

void NiLines::RenderImmediate(NiRenderer* pkRenderer) {
  NiGeometry::RenderImmediate(pkRenderer);
  pkRenderer->Do_RenderLines(this);
}

NiObject* NiLines::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiLines;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiLines::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiGeometry::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
