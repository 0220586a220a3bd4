/*
 * Dresses a preview actor in shop articles and undresses it again, while one shared instance holds
 * the worn articles, the player's own look and a single furniture piece. RememberPlayerLook has to
 * come before the first try-on, because the take-off methods restore from the two maps it fills.
 * TryOn picks the set or the single path, which settles conflicts and updates m_kWorn, and
 * BuildWornList then reports the items. With a null actor m_kWorn is still kept up and only the
 * drawing is skipped. An outfit set is always alone in m_kWorn: it empties the list when it goes
 * on, and the next accepted article empties it again.
 */
#include "client/features/cashshop/QdCashShopFitting.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "client/features/cashshop/IFittingActor.h"
#include "client/features/cashshop/QdCashShopBasket.h"
#include "client/features/cashshop/QdFittingActor.h"
#include "client/features/cashshop/QdFurniturePreviewScene.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/world/home/QdFurniture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kClassAbil = 2;
constexpr uint16_t kGenderAbil = 3;
constexpr uint16_t kGenderLimitAbil = 5005;
constexpr uint16_t kClassMaskAbil = 2024;
constexpr uint16_t kItemKindAbil = 5019;
constexpr uint16_t kCostumeSubKindAbil = 5020;
constexpr int32_t kAnyGender = 3;
constexpr int32_t kCostumeKind = 28;
constexpr int32_t kItemTable = 11;
constexpr uint8_t kEquipInventory = 11;
constexpr int32_t kWrongGenderText = 1992;
constexpr int32_t kWrongClassText = 1993;
constexpr int32_t kNotAllowedInSetText = 1997;
constexpr int32_t kLastLookSlot = 30;
constexpr int32_t kDefaultParts = 3;
// Slots 0 to 2 are absent because RememberPlayerLook reads those numbers as default parts, not as
// inventory slots.
constexpr int32_t kEquipSlots[] = {3, 4, 5, 6, 7, 13, 20, 21, 22, 23, 24, 27};

const CItemDef* DefOf(int32_t iItemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
}

bool IsEquipment(const CItemDef& kDef) { return kDef.CanEquip(); }

// Equipment is ruled out first, so no item is both and the branches on the two kinds exclude each
// other.
bool IsCostume(const CItemDef& kDef) { return !IsEquipment(kDef) && kDef.GetAbil(kItemKindAbil) == kCostumeKind; }

bool GenderAllowed(const CItemDef& kDef, int32_t iGender) {
  const int32_t iLimit = kDef.GetAbil(kGenderLimitAbil);
  return iLimit == kAnyGender || iLimit == iGender;
}

bool IsEquipSlot(int32_t iSlot) { return std::find(std::begin(kEquipSlots), std::end(kEquipSlots), iSlot) != std::end(kEquipSlots); }

}  // namespace

QdCashShopFitting& QdCashShopFitting::Instance() { return Kt::TSingleton<QdCashShopFitting>::Instance(); }

// Bit n stands for class n: class 5 tests 1 << 5 = 32, so a mask of 40 (32 + 8) admits classes 3
// and 5. The range check keeps the shift below 64, where it would be undefined.
bool QdCashShopFitting::ClassAllowed(int64_t i64Mask, int32_t iClass) {
  if (iClass <= 0 || iClass >= 64) return false;
  return (static_cast<uint64_t>(i64Mask) & (uint64_t{1} << iClass)) != 0;
}

void QdCashShopFitting::SetPreviewNames(const std::string& kModel, const std::string& kActor) {
  m_kModelName = kModel;
  m_kActorName = kActor;
}

std::unique_ptr<QdFittingActor> QdCashShopFitting::GetPreviewActor() const {
  return QdFittingActor::Find(m_kModelName, m_kActorName);
}

// The checks come before the maps are cleared, so a call without an actor or inventory keeps the
// look remembered earlier.
bool QdCashShopFitting::RememberPlayerLook(IFittingActor* pkActor) {
  QdInventory* const pkInventory = pkActor != nullptr ? pkActor->GetInventory() : nullptr;
  if (pkInventory == nullptr) return false;
  m_kOwnItems.clear();
  m_kOwnDefaultParts.clear();
  for (int32_t iSlot = 0; iSlot <= kLastLookSlot; ++iSlot) {
    if (iSlot < kDefaultParts) {
      // The part is asked for as a bit (1, 2 or 4) but stored under its index (0, 1 or 2), which
      // TakeOffItem looks up by costume sub-kind.
      const int32_t iItemNo = pkActor->GetDefaultItem(1 << iSlot);
      if (iItemNo != 0 && !m_kOwnDefaultParts.emplace(iSlot, iItemNo).second) return false;
      continue;
    }
    if (!IsEquipSlot(iSlot)) continue;
    QdBase_Item kItem;
    // A slot that yields no item is not recorded, so nothing is put back there when a tried-on
    // piece comes off.
    if (pkInventory->GetItem(kEquipInventory, static_cast<uint8_t>(iSlot), kItem) != Kt::S_OK) continue;
    if (!m_kOwnItems.emplace(iSlot, kItem.ItemNo()).second) return false;
  }
  return true;
}

