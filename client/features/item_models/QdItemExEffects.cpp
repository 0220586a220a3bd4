// What a worn model adds to its wearer: borrowed meshes, the attached nodes
// given back, the enchant glow, status effects, hidden wearer nodes, and
// the reset before the model enters the cache.
#include <algorithm>
#include <atomic>
#include <climits>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdClientStatusEffectWorld.h"
#include "client/app/QdError.h"
#include "client/features/item_models/QdItemEx.h"
#include "client/features/item_models/SceneMarks.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/SStatusEffectAddArg.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/system/NiString.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"

namespace {

// Swaps a worn model's mesh, moves its parts between wearer and model, and adds or removes what it
// shows on the wearer. The methods share three records that each change must leave undoable: the
// original mesh root set aside by ChangeModel, the list of attached objects, and the hair nodes
// taken out of the mesh. While a mesh is borrowed, the enchant glow still goes to the original
// one. Status effects keep their instance numbers in the item's own records, so adding and
// removing work on the same entries. PrepareForCache undoes the mesh swap and the hair choice
// before it resets the actor manager.
const char* EnchantWeaponCode(int32_t iWeaponType) {
  switch (iWeaponType) {
    case 3:
    case 4:
    case 11:
      return "spr";
    case 5:
      return "bow";
    case 6:
      return "csb";
    case 7:
    case 12:
      return "clw";
    case 8:
      return "kat";
    default:
      return "swd";
  }
}

// Plus levels fall into bands, so 12 gives "03" and 20 gives "05". EnchantEffectName turns away
// levels up to 4 first, so through it "0" comes out from level 32 upwards.
const char* EnchantLevelCode(int32_t iLevel) {
  if (iLevel >= 5 && iLevel <= 7) return "01";
  if (iLevel >= 8 && iLevel <= 10) return "02";
  if (iLevel >= 11 && iLevel <= 15) return "03";
  if (iLevel >= 16 && iLevel <= 19) return "04";
  if (iLevel >= 20 && iLevel <= 24) return "05";
  if (iLevel >= 25 && iLevel <= 29) return "06";
  if (iLevel == 30 || iLevel == 31) return "07";
  return "0";
}

NiNode* EnchantNodeOf(NiAVObject* pkScene) {
  return pkScene != nullptr ? NiDynamicCast<NiNode>(pkScene->FindByName("ef_enchant_01")) : nullptr;
}

// The cast fails softly: a null pilot, or one whose world object is no QdActor, gives null, and
// the callers then leave the effects untouched.
IStatusEffectPilot* EffectPilotOfPilot(QdPilot* pkPilot) {
  const auto* pkActor = dynamic_cast<const QdActor*>(pkPilot != nullptr ? pkPilot->GetWorldObject() : nullptr);
  return pkActor != nullptr ? QdClientStatusEffectWorld::Instance().PilotOf(pkActor) : nullptr;
}

std::atomic<int32_t>& EffectInstanceCounter() {
  static std::atomic<int32_t> s_iNext{0};
  return s_iNext;
}

}  // namespace

// The new model belongs to the caller. It is loaded with this item's own definition, so the
// definition's gender and item number apply to it too.
QdItemEx* QdItemEx::GetItemFromXMLPath(const std::string& kPath, int32_t iGender, int32_t iClass) const {
  if (QdItemEx* pkItem = LoadFromFile(kPath, m_pkItemDef, iGender, iClass)) return pkItem;
  NiLogger(8, "[ASSERT](%s-%d) pkItemEx != NULL\n", "QdItemEx::GetItemFromXMLPath", __LINE__);
  NiLogger(8, "[QdItemEx] GetItemFromXMLPath, CreateObjectFromFile Failed(%s,%d)\n", kPath.c_str(), iGender);
  return nullptr;
}

