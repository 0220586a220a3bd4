/*
 * Shows emotions, emoticons and balloons as pages of one window and acts on the slot the player
 * picks. The state sits in the controls' custom integers: the page and the drop list hold a kind,
 * a list item holds a sub type and a slot holds an item number. A page button fills the page with
 * sub type 0, and choosing from the drop list fills it again with another. The slot handlers read
 * the kind from the slot's parent, so it must be stored on the page before a slot is used.
 */
#include "client/features/enhance/emoticon/EmoticonWnd.h"

#include <cwchar>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientEmotions.h"
#include "client/features/chat/ChatCodes.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/EmotiUnlockFlags.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/tables/TableNames.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace EmoticonWnd {
namespace {

const wchar_t* const kWindowId = L"FRM_NOVEL_ACTION";
const wchar_t* const kPageId = L"FRM_SUB_NOVEL";
const wchar_t* const kDropId = L"FRM_EMOTI_SUB_TYPE_DROP";
const wchar_t* const kNameLineId = L"FRM_SUB_TYPE_TEXT";
constexpr int32_t kPageButtons = 4;
constexpr int32_t kSlots = 24;
// The fourth button's page has no items of its own: ShowEmotiPage shows it and stores this kind
// but calls no fill function.
constexpr int32_t kNoKind = 3;
// The page buttons' build indexes give the kinds in this order.
constexpr int32_t kKindOfButton[kPageButtons] = {EMOTI_KIND_EMOTION, EMOTI_KIND_EMOTICON, EMOTI_KIND_BALLOON, kNoKind};
constexpr uint16_t kSkillNameAbil = 5001;

XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

// Starts from 0, so a null control reads as 0. OnSelectEmotiItem takes an item number of 0 as an
// empty slot.
int32_t CustomInt(const XUI::CXUI_Wnd* pkWnd) {
  int32_t iValue = 0;
  if (pkWnd) pkWnd->CopyCustomDataTo(&iValue, sizeof(iValue));
  return iValue;
}

void SetCustomInt(XUI::CXUI_Wnd& kWnd, int32_t iValue) { kWnd.SetCustomData(&iValue, sizeof(iValue)); }

// The definition string of a number; false when there is none.
bool DefText(int32_t iNumber, std::wstring& kText) {
  const wchar_t* pcText = nullptr;
  if (!GetDefString(iNumber, pcText) || !pcText) return false;
  kText = pcText;
  return true;
}

// The name string number of a sub type's row; false without the row.
bool SubTypeNameNo(int32_t iKind, int32_t iSubType, int32_t& iNameNo) {
  const CONT_DEF_EMOTION_GROUP& kRows = Kt::TSingleton<CTableDataManager>::Instance().Table<132>();
  tagTblDefTable132Key kKey;
  // Rows are found by kind and sub type together, so the same sub type number can have a different
  // name in each kind.
  kKey.m0 = static_cast<uint8_t>(iKind);
  kKey.m1 = iSubType;
  const auto kFound = kRows.find(kKey);
  if (kFound == kRows.end()) return false;
  iNameNo = kFound->second;
  return true;
}

// Null when there is no current unit or it is not a QdPlayer; callers must allow for that.
const QdPlayer* LocalPlayer() { return dynamic_cast<const QdPlayer*>(IPilotRegistry::CurrentPlayerUnit()); }

std::vector<int32_t> AvailableSubTypes(int32_t iKind) {
  std::vector<int32_t> kSubTypes;
  GetAvailableEmotiSubTypes(static_cast<uint8_t>(iKind), kSubTypes, LocalPlayer());
  return kSubTypes;
}

// What the slot shows of an item, the part its kind does not use cleared.
void ShowSlotItem(XUI::CXUI_Wnd& kSlot, int32_t iKind, int32_t iID) {
  // An emoticon is drawn as text: item 12 becomes the command "#12", converted for the font
  // EmoticonFont. The other kinds are drawn as an image.
  if (iKind == EMOTI_KIND_EMOTICON) {
    kSlot.VSetText(ConvertEmoticonCommandToHex(L"#" + std::to_wstring(iID), L"EmoticonFont"));
    return;
  }
  const QdEmotiMgr& kManager = QdEmotiMgr::Instance();
  kSlot.SetDefaultImgName(iKind == EMOTI_KIND_EMOTION ? kManager.GetEmotion(iID).m_kIconPath
                                                      : kManager.GetBalloonIconPath(iID));
  kSlot.SetImgPos(POINT2(1, 1));
  kSlot.SetImgSize(POINT2(25, 25));
}

// Clears the part this kind draws with. FillEmotiPage has already cleared the other part, so
// together they leave the slot blank.
void ClearSlot(XUI::CXUI_Wnd& kSlot, int32_t iKind) {
  if (iKind == EMOTI_KIND_EMOTICON) {
    kSlot.VSetText(std::wstring());
  } else {
    kSlot.SetDefaultImgName(std::wstring());
  }
}

// The text is placed 3 units right of and below the mouse position.
void ShowToolTip(const std::wstring& kText) {
  const POINT3INT kMouse = XUI::Globals().mousePos;
  CallToolTipText(0, kText, POINT2(kMouse.x + 3, kMouse.y + 3), nullptr, 0, nullptr);
}

// An interactive emotion has no keywords: its skill's name says what it is.
bool InteractiveEmotionText(int32_t iID, std::wstring& kText) {
  const QdEmotiMgr::tagEmotion& kEmotion = QdEmotiMgr::Instance().GetEmotion(iID);
  const auto& kParams = kEmotion.m_kParamMap;
  const auto kSkill = kParams.find(L"ACTION_NO");
  // Three things must be present: an action name, the INTERACTIVE parameter and an ACTION_NO that
  // gives the skill's number. If one is missing there is no text and the caller shows no tooltip.
  if (kEmotion.m_kActionName.empty() || kParams.count(L"INTERACTIVE") == 0 || kSkill == kParams.end()) return false;
  const CSkillDef* pkDef =
      Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(static_cast<int32_t>(std::wcstol(kSkill->second.c_str(), nullptr, 10)));
  // A missing skill definition and a skill without a name number both give 0, which ends in false.
  const int32_t iNameNo = pkDef ? pkDef->GetAbil(kSkillNameAbil) : 0;
  return iNameNo != 0 && DefText(iNameNo, kText);
}

// Walks the sub types and the list items side by side. The list must already have its items, since
// none are created here.
void FillDropList(XUI::CXUI_List& kList, int32_t iKind, const std::vector<int32_t>& kSubTypes) {
  XUI::tagListItem* pkItem = kList.FirstItem();
  for (const int32_t iSubType : kSubTypes) {
    if (!pkItem || !pkItem->pWnd) continue;
    int32_t iNameNo = 0;
    std::wstring kName;
    // A sub type without a name uses up no list item. With sub types 1, 2 and 3 and no name for 2,
    // the first item gets 1 and the second gets 3.
    if (!SubTypeNameNo(iKind, iSubType, iNameNo) || !DefText(iNameNo, kName)) continue;
    pkItem->pWnd->VSetText(kName);
    SetCustomInt(*pkItem->pWnd, iSubType);
    pkItem = kList.NextItem(pkItem);
  }
}

}  // namespace

