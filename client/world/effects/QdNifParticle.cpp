/*
 * Turns a loaded scene into a timed effect. Create attaches the scene, applies the definition and
 * walks the subtree once to find the latest controller end time, adjusting cycle types and
 * blending on the way. CheckFinished compares the elapsed time with that end, and clones copy the
 * value instead of walking again.
 */
#include "client/world/effects/QdNifParticle.h"

#include <algorithm>
#include <string_view>

#include "client/world/effects/SEffectDef.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/animation/NiInterpController.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiLogger.h"

NiImplementTypeRecord(QdNifParticle, QdParticle);

bool QdNifParticle::Create(NiNode* pkRoot, const char* pcID, const SEffectDef& kDef) {
  if (!pkRoot) return false;
  pkRoot->SetTranslate(NiPoint3::ZERO);
  AttachChild(pkRoot);
  UpdateProperties();
  RefreshModelBound();
  UpdateEffects();
  Update(0.0f, true);
  UpdateGeometryFlagsRecursive(this, false);
  ApplyDefinition(kDef);
  SetID(pcID ? pcID : "");
  // Has to follow ApplyDefinition and SetID: the walk reads the name and loop flag and logs the
  // ID.
  CheckControllers(this);
  return true;
}

void QdNifParticle::CheckControllers(NiObjectNET* pkObject) {
  // This is the particle's own name, which ApplyDefinition set to the definition's path, not the
  // name of the object being visited. The search is case-sensitive.
  const char* pcName = GetName();
  const bool bColorShadow = pcName && std::string_view(pcName).find("colorshadow") != std::string_view::npos;
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController;
       pkController = pkController->GetNext()) {
    // End times of 2.0, 3.5 and 1.0 leave 3.5. With no controllers the value stays 0, and a
    // non-looping effect ends on the first check with an elapsed time above 0.
    m_fMaxKeyTime = std::max(m_fMaxKeyTime, pkController->GetHiKeyTime());
    if (IsLoop() && bColorShadow && pkController->GetCycleType() != NiTimeController::LOOP &&
        NiIsKindOf(&NiInterpController::ms_kTypeRecord, pkController)) {
      pkController->SetCycleType(NiTimeController::LOOP);
      NiLogger(9, "%s particle %s controller is not loop\n", pcName, pkController->GetTypeRecord()->GetName());
    }
  }
  auto* pkAVObject = NiDynamicCast<NiAVObject>(pkObject);
  if (!pkAVObject) return;
  const NiAVObject::PropertyList& kProperties = pkAVObject->GetPropertyList();
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos)) {
    NiProperty* pkProperty = kProperties.Get(kPos);
    auto* pkAlpha = NiDynamicCast<NiAlphaProperty>(pkProperty);
    if (pkAlpha && pkAlpha->GetAlphaBlending() && pkAlpha->GetDestBlendMode() == NiAlphaProperty::ALPHA_DESTALPHA) {
      pkAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_ONE);
      const char* pcObject = pkAVObject->GetName();
      NiLogger(9, "[QdNifParticle] %s, %s effect has dest alpha property.\n", GetID().c_str(),
               pcObject ? pcObject : "");
    }
    // Properties can carry controllers too; for them the recursion stops at the cast above.
    if (pkProperty) CheckControllers(pkProperty);
  }
  auto* pkNode = NiDynamicCast<NiNode>(pkAVObject);
  if (!pkNode) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    if (NiAVObject* pkChild = pkNode->GetAt(i)) CheckControllers(pkChild);
  }
  const NiNode::EffectList& kEffects = pkNode->GetEffectList();
  for (NiTListIterator kPos = kEffects.GetHeadPos(); kPos; kPos = kEffects.GetNextPos(kPos)) {
    if (NiDynamicEffect* pkEffect = kEffects.Get(kPos)) CheckControllers(pkEffect);
  }
}

void QdNifParticle::CheckFinished(float, float fFrameTime) {
  if (IsFinished()) return;
  // Looping effects never end here, only through the count-down below.
  if (GetElapsedTime() > m_fMaxKeyTime && !IsLoop()) SetFinished(true);
  if (IsUseAliveTime()) {
    // With 0.5 left and frames of 0.2 the count goes 0.3, 0.1, -0.1, so the third frame ends the
    // effect, looping or not.
    SetAliveTimeLeft(GetAliveTime() - fFrameTime);
    if (GetAliveTime() <= 0.0f) SetFinished(true);
  }
}

NiObject* QdNifParticle::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new QdNifParticle;
  CopyParticleMembers(pkClone, kContext);
  pkClone->m_fMaxKeyTime = m_fMaxKeyTime;
  pkClone->m_bFollowCharacterAlpha = m_bFollowCharacterAlpha;
  return pkClone;
}
