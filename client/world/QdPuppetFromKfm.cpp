// A puppet made from an animation file alone, as the map's scene entities
// ask for one.
#include "client/world/QdPuppet.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/system/NiQuaternion.h"

QdPuppet* QdPuppet::CreateFromKFM(const std::string& kID, const std::string& kKfmPath, uint32_t uiStartSequence,
                                  const NiTransform& kTransform, bool bUsePhysX, bool bFixedGroup) {
  const auto& kLoad = worldobject::Seams().loadActorManager;
  NiPointer<NiActorManager> spManager = kLoad ? kLoad(kKfmPath) : nullptr;
  // Tested before the puppet is allocated, so a failed load leaves nothing to free.
  if (spManager == nullptr) return nullptr;
  auto* pkPuppet = new QdPuppet;
  pkPuppet->m_bUsePhysX = bUsePhysX;
  pkPuppet->m_bFixedGroup = bFixedGroup;
  pkPuppet->SetID(kID);
  pkPuppet->SetName(kID.c_str());
  pkPuppet->SetObjectKind(PUPPET_KIND);
  auto* pkBase = new QdIWorldObjectBase;
  pkPuppet->SetWorldObjectBase(pkBase);
  pkBase->SetScale(kTransform.m_fScale);
  // Scale and rotation are all that is taken from the transform; its translation is not read here,
  // so placing the puppet is left to the caller.
  NiQuaternion kRotation;
  kRotation.FromRotation(kTransform.m_Rotate);
  pkBase->SetActorManager(spManager, pkPuppet, kTransform.m_fScale, false, kRotation);
  spManager->Reset();
  spManager->Update(0.0f);
  // The target comes after the reset, the same order as in PlayAnimation. Whether the model has
  // the start sequence is not tested.
  spManager->SetTargetAnimation(uiStartSequence);
  // A bare pointer from new: the caller has to take hold of the puppet.
  return pkPuppet;
}