// Works as a toggle: an open window is closed, otherwise it is opened. Opening goes through the
// click handler of the first page button, so the button state and the page contents are set
// together.
void CallUniEmotiUI() {
  XUI::CXUI_Wnd* pkOpen = Windows().FindOpen(kWindowId);
  if (pkOpen) {
    pkOpen->VClose();
    return;
  }
  XUI::CXUI_Wnd* pkWindow = Windows().Activate(kWindowId, false, std::wstring());
  if (!pkWindow) return;
  if (XUI::CXUI_Wnd* pkFirst = pkWindow->GetControl(L"CBTN_NOVEL_TYPE0")) OnClickEmotiPage(lwUIWnd(pkFirst));
}

void OnClickEmotiPage(lwUIWnd kButton) {
  auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(kButton.GetWnd());
  if (!pkButton || !pkButton->Parent()) return;
  XUI::CXUI_Wnd* pkWindow = pkButton->Parent();
  // The clicked button is among those reset here, so it is checked and locked only after the loop;
  // done earlier, it would end up unchecked.
  for (int32_t i = 0; i < kPageButtons; ++i) {
    auto* pkOther = dynamic_cast<XUI::CXUI_CheckButton*>(pkWindow->GetControl(L"CBTN_NOVEL_TYPE" + std::to_wstring(i)));
    if (!pkOther) continue;
    pkOther->SetClickLock(false);
    pkOther->SetCheckState(false);
  }
  pkButton->SetCheckState(true);
  pkButton->SetClickLock(true);
  const int32_t iIndex = pkButton->BuildIndex();
  // The build index selects from a table of four, so an index outside 0 to 3 changes the buttons
  // but leaves the page alone.
  if (iIndex >= 0 && iIndex < kPageButtons) ShowEmotiPage(kKindOfButton[iIndex], pkWindow);
}

