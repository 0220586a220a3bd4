// Item models become part of the character's scene: a rigid part hangs on
// the skeleton dummy its model names (the model's dummy of the same name
// laid onto the character's), a skinned part has its bones replaced by the
// character's nodes of the same names and its top node moved under the
// character's node that bears the name of its parent in the model.
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/IActorItemModels.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr int32_t kFaceLimit = 4;
// The value m_iWeaponEquipLimit takes when a weapon comes off.
constexpr int32_t kNoWeaponLimit = 64;
constexpr int kPartsLogChannel = 12;

// The first node, the given one or an ancestor, whose parent's name the
// character has.
NiAVObject* NodeToMove(NiAVObject* pkNode, NiNode& kMain) {
  // The test is on the parent's name because the node found will hang under the character's node
  // of that name. The walk starts with the given node itself and gives null when it runs out of
  // ancestors.
  for (NiAVObject* pkAt = pkNode; pkAt != nullptr; pkAt = pkAt->GetParent()) {
    NiNode* pkParent = pkAt->GetParent();
    if (pkParent != nullptr && kMain.FindByName(pkParent->GetName()) != nullptr) return pkAt;
  }
  return nullptr;
}

// The skin's bones and root parent become the character's nodes of the
// same names; false when the geometry is to be skipped.
bool RebindSkin(NiGeometry& kGeometry, NiNode& kMain) {
  NiSkinInstance* pkSkin = kGeometry.GetSkinInstance();
  // Geometry without a skin has nothing to rebind and still counts as a success; a skin without
  // data does not.
  if (pkSkin == nullptr) return true;
  if (pkSkin->GetSkinData() == nullptr) return false;
  const char* pcName = kGeometry.GetName();
  // A bone that is null or has no namesake is logged and left as it was, and the others are still
  // replaced. Only a missing root parent or missing skin data makes the whole geometry fail.
  for (uint32_t i = 0; i < pkSkin->GetBoneCount(); ++i) {
    NiAVObject* pkBone = pkSkin->GetBones()[i];
    if (pkBone == nullptr) {
      NiLogger(kPartsLogChannel, "[QdActor] SkinningParts, %s node's %u bone is null\n", pcName, i);
      continue;
    }
    NiAVObject* pkOwn = kMain.FindByName(pkBone->GetName());
    if (pkOwn == nullptr) {
      NiLogger(kPartsLogChannel,
               "[QdActor] SkinningParts, %s node's %u bone, GetMainNIFRoot()->GetObjectByName %s Failed.\n", pcName,
               i, static_cast<const char*>(pkBone->GetName()));
      continue;
    }
    // This changes the character's own node and not the part, so the scale stays 1 for everything
    // else on that bone. The old scale is logged before it is overwritten.
    if (pkOwn->GetScale() != 1.0f) {
      NiLogger(kPartsLogChannel, "[QdActor] SkinningParts, %s node's %u bone(%s), scale is %f.\n", pcName, i,
               static_cast<const char*>(pkOwn->GetName()), static_cast<double>(pkOwn->GetScale()));
      pkOwn->SetScale(1.0f);
    }
    pkSkin->SetBone(i, pkOwn);
  }
  NiAVObject* pkRootParent = pkSkin->GetRootParent();
  if (pkRootParent == nullptr) {
    NiLogger(kPartsLogChannel, "[QdActor] SkinningParts, %s node's has no skin root\n", pcName);
    return false;
  }
  // The bones are already replaced at this point; a false from here on only keeps SkinningParts
  // from moving the geometry.
  NiAVObject* pkOwnRoot = kMain.FindByName(pkRootParent->GetName());
  if (pkOwnRoot == nullptr) {
    NiLogger(kPartsLogChannel, "[QdActor] SkinningParts, %s node GetMainNIFRoot()->GetObjectByName pkRootParent:%s Failed\n",
             pcName, static_cast<const char*>(pkRootParent->GetName()));
    return false;
  }
  pkSkin->SetRootParent(pkOwnRoot);
  return true;
}

// The pilot's name, else the definition's id.
std::string LogName(const QdActor& kActor) {
  const QdPilot* pkPilot = kActor.GetQdPilot();
  return pkPilot != nullptr ? MB(pkPilot->GetName()) : kActor.GetID();
}

// Attached, then properties, effects and the transforms brought down.
void HangBelow(NiNode& kParent, NiAVObject* pkChild) {
  kParent.AttachChild(pkChild, true);
  kParent.UpdateProperties();
  kParent.UpdateEffects();
  kParent.Update(0.0f, true);
}

}  // namespace

