// Which item each position shows, default items, and the road from an
// item number to a worn model: requests, worker loads counted in flight,
// the equip queue and the attachment bookkeeping.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/IActorItemModels.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint8_t kEquipInventory = 7;
constexpr uint8_t kCashInventory = 11;
// A limit is one bit, shifted by the position: 1 is position 0, 2 is position 1, 4 is position 2
// and 0x100000 is position 20.
constexpr int32_t kHairColorLimit = 1;
constexpr int32_t kHairLimit = 2;
constexpr int32_t kEquipFaceLimit = 4;
constexpr int32_t kHeadGearLimit = 0x100000;
// Limits above it are skinned parts; the rest hang on dummies.
constexpr int32_t kSkinnedAbove = 0x100000;

// The display-option bits that hide a position's cash item and its
// equipment item; -1 where nothing hides it.
struct SHideBits {
  int32_t iPosition;
  int32_t iCash;
  int32_t iEquip;
};
// Each row reads position, cash bit, equipment bit: at position 3, bit 10 hides the cash item and
// bit 20 the equipment.
constexpr SHideBits kHideBits[] = {{3, 10, 20}, {4, 11, 21},  {5, 8, -1},   {6, 14, -1},
                                   {13, 18, -1}, {20, 9, 19}, {21, 12, 22}, {22, 17, 24},
                                   {23, 16, 25}, {24, 13, 23}, {25, 15, -1}};

// With options 0x400 only bit 10 is set, so position 3 hides its cash item and still shows its
// equipment. A position without a row is never hidden.
bool IsHidden(int32_t iOptions, int32_t iPosition, bool bCash) {
  for (const SHideBits& kBits : kHideBits) {
    if (kBits.iPosition != iPosition) continue;
    const int32_t iBit = bCash ? kBits.iCash : kBits.iEquip;
    return iBit >= 0 && (static_cast<uint32_t>(iOptions) & (1u << iBit)) != 0;
  }
  return false;
}

// Null when the service is not set; callers have to test it.
IActorItemModels* ItemModels() {
  ActorServices& kServices = ActorServices::Get();
  return kServices.itemModels ? kServices.itemModels() : nullptr;
}

// Counts the shifts down to 1, which gives the index of the highest bit: 4 gives 2, 0x100000 gives
// 20, and both 0 and 1 give 0. The unsigned value keeps bit 31 from being shifted as a sign.
int32_t PositionOfLimit(int32_t iLimit) {
  int32_t iPosition = 0;
  for (uint32_t uiValue = static_cast<uint32_t>(iLimit); uiValue > 1; uiValue >>= 1) ++iPosition;
  return iPosition;
}

}  // namespace

// Returns the bare file name without folder or ending: "hair/long_1.nif" with type 3 gives
// "long_3". An empty result means that there is no variant.
std::string QdActor::HairVariantName(const std::string& kHairPath, int32_t iHatHairType) {
  // One digit replaces the character before ".nif": a path without it, or
  // a type that is no single digit, has no variant.
  const size_t uiDot = kHairPath.rfind(".nif");
  if (uiDot == std::string::npos || uiDot == 0 || iHatHairType < 0 || iHatHairType > 9) return std::string();
  std::string kPath = kHairPath;
  kPath[uiDot - 1] = static_cast<char>('0' + iHatHairType);
  const size_t uiSlash = kPath.find_last_of("/\\", uiDot);
  const size_t uiStart = uiSlash == std::string::npos ? 0 : uiSlash + 1;
  return kPath.substr(uiStart, uiDot - uiStart);
}

void QdActor::ApplyHairType(IActorItemModel* pkHair, const IActorItemModel* pkHat) {
  if (pkHair == nullptr) return;
  // Without a hat the hair goes back to variant 1.
  const int32_t iType = pkHat != nullptr ? pkHat->GetHairType() : 1;
  const std::string kVariant = HairVariantName(pkHair->GetPath(), iType);
  if (kVariant.empty()) {
    NiLogger(12, "[QdActor] hair path %s without a variant for type %d\n", pkHair->GetPath().c_str(), iType);
    return;
  }
  pkHair->SelectHairNode(kVariant);
  ApplyPartsHide(kHairLimit);
}