void QdItemEx::ChangeModel(const std::string& xmlPath) {
  QdOutputDebugString("QdItemEx::ChangeModel kNewItemXMLPath:%s\n", xmlPath.c_str());
  // Set aside on the first change alone. A second change without a restore between them would
  // otherwise record a borrowed mesh as the original. If the load below fails, both pointers name
  // the same mesh and a later restore does no harm.
  if (m_spOriginalMeshRoot == nullptr) {
    QdOutputDebugString("QdItemEx::ChangeModel Set Original Mesh Root to %s\n",
                        m_spMeshRoot != nullptr ? static_cast<const char*>(m_spMeshRoot->GetName()) : "");
    m_spOriginalMeshRoot = m_spMeshRoot;
  }
  // Gender 0 selects the file's COMMON section. Class 0 has no section name of its own and falls
  // to THIEF, or to the gender section itself when there is no THIEF section.
  QdItemEx* pkTemporary = GetItemFromXMLPath(xmlPath, 0, 0);
  if (pkTemporary == nullptr || m_spActorManager == nullptr) {
    QdOutputDebugString("QdItemEx::ChangeModel GetItemFromXMLPath Failed\n");
    delete pkTemporary;
    return;
  }
  // Taking the counted pointer before the temporary item is deleted keeps its mesh alive. The
  // actor manager must then be given the new root, or it would go on animating the old one.
  m_spMeshRoot = pkTemporary->m_spMeshRoot;
  m_spActorManager->ChangeNIFRoot(m_spMeshRoot);
  delete pkTemporary;
  QdOutputDebugString("QdItemEx::ChangeModel New Mesh Root :%s\n",
                      m_spMeshRoot != nullptr ? static_cast<const char*>(m_spMeshRoot->GetName()) : "");
}

void QdItemEx::RestoreOriginalModel() {
  QdOutputDebugString("QdItemEx::RestoreOriginalModel\n");
  if (m_spOriginalMeshRoot == nullptr) {
    QdOutputDebugString("QdItemEx::RestoreOriginalModel m_spOriginalMeshRoot == 0\n");
    return;
  }
  m_spMeshRoot = m_spOriginalMeshRoot;
  // Cleared so that the next ChangeModel records an original again and EffectScene goes back to
  // the current mesh.
  m_spOriginalMeshRoot = nullptr;
  QdOutputDebugString("QdItemEx::RestoreOriginalModel Restored Mesh Root : %s\n",
                      static_cast<const char*>(m_spMeshRoot->GetName()));
  if (m_spActorManager != nullptr) m_spActorManager->ChangeNIFRoot(m_spMeshRoot);
}

// Builds the name from weapon code, level band and, for some types, a side. Type 8 at level 12 and
// position 1 gives "ef_Enchant_kat_03_l"; type 1 at level 5 gives "ef_Enchant_swd_01". Levels up
// to 4 and types of 0 or below give an empty name, which UpdateEnchantEffect takes as no glow.
std::string QdItemEx::EnchantEffectName(int32_t iWeaponType, int32_t iPlusLevel, int32_t iAttachPos) {
  if (iPlusLevel <= 4 || iWeaponType <= 0) return std::string();
  std::string kName = std::string("ef_Enchant_") + EnchantWeaponCode(iWeaponType) + "_" + EnchantLevelCode(iPlusLevel);
  // These types have separate left and right effects. The positions are those of
  // WeaponAttachPosOf: 1 and 3 are left, 2 and 4 are right.
  if (iWeaponType == 7 || iWeaponType == 8 || iWeaponType == 12) {
    kName += "_";
    if (iAttachPos == 1 || iAttachPos == 3) kName += "l";
    if (iAttachPos == 2 || iAttachPos == 4) kName += "r";
  }
  return kName;
}

// The glow is put on and taken off through this one choice of scene, so a glow added before a mesh
// swap is still found during it.
NiAVObject* QdItemEx::EffectScene() const {
  return m_spOriginalMeshRoot != nullptr ? m_spOriginalMeshRoot : m_spMeshRoot;
}

// The old glow goes first, so a level that has dropped to 4 or less leaves none behind. The
// additional item is updated before the early return, since it may have an enchant node where this
// mesh has none.
void QdItemEx::UpdateEnchantEffect() {
  RemoveEnchantEffect();
  if (m_pkAdditionalItem != nullptr) m_pkAdditionalItem->UpdateEnchantEffect();
  NiNode* pkEnchant = EnchantNodeOf(EffectScene());
  if (pkEnchant == nullptr) return;
  NiPointer<NiAVObject> spCurrent = pkEnchant->GetArrayCount() > 0 ? pkEnchant->GetAt(0) : nullptr;
  const std::string kName = EnchantEffectName(m_iWeaponType, GetEnchantLevel(), m_iWeaponAttachPos);
  if (!kName.empty()) {
    const auto* pkParticle = NiDynamicCast<QdParticle>(static_cast<NiAVObject*>(spCurrent));
    if (pkParticle != nullptr && kName == static_cast<const char*>(pkParticle->GetName())) return;
    NiPointer<QdParticle> spEffect = QdParticleMan::Instance().GetScaledParticle(kName, 1.0f);
    if (spEffect != nullptr) {
      // Types 1 and 2 share the "swd" effect, so their difference in size is made here by scale.
      if (m_iWeaponType == 1) spEffect->SetScale(0.9f);
      if (m_iWeaponType == 2) spEffect->SetScale(1.1f);
      pkEnchant->AttachChild(spEffect);
    }
  }
  if (spCurrent != nullptr) pkEnchant->DetachChild(spCurrent);
}

