/*
 * Keeps the post window's figures in step with the player's inventory and the mailbox state held
 * by QdMailMgr. The windows carry their own keys: a page's custom data is its category, an item
 * image's custom data and build index are the inventory kind and slot. CategoryBtnInit shows a
 * page and has CanAddToMail recount it slot by slot, CheckMassItem moves the same counters one
 * check at a time, and UpdatePostage turns their total into text. The letter list is separate:
 * InitMailUI and ReqMailRecv request it from the server.
 */
#include "client/features/trade/PostWindow.h"

#include <algorithm>
#include <string>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/WindowChildren.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/icon/UIAddResToImage.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Image.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr uint16_t kMailCheck = 16034;
constexpr int32_t kCountText = 925;
constexpr int32_t kAvailableText = 926;
// Either bit in ability 5009 bars an item from being sent: a value of 8 is refused, a value of 4
// is not.
constexpr int32_t kNotSendable = 0x2 | 0x8;
constexpr int32_t kAnnexAllText = 961;
constexpr int32_t kAnnexAllBox = 12;
constexpr int32_t kPostageDigits = 3;
constexpr int8_t kListCount = -8;
constexpr uint16_t kSrcIconSize = 40;

QdMailMgr& Mailbox() { return QdMailMgr::Instance(); }

void SendMailCheck() { g_kNetwork.SendPacket(Kt::Stream(kMailCheck)); }

int32_t WindowNumber(const XUI::CXUI_Wnd& kWnd) {
  // Set beforehand because the result of the copy is not looked at.
  int32_t iValue = 0;
  kWnd.CopyCustomDataTo(&iValue, sizeof(iValue));
  return iValue;
}

// The player's item an image of a page stands for: inventory kind its
// custom data, slot its build index.
bool ItemOfImage(const XUI::CXUI_Wnd& kImage, QdBase_Item& kItem) {
  CUnit* pkPlayer = LocalPlayerUnit();
  const int32_t iKind = WindowNumber(kImage);
  const int32_t iSlot = kImage.BuildIndex();
  if (pkPlayer == nullptr || pkPlayer->GetInven() == nullptr) return false;
  // Both numbers are checked before they are narrowed: 256 cast to uint8_t would become 0 and
  // point at another slot.
  if (iKind < 0 || iKind > UINT8_MAX || iSlot < 0 || iSlot > UINT8_MAX) return false;
  const SItemPos kPos(static_cast<uint8_t>(iKind), static_cast<uint8_t>(iSlot));
  return pkPlayer->GetInven()->GetItem(kPos, kItem) >= 0 && !kItem.IsEmpty();
}

// The card gauge and toggle marks beside an item drawn in the window, for
// the item or for none.
void RefreshItemMarks(XUI::CXUI_Wnd& kSlot, const QdBase_Item& kItem) {
  if (IUIEnhanceItemPort* pkMarks = FeaturePorts().enhanceItems) pkMarks->UpdateExpCardIconForm(kSlot, kItem, false, true);
}

XUI::CXUI_Wnd* Ancestor(XUI::CXUI_Wnd* pkWnd, int32_t iLevels) {
  for (int32_t i = 0; i < iLevels && pkWnd != nullptr; ++i) pkWnd = pkWnd->Parent();
  return pkWnd;
}

// One slot of a page: true when it holds an item; the page's counter
// counts it when it may be sent and is checked.
bool RefreshSlot(XUI::CXUI_Wnd& kImage, XUI::CXUI_CheckButton& kCheck, int32_t iCategory) {
  kCheck.VVisible(false);
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  const CItemDef* pkDef = ItemOfImage(kImage, kItem) ? ItemDefOf(kItem.ItemNo()) : nullptr;
  if (pkDef != nullptr) {
    const bool bSendable = (pkDef->GetAbil(5009) & kNotSendable) == 0;
    kCheck.VVisible(bSendable);
    // The check is taken off as well as hidden, otherwise one left from the slot's former item
    // would survive behind the hidden button.
    if (!bSendable) kCheck.SetCheckState(false);
    if (bSendable && kCheck.GetCheckState()) Mailbox().AddMassItemCount(iCategory - 1, 1);
  }
  const int32_t iItemNo = pkDef != nullptr ? kItem.ItemNo() : 0;
  SetUIAddResToImage(dynamic_cast<XUI::CXUI_Image*>(&kImage), iItemNo);
  PostWindow::DrawItemInPost(&kImage, iItemNo);
  RefreshItemMarks(kImage, kItem);
  return pkDef != nullptr;
}

XUI::CXUI_Wnd* PostChild(const wchar_t* pcId) { return FindChild(FindActiveWindow(L"SFRM_POST"), pcId); }

}  // namespace