// Keeps at most one entry per limit by overwriting the one it finds. A null enchant resets the
// stored one, so the old item's enchant does not pass to the new item.
void QdActor::SetDefaultItem(int32_t iLimit, int32_t iItemNo, const SEnchantInfo* pkEnchant) {
  for (SDefaultItem& kItem : m_kDefaultItemList) {
    if (kItem.iLimit != iLimit) continue;
    kItem.iItemNo = iItemNo;
    kItem.kEnchant = pkEnchant != nullptr ? *pkEnchant : SEnchantInfo();
    return;
  }
  m_kDefaultItemList.push_back({iLimit, iItemNo, pkEnchant != nullptr ? *pkEnchant : SEnchantInfo()});
}

// Refuses odd limits other than 1, which cannot be a single position's bit: 3 is dropped, 1 and 4
// are stored.
void QdActor::AddToDefaultItem(int32_t iLimit, int32_t iItemNo, const SEnchantInfo* pkEnchant) {
  if (iLimit % 2 == 0 || iLimit == 1) SetDefaultItem(iLimit, iItemNo, pkEnchant);
}

// Returns 0 when the limit has no default.
int32_t QdActor::GetDefaultItem(int32_t iLimit) const {
  for (const SDefaultItem& kItem : m_kDefaultItemList) {
    if (kItem.iLimit == iLimit) return kItem.iItemNo;
  }
  return 0;
}

// The result tells whether there was an entry; CopyEquipItem takes the part off only then.
bool QdActor::RemoveDefaultItem(int32_t iLimit) {
  const auto kFound = std::find_if(m_kDefaultItemList.begin(), m_kDefaultItemList.end(),
                                   [iLimit](const SDefaultItem& kItem) { return kItem.iLimit == iLimit; });
  if (kFound == m_kDefaultItemList.end()) return false;
  m_kDefaultItemList.erase(kFound);
  return true;
}

// An item without a definition gives 0.
int32_t QdActor::EquipLimitOfItem(int32_t iItemNo) {
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  return pkDef != nullptr ? pkDef->GetAbil(5002) : 0;
}

// True only for an item that exists and is not hidden by the unit's display options; a cash item
// must also not have run out. GetItem answers 0 on success. Use kItem only after true, since a
// refused item may already have been written into it.
bool QdActor::GetShownItem(CUnit& kUnit, uint8_t byInventory, int32_t iPosition, QdBase_Item& kItem) {
  if (iPosition < 0 || iPosition > 31 || kUnit.GetInven() == nullptr) return false;
  const bool bCash = byInventory == kCashInventory;
  if (kUnit.GetInven()->GetItem(SItemPos(byInventory, static_cast<uint8_t>(iPosition)), kItem) != 0) return false;
  if (kItem.ItemNo() <= 0 || (bCash && kItem.IsUseTimeOver())) return false;
  return !IsHidden(kUnit.GetAbil(50201), iPosition, bCash);
}

// The first source that has an item wins: override, team item, set look over the cash item, cash
// item, set look over the equipment, equipment, default. iKind reports which one it was, as
// kEquipOverrideKind, 6, 4, 3, 5, 2 or 1, and stays 0 when nothing is found. Callers switch
// sources off through kSources.
int32_t QdActor::GetAppearanceItemNo(int32_t iPosition, int32_t& iKind, const SAppearanceSources& kSources) const {
  iKind = 0;
  CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr || pkUnit->GetInven() == nullptr || iPosition < 0 || iPosition > 31) return 0;
  if (!m_kEquipOverride.empty()) {
    const auto kOverride = m_kEquipOverride.find(iPosition);
    // The comma sets iKind first and then returns the item. A listed position ends the search
    // whatever its number, so an override of 0 shows nothing there; EquipItemByPos refuses numbers
    // below 1.
    if (kOverride != m_kEquipOverride.end()) return iKind = kEquipOverrideKind, kOverride->second;
    // While an override is active, positions it does not list all take this one item, if there is
    // one.
    if (m_iOtherEquipOverride > 0) return iKind = kEquipOverrideKind, m_iOtherEquipOverride;
  }
  if (kSources.bTeam) {
    const int32_t iTeam = FindTeamItemNo(iPosition);
    if (iTeam > 0) return iKind = 6, iTeam;
  }
  QdBase_Item kCash;
  // A hidden or expired cash item takes its set look with it, and the search moves on to the
  // equipment.
  const bool bCashVisible = GetShownItem(*pkUnit, kCashInventory, iPosition, kCash);
  if (bCashVisible && kSources.bSetCashLook) {
    const auto kLook = m_kSetCashLookItems.find(iPosition);
    if (kLook != m_kSetCashLookItems.end() && kLook->second > 0) return iKind = 4, kLook->second;
  }
  if (bCashVisible && kSources.bCash) return iKind = 3, kCash.ItemNo();
  QdBase_Item kEquip;
  const bool bEquipVisible = GetShownItem(*pkUnit, kEquipInventory, iPosition, kEquip);
  if (bEquipVisible && kSources.bSetEquipLook) {
    const auto kLook = m_kSetEquipLookItems.find(iPosition);
    if (kLook != m_kSetEquipLookItems.end() && kLook->second > 0) return iKind = 5, kLook->second;
  }
  // Position 13 never shows its plain equipment item; it can still show a cash item, a set look or
  // a default.
  if (bEquipVisible && kSources.bEquip && iPosition != 13) return iKind = 2, kEquip.ItemNo();
  const int32_t iDefault = GetDefaultItem(static_cast<int32_t>(1u << iPosition));
  if (iDefault > 0) return iKind = 1, iDefault;
  return 0;
}

