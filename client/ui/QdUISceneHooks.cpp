// The window library's hooks into the game: event scripts, icons dropped
// outside every window, text links, key translation and refused unique
// windows; windows bound to a place.
#include <cmath>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/QdScripting.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIScript.h"
#include "client/ui/QdUIServices.h"
#include "client/ui/QdUISound.h"
#include "engine/system/NiLogger.h"
#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"

namespace {

// Inventory kinds whose icons can be dropped outside the windows.
bool IsDroppableInventoryKind(int32_t iGroup) {
  // Each of these kinds fits in one byte, which OnDropIconToNowhere relies on when it masks the
  // group with 0xFF. A kind above 255 would be cut to another number there.
  return (iGroup >= 1 && iGroup <= 7) || (iGroup >= 12 && iGroup <= 15) || iGroup == 25 || iGroup == 200;
}

// The picked icon and the cursor state are reset together: OnDropIconToNowhere takes a state other
// than 0 as a sign that something is held.
void DropHeldIcon(XUI::CXUI_Cursor& kCursor) {
  XUI::Globals().pickedIcon = XUI::tagIconRecord();
  kCursor.SetCursorState(0);
}

// The warning an open processing window (or a trade) gives an item dropped
// outside the windows; 0 when it can be offered for deletion.
int32_t DropRefusal(QdUIServices& kServices, bool bBound) {
  // The first reason found wins: a trade, then the open windows in table order, then the bound
  // item. A bound item dropped during a trade thus gives 400732, not 790314.
  if (kServices.IsTrading()) return 400732;
  static const std::pair<const wchar_t*, int32_t> s_akBusy[] = {
      {L"SFRM_ITEM_PLUS_UPGRADE", 1208},   {L"SFRM_ITEM_MAKING_COOK", 1612},    {L"SFRM_ITEM_RARITY_UPGRADE", 1482},
      {L"SFRM_REPAIR", 1223},              {L"SFRM_ITEM_RARITY_BUILDUP", 1550}, {L"SFRM_ITEM_RARITY_AMPLIFY", 1551},
      {L"SFRM_ENCHANT_SHIFT", 1278},       {L"SFRM_JL3_ITEM_CREATE", 799818}};
  for (const auto& kBusy : s_akBusy)
    if (XUI::CXUI_Manager::Instance().FindActive(kBusy.first)) return kBusy.second;
  return bBound ? 790314 : 0;
}

}  // namespace

bool tagUIActinByDist::Check(const NiPoint3& kPlayer) {
  // An entry marked done goes without running its script.
  if (m_bDone) return true;
  const float dx = kPlayer.x - m_kPosition.x, dy = kPlayer.y - m_kPosition.y, dz = kPlayer.z - m_kPosition.z;
  // The distance includes height, and the limit itself counts as out of range. With a range of
  // 160, offsets of 96, 128 and 0 give exactly 160, so the entry goes.
  if (std::sqrt(dx * dx + dy * dy + dz * dz) < m_fRange) return false;
  if (m_kScript.empty()) return true;
  // Runs once per entry, since the true that follows makes Update erase it.
  QdUIScript::Call(MB(m_kScript).c_str(), MB(m_kWindow).c_str());
  return true;
}

bool QdUIScene::ScriptCallback(const std::string& kScript, XUI::CXUI_Wnd* pkWindow) {
  // A null window is only logged; a script that isn't empty still runs, with null handed to
  // UI_SetEnv.
  if (!pkWindow) {
    NiLogger(16, "[ASSERT](%s-%d) pWnd\n", "QdUIScene::ScriptCallback", __LINE__);
    NiLogger(12, "[QdUIScene] pWnd is null\n");
  }
  if (kScript.empty()) {
    NiLogger(16, "[ASSERT](%s-%d) rScript.size() > 0\n", "QdUIScene::ScriptCallback", __LINE__);
    if (pkWindow) {
      const POINT3INT kLocation = pkWindow->Location();
      NiLogger(12, "[QdUIScene] illegal call from %p name(%s), loc(%d,%d), size(%d,%d), parent(%s)\n",
               static_cast<void*>(pkWindow), MB(pkWindow->ID()).c_str(), kLocation.x, kLocation.y, pkWindow->Width(),
               pkWindow->Height(), pkWindow->Parent() ? MB(pkWindow->Parent()->ID()).c_str() : "no");
    }
    return false;
  }
  // Has to come before the buffer runs, as it tells the script side which window the layout's
  // script belongs to.
  QdUIScript::Call("UI_SetEnv", pkWindow);
  return QdScripting::DoBuffer(kScript.c_str(), kScript.size(), EScriptSource::Layout);
}