void PostWindow::UpdatePostage() {
  XUI::CXUI_Wnd* pkMass = PostChild(L"FRM_POST2");
  if (pkMass == nullptr) return;
  const int32_t iItems = Mailbox().GetMassItemCount();
  int64_t i64Postage = int64_t{iItems} * QdMailMgr::kPostage;
  // Splits the postage into base-100 places from the right: 12345 puts 45 in FRM_POSTAGE2, 23 in
  // FRM_POSTAGE1 and 1 in FRM_POSTAGE0. There is no leading zero, so a place of 5 reads "5", and
  // digits beyond the sixth are not shown.
  for (int32_t k = kPostageDigits - 1; k >= 0; --k) {
    SetChildText(pkMass, L"FRM_POSTAGE" + std::to_wstring(k), std::to_wstring(i64Postage % 100));
    i64Postage /= 100;
  }
  SetChildText(pkMass, L"FRM_COUNT", FormatTTW(kCountText, 0, iItems));
}

bool PostWindow::CanAddToMail(XUI::CXUI_Wnd* pkPage) {
  if (pkPage == nullptr) return false;
  const int32_t iCategory = WindowNumber(*pkPage);
  // Categories run from 1 and counters from 0, hence the - 1. A whole page is taken off before
  // RefreshSlot adds the checked slots back, so repeated calls do not pile up. When fewer than a
  // full page were counted, the result relies on AddMassItemCount stopping at zero.
  Mailbox().AddMassItemCount(iCategory - 1, -QdMailMgr::kMassCellCount);
  int32_t iAvailable = 0;
  for (int32_t iSlot = 0; iSlot < QdMailMgr::kMassCellCount; ++iSlot) {
    XUI::CXUI_Wnd* pkCell = FindChild(pkPage, L"SFRM_ITEM" + std::to_wstring(iSlot));
    XUI::CXUI_Wnd* pkImage = FindChild(pkCell, L"IMG_INV");
    XUI::CXUI_CheckButton* pkCheck = FindCheckButton(pkCell, L"CBTN_CHECK");
    if (pkImage != nullptr && pkCheck != nullptr && RefreshSlot(*pkImage, *pkCheck, iCategory)) ++iAvailable;
  }
  // A hidden page is recounted too but leaves the texts alone, since they describe the page on
  // show. The window holding them is three parents above the page.
  if (pkPage->VIsVisible()) {
    XUI::CXUI_Wnd* pkMass = Ancestor(pkPage, 3);
    SetChildText(pkMass, L"FRM_AVAILABLE", FormatTTW(kAvailableText, 0, iAvailable));
    SetChildText(pkMass, L"FRM_COUNT", FormatTTW(kCountText, 0, Mailbox().GetMassItemCount()));
    UpdatePostage();
    pkPage->SetInvalidate(true);
  }
  return true;
}

// Without an item the image keeps no count.
void PostWindow::DrawItemInPost(XUI::CXUI_Wnd* pkImage, int32_t iItemNo) {
  auto* pkIcon = dynamic_cast<XUI::CXUI_Image*>(pkImage);
  if (pkIcon == nullptr) return;
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  std::wstring kCount;
  if (ItemOfImage(*pkIcon, kItem)) {
    if (iItemNo < 1) iItemNo = kItem.ItemNo();
    if (CountedInAmounts(iItemNo)) kCount = std::to_wstring(kItem.Count());
  }
  pkIcon->VSetText(kCount);
  UIItemUseGlobals::SetItemIconImage(*pkIcon, std::max(iItemNo, 0), 1.0f);
  pkIcon->SetInvalidate(true);
}

void PostWindow::DisplayMailSrcIcon(XUI::CXUI_Wnd* pkWnd) {
  if (pkWnd == nullptr) return;
  const QdMailMgr& kMail = Mailbox();
  CUnit* pkPlayer = LocalPlayerUnit();
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  // Position and GUID must both match: once the item has been moved, its old slot may hold another
  // one. The tests are ordered so that the inventory is read only after the player and inventory
  // pointers are known to be set.
  const bool bHeld = kMail.m_kSendItemPos != SItemPos::NullData() && kMail.m_kSendItemGuid.IsNotNull() &&
                     pkPlayer != nullptr && pkPlayer->GetInven() != nullptr &&
                     pkPlayer->GetInven()->GetItem(kMail.m_kSendItemPos, kItem) >= 0 &&
                     !kItem.IsEmpty() && kItem.Guid() == kMail.m_kSendItemGuid;
  // GetItem may have filled kItem with a different item, so it is emptied again before the marks
  // are drawn from it.
  if (!bHeld) kItem = QdBase_Item{QdBase_Item::Cleared{}};
  const int32_t iItemNo = bHeld ? kItem.ItemNo() : 0;
  if (const CItemDef* pkDef = bHeld ? ItemDefOf(iItemNo) : nullptr) {
    const POINT3INT kAt = pkWnd->TotalLocation();
    const POINT2 kIconAt(kAt.x, kAt.y);
    TheUIScene().RenderIcon(pkDef->GetResNo(), kIconAt, false, kSrcIconSize, kSrcIconSize, false);
    UIIconLayers::DrawItemCountText(kItem.Count(), pkDef, kIconAt);
  }
  pkWnd->SetCustomData(&iItemNo, sizeof(iItemNo));
  RefreshItemMarks(*pkWnd, kItem);
}