// Changes the actor only; callers keep m_kWorn themselves. An unknown item, or one that is neither
// equipment nor costume, does nothing and still returns 1.
int32_t QdCashShopFitting::WearItem(IFittingActor* pkActor, int32_t iItemNo) {
  if (pkActor == nullptr) return kNoPreviewActor;
  const CItemDef* pkDef = DefOf(iItemNo);
  if (pkDef == nullptr) return 1;
  if (IsEquipment(*pkDef)) {
    const int32_t iPosition = pkDef->GetEquipPos();
    if (m_kOwnItems.count(iPosition) != 0) pkActor->UnequipItem(iPosition, iItemNo);
    pkActor->AddEquipItem(iItemNo);
  } else if (IsCostume(*pkDef)) {
    const int32_t iSubKind = pkDef->GetAbil(kCostumeSubKindAbil);
    // Sub-kind 0 is applied as a colour, 1 and 2 as equipped parts; other sub-kinds leave the
    // actor as it is.
    if (iSubKind == 0) pkActor->SetItemColor(iItemNo);
    if (iSubKind == 1 || iSubKind == 2) pkActor->EquipItemProc(iItemNo);
  }
  return 1;
}

// Leaves m_kWorn alone, so callers can use it while they walk that list, and must erase the
// article themselves.
void QdCashShopFitting::TakeOffItem(IFittingActor* pkActor, int32_t iItemNo) {
  const CItemDef* pkDef = DefOf(iItemNo);
  if (pkActor == nullptr || pkDef == nullptr) return;
  if (IsEquipment(*pkDef)) {
    const int32_t iPosition = pkDef->GetEquipPos();
    pkActor->UnequipItem(iPosition, iItemNo);
    const auto kOwn = m_kOwnItems.find(iPosition);
    if (kOwn != m_kOwnItems.end()) WearItem(pkActor, kOwn->second);
  } else if (IsCostume(*pkDef)) {
    const auto kOwn = m_kOwnDefaultParts.find(pkDef->GetAbil(kCostumeSubKindAbil));
    if (kOwn != m_kOwnDefaultParts.end()) WearItem(pkActor, kOwn->second);
  }
}

void QdCashShopFitting::TakeOffAll(IFittingActor* pkActor) {
  for (const SCashArticle& kArticle : m_kWorn) {
    for (const auto& kItem : kArticle.kItems) TakeOffItem(pkActor, kItem.first);
  }
  // Cleared only after the loop that walks it. The default parts go on last, so they replace the
  // costume parts tried on.
  m_kWorn.clear();
  for (const auto& kPart : m_kOwnDefaultParts) WearItem(pkActor, kPart.second);
}

bool QdCashShopFitting::TakeOffArticle(IFittingActor* pkActor, int32_t iArticleNo, std::list<SCashFitItem>& kOut) {
  const auto kFound = std::find_if(m_kWorn.begin(), m_kWorn.end(),
                                   [iArticleNo](const SCashArticle& kWorn) { return kWorn.iGoodsNo == iArticleNo; });
  if (kFound != m_kWorn.end()) {
    // The items come off before the erase, since kFound points into the vector. An article that is
    // not worn only gets the list built again.
    for (const auto& kItem : kFound->kItems) {
      const CItemDef* pkDef = DefOf(kItem.first);
      if (pkDef != nullptr && (IsEquipment(*pkDef) || IsCostume(*pkDef))) TakeOffItem(pkActor, kItem.first);
    }
    m_kWorn.erase(kFound);
  }
  BuildWornList(pkActor, false, kOut);
  return true;
}

// A single item is already on the actor when TryOnSingle returns, but TryOnSet merely records its
// article, so for a set BuildWornList also puts the pieces on. The output list is appended to, and
// left untouched on a refusal.
bool QdCashShopFitting::TryOn(IFittingActor* pkActor, const SCashArticle& kArticle, std::list<SCashFitItem>& kOut) {
  const CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer == nullptr) return false;
  const int32_t iGender = pkPlayer->GetAbil(kGenderAbil);
  const int32_t iClass = pkPlayer->GetAbil(kClassAbil);
  const bool bSet = kArticle.byKind == kOutfitSet;
  if (!(bSet ? TryOnSet(pkActor, kArticle, iGender, iClass) : TryOnSingle(pkActor, kArticle, iGender, iClass))) {
    return false;
  }
  BuildWornList(pkActor, bSet, kOut);
  return true;
}