// Model, root and both dummies are checked before DetachParts runs, so a model that fails those
// checks leaves the old part in place.
bool QdActor::AttachNoSkinningParts(IActorItemModel* pkModel, const char* pcDummy) {
  const char* pcFunction = "QdActor::AttachNoSkinningParts";
  if (pkModel == nullptr) return false;
  // A given dummy name goes before the one the model names. Additional items come in with null and
  // so use their own.
  const std::string kDummy = pcDummy != nullptr ? std::string(pcDummy) : pkModel->GetAttachTo();
  if (kDummy.empty()) return false;
  NiAVObject* pkItem = pkModel->GetMeshRoot();
  auto* pkMain = NiDynamicCast<NiNode>(GetMainNIFRoot());
  if (pkItem == nullptr || pkMain == nullptr) {
    client::AssertLine(pcFunction, __LINE__, pkItem == nullptr ? "pkItem" : "pkModel");
    return false;
  }
  const NiFixedString kName(kDummy.c_str());
  auto* pkDest = NiDynamicCast<NiNode>(pkMain->FindByName(kName));
  if (pkDest == nullptr) {
    client::AssertLine(pcFunction, __LINE__, "!\"pcTargetDummy dummy not found from dest\"");
    return false;
  }
  // The same name has to exist on both sides: in the character as the place to hang, in the model
  // as the point to line up.
  NiAVObject* pkSource = pkItem->FindByName(kName);
  if (pkSource == nullptr) {
    client::AssertLine(pcFunction, __LINE__, "!\"pcTargetDummy dummy not found from src\"");
    return false;
  }
  // The limit is the key of the slot: whatever is worn under it comes off first, and the same
  // number later finds the part's manager again.
  const int32_t iLimit = pkModel->GetEquipLimit();
  NiLogger(kPartsLogChannel, "DetachParts Actor : %s From QdActor::AttachNoSkinningParts\n", LogName(*this).c_str());
  DetachParts(iLimit);
  // The old part may have taken the dummy away with it.
  pkDest = NiDynamicCast<NiNode>(pkMain->FindByName(kName));
  if (pkDest == nullptr) {
    client::AssertLine(pcFunction, __LINE__, "!\"pcTargetDummy dummy not found from dest again\"");
    return false;
  }
  // The model's dummy loses its own turn and shift, so it adds no offset to the place where the
  // part hangs. Its scale is left alone.
  pkSource->SetRotate(NiMatrix3::IDENTITY);
  pkSource->SetTranslate(NiPoint3::ZERO);
  // The dummy's parent is what gets hung, not the dummy, so everything beside the dummy under that
  // parent comes along.
  NiNode* pkAttaching = pkSource->GetParent();
  if (pkAttaching == nullptr) {
    client::AssertLine(pcFunction, __LINE__, "pkAttachingNode");
    return false;
  }
  HangBelow(*pkDest, pkAttaching);
  const IWorld* pkWorld = IWorld::GetCurrent();
  // A weapon's own animations start at the world's present time; without a world they are not
  // started.
  if (pkModel->IsWeapon() && pkWorld != nullptr) NiTimeController::StartAnimations(pkDest, pkWorld->GetAccumTime());
  // A new face changes the nodes below the main root, so the manager is reset, given the root
  // again and then put back on the current sequence. A negative sequence number means there is
  // none to set.
  if (iLimit == kFaceLimit) {
    if (NiActorManager* pkManager = GetActorManager()) {
      pkManager->Reset();
      pkManager->ChangeNIFRoot(pkMain);
      if (m_iCurAnimationSeq >= 0) pkManager->SetTargetAnimation(static_cast<uint32_t>(m_iCurAnimationSeq));
    }
  }
  // The model keeps a record of what was hung, and DetachParts later has the model restore it.
  pkModel->AddAttachedObject(pkAttaching);
  // Stored under the part's limit, which is how DropPartActorManager finds it. The id map goes
  // with it, since sequences reach this manager only through that map.
  if (NiActorManager* pkPartManager = pkModel->GetActorManager()) {
    m_kPartActorManagers.push_back({iLimit, pkPartManager, pkModel->GetAniInfo()});
  }
  // The result is not looked at: the main part counts as attached even if the additional one
  // fails. It runs before the weapon fields are set, so when both are weapons the type, limit and
  // folder of the main one remain.
  if (IActorItemModel* pkAdditional = pkModel->GetAdditionalItem()) AttachNoSkinningParts(pkAdditional, nullptr);
  if (pkModel->IsWeapon()) {
    m_iEquippedWeaponType = pkModel->GetWeaponType();
    m_iWeaponEquipLimit = iLimit;
    m_byWeaponAnimFolder = pkModel->GetAnimFolderNum();
    // A model with item number 0 or less leaves the stored number alone. The combo count starts
    // again with each weapon put on.
    if (pkModel->GetItemNo() > 0) m_iWeaponItemNo = pkModel->GetItemNo();
    m_usComboCount = 0;
  }
  return true;
}

