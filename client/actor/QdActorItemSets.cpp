/*
 * Applies what worn items and complete sets add to an actor: particles on nodes, POT particles and
 * looks that override single positions. AddSetItemEffect records slots in m_kEffectMap and looks
 * in two position maps, and RemoveSetItemEffect uses them to undo the work. Other methods choose
 * battle team items, check whether a set is complete, and keep data for an item creation until
 * OnItemCreated collects it.
 */
#include <list>

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/IWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "engine/system/NiPointer.h"

namespace {

constexpr int32_t kLookLoadNow = 2;

}  // namespace

bool QdActor::IsLiveEffectSerial(int32_t iSerial) const {
  for (const auto& kEntry : m_kEffectMap) {
    for (int32_t iSlot : kEntry.second) {
      if (iSlot == iSerial) return true;
    }
  }
  return false;
}

int32_t QdActor::MakeEffectSerial() {
  // Round again from the start, but never onto a slot a set still holds.
  for (int32_t i = kFirstEffectSerial; i <= kLastEffectSerial; ++i) {
    // The serial moves on before it is tested, so two calls in a row give different slots, even
    // before the first is stored in m_kEffectMap, as long as other slots are free. After
    // kLastEffectSerial it starts again at kFirstEffectSerial.
    if (++m_iEffectSerial > kLastEffectSerial) m_iEffectSerial = kFirstEffectSerial;
    if (!IsLiveEffectSerial(m_iEffectSerial)) break;
  }
  return m_iEffectSerial;
}

void QdActor::AddItemEffect(int32_t iItemNo) {
  SItemPOTParticleInfo kEffect;
  const auto& itemEffect = ActorServices::Get().itemEffect;
  if (itemEffect && itemEffect(iItemNo, kEffect)) m_kPOTParticles.Register(kEffect);
}

void QdActor::RemoveItemEffect(int32_t iItemNo) {
  SItemPOTParticleInfo kEffect;
  const auto& itemEffect = ActorServices::Get().itemEffect;
  // The effect is looked up again because Unregister needs its iPOT, which the caller does not
  // have.
  if (itemEffect && itemEffect(iItemNo, kEffect)) m_kPOTParticles.Unregister(kEffect.iPOT);
}

void QdActor::AddSetItemEffect(int32_t iSetNo) {
  const ActorServices& kServices = ActorServices::Get();
  const auto kParticles = kServices.setParticles ? kServices.setParticles(iSetNo)
                                                 : std::vector<std::pair<std::string, std::string>>();
  // A set already in the map keeps its particles, so a repeated call does not hang them twice.
  if (m_kEffectMap.count(iSetNo) == 0 && !kParticles.empty()) {
    std::vector<int32_t> kSlots;
    for (const auto& [kNode, kEffectID] : kParticles) {
      const int32_t iSlot = MakeEffectSerial();
      // Held here so that a particle that cannot hang is let go; a rider's
      // hang on his pet.
      NiPointer<NiAVObject> spParticle = kServices.particle ? kServices.particle(kEffectID) : nullptr;
      if (spParticle != nullptr) AttachTo(iSlot, kNode.c_str(), spParticle);
      // The slot is noted even if nothing hung on it, so the list has one slot for each particle
      // entry of the set.
      kSlots.push_back(iSlot);
    }
    m_kEffectMap[iSetNo] = kSlots;
  }
  SItemPOTParticleInfo kEffect;
  if (kServices.setItemEffect && kServices.setItemEffect(iSetNo, kEffect)) m_kPOTParticles.Register(kEffect);
  // The insert fails while this set's looks are being applied. A nested call for the same set then
  // stops here instead of running the equip loops again.
  if (!kServices.setLooks || !m_kSetLooksApplying.insert(iSetNo).second) return;
  // Positions are collected first and equipped afterwards. The override maps are thus complete
  // before the first EquipItemByPos, and a look-up during it sees the whole set.
  std::map<int32_t, int32_t> kCash;
  std::map<int32_t, int32_t> kEquip;
  for (const SSetLook& kLook : kServices.setLooks(iSetNo)) {
    const bool bCash = kLook.iInventory == kCashLookInventory;
    (bCash ? m_kSetCashLookItems : m_kSetEquipLookItems)[kLook.iPosition] = kLook.iItemNo;
    (bCash ? kCash : kEquip)[kLook.iPosition] = kLook.iInventory;
  }
  for (const auto& [iPosition, iInventory] : kCash) EquipItemByPos(iInventory, iPosition, true);
  for (const auto& [iPosition, iInventory] : kEquip) EquipItemByPos(iInventory, iPosition, true);
  // Taken out again so that a later call can apply the looks anew.
  m_kSetLooksApplying.erase(iSetNo);
}