void QdItemEx::RemoveEnchantEffect() {
  if (m_pkAdditionalItem != nullptr) m_pkAdditionalItem->RemoveEnchantEffect();
  NiNode* pkEnchant = EnchantNodeOf(EffectScene());
  if (pkEnchant != nullptr && pkEnchant->GetArrayCount() > 0 && pkEnchant->GetAt(0) != nullptr) {
    pkEnchant->DetachChild(pkEnchant->GetAt(0));
  }
}

int32_t QdItemEx::NewEffectInstanceNo() {
  // Checked before counting up: the counter never passes the largest int.
  std::atomic<int32_t>& kCounter = EffectInstanceCounter();
  int32_t iValue = kCounter.load();
  // A failed exchange reloads iValue, so the next try starts from the current count. Two threads
  // therefore get different numbers. The value before the step is returned: the first call gives
  // 0, and 0 follows INT_MAX.
  while (!kCounter.compare_exchange_weak(iValue, iValue == INT_MAX ? 0 : iValue + 1)) {
  }
  return iValue;
}

void QdItemEx::AddStatusEffects(QdPilot* pkPilot) {
  IStatusEffectPilot* pkEffectPilot = EffectPilotOfPilot(pkPilot);
  if (pkEffectPilot == nullptr) return;
  QdStatusEffectMan& kMan = QdStatusEffectMan::Instance();
  for (stItemStatusEffect& kEffect : m_kStatusEffects) {
    // Takes away what an earlier call added, so that putting the item on twice does not stack the
    // effect. A fresh record holds -1 here.
    kMan.RemoveStatusEffectFromActor2(pkEffectPilot, kEffect.iInstance);
    SStatusEffectAddArg kArg;
    kArg.pkPilot = pkEffectPilot;
    kArg.pkCaster = pkEffectPilot;
    kArg.kDefinitionID = kEffect.kStatusEffectID;
    kArg.iKey = NewEffectInstanceNo();
    kArg.bNewlyAdded = true;
    // The number to remove by later is the one the manager returns, not the key made above.
    kEffect.iInstance = kMan.AddStatusEffectToActor(kArg);
  }
}

void QdItemEx::RemoveStatusEffects(QdPilot* pkPilot) {
  IStatusEffectPilot* pkEffectPilot = EffectPilotOfPilot(pkPilot);
  if (pkEffectPilot == nullptr) return;
  for (stItemStatusEffect& kEffect : m_kStatusEffects) {
    QdStatusEffectMan::Instance().RemoveStatusEffectFromActor2(pkEffectPilot, kEffect.iInstance);
    kEffect.iInstance = -1;
  }
}

void QdItemEx::SetHideNodes(QdActor& kActor, bool bHide) {
  for (const std::string& kName : m_kHideNodeNames) kActor.HideNode(kName, bHide);
}

// Holds a counted reference. Refusing null lets the loops over the list use its entries unchecked,
// and refusing duplicates keeps RestoreAttachedObject from moving a part twice.
void QdItemEx::AddAttachedObject(NiAVObject* pkNode) {
  if (pkNode == nullptr || std::find(m_kAttachedObjects.begin(), m_kAttachedObjects.end(), pkNode) != m_kAttachedObjects.end()) return;
  m_kAttachedObjects.push_back(pkNode);
}

void QdItemEx::SetAttachedObjectsHidden(bool bHide) {
  for (const NiPointer<NiAVObject>& spObject : m_kAttachedObjects) spObject->SetAppCulled(bHide);
  if (m_pkAdditionalItem != nullptr) m_pkAdditionalItem->SetAttachedObjectsHidden(bHide);
}

