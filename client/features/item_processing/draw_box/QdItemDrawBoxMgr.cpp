/*
 * Runs a cycle driven by m_bAgainSend. ItemUpdate takes a box, SendRequest sends its position, and
 * RecvResult passes the drawn number to ShowResult, which sets the flag. The next SendReq then
 * goes to SelectNextBox, which clears the flag and offers another box through ItemUpdate without
 * sending anything, so the request needs one more press.
 */
#include "client/features/item_processing/draw_box/QdItemDrawBoxMgr.h"

#include <string>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/ServerTimeSequence.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

void SetNumber(XUI::CXUI_Wnd* pkWnd, int32_t iItemNo) { mixui::Store(pkWnd, &iItemNo, sizeof iItemNo); }

}  // namespace

void QdItemDrawBoxMgr::Clear() {
  m_kBoxPos = SItemPos();
  m_iBoxItemNo = 0;
  m_bAgainSend = false;
  m_bInProcess = true;
}

// The position changes only if the inventory finds an item there (GetItem returns 0); otherwise
// the previous one stays.
bool QdItemDrawBoxMgr::SetBoxPos(const SItemPos& kPos) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  if (pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0) return false;
  m_kBoxPos = kPos;
  return true;
}

void QdItemDrawBoxMgr::ItemUpdate(int32_t iItemNo, const SItemPos& kPos) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(m_kKind.pwcWindow, false, L"");
  if (pkWindow == nullptr) return;
  if (XUI::CXUI_Wnd* pkButton = pkWindow->GetControl(L"BTN_TRY_REFINE")) pkButton->VSetText(TTW(222) + TTW(2200));
  if (MixPlayer::Inventory() == nullptr) return;
  if (XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"SFRM_COLOR_TEXT")) pkText->VSetText(TTW(790521));
  SetNumber(pkWindow->GetControl(L"ICN_RESULT"), 0);
  mixui::Show(pkWindow->GetControl(L"ICN_RESULT_BG"), true);
  pkWindow->SetCustomData(&kPos, sizeof kPos);
  // The window is already filled here, so an item of use type 47 given to the manager of type 98
  // is displayed but leaves the stored position and number as they were.
  if (MixPlayer::ItemDef(iItemNo) == nullptr || MixPlayer::ItemAbil(iItemNo, 5019) != m_kKind.iUseType) return;
  SetBoxPos(kPos);
  m_iBoxItemNo = iItemNo;
}

void QdItemDrawBoxMgr::BoxGone() const {
  AddWarnDataTT(790401, false);
  UIWindowGlobals::CloseUI(m_kKind.pcWindow);
}

void QdItemDrawBoxMgr::SendReq() {
  if (m_bAgainSend) {
    SelectNextBox();
  } else {
    SendRequest();
  }
}

bool QdItemDrawBoxMgr::SendRequest() {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return false;
  QdBase_Item kBox(QdBase_Item::Cleared{});
  // The box is looked up again because it may have left the bags since it was offered.
  if (pkInven->GetItem(m_kBoxPos, kBox) != 0 || m_kBoxPos == SItemPos::NullData()) {
    BoxGone();
    return false;
  }
  // The position follows the request number, low byte first: 12422 (0x3086) at SItemPos(1, 5)
  // gives 86 30 01 05, then the time if the kind sends it.
  Kt::Stream kPacket(m_kKind.usRequest, m_kBoxPos);
  // The event box's request carries the stored server time.
  if (m_kKind.bSendsTime) kPacket.Push(ServerTimeSequence::Next(true));
  g_kNetwork.SendPacket(kPacket);
  return true;
}

void QdItemDrawBoxMgr::SelectNextBox() {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return;
  SItemPos kPos;
  QdBase_Item kBox(QdBase_Item::Cleared{});
  if (pkInven->GetFirstItem(m_iBoxItemNo, kPos, true, false) != 0 || pkInven->GetItem(kPos, kBox) != 0) {
    BoxGone();
    return;
  }
  // Position and flags are set before ItemUpdate, since scripts run by the window call can already
  // read them.
  m_kBoxPos = kPos;
  m_bAgainSend = false;
  m_bInProcess = true;
  ItemUpdate(kBox.ItemNo(), m_kBoxPos);
  // The window's call event runs scripts, which may have used the box up.
  if (pkInven->GetItem(m_kBoxPos, kBox) != 0) BoxGone();
}

void QdItemDrawBoxMgr::RecvResult(Kt::Stream& kPacket) {
  // These two values are read only to reach the numbers behind them. In 01, 02 00 00 00, 48 00 69
  // 00, 09 20 00 00, 39 30 00 00 the text has two units, the box is 8201 and the drawn item 12345.
  if (m_kKind.bResultHasText) {
    uint8_t byUnused = 0;
    std::wstring kUnused;
    if (!kPacket.Pop(byUnused) || !kPacket.Pop(kUnused)) return;
  }
  int32_t iBoxItemNo = 0;
  int32_t iDrawnNo = 0;
  if (!kPacket.Pop(iBoxItemNo) || !kPacket.Pop(iDrawnNo)) return;
  if (!m_kKind.bResultHasText && MixPlayer::Inventory() == nullptr) return;
  // SelectNextBox and GetItemCount search by this number, so they follow the box the server named.
  m_iBoxItemNo = iBoxItemNo;
  MixPlayer::PlaySound("Item_Gachapon_Result");
  ShowResult(iDrawnNo);
}

void QdItemDrawBoxMgr::ShowResult(int32_t iItemNo) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(m_kKind.pwcWindow);
  // With the window closed the flags stay unchanged, so a result that arrives then does not switch
  // SendReq to the next box.
  if (pkWindow == nullptr) return;
  m_bInProcess = false;
  SetNumber(pkWindow->GetControl(L"ICN_RESULT"), iItemNo);
  mixui::Show(pkWindow->GetControl(L"ICN_RESULT_BG"), false);
  if (XUI::CXUI_Wnd* pkButton = pkWindow->GetControl(L"BTN_TRY_REFINE")) pkButton->VSetText(TTW(400002) + TTW(2200));
  if (XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"SFRM_COLOR_TEXT")) pkText->VSetText(TTW(790522));
  m_bAgainSend = true;
}

int32_t QdItemDrawBoxMgr::GetItemCount() const {
  const QdInventory* pkInven = MixPlayer::Inventory();
  return pkInven != nullptr ? pkInven->GetTotalCountInBags(m_iBoxItemNo) : 0;
}
