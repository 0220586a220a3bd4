/*
 * Creates trails as children of this node and drops them when they have run out. Both AddTrail
 * overloads set the trail up before attaching it and return a bare pointer, null when there is no
 * source. RemoveTrail either detaches at once or marks the trail finishing, which leaves the drop
 * to a later UpdateDown.
 */
#include "client/world/effects/QdTrailNodeMan.h"

#include <vector>

QdTrailNode* QdTrailNodeMan::AddTrail(NiAVObject* pkSource, const std::string& kNodeName, const std::string& kTexture,
                                      float fLifeTime, float fFadeTime, float fWidth) {
  if (pkSource == nullptr) return nullptr;
  auto* pkTrail = new QdTrailNode();
  pkTrail->Init(pkSource, kNodeName, kTexture, fLifeTime, fFadeTime, fWidth);
  AttachChild(pkTrail);
  return pkTrail;
}

QdTrailNode* QdTrailNodeMan::AddTrail(NiAVObject* pkSource, const std::string& kTexture, float fLifeTime,
                                      float fFadeTime) {
  if (pkSource == nullptr) return nullptr;
  auto* pkTrail = new QdTrailNode();
  pkTrail->Init(pkSource, kTexture, fLifeTime, fFadeTime);
  AttachChild(pkTrail);
  return pkTrail;
}

void QdTrailNodeMan::RemoveTrail(QdTrailNode* pkTrail, bool bImmediately) {
  if (pkTrail == nullptr) return;
  if (bImmediately) {
    DetachChild(pkTrail);
  } else {
    pkTrail->SetFinishing();
  }
}

void QdTrailNodeMan::UpdateDown(float fTime, bool bUpdateControllers) {
  NiNode::UpdateDown(fTime, bUpdateControllers);
  std::vector<NiAVObject*> kFinished;
  for (uint32_t i = 0; i < GetArrayCount(); ++i) {
    auto* pkTrail = dynamic_cast<QdTrailNode*>(GetAt(i));
    if (pkTrail != nullptr && pkTrail->IsFinished()) kFinished.push_back(pkTrail);
  }
  // Detaching waits until the index loop is done, so the child array does not change under it.
  for (NiAVObject* pkTrail : kFinished) DetachChild(pkTrail);
}