// Looks at the first entry alone: when that is a geometry the answer is null, even if a node
// follows it.
NiNode* QdItemEx::GetFirstAttachedNode() const {
  return m_kAttachedObjects.empty() ? nullptr : NiDynamicCast<NiNode>(static_cast<NiAVObject*>(m_kAttachedObjects.front()));
}

// Walks up from the node through its parents, so a node deep inside an attached part counts as
// held, as does the part itself.
bool QdItemEx::HoldsAttachedNode(const NiAVObject* pkNode) const {
  for (const NiPointer<NiAVObject>& spObject : m_kAttachedObjects) {
    for (const NiAVObject* pkAt = pkNode; pkAt != nullptr; pkAt = pkAt->GetParent()) {
      if (pkAt == spObject) return true;
    }
  }
  return false;
}

NiNode* QdItemEx::OriginalParentOf(const NiFixedString& kParentName, const NiAVObject* pkSelf) const {
  if (m_spMeshRoot == nullptr) return nullptr;
  if (auto* pkFound = NiDynamicCast<NiNode>(m_spMeshRoot->FindByName(kParentName))) return pkFound;
  // A part may belong inside another part that is itself still on the wearer and so cannot be
  // reached from the mesh root. Searching the other attached nodes finds that parent whichever of
  // the two is restored first.
  for (const NiPointer<NiAVObject>& spOther : m_kAttachedObjects) {
    // Skipping itself keeps a part from being hung below one of its own nodes.
    if (spOther == pkSelf || NiDynamicCast<NiNode>(static_cast<NiAVObject*>(spOther)) == nullptr) continue;
    if (auto* pkFound = NiDynamicCast<NiNode>(spOther->FindByName(kParentName))) return pkFound;
  }
  return nullptr;
}

void QdItemEx::RestoreAttachedObject() {
  // Each object goes back under the node of its wearer-side parent's name.
  std::vector<NiPointer<NiAVObject>> kKept;
  for (const NiPointer<NiAVObject>& spObject : m_kAttachedObjects) {
    NiNode* pkParent = spObject->GetParent();
    if (pkParent == nullptr) {
      NiLogger(8, "[ASSERT](%s-%d) pkParent\n", "QdItemEx::RestoreAttachedObject", __LINE__);
      QdOutputDebugString("This object has no parent.\n");
      continue;
    }
    // Read before detaching, as the name is the sole link from the wearer's node to the model's
    // matching node.
    const NiFixedString kParentName = pkParent->GetName();
    pkParent->DetachChild(spObject);
    spObject->UpdateProperties();
    spObject->UpdateEffects();
    spObject->Update(0.0f);
    // The mesh root has no place inside itself, so taking it off the wearer is enough.
    if (spObject == m_spMeshRoot) continue;
    NiNode* pkOriginal = OriginalParentOf(kParentName, spObject);
    if (pkOriginal == nullptr) {
      NiLogger(8, "[ASSERT](%s-%d) !\"Can't find Original Parent. I'm Orphan.. p.p\\n\"\n",
               "QdItemEx::RestoreAttachedObject", __LINE__);
      continue;
    }
    pkOriginal->AttachChild(spObject);
    pkOriginal->UpdateProperties();
    pkOriginal->UpdateEffects();
    pkOriginal->Update(0.0f);
    kKept.push_back(spObject);
  }
  // Skinned parts follow the wearer's bones until they are bound to the
  // model's own again.
  for (const NiPointer<NiAVObject>& spObject : kKept) {
    if (m_spMeshRoot != nullptr && m_iEquipLimit >= 0x100000 && spObject->GetParent() != nullptr &&
        NiDynamicCast<NiNode>(static_cast<NiAVObject*>(spObject)) != nullptr) {
      UnskinningParts(m_spMeshRoot, spObject);
    }
  }
  // Emptied last, since OriginalParentOf searches this list while the parts are being moved.
  m_kAttachedObjects.clear();
}

