/*
 * Answers two clicks and hovers of the new-quest notice: one handler leads from a quest to its
 * entry in the quest book, the other builds a map tooltip. Both take their subject, a quest or map
 * number, from the custom data of the control they are handed, so that data must be set before
 * they run.
 */
#include <string>

#include "base/text/vstring.h"
#include "client/features/quest/NewQuestNoticeGlobals.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestSeams.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr int32_t kQuestBookPage = 3;
constexpr int32_t kNearText = 74999;
constexpr int32_t kFarText = 75008;
constexpr const wchar_t* kMapPlaceholder = L"#DEF_STRING_MAP#";

// The book's script opens its page and hands back the window; nil for none.
XUI::CXUI_Wnd* OpenQuestBookPage(int32_t iPage) {
  // The guard holds the script state for the whole call and lets go on return, before the caller
  // runs further scripts.
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  if (kGuard.GetState() == nullptr) return nullptr;
  return lua_tinker::call<lwUIWnd>(kGuard.GetState(), "OpenBookPage", iPage).GetWnd();
}

}  // namespace

namespace NewQuestNoticeGlobals {

void OnClickDetailQuestView(lwUIWnd kDetail) {
  XUI::CXUI_Wnd* pkDetail = kDetail.GetWnd();
  if (pkDetail == nullptr) return;
  // Read before the window closes, so nothing after the close needs the detail button.
  const int32_t iQuestNo = QdQuestManUtil::CustomNumber(pkDetail);
  kDetail.FindTopParent().Close();
  XUI::CXUI_Wnd* pkBook = OpenQuestBookPage(kQuestBookPage);
  if (pkBook == nullptr || pkBook->GetControl(L"CBTN_TAB3") == nullptr) return;
  XUI::CXUI_Wnd* pkPage = pkBook->GetControl(L"FRM_PAGE2");
  auto* pkList = pkPage != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkPage->GetControl(L"LST_QUEST")) : nullptr;
  if (pkList == nullptr) return;
  CallScript("OnClickQuestViewListChange", lwUIWnd(pkPage->GetControl(L"BTN_QUEST_TYPE_CHANGE1")));
  int32_t iIndex = 0;
  // The index advances on skipped items too, so it stays the item's row in the list.
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem), ++iIndex) {
    XUI::CXUI_Wnd* pkButton = pkItem->pWnd != nullptr ? pkItem->pWnd->GetControl(L"BTN_QUEST") : nullptr;
    // The size is checked first, so a button without a four-byte number is never compared.
    if (pkButton == nullptr || pkButton->GetCustomDataSize() != sizeof(iQuestNo) ||
        QdQuestManUtil::CustomNumber(pkButton) != iQuestNo) {
      continue;
    }
    // Takes rows of equal height: the fourth item, index 3, at height 40 scrolls to 120.
    pkList->SetScrollValue(pkItem->pWnd->Height() * iIndex);
    // The book's own details, not the button's layout script, which a
    // layout may leave out.
    if (const auto& fnDetails = QuestSeams::Get().bookQuestDetails) fnDetails(pkButton);
    return;
  }
}

void CallToolTip_NearQuestIcon(lwUIWnd kIcon) {
  XUI::CXUI_Wnd* pkIcon = kIcon.GetWnd();
  const int32_t iMapNo = QdQuestManUtil::CustomNumber(pkIcon);
  if (iMapNo == 0) return;
  // A grey icon selects the text for a quest that belongs to another map.
  std::wstring kText = TTW(pkIcon->GrayScale() ? kFarText : kNearText);
  ReplaceAll(kText, kMapPlaceholder, Kt::vstring(BuildValueText(iMapNo)));
  const POINT3INT kAt = pkIcon->TotalLocation();
  CallToolTipText(0, kText, POINT2(kAt.x, kAt.y), nullptr, 0, nullptr);
}

}  // namespace NewQuestNoticeGlobals
