// Looks of the worn parts changed after they hang: hidden parts, item
// colours, the head scale and meshes swapped for another item's.
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"
#include "rules/player/QdPlayer.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"

namespace {

// Limits are bit masks of positions: position p has the limit 1 << p, so the hair limit 2 is
// position 1 and the face limit 4 is position 2. The head gear below is given as a position
// instead, and HideEquipItem turns it into a limit.
constexpr int32_t kLooksHairLimit = 2;
constexpr int32_t kLooksFaceLimit = 4;
constexpr int32_t kLooksHairColorLimit = 1;
constexpr int32_t kLooksHeadGearPosition = 20;
constexpr uint16_t kAbilItemColor = 5012;
constexpr uint16_t kAbilItemColor2 = 5013;

// Hangs the mesh where another hung and brings it up to date.
void HangMesh(NiNode* pkTarget, NiAVObject* pkMesh) {
  pkTarget->AttachChild(pkMesh, true);
  pkTarget->UpdateProperties();
  pkTarget->UpdateEffects();
  pkTarget->Update(0.0f, true);
}

// The part's mesh taken off the node it hangs on; that node, or null. The
// lines name the operation.
NiNode* TakeMeshOff(IActorItemModel& kPart, const char* pcOperation) {
  NiAVObject* pkMesh = kPart.GetMeshRoot();
  if (pkMesh == nullptr) {
    NiLogger(12, "QdActor::%s pkEquipItem->GetMeshRoot() is NULL\n", pcOperation);
    return nullptr;
  }
  // The parent has to be read before the detach, as it is the place where the caller hangs the
  // next mesh.
  NiNode* pkTarget = pkMesh->GetParent();
  if (pkTarget == nullptr) {
    NiLogger(12, "QdActor::%s pkTargetNode is NULL\n", pcOperation);
    return nullptr;
  }
  NiLogger(12, "QdActor::%s pkTargetNode:%s EquipItemMeshRoot : %s\n", pcOperation,
           static_cast<const char*>(pkTarget->GetName()), static_cast<const char*>(pkMesh->GetName()));
  pkTarget->DetachChild(pkMesh);
  return pkTarget;
}

// The part of the limit, logged; null when there is none.
IActorItemModel* LoggedPart(IActorItemModel* pkPart, bool bHeld, const char* pcOperation) {
  // bHeld tells a limit with no entry in the parts map from an entry whose part is null, so that
  // the log can name the case.
  if (!bHeld) {
    NiLogger(12, "QdActor::%s Parts Not Found\n", pcOperation);
    return nullptr;
  }
  if (pkPart == nullptr) {
    NiLogger(12, "QdActor::%s pkEquipItem is NULL\n", pcOperation);
    return nullptr;
  }
  NiLogger(12, "QdActor::%s pkEquipItem : %s\n", pcOperation, pkPart->GetXmlID().c_str());
  return pkPart;
}

}  // namespace

void QdActor::HideEquipItem(int32_t iPosition, bool bHide) {
  // The range keeps the shift within 32 bits. Position 31 reaches the top bit, hence the unsigned
  // 1u.
  if (iPosition < 0 || iPosition > 31) return;
  IActorItemModel* pkPart = GetPart(static_cast<int32_t>(1u << iPosition));
  if (pkPart == nullptr) return;
  pkPart->SetAttachedObjectsHidden(bHide);
  // Hair depends on the head gear: hiding the gear applies the hair type as if none were worn, and
  // showing it passes the gear again.
  if (iPosition == kLooksHeadGearPosition) {
    if (IActorItemModel* pkHair = GetPart(kLooksHairLimit)) ApplyHairType(pkHair, bHide ? nullptr : pkPart);
  }
}

bool QdActor::SetItemColor(int32_t iLimit, int32_t iColorItemNo, bool bSetToDefault) {
  // The definition is looked up before the part, so an unknown item is logged even when the actor
  // wears nothing at this limit.
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iColorItemNo);
  if (pkDef == nullptr) {
    NiLogger(12, "[QdActor] SetItemColor, Can't Find %d Item(%d) from defmgr\n", iColorItemNo, iLimit);
    return false;
  }
  IActorItemModel* pkPart = GetPart(iLimit);
  if (pkPart == nullptr) return false;
  // The colour is packed as 0xRRGGBB and each byte is scaled to 0..1: 0xFF8000 gives red 1.0,
  // green 128 / 255 or about 0.5, and blue 0. The second ability is passed on unscaled.
  const uint32_t uiColor = static_cast<uint32_t>(pkDef->GetAbil(kAbilItemColor));
  pkPart->SetColor(static_cast<float>((uiColor >> 16) & 0xFF) / 255.0f, static_cast<float>((uiColor >> 8) & 0xFF) / 255.0f,
                   static_cast<float>(uiColor & 0xFF) / 255.0f, pkDef->GetAbil(kAbilItemColor2));
  // The default is stored under the hair colour limit, not the hair limit that was coloured. An
  // actor without a hair part has already returned false and stores nothing.
  if (iLimit == kLooksHairLimit && bSetToDefault) {
    SetDefaultItem(kLooksHairColorLimit, iColorItemNo, nullptr);
    // The hair colour is the player's base look of position 0.
    if (auto* pkPlayer = dynamic_cast<QdPlayer*>(GetUnit())) pkPlayer->SetLookSlot(0, iColorItemNo);
  }
  return true;
}