// The inventory only decides whose item effects are applied. The model comes from
// GetAppearanceItemNo, which looks through all sources, so a call for the equipment inventory may
// well put on the cash item.
bool QdActor::EquipItemByPos(int32_t iInventory, int32_t iPosition, bool bApplyItemEffect) {
  CUnit* pkUnit = GetQdPilot() != nullptr ? GetUnit() : nullptr;
  if (pkUnit == nullptr || pkUnit->GetInven() == nullptr) return false;
  // Stamped once, at the first request; 0 means that loading has not started.
  if (m_fLoadingStartTime == 0.0f) m_fLoadingStartTime = NiSystemSeconds();
  // Position 0 has no model to load. Its default item is the hair colour, which EquipItem applies
  // when the hair goes on.
  if (iPosition == 0) return true;
  if (bApplyItemEffect && iInventory >= 0 && iInventory <= 255) ApplyItemEffects(static_cast<uint8_t>(iInventory), iPosition);
  int32_t iKind = 0;
  const int32_t iItemNo = GetAppearanceItemNo(iPosition, iKind, SAppearanceSources());
  if (iItemNo < 1) return false;
  NiLogger(12, "[QdActor] EquipItemByPos(%d, %d, %d)\n", iPosition, iItemNo, iKind == 1 ? 1 : 0);
  return AddEquipItem(iItemNo, iKind == 1, LOAD_BY_POSITION);
}

// The item's own effect is added in any case, the set's effect only when the set is complete.
void QdActor::ApplyItemEffects(uint8_t byInventory, int32_t iPosition) {
  const QdInventory* pkInventory = GetUnit() != nullptr ? GetUnit()->GetInven() : nullptr;
  QdBase_Item kItem;
  if (pkInventory == nullptr || iPosition < 0 || iPosition > 255 ||
      pkInventory->GetItem(SItemPos(byInventory, static_cast<uint8_t>(iPosition)), kItem) != 0 || kItem.ItemNo() <= 0) {
    return;
  }
  bool bComplete = false;
  const int32_t iSetNo = CheckItemSet(byInventory, kItem.ItemNo(), bComplete);
  if (iSetNo > 0 && bComplete) AddSetItemEffect(iSetNo);
  AddItemEffect(kItem.ItemNo());
}

// The set effect goes as soon as one of its pieces is taken off, whatever else is still worn.
void QdActor::RemoveItemEffects(int32_t iItemNo) {
  const int32_t iSetNo = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemSetDefMgr().GetItemSetNo(iItemNo);
  if (iSetNo > 0) RemoveSetItemEffect(iSetNo);
  // Every item put its own effect on when worn, set or not: one taken off
  // must not keep showing it.
  RemoveItemEffect(iItemNo);
}

// Spares a reload when the part on the actor has the same item number and the same plus level. The
// same item with a changed plus level counts as different and is loaded again.
bool QdActor::IsAttachedSame(int32_t iItemNo) const {
  const int32_t iLimit = EquipLimitOfItem(iItemNo);
  const auto kPart = m_kPartsMap.find(iLimit);
  if (kPart == m_kPartsMap.end() || kPart->second->GetItemNo() != iItemNo) return false;
  // Without a unit and its inventory nothing tells the two apart.
  if (GetUnit() == nullptr || GetUnit()->GetInven() == nullptr) return false;
  // For positions 0 to 2 the item number alone decides.
  if (PositionOfLimit(iLimit) <= 2) return true;
  QdBase_Item kItem;
  SEnchantInfo kEnchant;
  if (GetWornItem(iLimit, kItem)) {
    kEnchant = kItem.EnchantInfo();
  } else if (!GetDefaultItemEnchant(iLimit, kEnchant)) {
    // With nothing worn and no default there is no plus level to compare, so the equal number is
    // enough.
    return true;
  }
  return kEnchant.GetPlusLevel() == kPart->second->GetPlusLevel();
}