bool QdUIScene::OnDropIconToNowhere(XUI::CXUI_Cursor* pkCursor, POINT2* pkPoint, XUI::tagIconRecord* pkIcon,
                                    int32_t iLeft, int32_t iRight) {
  if (!pkCursor || !pkIcon) return false;
  QdUIServices& kServices = TheUIScene().Services();
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  const POINT3INT kPoint(pkPoint ? pkPoint->x : 0, pkPoint ? pkPoint->y : 0, 0);
  XUI::CXUI_Wnd* pkUnder = kManager.PickTopWnd(kPoint, false);
  if (!kServices.HasInventory()) return false;
  // Tested before the check for a window under the point, so a right click lets go of the held
  // icon over a window too.
  if (pkCursor->CursorState() != 0 && iRight == 1) {
    DropHeldIcon(*pkCursor);
    return true;
  }
  if (pkUnder) return false;
  if (iRight == 1) return false;
  const int32_t iGroup = pkIcon->group;
  // Group 0 has no place to remove anything from: the icon is let go and the popup closed unless
  // iLeft is 2, and the result is false either way.
  if (iGroup == 0) {
    if (iLeft != 2) {
      DropHeldIcon(*pkCursor);
      kManager.Close(L"FRM_COMMON_POPUP");
    }
    return false;
  }
  if (IsDroppableInventoryKind(iGroup)) {
    const int32_t iKind = iGroup & 0xFF, iSlot = static_cast<int32_t>(pkIcon->key & 0xFF);
    bool bBound = false;
    // An empty slot gives 0; nothing is asked then, but the icon is still let go below.
    if (kServices.InventoryItem(iKind, iSlot, bBound) != 0) {
      const int32_t iWarning = DropRefusal(kServices, bBound);
      if (iWarning != 0) {
        kServices.ShowWarning(iWarning);
      } else if (XUI::CXUI_Wnd* pkDelete = kManager.Activate(L"SFRM_DELETE_ITEM", true, L"")) {
        // Nothing is deleted here. The window gets two bytes, kind then slot, so it knows the
        // place of the item rather than the item itself.
        const uint8_t aucPlace[2] = {static_cast<uint8_t>(iKind), static_cast<uint8_t>(iSlot)};
        pkDelete->SetCustomData(aucPlace, sizeof(aucPlace));
      }
    }
  } else if (iGroup == 101) {
    int32_t iPage = 0;
    if (kServices.QuickSlotPage(iPage)) {
      const uint32_t uiKey = pkIcon->key;
      // Keys below 8 count within the current page: key 3 on page 2 gives 19. Other keys land in
      // 48 to 55 whatever the page: key 10 gives 50. The two ranges stay apart only for pages 0 to
      // 5.
      const int32_t iPosition =
          uiKey < 8 ? static_cast<int32_t>(uiKey) + 8 * iPage : static_cast<int32_t>((uiKey & 7) | 0x30);
      kServices.SendQuickSlotClear(iPosition);
    }
  }
  // Reached after a warning or a failed lookup as well, so the cursor never keeps an icon of these
  // groups.
  DropHeldIcon(*pkCursor);
  return true;
}

bool QdUIScene::OnTextLinkClick(XUI::CXUI_Wnd*, int32_t, const std::wstring&, const XUI::StylePropertyList& kParts,
                                bool) {
  QdUIServices& kServices = TheUIScene().Services();
  for (const XUI::tagStyleProperty& kPart : kParts) {
    // Only parts keyed IT that carry data are item links; the rest of the list is passed over.
    if (kPart.kKey != L"IT" || kPart.kData.empty()) continue;
    // The block comes from another player's chat: read it checked, and a
    // block that ends early shows nothing.
    Kt::Stream kStream;
    kStream.Push(kPart.kData.data(), kPart.kData.size());
    QdBase_Item kItem;
    // The read comes first, as number and count mean something only after it succeeds. A bad part
    // is skipped and later ones are still tried.
    if (!kItem.ReadFromPacket(kStream) || kItem.ItemNo() == 0 || kItem.Count() == 0) continue;
    const POINT3INT kMouse = XUI::Globals().mousePos;
    kServices.ShowItemLinkToolTip(kItem, POINT2(kMouse.x + 100, kMouse.y));
  }
  // False even when a tooltip was shown.
  return false;
}

int32_t QdUIScene::TranslateKey(int32_t iKeyCode) {
  // Bindings are looked up at the key code plus 1000, so key 65 asks for 1065. An answer of 0
  // means no binding, and the key stands for itself.
  const int32_t iBound = TheUIScene().Services().KeyBinding(iKeyCode + 1000);
  return iBound != 0 ? iBound : iKeyCode;
}

void QdUIScene::OnUniqueWindowError(XUI::CXUI_Wnd*, const std::wstring& kKind) {
  const XUI::tagUniqueErrInfo kInfo = XUI::CXUI_Manager::Instance().GetUniqueErrInfo(kKind);
  // Message and sound are independent: a kind may have either, both or neither, with 0 and an
  // empty path meaning none.
  if (kInfo.ERR_NO != 0) QdUIScript::Call("CommonMsgBoxByTextTable", kInfo.ERR_NO, true);
  if (!kInfo.ERR_SOUND.empty()) QdUISound::Instance().VPlayByPath(kInfo.ERR_SOUND);
}

bool QdUIScene::RegistPositionBoundWnd(const std::wstring& kWindow, const std::wstring& kScript,
                                       const NiPoint3& kPosition, float fRange) {
  // An entry already there is kept: registering the same window again returns false and changes
  // neither its place, range nor script.
  return m_kPositionBoundWndMap.emplace(kWindow, tagUIActinByDist(fRange, kPosition, kScript, kWindow)).second;
}

bool QdUIScene::RegistPositionBoundWnd(const std::wstring& kWindow, const std::wstring& kScript) {
  NiPoint3 kPlayer;
  // The player's place is read once, now, so the range is measured from where the player stood at
  // registration.
  return m_pkServices->GetPlayerPosition(kPlayer) && RegistPositionBoundWnd(kWindow, kScript, kPlayer, POSITION_BOUND_RANGE);
}

bool QdUIScene::MarkPositionBoundWndDone(const std::wstring& kWindow) {
  const auto kFound = m_kPositionBoundWndMap.find(kWindow);
  if (kFound == m_kPositionBoundWndMap.end()) return false;
  // The entry is only flagged and leaves the map at the next check in Update, which needs a player
  // position. Until then the same window can't be registered again.
  kFound->second.MarkDone();
  return true;
}
