/*
 * Drives the briefing pages shown over the loading screen at the request of scripts.
 * SetBriefingLoadUI sorts requests by page number: -1 sets the attacking side, 0 ends the
 * briefing, and other numbers are looked up in the map's table and shown. Windows are found by id
 * on each call and no pointer is kept, so a window closed in between is simply skipped. The side,
 * the table and the pop-ups are held by QdBriefingLoadUIMgr.
 */
#include "client/features/briefing/BriefingScriptGlobals.h"

#include <cstdint>
#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/briefing/QdBriefingLoadUIMgr.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/UIWindowPoints.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"

namespace {

constexpr uint8_t kAttackerKey = 4;
constexpr int32_t kEmbattleGroundKind = 35;
constexpr int32_t kNextText = 92;
constexpr int32_t kLastPageText = 76015;
constexpr uint32_t kBlinkForever = 0xFFFFFFFFu;

XUI::CXUI_Manager* Windows() { return XUI::Globals().manager; }

// Null both without a manager and for a window that is not open; callers treat the two alike.
XUI::CXUI_Wnd* FindOpen(const wchar_t* pcId) { return Windows() != nullptr ? Windows()->FindOpen(pcId) : nullptr; }

// An open window of the id shows again; else one is made from its layout.
XUI::CXUI_Wnd* Call(const wchar_t* pcId) {
  return Windows() != nullptr ? Windows()->Call(pcId, false, std::wstring()) : nullptr;
}

void SetChildText(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId, const std::wstring& kText) {
  if (XUI::CXUI_Wnd* pkChild = pkParent->GetControl(pcId)) pkChild->VSetText(kText);
}

// The loading image of the map shown or hidden under the loading screen.
void ShowLoadingImage(int32_t iMapNo, bool bShow) {
  // Without the loading screen nothing is done, not even to LOADING_IMG_EMBATTLE, which is the
  // counterpart: it closes when the map's image shows and is called up when that hides.
  XUI::CXUI_Wnd* pkLoading = FindOpen(L"FRM_LOADING_IMG");
  if (pkLoading == nullptr) return;
  if (bShow) {
    if (XUI::CXUI_Wnd* pkEmbattle = FindOpen(L"LOADING_IMG_EMBATTLE")) pkEmbattle->Close(false);
  } else {
    Call(L"LOADING_IMG_EMBATTLE");
  }
  const char* pcImage = TheUIScene().GetLoadingImage(iMapNo, kEmbattleGroundKind, 0, false, 0);
  XUI::CXUI_Wnd* pkImage = pcImage != nullptr ? pkLoading->GetControl(UNI(pcImage)) : nullptr;
  if (pkImage != nullptr) pkImage->VVisible(bShow);
}

// Pointers are usable only after true. Without the bar they are not written, so callers start them
// at null.
bool FindPageButtons(XUI::CXUI_Button*& pkNext, XUI::CXUI_Button*& pkPrev) {
  XUI::CXUI_Wnd* pkBar = FindOpen(L"FRM_LOADING_HELP_BTN_BAR");
  if (pkBar == nullptr) return false;
  pkNext = dynamic_cast<XUI::CXUI_Button*>(pkBar->GetControl(L"BTN_NEXT"));
  pkPrev = dynamic_cast<XUI::CXUI_Button*>(pkBar->GetControl(L"BTN_PREV"));
  return pkNext != nullptr && pkPrev != nullptr;
}

void Blink(XUI::CXUI_Wnd& kButton, uint32_t uiInterval) {
  kButton.SetTwinkleTime(kBlinkForever);
  kButton.SetTwinkleInterval(uiInterval);
  kButton.SetTwinkle(true);
}

// A nonzero state decides before value is looked at: state 4 means attacker, state 3 does not,
// even with value 1. If both are 0 the side stays as it was. The result is false throughout, as no
// page is shown.
bool ChooseSide() {
  if (QdPilotMan::Get().GetPlayerUnit() == nullptr) return false;
  const SGuildEmporiaInfo& kEmporia = QdClientGuildMgr::Instance().GetEmporiaInfo();
  if (kEmporia.state != 0) {
    QdBriefingLoadUIMgr::Instance().SetAttacker(kEmporia.state == kAttackerKey);
  } else if (kEmporia.value != 0) {
    QdBriefingLoadUIMgr::Instance().SetAttacker(kEmporia.value == 1);
  }
  return false;
}

bool EndBriefing(int32_t iMapNo) {
  CloseBriefingOBJUI();
  ShowLoadingImage(iMapNo, true);
  XUI::CXUI_Button* pkNext = nullptr;
  XUI::CXUI_Button* pkPrev = nullptr;
  if (FindPageButtons(pkNext, pkPrev)) {
    pkNext->VDisable(false);
    pkPrev->VDisable(true);
    // Drops the last-page mark that SetPageButtons stored on the button.
    pkNext->ClearCustomData();
    pkNext->VSetText(TTW(kNextText));
    Blink(*pkNext, 500);
  }
  return true;
}

// Page numbers come from the table: one beyond either end of int32_t is no
// page.
bool HasPage(const SBattleMapBriefing& kMap, int64_t llPage) {
  return llPage >= INT32_MIN && llPage <= INT32_MAX && kMap.kPages.count(static_cast<int32_t>(llPage)) != 0;
}

void SetPageButtons(const SBattleMapBriefing& kMap, int32_t iPage) {
  XUI::CXUI_Button* pkNext = nullptr;
  XUI::CXUI_Button* pkPrev = nullptr;
  if (!FindPageButtons(pkNext, pkPrev)) return;
  // Widened before adding, so page 2147483647 asks for 2147483648 and gets no page instead of
  // overflowing. With pages 1 to 3, page 3 stores 1 on the next button and page 1 disables the
  // previous one.
  const bool bLast = !HasPage(kMap, int64_t{iPage} + 1);
  const int32_t iLast = bLast ? 1 : 0;
  if (bLast) Blink(*pkNext, 330);
  pkNext->VSetText(TTW(bLast ? kLastPageText : kNextText));
  pkNext->SetCustomData(&iLast, sizeof iLast);
  pkPrev->VDisable(!HasPage(kMap, int64_t{iPage} - 1));
}

void ShowPage(const SBattleMapBriefing& kMap, const SBriefingPage& kPage) {
  if (XUI::CXUI_Wnd* pkScreen = Call(L"FRM_BRIEFING_SCREEN")) {
    SetChildText(pkScreen, L"FRM_NUMBER", std::to_wstring(kPage.iIdx));
    SetChildText(pkScreen, L"FRM_TITLE", TTW(kPage.iTitleTTW));
    SetChildText(pkScreen, L"FRM_CONTENT", TTW(kPage.iContentTTW));
    if (XUI::CXUI_Wnd* pkMiniMap = pkScreen->GetControl(L"FRM_MINIMAP")) {
      pkMiniMap->SetDefaultImgName(kMap.kImgPath);
      pkMiniMap->SetSize(kMap.iWidth, kMap.iHeight, true);
    }
  }
  // Pop-ups are placed even if the screen could not be called; one that can't be made is passed
  // over and the rest still appear.
  for (const SBriefingPopUI& kPopUI : kPage.kPopUIs) {
    XUI::CXUI_Wnd* pkWindow = QdBriefingLoadUIMgr::Instance().CallPopUI(kPopUI.kName, kPopUI.bIsCopy);
    if (pkWindow == nullptr) continue;
    POINT2 kAt;
    CenterRelativePoint(kAt, POINT2(kPopUI.iX, kPopUI.iY));
    pkWindow->VSetLocation(kAt, true);
  }
}

}  // namespace

