/*
 * Keeps the state of one cooking at a time: the recipe item, the recipe's data, how many to make
 * and the result list. SetSrcItemFromInv fills it from a bag item. Two kinds of recipe sit behind
 * the same data pointer, so counts and prices are asked of it without caring which kind it is. The
 * making count and the optional-ingredient switch then shape the figures shown and the request
 * that SendReqItemCooking sends.
 */
#include "client/features/item_processing/cooking/QdItemCookingMgr.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_mixing/MixRequest.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kRecipeNoAbil = 5017;
constexpr uint16_t kRecipeTypeAbil = 5018;
constexpr int32_t kNotRecipeText = 1611;
constexpr const wchar_t* kCookWindow = L"SFRM_ITEM_MAKING_COOK";

const tagTblDefTable072* FindCookingRow(int32_t iRecipeNo) {
  const CONT_DEF_COOKING* pkTable = nullptr;
  Kt::TSingleton<CTableDataManager>::Instance().GetContDef(pkTable);
  if (pkTable == nullptr) return nullptr;
  const auto kFound = pkTable->find(tagTBL_KEY<int>(iRecipeNo));
  return kFound != pkTable->end() ? &kFound->second : nullptr;
}

bool Refuse() {
  AddWarnDataTT(kNotRecipeText, true);
  return false;
}

int64_t PlayerMoney(const CUnit& kUnit) { return kUnit.GetAbil64(MixPlayer::kMoneyAbil); }

// Walks down one control per id and gives null at the first missing step, so callers check only
// the end result.
XUI::CXUI_Wnd* Chain(XUI::CXUI_Wnd* pkWnd, std::initializer_list<const wchar_t*> kIds) {
  for (const wchar_t* pwcId : kIds) {
    if (pkWnd == nullptr) return nullptr;
    pkWnd = pkWnd->GetControl(pwcId);
  }
  return pkWnd;
}

}  // namespace

uint32_t QdItemCookingMgr::NowMs() { return static_cast<uint32_t>(RuntimeGlobals::GetAccumTime() * 1000.0f); }

void QdItemCookingMgr::Clear() {
  m_kResultList.clear();
  m_iResultIndex = 0;
  m_dwResultTime = 0;
  m_bUseOptionItem = false;
  m_kSrcGuid = Kt::GUID();
  m_kSrcItem = QdBase_Item(QdBase_Item::Cleared{});
  m_kSrcItemPos = SItemPos();
  m_iRecipeNo = m_iRecipeType = 0;
  m_spData.reset();
  m_bNowCooking = false;
  // Both counts start at 1, not 0, so prices and needs are those of a single making until changed.
  m_iMakingCount = 1;
  m_iSrcItemCount = 1;
}

bool QdItemCookingMgr::SetSrcItemFromInv(const SItemPos& kPos) {
  // A recipe cannot be swapped while cooking, and the check must precede Clear, which lowers the
  // flag.
  if (m_bNowCooking) return false;
  Clear();
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (MixPlayer::Unit() == nullptr || pkInven == nullptr || pkInven->GetItem(kPos, m_kSrcItem) != 0) {
    m_kSrcItem = QdBase_Item(QdBase_Item::Cleared{});
    return false;
  }
  // An item without a recipe number, or with a type that is neither cooking nor making, gets the
  // warning; an unreadable position above is refused silently.
  const int32_t iRecipeNo = MixPlayer::ItemAbil(m_kSrcItem.ItemNo(), kRecipeNoAbil);
  if (iRecipeNo == 0 || !TakeRecipe(iRecipeNo, MixPlayer::ItemAbil(m_kSrcItem.ItemNo(), kRecipeTypeAbil))) {
    Clear();
    return Refuse();
  }
  m_kSrcGuid = m_kSrcItem.Guid();
  m_kSrcItemPos = kPos;
  m_iRecipeNo = iRecipeNo;
  m_iSrcItemCount = m_kSrcItem.Count();
  RefreshResultList();
  return true;
}