void QdActor::SetHeadScale(float fScale) {
  IActorItemModel* pkHair = GetPart(kLooksHairLimit);
  IActorItemModel* pkFace = GetPart(kLooksFaceLimit);
  // Hair and face are scaled together or not at all, so the two cannot end up with different sizes
  // because one part is missing.
  if (pkHair == nullptr || pkFace == nullptr) return;
  for (IActorItemModel* pkPart : {pkHair, pkFace}) {
    NiAVObject* pkNode = pkPart->GetModelRoot();
    if (pkNode == nullptr) continue;
    // The shift along x grows with the scale: 1.5 adds 1.0, 0.5 takes 1.0 away and 1.0 leaves the
    // place as it is.
    pkNode->SetTranslate(pkNode->GetTranslate() + NiPoint3((fScale - 1.0f) * 2.0f, 0.0f, 0.0f));
    pkNode->SetScale(fScale);
  }
}

void QdActor::ChangeItemModel(int32_t iLimit, const std::string& kXmlPath) {
  const QdPilot* pkPilot = GetQdPilot();
  if (pkPilot == nullptr) return;
  NiLogger(12, "QdActor::ChangeItemModel Actor : %s iItemPos : %d pkNewItemXMLPath : %s\n",
           MB(pkPilot->GetName()).c_str(), iLimit, kXmlPath.c_str());
  IActorItemModel* pkPart = LoggedPart(GetPart(iLimit), m_kPartsMap.count(iLimit) != 0, "ChangeItemModel");
  if (pkPart == nullptr) return;
  // The old mesh comes off before ChangeModel, while GetMeshRoot still returns it and its parent
  // can be found.
  NiNode* pkTarget = TakeMeshOff(*pkPart, "ChangeItemModel");
  NiLogger(12, "QdActor::ChangeItemModel ChangeModel Start\n");
  pkPart->ChangeModel(kXmlPath);
  NiLogger(12, "QdActor::ChangeItemModel ChangeModel Finished\n");
  NiAVObject* pkNewMesh = pkPart->GetMeshRoot();
  // With no old mesh or parent the model has still been changed, but there is no known node to
  // hang it on.
  if (pkTarget == nullptr || pkNewMesh == nullptr) return;
  NiLogger(12, "QdActor::ChangeItemModel Attach New Mesh Root\n");
  HangMesh(pkTarget, pkNewMesh);
}

void QdActor::RestoreItemModel(int32_t iLimit) {
  const QdPilot* pkPilot = GetQdPilot();
  if (pkPilot == nullptr) return;
  NiLogger(12, "QdActor::RestoreItemModel Actor : %s iItemPos : %d\n", MB(pkPilot->GetName()).c_str(), iLimit);
  IActorItemModel* pkPart = LoggedPart(GetPart(iLimit), m_kPartsMap.count(iLimit) != 0, "RestoreItemModel");
  if (pkPart == nullptr) return;
  // Checked before the mesh is taken off, so a part without an original keeps the mesh it shows.
  if (pkPart->GetOriginalMeshRoot() == nullptr) {
    NiLogger(12, "QdActor::RestoreItemModel pkEquipItem->GetOriginalMeshRoot() is NULL\n");
    return;
  }
  // Same order as in ChangeItemModel: the node is remembered from the present mesh, then
  // GetMeshRoot is asked again after the restore.
  NiNode* pkTarget = TakeMeshOff(*pkPart, "RestoreItemModel");
  pkPart->RestoreOriginalModel();
  NiAVObject* pkRestored = pkPart->GetMeshRoot();
  if (pkTarget == nullptr || pkRestored == nullptr) return;
  NiLogger(12, "QdActor::RestoreItemModel Attach New Mesh Root\n");
  HangMesh(pkTarget, pkRestored);
}