int32_t QdActor::AttachSkinningParts(IActorItemModel* pkModel) {
  if (pkModel == nullptr) return 0;
  NiLogger(kPartsLogChannel, "DetachParts Actor:%s From QdActor::AttachSkinningParts\n", LogName(*this).c_str());
  // The old part comes off before the new bones are bound. The walk then starts at the mesh root
  // as a root walk, and its count is the answer.
  DetachParts(pkModel->GetEquipLimit());
  return SkinningParts(pkModel, pkModel->GetMeshRoot(), true);
}

// Walks one level of the model, rebinds the skinned geometry it finds and goes down into child
// nodes. Nodes to move are only noted during the walk; the hanging is done at the end, and only by
// a walk with bRoot set. The result is the number of geometries moved by such walks, 0 when
// nothing could be attached.
int32_t QdActor::SkinningParts(IActorItemModel* pkModel, NiAVObject* pkNode, bool bRoot) {
  const char* pcFunction = "QdActor::SkinningParts";
  if (pkModel == nullptr || pkNode == nullptr) {
    client::AssertLine(pcFunction, __LINE__, pkModel == nullptr ? "pkParts" : "pkNode");
    return 0;
  }
  auto* pkNodeAsNode = NiDynamicCast<NiNode>(pkNode);
  auto* pkMain = NiDynamicCast<NiNode>(GetMainNIFRoot());
  if (pkNodeAsNode == nullptr || pkMain == nullptr) return 0;
  // Children move away while they are walked.
  std::vector<NiPointer<NiAVObject>> kChildren;
  // The copies hold references, so a child that is moved off during the walk also stays alive
  // until the end.
  for (uint32_t i = 0; i < pkNodeAsNode->GetArrayCount(); ++i) kChildren.emplace_back(pkNodeAsNode->GetAt(i));
  int32_t iResult = 0;
  int32_t iMoved = 0;
  NiAVObject* pkLastMoved = nullptr;
  for (const NiPointer<NiAVObject>& spChild : kChildren) {
    // Empty slots in the child array are skipped, as are children that carry this extra data,
    // whatever their type.
    if (spChild == nullptr || spChild->GetExtraData("HAS_NO_VALID_GEOMETRY") != nullptr) continue;
    if (auto* pkGeometry = NiDynamicCast<NiGeometry>(static_cast<NiAVObject*>(spChild))) {
      if (pkGeometry->GetAppCulled()) {
        NiLogger(kPartsLogChannel, "[QdActor] SkinningParts, %s node has appculled\n",
                 static_cast<const char*>(pkGeometry->GetName()));
        continue;
      }
      if (!RebindSkin(*pkGeometry, *pkMain)) continue;
      // The search starts at pkNode and not at the geometry, so geometries side by side share one
      // node to move. Three of them add 3 to iMoved, yet only one node is hung.
      NiAVObject* pkMove = NodeToMove(pkNode, *pkMain);
      if (pkMove == nullptr) {
        NiNode* pkOriginal = pkNode->GetParent();
        NiLogger(kPartsLogChannel, "[QdActor] SkinningParts, %s node can't find new parent [Original Parent : %s]\n",
                 static_cast<const char*>(pkNode->GetName()),
                 pkOriginal != nullptr ? static_cast<const char*>(pkOriginal->GetName()) : "");
        continue;
      }
      ++iMoved;
      pkModel->AddAttachedObject(pkMove);
      pkLastMoved = pkMove;
      continue;
    }
    if (NiDynamicCast<NiNode>(static_cast<NiAVObject*>(spChild)) != nullptr) {
      // The child walk gets false only when this is a root walk that has already found a node to
      // move. In the other cases it gets true and may hang what it finds by itself.
      iResult += SkinningParts(pkModel, spChild, !(bRoot && pkLastMoved != nullptr));
    }
  }
  // A walk that is not a root walk ends here, and its own moves are not added to the result; only
  // the counts from deeper walks are passed up.
  if (!bRoot || pkLastMoved == nullptr || pkLastMoved->GetParent() == nullptr) return iResult;
  // NodeToMove has already matched this name in the character, but the node found must also be an
  // NiNode to take children.
  auto* pkDest = NiDynamicCast<NiNode>(pkMain->FindByName(pkLastMoved->GetParent()->GetName()));
  if (pkDest == nullptr) {
    NiLogger(kPartsLogChannel, "[QdActor] SkinningParts, %s node can't find\n",
             static_cast<const char*>(pkLastMoved->GetName()));
    return iResult;
  }
  // The parent is read before anything is hung below, while pkNode still has its place in the
  // model.
  NiNode* pkParent = pkNode->GetParent();
  if (pkParent == nullptr) {
    NiLogger(kPartsLogChannel, "[QdActor] SkinningParts, %s node has no parent\n",
             static_cast<const char*>(pkNode->GetName()));
    return iResult;
  }
  // The effects beside the part's top node are gathered first, because attaching one to the
  // character takes it out of the array being counted through.
  std::vector<NiPointer<NiAVObject>> kEffects;
  for (uint32_t i = 0; i < pkParent->GetArrayCount(); ++i) {
    if (NiDynamicCast<NiTextureEffect>(pkParent->GetAt(i)) != nullptr) kEffects.emplace_back(pkParent->GetAt(i));
  }
  for (const NiPointer<NiAVObject>& spEffect : kEffects) {
    pkModel->AddAttachedObject(spEffect);
    // Effects go to the character's main root and not to pkDest, and each is recorded with the
    // model so that it can be taken back on detaching.
    pkMain->AttachChild(spEffect, true);
  }
  pkDest->AttachChild(pkLastMoved, true);
  // The updates come after both the effects and the part are in place, so the part picks up the
  // effects and properties of its new parents.
  pkDest->UpdateEffects();
  pkDest->UpdateProperties();
  pkDest->Update(0.0f, true);
  return iResult + iMoved;
}