// Looks in the equipment first and then in the cash inventory, by position only: display options
// and expiry are not considered here.
bool QdActor::GetWornItem(int32_t iLimit, QdBase_Item& kItem) const {
  CUnit* pkUnit = GetUnit();
  const int32_t iPosition = PositionOfLimit(iLimit);
  if (pkUnit == nullptr || pkUnit->GetInven() == nullptr) return false;
  const uint8_t byPos = static_cast<uint8_t>(iPosition);
  return pkUnit->GetInven()->GetItem(SItemPos(kEquipInventory, byPos), kItem) == 0 ||
         pkUnit->GetInven()->GetItem(SItemPos(kCashInventory, byPos), kItem) == 0;
}

// kEnchant is written only when the limit has a default entry.
bool QdActor::GetDefaultItemEnchant(int32_t iLimit, SEnchantInfo& kEnchant) const {
  for (const SDefaultItem& kItem : m_kDefaultItemList) {
    if (kItem.iLimit != iLimit) continue;
    kEnchant = kItem.kEnchant;
    return true;
  }
  return false;
}

// Records the request and then takes one of three ways: wait in the queue, load and attach at
// once, or go to a worker. True means accepted; on the last two of the queued ways the model
// appears on the actor later.
bool QdActor::AddEquipItem(int32_t iItemNo, bool bSetToDefault, int32_t iLoadType) {
  QdPilot* pkPilot = GetQdPilot();
  if (pkPilot == nullptr) return false;
  // Recorded even when the part is already on, because UnequipItem with bRemoveRequest refuses an
  // item that has no entry here.
  m_kEquipItemMap.insert({iItemNo, true});
  if (IsAttachedSame(iItemNo)) return true;
  const SEquipRequest kRequest{iItemNo, bSetToDefault, pkPilot->GetBaseClassID(-1), pkPilot->GetAbil(3), nullptr};
  // Other actors load by position one after another: while a load is counted, the request waits
  // without a model until ProcessNextEquip starts it. The player's own actor does not wait.
  if (iLoadType == LOAD_BY_POSITION && m_iEquipCount.load() >= 1 && !IsMyActor()) {
    const std::lock_guard<std::mutex> kGuard(m_kEquipQueueLock);
    m_kEquipQueue.push_back(kRequest);
    NoteEquipQueue();
    return true;
  }
  if (IsMyActor() || iLoadType == LOAD_NOW) {
    // Counted up before the work, because every way through EquipItemProc that ends the load
    // counts it down again in ProcessNextEquip.
    IncEquipCount();
    return EquipItemProc(iItemNo, bSetToDefault, nullptr, iLoadType);
  }
  StartWorkerLoad(kRequest);
  return true;
}

// Call it without m_kEquipQueueLock held: a refused job takes the lock here, and std::mutex cannot
// be locked twice by one thread.
void QdActor::StartWorkerLoad(const SEquipRequest& kRequest) {
  IActorItemModels* pkModels = ItemModels();
  // The worker that takes the job counts it on this actor.
  if (pkModels != nullptr &&
      pkModels->QueueLoad(GetPilotGuid(), kRequest.iItemNo, kRequest.bSetToDefault, kRequest.iGender, kRequest.iClassNo)) {
    return;
  }
  // A refused job is not lost: it waits at the front and is tried again.
  const std::lock_guard<std::mutex> kGuard(m_kEquipQueueLock);
  m_kEquipQueue.push_front(kRequest);
  // Tells TakeReadyEquip to start the front request itself, as no running load may be left to do
  // it.
  m_bRetryEquipLoad = true;
  NoteEquipQueue();
}