void QdActor::RemoveSetItemEffect(int32_t iSetNo) {
  const auto kFound = m_kEffectMap.find(iSetNo);
  if (iSetNo == 0 || kFound == m_kEffectMap.end()) return;
  // The slots are detached before the entry is erased, since the entry is the record of them. Once
  // it is gone, MakeEffectSerial may hand the numbers out again.
  for (int32_t iSlot : kFound->second) DetachFrom(iSlot, false);
  m_kEffectMap.erase(kFound);
  const ActorServices& kServices = ActorServices::Get();
  SItemPOTParticleInfo kEffect;
  if (kServices.setItemEffect && kServices.setItemEffect(iSetNo, kEffect)) m_kPOTParticles.Unregister(kEffect.iPOT);
  if (!kServices.setLooks) return;
  std::map<int32_t, SSetLook> kCash;
  std::map<int32_t, SSetLook> kEquip;
  for (const SSetLook& kLook : kServices.setLooks(iSetNo)) {
    (kLook.iInventory == kCashLookInventory ? kCash : kEquip).emplace(kLook.iPosition, kLook);
  }
  // The overrides go before any part is touched, so GetSetCashLookItemNo returns 0 for these
  // positions while they are unequipped.
  for (const auto& kEntry : kCash) m_kSetCashLookItems.erase(kEntry.first);
  for (const auto& [iPosition, kLook] : kCash) {
    UnequipItem(kLook.iInventory, iPosition, kLook.iItemNo, kLookLoadNow, false, false);
  }
  for (const auto& kEntry : kEquip) m_kSetEquipLookItems.erase(kEntry.first);
  // Equipment positions are equipped again rather than emptied, now without the set's override.
  for (const auto& [iPosition, kLook] : kEquip) EquipItemByPos(kLook.iInventory, iPosition, true);
}

int32_t QdActor::GetSetCashLookItemNo(int32_t iPosition) const {
  const auto kFound = m_kSetCashLookItems.find(iPosition);
  // 0 means that no set overrides the position.
  return kFound != m_kSetCashLookItems.end() ? kFound->second : 0;
}

int32_t QdActor::GetSetEquipLookItemNo(int32_t iPosition) const {
  const auto kFound = m_kSetEquipLookItems.find(iPosition);
  return kFound != m_kSetEquipLookItems.end() ? kFound->second : 0;
}

void QdActor::SetTeamItems(const std::map<int32_t, int32_t>& kItems, int32_t iDefault) {
  m_kTeamItems = kItems;
  m_iDefaultTeamItemNo = iDefault;
}

namespace {

// Positions a battle team never dresses: hair, face and the like.
bool IsOwnLookPosition(int32_t iPosition) {
  return iPosition == 1 || iPosition == 2 || (iPosition >= 5 && iPosition <= 10) || iPosition == 27 ||
         iPosition == 30;
}

}  // namespace

int32_t QdActor::FindTeamItemNo(int32_t iPosition) const {
  const CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr) return 0;
  const IWorld* pkWorld = IWorld::GetCurrent();
  // On this ground the script alone decides and m_kTeamItems is not consulted. An actor without a
  // team, or a position of its own look, gets 0.
  if (pkWorld != nullptr && pkWorld->IsGroundAttr(IWorld::kBattleSquareGround)) {
    ActorServices& kServices = ActorServices::Get();
    const int32_t iTeam = kServices.battleSquareTeam ? kServices.battleSquareTeam(pkUnit->GetID()) : 0;
    if (iTeam == 0 || IsOwnLookPosition(iPosition) || !kServices.scriptIntOfTwo) return 0;
    return kServices.scriptIntOfTwo("GetTeamItemNo", iTeam, iPosition);
  }
  const auto kFound = m_kTeamItems.find(iPosition);
  if (kFound != m_kTeamItems.end()) return kFound->second;
  // The default fills positions missing from a non-empty table. With {3: 500} and default 900,
  // position 3 gives 500 and position 4 gives 900; an empty table gives 0 whatever the default.
  return m_kTeamItems.empty() ? 0 : m_iDefaultTeamItemNo;
}