bool QdActor::DetachParts(IActorItemModel* pkModel) {
  if (pkModel == nullptr) return false;
  // Read once at the start, so the restore, the map entry and the part's manager all use the same
  // key.
  const int32_t iLimit = pkModel->GetEquipLimit();
  // A swapped mesh goes back first so the model leaves as it came.
  if (pkModel->GetOriginalMeshRoot() != nullptr) RestoreItemModel(iLimit);
  // The mesh root is read only after the restore above, so the alpha property comes off the mesh
  // the model leaves with.
  if (NiAVObject* pkMesh = pkModel->GetMeshRoot()) {
    DetachAlphaProperty(pkMesh);
    pkMesh->UpdateProperties();
  }
  if (GetQdPilot() != nullptr) {
    NiLogger(kPartsLogChannel, "[QdActor::DetachParts] Actor:%s Item : %d\n", MB(GetPilotGuid().str()).c_str(),
             pkModel->GetItemNo());
  }
  // The additional item was hung with the main one and has to leave with it; null means there is
  // none. Hidden objects are shown again before they go back into the model.
  for (IActorItemModel* pkPart : {pkModel, pkModel->GetAdditionalItem()}) {
    if (pkPart == nullptr) continue;
    pkPart->ShowAttachedObjects();
    pkPart->RestoreAttachedObject();
  }
  m_kPartsMap.erase(iLimit);
  DropPartActorManager(iLimit);
  // The values for no weapon: type 0, limit 64, folder 1 and item 0. AttachNoSkinningParts
  // therefore detaches first and sets its weapon fields afterwards, or they would be wiped here.
  if (pkModel->IsWeapon()) {
    m_iEquippedWeaponType = 0;
    m_iWeaponEquipLimit = kNoWeaponLimit;
    m_byWeaponAnimFolder = 1;
    m_iWeaponItemNo = 0;
  }
  pkModel->RemoveStatusEffects(GetQdPilot());
  pkModel->SetHideNodes(*this, false);
  ActorServices& kServices = ActorServices::Get();
  // The model goes to the cache last, once its parts, status effects and hidden nodes are off this
  // actor. Without a model store this step is skipped.
  if (IActorItemModels* pkModels = kServices.itemModels ? kServices.itemModels() : nullptr) pkModels->Cache(pkModel);
  return true;
}

bool QdActor::DetachAllParts() {
  // Each turn starts at begin() again, since DetachParts erases from the same map and an iterator
  // kept across the call could be invalid.
  while (!m_kPartsMap.empty()) {
    // The key is copied because its entry may be gone by the time of the second erase. That erase
    // takes out at least this key on each turn, so the loop ends.
    const int32_t iLimit = m_kPartsMap.begin()->first;
    NiLogger(kPartsLogChannel, "DetachParts Actor:%s From QdActor::DetachAllParts\n", LogName(*this).c_str());
    DetachParts(iLimit);
    // A model naming another limit than the one it is kept under leaves too.
    m_kPartsMap.erase(iLimit);
  }
  return true;
}