// Attaches the model at once for the player's own actor or LOAD_NOW. Otherwise it only parks the
// finished model in the queue, and TakeReadyEquip attaches it later.
bool QdActor::EquipItemProc(int32_t iItemNo, bool bSetToDefault, IActorItemModel* pkModel, int32_t iLoadType) {
  const QdPilot* pkPilot = GetQdPilot();
  CUnit* pkUnit = pkPilot != nullptr ? GetUnit() : nullptr;
  IActorItemModels* pkModels = ItemModels();
  // Without a model handed in, it is made here, and is ours to give back.
  const bool bMadeHere = pkModel == nullptr;
  if (bMadeHere && pkUnit != nullptr && pkModels != nullptr) {
    pkModel = pkModels->Load(iItemNo, pkPilot->GetAbil(3), pkPilot->GetBaseClassID(-1));
  }
  if (pkUnit == nullptr || pkModel == nullptr) {
    if (pkPilot == nullptr) {
      client::AssertLine("QdActor::EquipItemProc", __LINE__, "m_pkPilot");
    } else {
      NiLogger(12, "%s actor's %d item creation failed!\n", MB(pkPilot->GetName()).c_str(), iItemNo);
    }
    // A failed load must be counted down too, or the count would never reach 0 and the waiting
    // requests would not be started.
    ProcessNextEquip();
    return false;
  }
  // Has to come before EquipItem, which reads the enchant from the model and attaches its effect.
  GiveItemInstance(*pkModel, iItemNo);
  if (IsMyActor() || iLoadType == LOAD_NOW) {
    if (EquipItem(pkModel, iItemNo, bSetToDefault)) return true;
    // EquipItem has already counted the load down, so only the model is left to give back. One
    // that was handed in stays with the caller.
    if (bMadeHere) pkModels->Cache(pkModel);
    return false;
  }
  const std::lock_guard<std::mutex> kGuard(m_kEquipQueueLock);
  // Goes to the front because TakeReadyEquip looks at the front entry only; behind a waiting
  // request the model would be stuck. Gender and class are 0, as nothing is left to load.
  m_kEquipQueue.push_front({iItemNo, bSetToDefault, 0, 0, pkModel});
  NoteEquipQueue();
  NiLogger(12, "[QdActor] EquipItemAdd 0x%0X, no(%d), gend(%d), class(%d), path(%s)\n",
           static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pkModel)), iItemNo, pkModel->GetGender(),
           pkModel->GetClass(), pkModel->GetPath().c_str());
  return true;
}

// Tries the equipment, then the cash item, then the default's enchant. The numbers must match, so
// a look shown over a worn item does not take that item's instance.
void QdActor::GiveItemInstance(IActorItemModel& kModel, int32_t iItemNo) const {
  const QdInventory* pkInventory = GetUnit() != nullptr ? GetUnit()->GetInven() : nullptr;
  if (pkInventory == nullptr) return;
  const int32_t iLimit = kModel.GetEquipLimit();
  const auto byPos = static_cast<uint8_t>(PositionOfLimit(iLimit));
  QdBase_Item kItem;
  if (pkInventory->GetItem(SItemPos(kEquipInventory, byPos), kItem) == 0 && kItem.ItemNo() == iItemNo) {
    kModel.SetItemInfo(kItem);
    return;
  }
  // Only the cash item itself lends the model its instance: a look shown
  // over it is another item.
  if (pkInventory->GetItem(SItemPos(kCashInventory, byPos), kItem) == 0 && kItem.ItemNo() == iItemNo &&
      !kItem.IsUseTimeOver()) {
    kModel.SetItemInfo(kItem);
    return;
  }
  SEnchantInfo kEnchant;
  if (!GetDefaultItemEnchant(iLimit, kEnchant)) return;
  // A default is not in the inventory, so an item is built from its number and stored enchant.
  QdBase_Item kDefault;
  kDefault.SetItemNo(iItemNo);
  kDefault.SetEnchantInfo(kEnchant);
  kModel.SetItemInfo(kDefault);
}

// Call it with m_kEquipQueueLock held after each change to the queue, so that the atomic flag
// matches the queue's state.
void QdActor::NoteEquipQueue() { m_bEquipQueued.store(!m_kEquipQueue.empty(), std::memory_order_release); }

// Takes at most one entry per call. A finished model at the front is attached, and a refused job
// is sent again. A front request without a model and without the retry mark is left for
// ProcessNextEquip.
void QdActor::TakeReadyEquip() {
  SEquipRequest kReady;
  bool bRetry = false;
  {
    const std::lock_guard<std::mutex> kGuard(m_kEquipQueueLock);
    if (!m_kEquipQueue.empty() && m_kEquipQueue.front().pkModel != nullptr) {
      kReady = m_kEquipQueue.front();
      m_kEquipQueue.pop_front();
    } else if (m_bRetryEquipLoad && !m_kEquipQueue.empty()) {
      kReady = m_kEquipQueue.front();
      m_kEquipQueue.pop_front();
      // Cleared before the new try, since StartWorkerLoad sets it again if the job is refused once
      // more.
      m_bRetryEquipLoad = false;
      bRetry = true;
    }
    NoteEquipQueue();
  }
  if (bRetry) {
    StartWorkerLoad(kReady);
    return;
  }
  if (kReady.pkModel == nullptr) return;
  if (!EquipItem(kReady.pkModel, kReady.iItemNo, kReady.bSetToDefault)) {
    // EquipItem leaves a model it could not attach with its caller, so it goes back to the cache
    // here.
    if (IActorItemModels* pkModels = ItemModels()) pkModels->Cache(kReady.pkModel);
  }
}