bool QdItemCookingMgr::TakeRecipe(int32_t iRecipeNo, int32_t iRecipeType) {
  if (iRecipeType == kCookingType) {
    const tagTblDefTable072* pkRow = FindCookingRow(iRecipeNo);
    if (pkRow == nullptr) return false;
    auto spData = std::make_shared<SCookingData>();
    spData->SetTableData(*pkRow);
    m_spData = spData;
  } else if (iRecipeType == kMakingType) {
    SItemMakingInfo kRecipe;
    if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().GetMakingInfo(kRecipe, iRecipeNo)) {
      return false;
    }
    m_spData = std::make_shared<SMakingData>(kRecipe);
  } else {
    return false;
  }
  m_iRecipeType = iRecipeType;
  return true;
}

// A held item number alone is not enough: the GUID is stored only after the recipe has been
// accepted.
bool QdItemCookingMgr::HasRecipe() const { return m_kSrcItem.ItemNo() != 0 && m_kSrcItem.Guid() == m_kSrcGuid; }

int32_t QdItemCookingMgr::ScaledByCount(int32_t iValue, int32_t iCount) {
  // Multiplied in 64 bits and capped: 2,000,000,000 times 2 becomes 2,147,483,647 instead of
  // overflowing.
  const int64_t i64Scaled = static_cast<int64_t>(iValue) * iCount;
  return static_cast<int32_t>(std::clamp<int64_t>(i64Scaled, INT32_MIN, INT32_MAX));
}

int32_t QdItemCookingMgr::GetNeedMoney() const {
  if (m_iRecipeNo == 0 || !m_spData) return 0;
  return ScaledByCount(m_spData->GetNeedMoney(), m_iMakingCount);
}

// Gives -1 without a player unit and 0 without a recipe. AddMakingCount takes the smaller of this
// and kMaxMakingCount, so both cases leave no room to count up.
int32_t QdItemCookingMgr::GetMaxMakingCount() const {
  if (MixPlayer::Unit() == nullptr) return -1;
  if (!m_spData) return 0;
  return m_spData->GetMaxMakingCount(MixPlayer::Inventory(), m_iSrcItemCount, m_bUseOptionItem);
}

// CheckOK reads 0 as nothing lacking, while the -1 given without a player unit counts there as a
// lack.
int32_t QdItemCookingMgr::GetLackItemNo() const {
  if (MixPlayer::Unit() == nullptr) return -1;
  if (!m_spData) return 0;
  return m_spData->GetLackItemNo(MixPlayer::Inventory(), m_iMakingCount, m_bUseOptionItem);
}

int32_t QdItemCookingMgr::GetNowNeedItemCount(int32_t iIndex) const {
  if (!m_spData) return 0;
  if (m_spData->IsOptionItem(iIndex) && !m_bUseOptionItem) return 0;
  return ScaledByCount(m_spData->GetNeedItemCount(iIndex), m_iMakingCount);
}

// Counting wraps at both ends. With a top of 5, adding 1 to 4 gives 5 and adding 1 again gives 1;
// stepping down from 1 gives 5. A negative delta of whatever size steps down by one, and with a
// top of 0 a count of 1 stays at 1.
int32_t QdItemCookingMgr::AddMakingCount(int32_t iDelta) {
  const int32_t iTop = std::min(GetMaxMakingCount(), kMaxMakingCount);
  if (iDelta >= 0) {
    const int64_t iNext = static_cast<int64_t>(m_iMakingCount) + iDelta;
    m_iMakingCount = iNext > iTop ? 1 : static_cast<int32_t>(iNext);
  } else if (m_iMakingCount > 1) {
    --m_iMakingCount;
  } else if (iTop > 0) {
    m_iMakingCount = iTop;
  }
  return m_iMakingCount;
}