void PostWindow::OnCallItemInPostToolTip(XUI::CXUI_Wnd* pkImage) {
  if (pkImage == nullptr) return;
  const int32_t iKind = WindowNumber(*pkImage);
  const int32_t iSlot = pkImage->BuildIndex();
  if (iKind < 0 || iKind > UINT8_MAX || iSlot < 0 || iSlot > UINT8_MAX) return;
  const POINT3INT kAt = pkImage->TotalLocation();
  UIScriptServices().ShowItemToolTip(SItemPos(static_cast<uint8_t>(iKind), static_cast<uint8_t>(iSlot)),
                                     POINT2(kAt.x, kAt.y));
}

// The counter moves before the button's own toggle: a checked button is
// about to be unchecked.
void PostWindow::CheckMassItem(XUI::CXUI_Wnd* pkButton) {
  auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkButton);
  if (pkCheck == nullptr) return;
  if (XUI::CXUI_Wnd* pkImage = FindChild(pkCheck->Parent(), L"IMG_INV")) {
    // The category comes from the image's inventory kind here but from the page's number in
    // CanAddToMail; the two must be equal for both to reach the same counter.
    Mailbox().AddMassItemCount(WindowNumber(*pkImage) - 1, pkCheck->GetCheckState() ? -1 : 1);
  }
  UpdatePostage();
}

void PostWindow::CategoryBtnInit(XUI::CXUI_Wnd* pkButton) {
  XUI::CXUI_Wnd* pkParent = pkButton != nullptr ? pkButton->Parent() : nullptr;
  if (pkParent == nullptr) return;
  const int32_t iChosen = pkButton->BuildIndex();
  for (int32_t k = 0; k < kCategoryCount; ++k) {
    if (XUI::CXUI_CheckButton* pkTab = FindCheckButton(pkParent, L"CBTN_CATEGORY" + std::to_wstring(k))) {
      pkTab->SetCheckState(k == iChosen);
    }
  }
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(FindChild(pkParent, L"LST_INV"));
  const XUI::tagListItem* pkFirst = pkList != nullptr ? pkList->FirstItem() : nullptr;
  if (pkFirst != nullptr) {
    for (int32_t k = 0; k < kCategoryCount; ++k) {
      XUI::CXUI_Wnd* pkPage = FindChild(pkFirst->pWnd, L"FRM_INVEN" + std::to_wstring(k));
      if (pkPage == nullptr) continue;
      // Shown before it is refreshed: CanAddToMail writes the counts and postage only for a
      // visible page, so the other order could leave the former page's figures standing.
      pkPage->VVisible(k == iChosen);
      if (k == iChosen) CanAddToMail(pkPage);
    }
  }
  ShowChild(pkParent, L"SFRM_LIST_BG", false);
}

int32_t PostWindow::CheckedMailCount(XUI::CXUI_Wnd* pkPost) {
  XUI::CXUI_Wnd* pkList = FindChild(pkPost, L"FRM_POST0");
  // A hidden letter list counts as nothing checked, even if its buttons still hold checks.
  if (pkList == nullptr || !pkList->VIsVisible()) return 0;
  int32_t iChecked = 0;
  for (int32_t iRow = 0; iRow < QdMailMgr::kPageSize; ++iRow) {
    XUI::CXUI_CheckButton* pkCheck = FindCheckButton(FindChild(pkList, L"FRM_LETTER" + std::to_wstring(iRow)), L"CBTN_CHECK");
    if (pkCheck != nullptr && pkCheck->GetCheckState()) ++iChecked;
  }
  return iChecked;
}

// The list is asked again only when the last request reached past the
// letters held (or none was made).
void PostWindow::InitMailUI(XUI::CXUI_Wnd* pkPost) {
  QdMailMgr& kMail = Mailbox();
  kMail.m_iPage = 0;
  for (int32_t iTab = 0; iTab < 3; ++iTab) kMail.ResetPostTab(iTab, pkPost);
  SendMailCheck();
  const int64_t i64Last = kMail.m_i64LastReqKey;
  // With GetLastKey at 100, a last request of 120 is made again and one of 80 is not. The mail
  // check above goes out in both cases.
  if (i64Last == 0 || i64Last > kMail.GetLastKey()) kMail.RequestMailList(i64Last, kListCount);
}

void PostWindow::ReqMailRecv() {
  // A full reload: the mailbox is initialised first and the list asked from key 0, where
  // InitMailUI goes on from the last key requested.
  Mailbox().Init();
  Mailbox().RequestMailList(0, kListCount);
  SendMailCheck();
}

void PostWindow::GetAnnexAll() {
  // Nothing is taken here; this just puts the question, with the player's ID and box number 12.
  // Without a local player no box appears.
  if (CUnit* pkPlayer = LocalPlayerUnit()) ShowYesNoMsgBox(TTW(kAnnexAllText), pkPlayer->GetID(), kAnnexAllBox, 0, false);
}
