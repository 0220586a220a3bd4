/*
 * Opens and closes the emoticon panel and fills its cells with the emoticons of one group. Each
 * cell keeps its emoticon number as custom data, which MyhomeSelectEmotiItem reads on a pick and
 * hands to the script function AddMyhomeEmoticon.
 */
#include "client/features/housing/MyhomeEmoticonPanel.h"

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/chat/ChatCodes.h"
#include "client/features/housing/HomeWindows.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/tables/TableNames.h"
#include "xui/base/CXUI_Wnd.h"

namespace MyhomeEmoticonPanel {

namespace {

constexpr const wchar_t* kPanelId = L"FRM_MYHOME_EMOTICON";
constexpr int32_t kGroup = 0;
// Cells are named FRM_ICON0 to FRM_ICON23; emoticons past the 24th are not shown.
constexpr int32_t kCells = 24;

// The group's name from the emoticon group table; empty without a row or
// its text.
std::wstring GroupName(int32_t iGroup) {
  const CONT_DEF_EMOTION_GROUP& kRows = Kt::TSingleton<CTableDataManager>::Instance().Table<132>();
  tagTblDefTable132Key kKey;
  kKey.m0 = EMOTI_KIND_EMOTICON;
  kKey.m1 = iGroup;
  const auto kFound = kRows.find(kKey);
  const wchar_t* pcText = nullptr;
  // The row is checked before its text is read, as the end iterator must not be dereferenced.
  if (kFound == kRows.end() || !GetDefString(kFound->second, pcText) || pcText == nullptr) return std::wstring();
  return pcText;
}

void FillMyhomeEmoticonPanel(XUI::CXUI_Wnd& kPage, int32_t iGroup) {
  SetChildText(&kPage, L"FRM_SUB_TYPE_TEXT", GroupName(iGroup));
  std::vector<int32_t> kEmoticons;
  // Without a list for the group only the heading changes and the cells stay as they were.
  if (!QdEmotiMgr::Instance().GetSubTypeItems(EMOTI_KIND_EMOTICON, iGroup, kEmoticons)) return;
  for (int32_t i = 0; i < kCells; ++i) {
    XUI::CXUI_Wnd* pkCell = kPage.GetControl(L"FRM_ICON" + std::to_wstring(i));
    if (pkCell == nullptr) continue;
    pkCell->SetDefaultImgName(std::wstring());
    const auto uiIndex = static_cast<size_t>(i);
    if (uiIndex < kEmoticons.size()) {
      const int32_t iNumber = kEmoticons[uiIndex];
      // Emoticon 7 is written as the command "#7" and converted for the emoticon font.
      pkCell->VSetText(ConvertEmoticonCommandToHex(L"#" + std::to_wstring(iNumber), L"EmoticonFont"));
      pkCell->SetCustomData(&iNumber, sizeof(iNumber));
    } else {
      pkCell->VSetText(std::wstring());
      // Cleared so that an emptied cell does not keep the number of an earlier fill.
      pkCell->ClearCustomData();
    }
  }
}

void MyhomeSelectEmotiItem(lwUIWnd kCell) {
  XUI::CXUI_Wnd* pkCell = kCell.GetWnd();
  int32_t iNumber = 0;
  if (pkCell == nullptr || pkCell->Parent() == nullptr || !pkCell->CopyCustomDataTo(&iNumber, sizeof(iNumber))) return;
  // Number 0 counts as no emoticon.
  if (iNumber != 0) CallScript("AddMyhomeEmoticon", iNumber);
}

}  // namespace

// Works as a toggle: a call with the panel open just closes it.
void CallMyhomeEmoticonUI() {
  if (FindOpenHomeWindow(kPanelId) != nullptr) {
    CloseHomeWindow(kPanelId);
    return;
  }
  XUI::CXUI_Wnd* pkPanel = ActivateHomeWindow(kPanelId);
  XUI::CXUI_Wnd* pkPage = pkPanel != nullptr ? pkPanel->GetControl(L"FRM_SUB_NOVEL") : nullptr;
  if (pkPage != nullptr) FillMyhomeEmoticonPanel(*pkPage, kGroup);
}

void Register(lua_State* L) {
  lua_tinker::def(L, "CallMyhomeEmoticonUI", &CallMyhomeEmoticonUI);
  lua_tinker::def(L, "MyhomeSelectEmotiItem", &MyhomeSelectEmotiItem);
}

}  // namespace MyhomeEmoticonPanel