void QdItemCookingMgr::SetUseOptionItem(XUI::CXUI_Wnd* pkWnd, bool bUse) {
  if (pkWnd == nullptr || !m_spData || m_bUseOptionItem == bUse || MixPlayer::Unit() == nullptr ||
      m_iRecipeType != kCookingType) {
    return;
  }
  if (bUse) {
    // The ingredient's index is that of the row two levels above pkWnd.
    XUI::CXUI_Wnd* pkRow = pkWnd->Parent() != nullptr ? pkWnd->Parent()->Parent() : nullptr;
    if (pkRow == nullptr) return;
    const int32_t iIndex = pkRow->BuildIndex();
    // Held items are checked only when switching on, against the need for the whole making count;
    // switching off needs none.
    const int64_t iNeed = static_cast<int64_t>(m_spData->GetNeedItemCount(iIndex)) * m_iMakingCount;
    if (MixPlayer::HeldCount(m_spData->GetNeedItemNo(iIndex)) < iNeed) return;
  }
  m_bUseOptionItem = bUse;
  RefreshResultList();
}

// Money is checked before ingredients, so 1608 wins when both fall short. Without a player unit
// the money check is skipped and the answer is 1609.
int32_t QdItemCookingMgr::CheckOK() const {
  const CUnit* pkUnit = MixPlayer::Unit();
  if (pkUnit != nullptr && PlayerMoney(*pkUnit) < GetNeedMoney()) return 1608;
  if (GetLackItemNo() != 0) return 1609;
  return 0;
}

bool QdItemCookingMgr::SendReqItemCooking(bool bFinished) const {
  const CUnit* pkUnit = MixPlayer::Unit();
  if (pkUnit != nullptr && PlayerMoney(*pkUnit) < GetNeedMoney()) {
    AddWarnDataTT(1500, false);
    return false;
  }
  // Only the finishing call sends the request and closes the window; with false the method checks
  // the money and plays the cooking sound.
  if (bFinished) {
    SItemMakingRequest kRequest;
    kRequest.iRecipeType = m_iRecipeType;
    kRequest.iMakingNo = m_iRecipeNo;
    kRequest.iCount = m_iMakingCount;
    kRequest.byOption = m_bUseOptionItem ? 1 : 0;
    SendItemMakingRequest(kRequest);
    XUI::CXUI_Manager::Instance().Close(kCookWindow);
  }
  QdSoundMan::Instance().PlayAudioSourceByID(1, bFinished ? "Cook_Finish" : "Cook_Cooking", 0.0f, 80.0f, 180.0f,
                                             nullptr, nullptr, 1);
  return true;
}

void QdItemCookingMgr::RefreshResultList() {
  if (!m_spData) return;
  m_dwResultTime = NowMs();
  // The index goes back to 0 because the new list may be shorter than the old one.
  m_iResultIndex = 0;
  m_kResultList.clear();
  m_spData->GetResultItems(m_kResultList, m_bUseOptionItem);
  std::wstring kText = TTW(1603);
  if (m_iRecipeType == kCookingType) {
    std::wstring kCount = TTW(1617);
    const std::wstring kToken = L"#COUNT#";
    const size_t uAt = kCount.find(kToken);
    if (uAt != std::wstring::npos) kCount.replace(uAt, kToken.size(), std::to_wstring(m_kResultList.size()));
    kText += kCount;
  }
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(kCookWindow);
  if (XUI::CXUI_Wnd* pkText = Chain(pkWindow, {L"SFRM_COLOR", L"SFRM_SHADOW", L"FRM_ARROW2"})) pkText->VSetText(kText);
}

void QdItemCookingMgr::NextResultItem(uint32_t dwNow) {
  m_dwResultTime = dwNow;
  // An empty list has nothing to step to.
  if (m_kResultList.empty()) return;
  // Steps round in a circle: with three results the index goes 0, 1, 2, then 0 again. The check
  // above also keeps the remainder from being taken by a size of 0.
  m_iResultIndex = static_cast<int32_t>((static_cast<size_t>(m_iResultIndex) + 1) % m_kResultList.size());
}