// The player's own actor is never counted: its items are attached at once and do not use the
// queue.
void QdActor::IncEquipCount() {
  if (!IsMyActor()) ++m_iEquipCount;
}

// Ends one counted load and starts the next waiting request. It must run once for each counted
// load, whether that load succeeded or not.
void QdActor::ProcessNextEquip() {
  if (IsMyActor()) return;
  // The count never goes below 0: loading completion waits for exactly 0.
  int32_t iCount = m_iEquipCount.load();
  // A failed exchange reloads iCount, so the test is made again on the fresh value. If two threads
  // see 1, one brings it to 0 and the other then reads 0 and leaves.
  while (iCount > 0 && !m_iEquipCount.compare_exchange_weak(iCount, iCount - 1)) {
  }
  if (iCount <= 0) return;
  SEquipRequest kNext;
  {
    const std::lock_guard<std::mutex> kGuard(m_kEquipQueueLock);
    // A finished model at the front belongs to TakeReadyEquip. Attaching it calls this method
    // again, so the requests behind it get their turn then.
    if (m_kEquipQueue.empty() || m_kEquipQueue.front().pkModel != nullptr) return;
    kNext = m_kEquipQueue.front();
    m_kEquipQueue.pop_front();
    NoteEquipQueue();
  }
  // Runs after the block has released the lock, which StartWorkerLoad may need itself.
  StartWorkerLoad(kNext);
}

// After true the model is either in m_kPartsMap or back in the cache, and the caller must not
// touch it. After false it still belongs to the caller. Except for a null model, every way out
// counts one load down.
bool QdActor::EquipItem(IActorItemModel* pkModel, int32_t iItemNo, bool bSetToDefault) {
  if (pkModel == nullptr) return false;
  const int32_t iLimit = pkModel->GetEquipLimit();
  const auto kPart = m_kPartsMap.find(iLimit);
  // The same item is already on: the extra model goes to the cache, and the load still has to be
  // counted down.
  if (kPart != m_kPartsMap.end() && kPart->second->IsSameItem(*pkModel)) {
    ProcessNextEquip();
    if (IActorItemModels* pkModels = ItemModels()) pkModels->Cache(pkModel);
    return true;
  }
  if (GetQdPilot() != nullptr) {
    NiLogger(12,
             "QdActor::EquipItem() -> ActorGUID : %s ActorName : %s ItemNo : %d ikEquipLimit: %d bSetToDefaultItem : "
             "%d EquipCount : %d\n",
             MB(GetPilotGuid().str()).c_str(), GetID().c_str(), iItemNo, iLimit, bSetToDefault ? 1 : 0,
             m_iEquipCount.load());
  }
  if (NiAVObject* pkMesh = pkModel->GetMeshRoot()) {
    AttachAlphaProperty(pkMesh);
    pkMesh->UpdateProperties();
  }
  std::vector<NiColor> kColors;
  if (GetCustomItemColor(kColors)) pkModel->ApplyCustomColor(kColors);
  bool bAttached = false;
  // Head gear is exactly 0x100000 and so hangs on a dummy; position 21, with limit 0x200000, is
  // the first skinned one.
  if (iLimit > kSkinnedAbove) {
    bAttached = AttachSkinningParts(pkModel) >= 1;
    // The skinned part brings the head bone back to 1: the head keeps its size.
    auto* pkMain = GetNIFRoot() != nullptr ? NiDynamicCast<NiNode>(GetMainNIFRoot()) : nullptr;
    if (NiAVObject* pkHead = pkMain != nullptr ? pkMain->FindByName("Bip01 Head") : nullptr) {
      pkHead->SetScale(m_fCurHeadSize);
    }
  } else {
    bAttached = AttachNoSkinningParts(pkModel, nullptr);
  }
  // Stands before the test for failure so that both outcomes count the load down exactly once.
  ProcessNextEquip();
  if (!bAttached) {
    NiLogger(12, "QdActor::EquipItem() -> bAttachSuccess Failed ItemNo : %d ikEquipLimit : %d bSetToDefaultItem : %d \n",
             iItemNo, iLimit, bSetToDefault ? 1 : 0);
    return false;
  }
  if (bSetToDefault) {
    SetDefaultItem(iLimit, iItemNo, pkModel->GetEnchantInfo());
    // The player's base look keeps only its own positions; others are refused.
    if (auto* pkPlayer = dynamic_cast<QdPlayer*>(GetUnit())) pkPlayer->SetLookSlot(PositionOfLimit(iLimit), iItemNo);
  }
  m_kPartsMap[iLimit] = pkModel;
  if (iLimit == kHairLimit) {
    // The default item of limit 1 serves as the hair's colour and has to be put on each new hair
    // model.
    const int32_t iHairColor = GetDefaultItem(kHairColorLimit);
    if (iHairColor > 0) SetItemColor(kHairLimit, iHairColor, bSetToDefault);
  }
  ApplyTwinEquipRule(iLimit, iItemNo);
  // A face brings its own ears: the character's stay shown.
  if (iLimit == kEquipFaceLimit) SetNodeHide("D_ear", false);
  pkModel->AttachEnchantEffect();
  pkModel->AddStatusEffects(GetQdPilot());
  pkModel->SetHideNodes(*this, true);
  // Hair and head gear may arrive in either order. Whichever comes second finds the other through
  // GetPart and chooses the hair variant; hair that comes first uses the variant for no hat.
  if (iLimit == kHeadGearLimit) ApplyHairType(GetPart(kHairLimit), pkModel);
  if (iLimit == kHairLimit) ApplyHairType(pkModel, GetPart(kHeadGearLimit));
  // A part put on a shown character keeps the hiding asked for its limit.
  if (m_bLoadingDone) ApplyPartsHide(iLimit);
  // Picked up and cleared by GetNIFRootIfPartsChanged.
  m_bPartsChanged = true;
  SetMaterialListStale(true);
  return true;
}