void ShowEmotiPage(int32_t iKind, XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkPage = pkWindow ? pkWindow->GetControl(kPageId) : nullptr;
  if (!pkPage) return;
  pkPage->VVisible(true);
  // The kind is stored before filling because the category, click and hover handlers read it back
  // from the page later.
  SetCustomInt(*pkPage, iKind);
  // The drop control is hidden when the player has no sub type of this kind to choose from.
  if (XUI::CXUI_Wnd* pkDrop = pkPage->GetControl(L"FRM_DROP_SUB_TYPE")) pkDrop->VVisible(!AvailableSubTypes(iKind).empty());
  switch (iKind) {
    case EMOTI_KIND_EMOTICON: FillEmoticonPage(pkPage, 0); break;
    case EMOTI_KIND_EMOTION: FillEmotionPage(pkPage, 0); break;
    case EMOTI_KIND_BALLOON: FillBalloonPage(pkPage, 0); break;
    default: break;
  }
}

void FillEmoticonPage(XUI::CXUI_Wnd* pkPage, int32_t iSubType) { FillEmotiPage(pkPage, EMOTI_KIND_EMOTICON, iSubType); }

void FillEmotionPage(XUI::CXUI_Wnd* pkPage, int32_t iSubType) { FillEmotiPage(pkPage, EMOTI_KIND_EMOTION, iSubType); }

void FillBalloonPage(XUI::CXUI_Wnd* pkPage, int32_t iSubType) { FillEmotiPage(pkPage, EMOTI_KIND_BALLOON, iSubType); }

// Writes the sub type's name and then the slots, in item order. If the item lookup fails, the
// slots keep what they show.
void FillEmotiPage(XUI::CXUI_Wnd* pkPage, int32_t iKind, int32_t iSubType) {
  if (!pkPage) return;
  int32_t iNameNo = 0;
  XUI::CXUI_Wnd* pkName = pkPage->GetControl(kNameLineId);
  if (pkName && SubTypeNameNo(iKind, iSubType, iNameNo)) {
    std::wstring kName;
    // The result is not needed: when the string is missing, kName stays empty and the name line is
    // blanked. Without a table row the line is not touched at all.
    DefText(iNameNo, kName);
    pkName->VSetText(kName);
  }
  std::vector<int32_t> kItems;
  if (!QdEmotiMgr::Instance().GetSubTypeItems(static_cast<uint8_t>(iKind), iSubType, kItems)) return;
  // Counted apart from n, so a slot missing from the layout skips no item; the next slot found
  // takes it. At most 24 items are shown, so of 30 the last 6 do not appear.
  size_t uiNext = 0;
  for (int32_t n = 0; n < kSlots; ++n) {
    XUI::CXUI_Wnd* pkSlot = pkPage->GetControl(L"FRM_ICON" + std::to_wstring(n));
    if (!pkSlot) continue;
    // The part of the other kinds goes first: a page may change kinds.
    if (iKind == EMOTI_KIND_EMOTICON) {
      pkSlot->SetDefaultImgName(std::wstring());
    } else {
      pkSlot->VSetText(std::wstring());
    }
    if (uiNext < kItems.size()) {
      ShowSlotItem(*pkSlot, iKind, kItems[uiNext]);
      SetCustomInt(*pkSlot, kItems[uiNext]);
      ++uiNext;
    } else {
      ClearSlot(*pkSlot, iKind);
      // Without its number the slot reads as 0, which makes a click on it do nothing.
      pkSlot->ClearCustomData();
    }
  }
}

