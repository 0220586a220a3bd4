/*
 * Opens and fills the detail view and the centre note, and handles the script calls made from
 * them. Windows carry a help object's ID as custom data rather than a pointer; each click reads
 * the ID back and looks the object up again in the help system. The detail handlers all end in
 * OnClickDetailHelpViewMainByID, which does the lookup and fills the window. A hot link either
 * hands a UI name to the scripts or leads to another object's detail view.
 */
#include "client/features/help/HelpWindows.h"

#include <charconv>
#include <string>

#include "base/text/TextConvert.h"
#include "client/features/help/QdHelpObject.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/features/help/lwHelpObject.h"
#include "client/features/help/lwHelpSystem.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/WindowTextStyle.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/text/tagTextStyle.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace HelpWindows {

namespace {

constexpr const wchar_t* kDetailWindow = L"FRM_HELP_BIG";
constexpr const wchar_t* kCenterWindow = L"FRM_HELP_CENTER";
// An object of this UI type opens the detail view even when its ID is 0.
constexpr int32_t kAnyIdUIType = 18;
constexpr int32_t kTopPriority = 97;
constexpr int32_t kHotLinkCloseX = 270;
constexpr int32_t kPlainCloseX = 156;
constexpr uint32_t kCenterLifeMs = 18000;
// These two are values of m_iExType and decide how m_kRelatedUI is read: 1 passes it to the
// scripts as it stands, 2 takes it as a help object's ID.
constexpr int32_t kOpenUILink = 1;
constexpr int32_t kDetailLink = 2;

XUI::CXUI_Manager* Manager() { return XUI::Globals().manager; }

void SetId(XUI::CXUI_Wnd& kWnd, int32_t iID) { kWnd.SetCustomData(&iID, sizeof(iID)); }

// The size must match exactly, so a window with no ID, or with other custom data, yields 0, the ID
// that stands for no object.
int32_t KeptId(const XUI::CXUI_Wnd& kWnd) {
  int32_t iID = 0;
  if (kWnd.GetCustomDataSize() != sizeof(iID) || !kWnd.CopyCustomDataTo(&iID, sizeof(iID))) return 0;
  return iID;
}

// The ID a detail link names: its whole text a decimal number in range,
// else none.
bool LinkedId(const std::string& kText, int32_t& iID) {
  // from_chars skips no blanks and takes no plus sign. "120" gives 120, while "120a" stops before
  // the end and is refused, as are " 120" and an empty text.
  const char* pcEnd = kText.data() + kText.size();
  const std::from_chars_result kRead = std::from_chars(kText.data(), pcEnd, iID);
  return kRead.ec == std::errc() && kRead.ptr == pcEnd;
}

// The height of the text laid out in the window's font, within the width
// (0: no limit); false without the font.
bool TextHeight(const XUI::CXUI_Wnd& kWnd, const std::wstring& kText, int32_t iWidth, int32_t& iHeight) {
  XUI::tagTextStyle kStyle;
  if (!WindowTextStyle(kWnd, kStyle)) return false;
  iHeight = Qd2DString::CalcTextSize(XUI::CXUI_Style_String(kStyle, kText), iWidth, iWidth > 0).y;
  return true;
}

void SetChildText(XUI::CXUI_Wnd& kWindow, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkChild = kWindow.GetControl(pcId)) pkChild->VSetText(kText);
}

void FillContents(XUI::CXUI_Wnd& kWindow, const std::wstring& kText) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kWindow.GetControl(L"LST_CONTENTS"));
  if (pkList == nullptr) return;
  // The list's first item is reused: a line is added when the list is empty, and later calls
  // rewrite it instead of adding more.
  if (pkList->VIsEmpty()) pkList->AddItem(std::wstring(), 0);
  XUI::tagListItem* pkItem = pkList->FirstItem();
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  XUI::CXUI_Wnd& kLine = *pkItem->pWnd;
  kLine.VSetText(kText);
  int32_t iHeight = 0;
  // The height follows the text wrapped at the line's present width. Without a font the old size
  // stays.
  if (TextHeight(kLine, kText, kLine.Width(), iHeight)) kLine.VSetSize(POINT2(kLine.Width(), iHeight), false);
}

void ShowHotLink(XUI::CXUI_Wnd& kWindow, const QdHelpObject& kObject) {
  // Both parts are needed: a type without a related UI, or the reverse, shows no link.
  const bool bLinked = kObject.m_iExType != 0 && !kObject.m_kRelatedUI.empty();
  if (XUI::CXUI_Wnd* pkLink = kWindow.GetControl(L"BTN_HOTLINK")) {
    pkLink->VVisible(bLinked);
    pkLink->VSetText(TTW(kObject.m_iExBtnTTID));
    SetId(*pkLink, kObject.m_iID);
  }
  if (XUI::CXUI_Wnd* pkClose = kWindow.GetControl(L"BTN_CLOSELINK")) {
    // The close button stands at x 270 when the link is shown and at 156 when it is not; its y is
    // kept.
    pkClose->VSetLocation(bLinked ? kHotLinkCloseX : kPlainCloseX, pkClose->Location().y, true);
  }
}

