/*
 * Adapts the general geometry steps to particles, which are drawn as points. Effect states are
 * reduced to their lights before they are stored, and the data is marked volatile whatever the
 * caller passes. Drawing runs the base step first and then hands the object to the renderer's
 * point routine.
 */
#include "engine/scene/NiParticles.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiParticles, NiGeometry);

NiParticles::NiParticles(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                         NiQuaternion* pkRotations, float* pfRotationAngles, NiPoint3* pkRotationAxes)
    : NiGeometry(new NiParticlesData(usVertices, pkVertex, pkNormal, pkColor, pkRotations, pfRotationAngles,
                                     pkRotationAxes)) {}

// A null state, or one with none of the four extra effects, is stored as it is, so a copy is made
// only when there is something to leave out.
void NiParticles::UpdateEffectStateDown(NiEffectState* pkState) {
  if (!pkState || (!pkState->GetProjectedLights() && !pkState->GetProjectedShadows() &&
                   !pkState->GetEnvironmentMap() && !pkState->GetFogMap())) {
    StoreEffectState(pkState);
    return;
  }
  // The smart pointer holds the reduced copy during the store call and gives up its reference when
  // the scope ends.
  NiPointer<NiEffectState> spLights = pkState->CopyLights();
  StoreEffectState(spLights);
}

void NiParticles::RenderImmediate(NiRenderer* pkRenderer) {
  NiGeometry::RenderImmediate(pkRenderer);
  pkRenderer->Do_RenderPoints(this);
}

void NiParticles::UpdateDataConsistency(bool) {
  if (NiGeometryData* pkData = GetModelData()) pkData->SetConsistency(NiGeometryData::VOLATILE);
}

NiObject* NiParticles::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiParticles;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiParticles::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiGeometry::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
