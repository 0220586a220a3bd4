// Preparing the player's new shop: its grade item, its header and the
// opening request the confirmation sends.
#include "base/text/Stream.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/lwMarket.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kShopOpenRequest = 16142;
constexpr uint16_t kAbilGradeHP = 3303;

}  // namespace

int32_t QdMarket::GradeItemNo(int32_t iGrade) {
  if (iGrade == 1) return 99600010;
  if (iGrade == 2) return 99600020;
  return 0;
}

// True with an empty position for a grade that has no item, such as 0 or 3; grades 1 and 2 pass
// only when their item is found. kPos is reset first, so no earlier position survives a grade
// without an item.
bool QdMarket::FindGradeItem(const QdInventory& kInventory, int32_t iGrade, SItemPos& kPos) {
  kPos = SItemPos();
  const int32_t iItemNo = GradeItemNo(iGrade);
  return iItemNo == 0 || kInventory.GetFirstItem(iItemNo, kPos, true, false) == Kt::S_OK;
}

int64_t QdMarket::GetGradeKeepTime(int32_t iGrade) {
  const int32_t iItemNo = GradeItemNo(iGrade);
  // No item for the grade, or no definition for the item, gives a keep time of 0.
  const CItemDef* pkDef = iItemNo != 0 ? ItemDefOf(iItemNo) : nullptr;
  return pkDef != nullptr ? pkDef->GetAbil(kAbilGradeHP) : 0;
}

// Answers 0 once the request is sent, 1 without a player or inventory, 4 without the grade's item
// and 6 with no pending article. These checks come first, so a refusal leaves the stored header
// alone.
int32_t QdMarket::RequestShopOpen(const std::wstring& kShopName, int32_t iGrade) {
  CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer == nullptr || pkPlayer->GetInven() == nullptr) return 1;
  SItemPos kGradeItem;
  if (!FindGradeItem(*pkPlayer->GetInven(), iGrade, kGradeItem)) return 4;
  if (m_kMyShop.Pending().empty()) return 6;
  Kt::Stream kPacket(kShopOpenRequest);
  kPacket.Push(kShopName);
  kPacket.Push(kGradeItem);
  // The packet holds only the name and the item position; grade and times go into the local
  // header.
  tagMarketShopHeader kHeader;
  kHeader.kShopName = kShopName;
  kHeader.iGrade = iGrade;
  kHeader.i64OpenTime = GetGradeOpenTime(iGrade);
  kHeader.i64GradeTime = GetGradeKeepTime(iGrade);
  m_kMyShop.SetHeader(kHeader);
  lwMarket::lwRequestShopStateChange(kPacket);
  return 0;
}
