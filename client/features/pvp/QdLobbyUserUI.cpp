/*
 * Draws one user's row in a lobby list, with name, position and class icon, shows the community
 * frame only while the row is selected, and supplies the comparisons for ordering rows by name or
 * position.
 */
#include "client/features/pvp/QdLobbyUserUI.h"

#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Null for a null item or one of another type; the comparisons then answer false.
const QdLobbyUserUI* AsLobbyUser(const XUI::CXUI_List2_Item* item) { return dynamic_cast<const QdLobbyUserUI*>(item); }

}  // namespace

void QdLobbyUserUI::Refresh() {
  XUI::CXUI_Wnd* pkWindow = Window();
  if (pkWindow == nullptr) return;
  pkWindow->VSetText(m_kUser.kName);
  if (XUI::CXUI_Wnd* pkPos = pkWindow->GetControl(L"FRM_POS")) {
    // A negative value means no position and shows a fixed text. Others count from 0 and are shown
    // from 1, so 0 reads as 1.
    if (m_kUser.iAbil65500 < 0) {
      pkPos->VSetText(TTW(200140));
    } else {
      std::wstring kText = TTW(400375);
      ReplaceAll(kText, L"#NUM#", Kt::vstring(static_cast<int64_t>(m_kUser.iAbil65500) + 1));
      pkPos->VSetText(kText);
    }
  }
  UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkWindow->GetControl(L"IMG_CLASS")), m_kUser.iClass);
}

void QdLobbyUserUI::OnSelect() { ShowCommunityFrame(true); }

void QdLobbyUserUI::OnDeselect() { ShowCommunityFrame(false); }

void QdLobbyUserUI::ShowCommunityFrame(bool shown) {
  if (Window() == nullptr) return;
  if (XUI::CXUI_Wnd* pkFrame = Window()->GetControl(L"FRM_COMMUNITY_FRAME")) pkFrame->VVisible(shown);
}

bool QdLobbyUserUI::NameLess(const XUI::CXUI_List2_Item* first, const XUI::CXUI_List2_Item* second) {
  const QdLobbyUserUI* pkFirst = AsLobbyUser(first);
  const QdLobbyUserUI* pkSecond = AsLobbyUser(second);
  return pkFirst != nullptr && pkSecond != nullptr && pkFirst->m_kUser.kName < pkSecond->m_kUser.kName;
}

// The numbers are compared as stored, so rows without a position come before position 0.
bool QdLobbyUserUI::PositionLess(const XUI::CXUI_List2_Item* first, const XUI::CXUI_List2_Item* second) {
  const QdLobbyUserUI* pkFirst = AsLobbyUser(first);
  const QdLobbyUserUI* pkSecond = AsLobbyUser(second);
  return pkFirst != nullptr && pkSecond != nullptr && pkFirst->m_kUser.iAbil65500 < pkSecond->m_kUser.iAbil65500;
}