// Goes down through child nodes and handles the geometries it meets, leaving out culled ones and
// those without a skin. An attached object that is itself a geometry is not handled.
void QdItemEx::UnskinningParts(NiAVObject* pkItemRoot, NiAVObject* pkAttachedNode) {
  QdOutputDebugString("[QdItemEx::UnskinningParts] ItemNo : %d pkItemRoot:%s pkAttachedNode:%s\n",
                      m_pkItemDef != nullptr ? m_pkItemDef->GetItemNo() : -1,
                      pkItemRoot != nullptr ? static_cast<const char*>(pkItemRoot->GetName()) : "",
                      pkAttachedNode != nullptr ? static_cast<const char*>(pkAttachedNode->GetName()) : "");
  auto* pkNode = NiDynamicCast<NiNode>(pkAttachedNode);
  if (pkNode == nullptr || pkItemRoot == nullptr) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    auto* pkGeometry = NiDynamicCast<NiGeometry>(pkChild);
    if (pkGeometry != nullptr && !pkGeometry->GetAppCulled() && pkGeometry->GetSkinInstance() != nullptr) {
      NiSkinInstance* pkSkin = pkGeometry->GetSkinInstance();
      for (uint32_t j = 0; j < pkSkin->GetBoneCount(); ++j) {
        NiAVObject* pkBone = pkSkin->GetBones()[j];
        NiAVObject* pkOwn = pkBone != nullptr ? pkItemRoot->FindByName(pkBone->GetName()) : nullptr;
        // A bone with no namesake in the item keeps its present binding.
        if (pkOwn != nullptr) pkSkin->SetBone(j, pkOwn);
      }
      NiAVObject* pkRootParent = pkSkin->GetRootParent();
      NiAVObject* pkOwnRoot = pkRootParent != nullptr ? pkItemRoot->FindByName(pkRootParent->GetName()) : nullptr;
      if (pkOwnRoot != nullptr) pkSkin->SetRootParent(pkOwnRoot);
    } else if (NiDynamicCast<NiNode>(pkChild) != nullptr) {
      UnskinningParts(pkItemRoot, pkChild);
    }
  }
}

// An empty filter returns before the restore, so the earlier hair choice stays in force.
void QdItemEx::HideHairNodes(NiAVObject* pkNode, const std::string& kFilter, bool bRestore) {
  if (pkNode == nullptr || kFilter.empty()) return;
  // The recursion passes false, or going deeper would put back the variants just taken out.
  if (bRestore) RestoreHairNodes(pkNode);
  if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkNode)) {
    NiNode* pkParent = pkGeometry->GetParent();
    const bool bShown = pkParent != nullptr && NiString(pkParent->GetName()).ContainsNoCase(kFilter.c_str());
    pkGeometry->SetAppCulled(!bShown);
    return;
  }
  auto* pkParent = NiDynamicCast<NiNode>(pkNode);
  if (pkParent == nullptr) return;
  for (uint32_t i = 0; i < pkParent->GetArrayCount(); ++i) {
    NiPointer<NiAVObject> spChild = pkParent->GetAt(i);
    if (spChild == nullptr) continue;
    if (ItemMarks::UserPropContains(*spChild, "QD_HAIR_NODE") &&
        !NiString(spChild->GetName()).ContainsNoCase(kFilter.c_str())) {
      // Recorded before detaching, with counted references to both nodes, so that RestoreHairNodes
      // can put the variant back under the same parent.
      m_kDetachedHairNodes.push_back({pkParent, spChild});
      pkParent->DetachChild(spChild);
    } else {
      HideHairNodes(spChild, kFilter, false);
    }
  }
}

// Reattaches the recorded nodes wherever they came from; the argument is tested for null but does
// not limit the search. Culling set on geometries stays until the next HideHairNodes call.
void QdItemEx::RestoreHairNodes(NiAVObject* pkNode) {
  if (pkNode == nullptr) return;
  for (const stDetachedNode& kDetached : m_kDetachedHairNodes) kDetached.spParent->AttachChild(kDetached.spNode);
  m_kDetachedHairNodes.clear();
}

void QdItemEx::PrepareForCache() {
  RestoreHairNodes(m_spMeshRoot);
  ShowAttachedObjects();
  // Comes before the manager's reset and update, so that those act on the model's own mesh and not
  // on a borrowed one.
  RestoreOriginalModel();
  if (m_spActorManager != nullptr) {
    m_spActorManager->Reset();
    m_spActorManager->Update(0.0f);
    m_spActorManager->ReleaseCachedSequences();
    if (NiAVObject* pkRoot = m_spActorManager->GetNIFRoot()) pkRoot->Update(0.0f);
  }
  // Drops the references without moving nodes, so parts still on a wearer must have gone back
  // through RestoreAttachedObject before this.
  m_kAttachedObjects.clear();
  RemoveEnchantEffect();
}
