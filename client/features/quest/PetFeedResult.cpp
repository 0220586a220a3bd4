#include "client/features/quest/PetFeedResult.h"

#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "xui/manager/CXUI_Manager.h"

namespace PetFeedResult {
namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kRoundUpAbove = 86000;
constexpr int32_t kFeedResultText = 133;
constexpr size_t kTextUnits = 260;

// The seconds the feed added: the gain in expiry while the use time kept
// its start, else all the new item has left.
int64_t AddedSeconds(const QdBase_Item& kAfter, const QdBase_Item& kBefore) {
  if (kAfter.CreateDate() == kBefore.CreateDate()) return kAfter.GetUseExpireTime() - kBefore.GetUseExpireTime();
  return kAfter.GetUseTimeLeft();
}

}  // namespace

int64_t FeedDays(int64_t iSeconds) {
  return iSeconds / (iSeconds % kDaySeconds > kRoundUpAbove ? kDaySeconds + 1 : kDaySeconds);
}

XUI::CXUI_Wnd* CallResultTextWindow(const std::wstring& kText, const std::wstring& kWindowId) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(kWindowId, false, std::wstring());
  XUI::CXUI_Wnd* pkShadow = pkWindow ? pkWindow->GetControl(L"SFR_SDW") : nullptr;
  if (!pkShadow) return nullptr;
  pkShadow->VSetText(kText);
  CallScript("UI_T_Y_ToCenter", lwUIWnd(pkShadow));
  return pkWindow;
}

void ShowPetFeedResult(const QdBase_Item& kAfter, const QdBase_Item& kBefore) {
  QdItem_PetInfo* pkPet = nullptr;
  if (!kAfter.GetExtInfo(pkPet) || !pkPet) return;
  // A loss of time is no feed result either.
  const int64_t iAdded = AddedSeconds(kAfter, kBefore);
  if (iAdded <= 0) return;
  CallResultTextWindow(FormatTTW(kFeedResultText, kTextUnits, pkPet->GetName(), FeedDays(iAdded)),
                       L"SFRM_PET_FEED_RESULT");
}

}  // namespace PetFeedResult