void ViewKept(lwUIWnd kWnd, bool bKeepOpen, bool bMain) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  if (pkWnd == nullptr) return;
  // The ID is copied out before the window may close, so nothing is read from it afterwards.
  const int32_t iID = KeptId(*pkWnd);
  if (!bKeepOpen) pkWnd->VClose();
  OnClickDetailHelpViewMainByID(iID, bMain);
}

void OnClickDetailHelpView(lwUIWnd kWnd, bool bKeepOpen) { ViewKept(kWnd, bKeepOpen, false); }

void OnClickDetailHelpViewMain(lwUIWnd kWnd, bool bKeepOpen) { ViewKept(kWnd, bKeepOpen, true); }

void OnClickExBtn(lwUIWnd kWnd, bool bMain) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  if (pkWnd == nullptr) return;
  const int32_t iID = KeptId(*pkWnd);
  pkWnd->VClose();
  const QdHelpObject* pkObject = g_kHelpSystem.GetHelpObject(iID, bMain);
  // The window is already closed here, so an ID with no object just closes it.
  if (pkObject->m_iID == 0) return;
  if (pkObject->m_iExType == kOpenUILink) {
    CallScript("DirectOpenUI", pkObject->m_kRelatedUI.c_str());
  } else if (int32_t iLinked = 0; pkObject->m_iExType == kDetailLink && LinkedId(pkObject->m_kRelatedUI, iLinked)) {
    // The linked ID is looked up among all objects, not the book, whatever bMain was for the
    // object that holds the link.
    OnClickDetailHelpViewMainByID(iLinked, false);
  }
}

void OnCall_HelpUI2(lwHelpSystem /*kSystem*/, lwHelpObject kObject) {
  XUI::CXUI_Manager* pkManager = Manager();
  if (pkManager == nullptr || kObject.IsNil()) return;
  pkManager->Close(L"FRM_HELP_CONTROL");
  pkManager->Close(L"FRM_HELP_MINI");
  // A note that is still open is reused and its text replaced, so a second call does not activate
  // another.
  XUI::CXUI_Wnd* pkNote = pkManager->FindOpen(kCenterWindow);
  if (pkNote == nullptr) pkNote = pkManager->Activate(kCenterWindow, false, std::wstring());
  if (pkNote == nullptr) return;
  pkNote->SetAliveTime(kCenterLifeMs);
  // Restarts the 18 seconds on a reused note; otherwise it would close by the time of its first
  // call.
  pkNote->RefreshCalledTime();
  SetId(*pkNote, kObject.GetID());
  XUI::CXUI_Wnd* pkText = pkNote->GetControl(L"FRM_TEXT");
  if (pkText == nullptr) return;
  const std::wstring kText =
      TTW(kObject.GetTitleTTID()) + L"\n{T=FTcts_13/C=0xFFFFE9AF/}" + TTW(kObject.GetMessageTTID());
  pkText->VSetText(kText);
  int32_t iHeight = 0;
  if (TextHeight(*pkText, kText, 0, iHeight)) {
    // Centres the text by height in the note: 200 high with 60 of text gives y 70. Text taller
    // than the note gives a negative y and runs over equally at top and bottom. The x is kept.
    pkText->SetTextPos(POINT2(pkText->TextPos().x, (pkNote->Height() - iHeight) / 2));
  }
}

}  // namespace

void OnClickDetailHelpViewMainByID(int32_t iID, bool bMain) {
  const QdHelpObject* pkObject = g_kHelpSystem.GetHelpObject(iID, bMain);
  // GetHelpObject never returns null, so a miss is told by ID 0. This comes before Activate, so a
  // miss leaves an open detail view untouched.
  if (pkObject->m_iID == 0 && pkObject->m_iUIType != kAnyIdUIType) return;
  XUI::CXUI_Manager* pkManager = Manager();
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->Activate(kDetailWindow, true, std::wstring()) : nullptr;
  if (pkWindow == nullptr) return;
  pkWindow->SetPriority(kTopPriority);
  // Keeps the requested ID, which ViewKept and OnClickExBtn read back from the window they are
  // given.
  SetId(*pkWindow, iID);
  SetChildText(*pkWindow, L"FRM_TITLE", TTW(pkObject->m_iExTitle));
  FillContents(*pkWindow, TTW(pkObject->m_iExMessage));
  if (XUI::CXUI_Wnd* pkPreview = pkWindow->GetControl(L"IMG_PREVIEW")) {
    pkPreview->SetDefaultImgName(UNI(pkObject->m_kExPreviewImgPath));
  }
  ShowHotLink(*pkWindow, *pkObject);
}

void RegisterScripts(lua_State* L) {
  using lua_tinker::def;
  // Scripts call these functions by the quoted names, so a renamed string breaks its callers
  // without a compile error.
  def(L, "OnCall_HelpUI2", &OnCall_HelpUI2);
  def(L, "OnClickDetailHelpView", &OnClickDetailHelpView);
  def(L, "OnClickDetailHelpViewMain", &OnClickDetailHelpViewMain);
  def(L, "OnClickDetailHelpViewMainByID", &OnClickDetailHelpViewMainByID);
  def(L, "OnClickExBtn", &OnClickExBtn);
}

}  // namespace HelpWindows
