// Pieces of placing a model entity of an entity scene: its distance levels
// of detail from the "_mid" and "_low" models beside it, its alpha group,
// and its transform relative to the group node it goes under.
#include <cstdlib>

#include "client/world/QdWorld.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiRangeLODData.h"

namespace {

NiNode* CloneOfModel(NiNode* pkModel, const std::string& kName) {
  NiNode* pkClone = NiDynamicCast<NiNode>(pkModel->Clone());
  if (pkClone != nullptr) pkClone->SetName(kName.c_str());
  return pkClone;
}

}  // namespace

NiNode* QdWorld::MakeLODObject(const std::string& kName, NiNode* pkSource, NiNode* pkMid, NiNode* pkLow) {
  if (pkSource == nullptr || (pkMid == nullptr && pkLow == nullptr)) return nullptr;
  // The cached models stay as they are: the clones carry the names.
  NiLODNode* pkLOD = new NiLODNode;
  NiRangeLODData* pkRanges = new NiRangeLODData;
  pkRanges->SetRangeCount((pkMid != nullptr ? 1 : 0) + (pkLow != nullptr ? 1 : 0) + 1);
  pkLOD->SetAt(0, CloneOfModel(pkSource, kName + "_Def"));
  uint32_t uiNext = 1;
  if (pkMid != nullptr) {
    pkLOD->SetAt(1, CloneOfModel(pkMid, kName + "_mid"));
    pkRanges->SetRange(0, 0.0f, 600.0f);
    pkRanges->SetRange(1, 600.0f, pkLow != nullptr ? 1000.0f : 20000.0f);
    uiNext = 2;
  } else {
    pkRanges->SetRange(0, 0.0f, 1000.0f);
  }
  if (pkLow != nullptr) {
    pkLOD->SetAt(uiNext, CloneOfModel(pkLow, kName + "_low"));
    pkRanges->SetRange(uiNext, 1000.0f, 20000.0f);
  }
  pkLOD->SetLODData(pkRanges);
  return pkLOD;
}

bool QdWorld::ApplyAlphaGroup(NiAVObject* pkObject, const std::string& kText) {
  if (pkObject == nullptr || kText.empty()) return false;
  // As atoi reads it: a text without a leading number is 0.
  const long lGroup = std::strtol(kText.c_str(), nullptr, 10);
  if (lGroup < -5 || lGroup > 5) return false;
  QdIWorldObject::SetAlphaGroup(pkObject, static_cast<int32_t>(lGroup));
  return true;
}

QdWorld::SEntityPlacement QdWorld::RelativeToGroup(const NiNode* pkGroup, const SEntityPlacement& kPlacement) {
  if (pkGroup == nullptr) return kPlacement;
  SEntityPlacement kRelative;
  kRelative.kTranslate = kPlacement.kTranslate - pkGroup->GetTranslate();
  kRelative.fScale = (1.0f / pkGroup->GetScale()) * kPlacement.fScale;
  kRelative.kRotate = pkGroup->GetRotate().Inverse() * kPlacement.kRotate;
  return kRelative;
}