// The set goes on whole at its first item the player can wear; items
// before it must be allowed by their rows.
bool QdCashShopFitting::TryOnSet(IFittingActor* pkActor, const SCashArticle& kArticle, int32_t iGender, int32_t iClass) {
  // The front entry is enough to look at, because a worn set has no neighbours.
  if (!m_kWorn.empty() && m_kWorn.front().iGoodsNo == kArticle.iGoodsNo) return false;
  const auto& kRows = Kt::TSingleton<CTableDataManager>::Instance().Table<kItemTable>();
  for (const auto& kItem : kArticle.kItems) {
    const CItemDef* pkDef = DefOf(kItem.first);
    if (pkDef == nullptr) continue;
    const auto kRow = kRows.find(tagTBL_KEY<int>(kItem.first));
    if (kRow == kRows.end()) return false;
    // The first costume, or the first equipment for the player's class, settles the whole set.
    // With three items, the first for another class and the second a costume, the first must pass
    // the gender and row tests below, the second commits the set, and the third is left to the
    // filter in BuildWornList.
    if (IsCostume(*pkDef) || (IsEquipment(*pkDef) && ClassAllowed(pkDef->GetAbil64(kClassMaskAbil), iClass))) {
      TakeOffAll(pkActor);
      m_kWorn.push_back(kArticle);
      return true;
    }
    if (!GenderAllowed(*pkDef, iGender)) {
      AddWarnDataTT(kWrongGenderText, 0);
      return false;
    }
    if (kRow->second.m45[0] == 0 || kRow->second.m45[2] == 0) {
      AddWarnDataTT(kNotAllowedInSetText, 0);
      return false;
    }
  }
  return true;
}

bool QdCashShopFitting::TryOnSingle(IFittingActor* pkActor, const SCashArticle& kArticle, int32_t iGender,
                                    int32_t iClass) {
  // An article of several items that is not an outfit set is refused without a warning line.
  if (kArticle.kItems.size() != 1) return false;
  const int32_t iItemNo = kArticle.kItems.front().first;
  const CItemDef* pkDef = DefOf(iItemNo);
  if (pkDef == nullptr) return false;
  if (!GenderAllowed(*pkDef, iGender)) {
    AddWarnDataTT(kWrongGenderText, 0);
    return false;
  }
  // The class mask binds costumes here too, while BuildWornList applies it to equipment only.
  if (!ClassAllowed(pkDef->GetAbil64(kClassMaskAbil), iClass)) {
    AddWarnDataTT(kWrongClassText, 0);
    return false;
  }
  // Room is made before the article is recorded; were it already in m_kWorn, the Replace methods
  // would meet its own number and refuse it.
  if (IsEquipment(*pkDef) ? !ReplaceEquipment(pkActor, kArticle, *pkDef)
                          : !IsCostume(*pkDef) || !ReplaceCostume(pkActor, kArticle, *pkDef)) {
    return false;
  }
  m_kWorn.push_back(kArticle);
  WearItem(pkActor, iItemNo);
  return true;
}

bool QdCashShopFitting::ReplaceCostume(IFittingActor* pkActor, const SCashArticle& kArticle, const CItemDef& kDef) {
  const int32_t iSubKind = kDef.GetAbil(kCostumeSubKindAbil);
  for (auto kWorn = m_kWorn.begin(); kWorn != m_kWorn.end(); ++kWorn) {
    if (kWorn->byKind == kOutfitSet) {
      // TakeOffAll empties the vector and invalidates the iterator, so the method must return at
      // once.
      TakeOffAll(pkActor);
      return true;
    }
    if (kWorn->iGoodsNo == kArticle.iGoodsNo) return false;
    const bool bSamePlace = std::any_of(kWorn->kItems.begin(), kWorn->kItems.end(), [iSubKind](const auto& kItem) {
      const CItemDef* pkOther = DefOf(kItem.first);
      return pkOther != nullptr && IsCostume(*pkOther) && pkOther->GetAbil(kCostumeSubKindAbil) == iSubKind;
    });
    if (bSamePlace) {
      // Only the list entry goes. The actor keeps the old part until TryOnSingle applies the new
      // one through WearItem.
      m_kWorn.erase(kWorn);
      return true;
    }
  }
  return true;
}