// Returns false when nothing is attached at the limit; otherwise the overload that takes the model
// does the work.
bool QdActor::DetachParts(int32_t iLimit) {
  const auto kPart = m_kPartsMap.find(iLimit);
  if (kPart == m_kPartsMap.end()) return false;
  const QdPilot* pkPilot = GetQdPilot();
  NiLogger(12, "DetachParts Actor : %s From QdActor::DetachParts(%d)\n",
           pkPilot != nullptr ? MB(pkPilot->GetName()).c_str() : GetID().c_str(), iLimit);
  return DetachParts(kPart->second);
}

// Uses find, so asking for an empty limit adds no entry to the map. Null means that nothing is
// attached.
IActorItemModel* QdActor::GetPart(int32_t iLimit) const {
  const auto kPart = m_kPartsMap.find(iLimit);
  return kPart != m_kPartsMap.end() ? kPart->second : nullptr;
}

// Empty when no weapon is equipped.
std::string QdActor::GetEquippedWeaponProjectileID() const {
  const IActorItemModel* pkWeapon = GetEquippedWeapon();
  return pkWeapon != nullptr ? pkWeapon->GetProjectileID() : std::string();
}

// Answers once per change: after an EquipItem the first call returns the root and later calls
// return null until another part is attached.
NiAVObject* QdActor::GetNIFRootIfPartsChanged() {
  if (!m_bPartsChanged) return nullptr;
  m_bPartsChanged = false;
  return GetNIFRoot();
}

NiAVObject* QdActor::GetItemModelRoot(uint32_t uiEquipLimit) const {
  // The mesh hung on the actor, where its effect nodes stand in the world.
  const IActorItemModel* pkPart = GetPart(static_cast<int32_t>(uiEquipLimit));
  return pkPart != nullptr ? pkPart->GetMeshRoot() : nullptr;
}

NiNode* QdActor::GetItemAttachedNode(uint32_t uiEquipLimit) const {
  const IActorItemModel* pkPart = GetPart(static_cast<int32_t>(uiEquipLimit));
  return pkPart != nullptr ? pkPart->GetFirstAttachedNode() : nullptr;
}