bool SetBriefingLoadUI(int32_t iMapNo, int32_t iPage) {
  if (iPage == -1) return ChooseSide();
  if (iPage == 0) return EndBriefing(iMapNo);
  // Comes before the lookup, so a request for an unknown map or page returns false with the
  // loading image already hidden.
  ShowLoadingImage(iMapNo, false);
  SBattleMapBriefing kMap;
  if (!QdBriefingLoadUIMgr::Instance().GetBattleMap(iMapNo, kMap)) return false;
  const auto kPage = kMap.kPages.find(iPage);
  if (kPage == kMap.kPages.end()) return false;
  SetPageButtons(kMap, iPage);
  ShowPage(kMap, kPage->second);
  return true;
}

// Used by page 0 and by scripts directly; with no screen open it still closes the pop-ups.
void CloseBriefingOBJUI() {
  if (XUI::CXUI_Wnd* pkScreen = FindOpen(L"FRM_BRIEFING_SCREEN")) pkScreen->VClose();
  QdBriefingLoadUIMgr::Instance().ClosePopUIs();
}

void RegisterBriefingLoadScript(lua_State* L) {
  lua_tinker::def(L, "SetBriefingLoadUI", &SetBriefingLoadUI);
  lua_tinker::def(L, "CloseBriefingOBJUI", &CloseBriefingOBJUI);
}