// The article worn at the same place comes off before the new one goes on.
bool QdCashShopFitting::ReplaceEquipment(IFittingActor* pkActor, const SCashArticle& kArticle, const CItemDef& kDef) {
  const int32_t iPosition = kDef.GetEquipPos();
  for (auto kWorn = m_kWorn.begin(); kWorn != m_kWorn.end(); ++kWorn) {
    if (kWorn->byKind == kOutfitSet) {
      TakeOffAll(pkActor);
      return true;
    }
    if (kWorn->iGoodsNo == kArticle.iGoodsNo) return false;
    bool bSamePlace = false;
    for (const auto& kItem : kWorn->kItems) {
      const CItemDef* pkOther = DefOf(kItem.first);
      // An unknown item in a worn article refuses the new one before anything has been taken off.
      if (pkOther == nullptr) return false;
      bSamePlace = bSamePlace || (IsEquipment(*pkOther) && pkOther->GetEquipPos() == iPosition);
    }
    if (bSamePlace) {
      // Must precede the erase, which destroys the items being walked. If the player owns a piece
      // at position 5, the tried-on piece comes off, the own one returns, and WearItem then swaps
      // it for the new one.
      for (const auto& kItem : kWorn->kItems) TakeOffItem(pkActor, kItem.first);
      m_kWorn.erase(kWorn);
      return true;
    }
  }
  return true;
}

// Filters item by item, so a set lists just the pieces that fit: the gender limit applies to every
// item, the class mask to equipment alone. Without a player nothing is appended.
void QdCashShopFitting::BuildWornList(IFittingActor* pkActor, bool bEquipAll, std::list<SCashFitItem>& kOut) {
  const CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer == nullptr) return;
  const int32_t iGender = pkPlayer->GetAbil(kGenderAbil);
  const int32_t iClass = pkPlayer->GetAbil(kClassAbil);
  for (const SCashArticle& kArticle : m_kWorn) {
    for (const auto& kItem : kArticle.kItems) {
      const CItemDef* pkDef = DefOf(kItem.first);
      if (pkDef == nullptr || !GenderAllowed(*pkDef, iGender)) continue;
      const bool bEquipment = IsEquipment(*pkDef);
      if (bEquipment && !ClassAllowed(pkDef->GetAbil64(kClassMaskAbil), iClass)) continue;
      if (bEquipAll) WearItem(pkActor, kItem.first);
      kOut.push_back({kItem.first, kArticle.iGoodsNo, pkDef->GetEquipPos(),
                      !bEquipment && pkDef->GetAbil(kItemKindAbil) == kCostumeKind});
    }
  }
}

std::list<SCashArticle>& QdCashShopFitting::GetWornArticles(std::list<SCashArticle>& kOut) const {
  kOut.insert(kOut.end(), m_kWorn.begin(), m_kWorn.end());
  return kOut;
}

int64_t QdCashShopFitting::GetFittingTotal() const { return QdCashShopBasket::PaidTotal(m_kWorn); }

// The given price becomes the article's sole entry and therefore the first one, which
// GetFittingTotal counts. A number that is not worn is ignored.
void QdCashShopFitting::SetWornPrice(int32_t iArticleNo, const SCashPrice& kPrice) {
  for (SCashArticle& kWorn : m_kWorn) {
    if (kWorn.iGoodsNo != iArticleNo) continue;
    kWorn.kArticles.clear();
    kWorn.kArticles.emplace(SCashArticle::ArticleKey(kPrice.byTimeUnit, kPrice.iPeriod), kPrice);
    return;
  }
}

// The furniture pointer releases its piece through the world object deletion, not a plain delete,
// on every reset and on destruction.
void QdCashShopFitting::FurnitureDeleter::operator()(QdFurniture* pkFurniture) const {
  QdFurniture::DeleteWorldObject(pkFurniture);
}

// A failure keeps the previous piece and article. Success destroys the previous piece, so a
// pointer taken earlier from GetFurniturePreview must no longer be used.
bool QdCashShopFitting::SetFurniturePreview(const SCashArticle& kArticle) {
  if (kArticle.kItems.empty()) return false;
  QdFurniture* const pkFurniture = QdFurniture::GetFurnitureFromDef(kArticle.kItems.front().first);
  if (pkFurniture == nullptr) return false;
  QdFurniturePreviewScene::Prepare(pkFurniture);
  m_spFurniture.reset(pkFurniture);
  m_kFurnitureArticle = kArticle;
  return true;
}

void QdCashShopFitting::ClearFurniturePreview() {
  m_spFurniture.reset();
  m_kFurnitureArticle = SCashArticle();
}

void QdCashShopFitting::Clear() {
  // Has to run before the names are cleared, because GetPreviewActor finds the actor by them. The
  // remembered look and the furniture piece stay.
  TakeOffAll(GetPreviewActor().get());
  m_kModelName.clear();
  m_kActorName.clear();
}