// Gives back both the finished models still queued and the attached parts; requests without a
// model are just dropped. The queue is swapped out under the lock, so the models are cached
// without holding it.
void QdActor::ReleaseEquipment() {
  IActorItemModels* pkModels = ItemModels();
  std::list<SEquipRequest> kQueue;
  {
    const std::lock_guard<std::mutex> kGuard(m_kEquipQueueLock);
    kQueue.swap(m_kEquipQueue);
    NoteEquipQueue();
  }
  for (const SEquipRequest& kRequest : kQueue) {
    if (kRequest.pkModel != nullptr && pkModels != nullptr) pkModels->Cache(kRequest.pkModel);
  }
  for (const auto& [iLimit, pkModel] : m_kPartsMap) {
    if (pkModels != nullptr) pkModels->Cache(pkModel);
  }
  m_kPartsMap.clear();
}


// Takes an item off and shows whatever the position should show next, which may be another item.
// With bRemoveRequest the item's effects and its entry in m_kEquipItemMap go as well; without it
// only the look is worked out again.
bool QdActor::UnequipItem(int32_t iInventory, int32_t iPosition, int32_t iItemNo, int32_t iLoadType,
                          bool bKeepTwinHide, bool bRemoveRequest) {
  CUnit* pkUnit = GetQdPilot() != nullptr ? GetUnit() : nullptr;
  if (pkUnit == nullptr || pkUnit->GetInven() == nullptr || iPosition < 0 || iPosition > 31) return false;
  const int32_t iLimit = static_cast<int32_t>(1u << iPosition);
  IActorItemModel* pkPart = GetPart(iLimit);
  // A number of 0 or less means the item now attached; if there is none, nothing is done.
  if (iItemNo <= 0) {
    if (pkPart == nullptr || pkPart->GetItemNo() <= 0) return false;
    iItemNo = pkPart->GetItemNo();
  } else if (bRemoveRequest) {
    RemoveItemEffects(iItemNo);
  }
  if (!bKeepTwinHide) ShowTwinCoverAgain(iLimit);
  if (bRemoveRequest && m_kEquipItemMap.erase(iItemNo) == 0) return false;
  SAppearanceSources kSources;
  int32_t iKind = 0;
  int32_t iReplacement = GetAppearanceItemNo(iPosition, iKind, kSources);
  // The set look of the inventory the item leaves does not stand for it.
  if ((iKind == 4 && iInventory == kCashInventory) || (iKind == 5 && iInventory == kEquipInventory)) {
    kSources.bSetCashLook = false;
    (iKind == 4 ? kSources.bCash : kSources.bEquip) = false;
    iReplacement = GetAppearanceItemNo(iPosition, iKind, kSources);
  }
  // The old part is not detached when a replacement exists: it stays on until the new model is
  // attached at the same limit, which may be later if a worker loads it.
  if ((iKind != 0 && iReplacement != 0) || pkPart == nullptr) {
    if (iReplacement > 0) AddEquipItem(iReplacement, iKind == 1, iLoadType);
    return true;
  }
  // Hair under the head gear goes back to the variant for no hat.
  if (DetachParts(iLimit) && iLimit == kHeadGearLimit) ApplyHairType(GetPart(kHairLimit), nullptr);
  ApplyPartsHide(iLimit);
  return true;
}

// An empty map ends the override altogether, so the item for the other positions is dropped with
// it.
void QdActor::SetEquipOverride(const std::map<int32_t, int32_t>& kItems, int32_t iOtherItemNo) {
  m_kEquipOverride = kItems;
  m_iOtherEquipOverride = kItems.empty() ? 0 : iOtherItemNo;
}

// Works out one position's look again and leaves the item's request and effects in place.
bool QdActor::ChangePart(int32_t iPosition, int32_t iItemNo) {
  return UnequipItem(0, iPosition, iItemNo, LOAD_BY_POSITION, false, false);
}

// EquipAllItem requests the positions in this order. Those not listed, such as 12, 26 and 31, are
// never requested by it.
const int32_t QdActor::kShownPositions[kShownPositionCount] = {2,  0,  1,  3,  4,  5,  6,  7,  8,  9, 10,
                                                               30, 11, 13, 20, 21, 22, 23, 24, 27, 25};

// Both passes choose the same model for a position; they differ in whose item effects are applied.
// In the second pass a part already attached ends at IsAttachedSame and is not loaded again.
bool QdActor::EquipAllItem() {
  bool bResult = false;
  for (int32_t iInventory : {kCashInventory, kEquipInventory}) {
    for (int32_t iPosition : kShownPositions) bResult = EquipItemByPos(iInventory, iPosition, true);
  }
  return bResult;
}