// Opens the sub type list for the page's kind. A second click for the same kind closes it, while a
// list open for another kind is kept and filled again.
void OnClickEmotiCategory(lwUIWnd kControl) {
  XUI::CXUI_Wnd* pkPage = kControl.GetWnd() ? kControl.GetWnd()->Parent() : nullptr;
  if (!pkPage) return;
  const int32_t iKind = CustomInt(pkPage);
  XUI::CXUI_Wnd* pkName = pkPage->GetControl(kNameLineId);
  if (!pkName) return;
  XUI::CXUI_Wnd* pkDrop = Windows().FindOpen(kDropId);
  if (pkDrop && CustomInt(pkDrop) == iKind) {
    pkDrop->VClose();
    return;
  }
  if (!pkDrop) pkDrop = Windows().Activate(kDropId, false, std::wstring());
  if (!pkDrop) return;
  // OnSelectSubTypeItem takes the kind from here, not from the page.
  SetCustomInt(*pkDrop, iKind);
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkDrop->GetControl(L"LST_DROP"));
  if (!pkList) return;
  const POINT3INT kAt = pkName->Location();
  // The list goes just under the name line, 2 units in and 2 down: a line at y 100 with height 20
  // puts it at y 122.
  pkDrop->VSetLocation(kAt.x + 2, kAt.y + pkName->Height() + 2, true);
  const std::vector<int32_t> kSubTypes = AvailableSubTypes(iKind);
  if (kSubTypes.empty()) return;
  // The count is set first because FillDropList only writes into items that exist.
  lwUIWnd(pkList).SetListItemCount(static_cast<int32_t>(kSubTypes.size()));
  if (Kt::TSingleton<CTableDataManager>::Instance().Table<132>().empty()) {
    pkDrop->VClose();
    return;
  }
  FillDropList(*pkList, iKind, kSubTypes);
}

void OnSelectSubTypeItem(lwUIWnd kItem) {
  XUI::CXUI_Wnd* pkItem = kItem.GetWnd();
  if (!pkItem) return;
  const int32_t iSubType = CustomInt(pkItem);
  XUI::CXUI_Wnd* pkParent = pkItem->Parent();
  // The item's parent is the list and the list's parent is the drop window, which holds the kind.
  // A layout with another level between them would break this lookup.
  const int32_t iKind = CustomInt(pkParent ? pkParent->Parent() : nullptr);
  XUI::CXUI_Wnd* pkWindow = Windows().FindOpen(kWindowId);
  XUI::CXUI_Wnd* pkPage = pkWindow ? pkWindow->GetControl(kPageId) : nullptr;
  if (!pkPage) return;
  pkPage->VVisible(true);
  // The page takes over the list's kind before it is filled, so that later clicks on its slots are
  // handled as that kind.
  SetCustomInt(*pkPage, iKind);
  FillEmotiPage(pkPage, iKind, iSubType);
}