int32_t QdActor::CheckItemSet(uint8_t byInventory, int32_t iItemNo, bool& bComplete) const {
  bComplete = false;
  CUnit* pkUnit = GetUnit();
  const QdInventory* pkInventory = pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
  if (pkInventory == nullptr) return 0;
  const CItemSetDefMgr& kSets = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemSetDefMgr();
  const int32_t iSetNo = kSets.GetItemSetNo(iItemNo);
  const CItemSetDef* pkSet = kSets.GetDef(iSetNo);
  // The number found is returned even without a definition, with bComplete left false. Callers
  // must read the flag, not the number, to learn whether the set is complete.
  if (pkSet == nullptr) return iSetNo;
  std::list<QdItemWrapper> kItems;
  pkInventory->GetItemList(byInventory, kItems, false);
  CONT_EQUIP_ITEM kEquipped;
  for (const QdItemWrapper& kItem : kItems) kEquipped.emplace(kItem.ItemNo(), kItem);
  pkSet->CountEquipped(kEquipped, pkUnit, bComplete);
  return iSetNo;
}

void QdActor::RegisterItemCreate(int32_t iType, const SItemPos& kPos, int32_t iValue, Kt::Stream& kExtra) {
  CUnit* pkUnit = GetPilot() != nullptr ? GetUnit() : nullptr;
  const QdInventory* pkInventory = pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
  QdBase_Item kItem;
  // GetItem returns 0 on success, so any other result, or an item number of 0, ends the call
  // before something is kept or sent.
  if (pkInventory == nullptr || pkInventory->GetItem(kPos, kItem) != 0 || kItem.ItemNo() == 0) return;
  Kt::Stream kKept;
  // The type goes in first because OnItemCreated pops it first to decide how to read the rest.
  kKept.Push(iType);
  kKept.Push(kExtra);
  // Kept before the request is sent, so that the entry is there when OnItemCreated looks for the
  // GUID.
  m_kItemCreateMap.emplace(kItem.Guid(), kKept);
  ActorServices& kServices = ActorServices::Get();
  if (kServices.sendItemCreate) kServices.sendItemCreate(kPos, kItem.ItemNo(), kItem.Guid(), iValue);
}

void QdActor::OnItemCreated(const Kt::GUID& kItem) {
  CUnit* pkUnit = GetPilot() != nullptr ? GetUnit() : nullptr;
  const QdInventory* pkInventory = pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
  if (pkInventory == nullptr || kItem.IsNull()) return;
  const auto kFound = m_kItemCreateMap.find(kItem);
  if (kFound == m_kItemCreateMap.end()) return;
  Kt::Stream& kKept = kFound->second;
  int32_t iType = 0;
  int32_t iNeedSlot = 0;
  int32_t iSourceSlot = 0;
  QdBase_Item kCreated;
  SItemPos kPos;
  ActorServices& kServices = ActorServices::Get();
  // The pops must run in the order of the pushes: type, needed slot, source slot. Each && stops
  // the chain, so the slots are not read for another type or from a stream that is too short.
  if (kKept.Pop(iType) && iType == kItemCreateFromStack && kKept.Pop(iNeedSlot) && kKept.Pop(iSourceSlot) &&
      pkInventory->GetItemByGuid(kItem, kCreated, kPos, false) == 0 && kServices.showCreatedItem) {
    kServices.showCreatedItem(iNeedSlot, iSourceSlot, kPos);
  }
  // The entry goes whether or not something was shown, so a second notice for the same item finds
  // nothing.
  m_kItemCreateMap.erase(kFound);
}
