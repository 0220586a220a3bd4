/*
 * Fills the controls of one ranking row from the entry and rank that Set stored, so Set has to
 * come before Refresh.
 */
#include "client/features/pvp/QdPvPRankingUI.h"

#include <string>

#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

void SetChildText(XUI::CXUI_Wnd& kWindow, const wchar_t* pcId, const std::wstring& kText) {
  // A row layout may lack the control; its text is then skipped.
  if (XUI::CXUI_Wnd* pkChild = kWindow.GetControl(pcId)) pkChild->VSetText(kText);
}

}  // namespace

void QdPvPRankingUI::Refresh() {
  XUI::CXUI_Wnd* pkWindow = Window();
  if (pkWindow == nullptr) return;
  SetChildText(*pkWindow, L"SFRM_RANK", Kt::vstring(m_uiRank).str());
  SetChildText(*pkWindow, L"SFRM_POINT", Kt::vstring(m_kEntry.iPoints).str());
  SetChildText(*pkWindow, L"SFRM_LEVEL", Kt::vstring(m_kEntry.sLevel).str());
  UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkWindow->GetControl(L"IMG_CLASS")), m_kEntry.iClass);
  SetChildText(*pkWindow, L"SFRM_NAME", m_kEntry.kName);
  // Wins come first, each count followed by its own text: 12, text 200154, a space, 3, text
  // 200155.
  const std::wstring kRecord =
      Kt::vstring(m_kEntry.iWins).str() + TTW(200154) + L" " + Kt::vstring(m_kEntry.iLosses).str() + TTW(200155);
  SetChildText(*pkWindow, L"SFRM_RECORD", kRecord);
}