// The kind decides who handles the pick: an emoticon goes to the script function AddEmoticon,
// while emotions and balloons are requested through QdClientEmotions.
void OnSelectEmotiItem(lwUIWnd kSlot) {
  XUI::CXUI_Wnd* pkSlot = kSlot.GetWnd();
  if (!pkSlot) return;
  const int32_t iKind = CustomInt(pkSlot->Parent());
  const int32_t iID = CustomInt(pkSlot);
  if (iID == 0) return;
  if (iKind == EMOTI_KIND_EMOTICON) CallScript("AddEmoticon", iID);
  if (iKind == EMOTI_KIND_EMOTION) QdClientEmotions::RequestEmotion(iID);
  if (iKind == EMOTI_KIND_BALLOON) QdClientEmotions::RequestBalloon(iID);
}

void OnOverEmotiItem(lwUIWnd kSlot) {
  XUI::CXUI_Wnd* pkSlot = kSlot.GetWnd();
  if (!pkSlot) return;
  XUI::CXUI_Wnd* pkPage = pkSlot->Parent();
  const int32_t iKind = CustomInt(pkPage);
  const int32_t iID = CustomInt(pkSlot);
  std::wstring kText = QdEmotiMgr::Instance().GetKeywordText(static_cast<uint8_t>(iKind), iID);
  // Keywords come first. The skill name is the fallback for an emotion whose keyword text is
  // empty.
  if (iID != 0 && !kText.empty()) {
    ShowToolTip(kText);
  } else if (iKind == EMOTI_KIND_EMOTION && InteractiveEmotionText(iID, kText)) {
    ShowToolTip(kText);
  }
  // The cursor follows the mouse over empty slots too, where no tooltip may appear.
  XUI::CXUI_Wnd* pkCursor = pkPage ? pkPage->GetControl(L"IMG_CURSOR") : nullptr;
  if (!pkCursor) return;
  if (!pkCursor->VIsVisible()) pkCursor->VVisible(true);
  pkCursor->VSetLocation3(pkSlot->Location(), true);
}

// Looks for one available emotion sub type whose unlock flag is set. Without a local player there
// are no flags to read, so having an available sub type is enough.
bool IsMyPlayerLearnInteractiveEmotion() {
  std::vector<int32_t> kSubTypes = AvailableSubTypes(EMOTI_KIND_EMOTION);
  const QdPlayer* pkPlayer = LocalPlayer();
  if (!pkPlayer) return !kSubTypes.empty();
  EmotiUnlockFlags kFlags;
  const bool bReadable = kFlags.Read(*pkPlayer, EMOTI_KIND_EMOTION);
  for (const int32_t iSubType : kSubTypes) {
    std::vector<int32_t> kItems;
    int32_t iRowSubType = 0;
    QdEmotiMgr::Instance().GetSubTypeItems(EMOTI_KIND_EMOTION, iSubType, kItems);
    // The first item stands for its whole sub type: its row gives the number used to look up the
    // flag. Sub types without items or without a row are passed over.
    if (kItems.empty() || !FindEmotiItemRow(EMOTI_KIND_EMOTION, kItems.front(), iRowSubType)) continue;
    // When the flags cannot be read, the first sub type that has a row counts as learned.
    if (!bReadable || kFlags.IsSet(iRowSubType)) return true;
  }
  return false;
}

void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "CallUniEmotiUI", &CallUniEmotiUI);
  lua_tinker::def(L, "OnClickEmotiPage", &OnClickEmotiPage);
  lua_tinker::def(L, "OnClickEmotiCategory", &OnClickEmotiCategory);
  lua_tinker::def(L, "OnSelectSubTypeItem", &OnSelectSubTypeItem);
  lua_tinker::def(L, "OnSelectEmotiItem", &OnSelectEmotiItem);
  lua_tinker::def(L, "OnOverEmotiItem", &OnOverEmotiItem);
  lua_tinker::def(L, "IsMyPlayerLearnInteractiveEmotion", &IsMyPlayerLearnInteractiveEmotion);
}

}  // namespace EmoticonWnd
