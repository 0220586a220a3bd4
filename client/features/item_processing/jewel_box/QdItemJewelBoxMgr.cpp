/*
 * Keeps two inventory positions, box and key, and drives the jewel box window around them.
 * ItemUpdate records the box and has FindKey choose a key; SendRequest looks both positions up
 * again before sending them; RecvResult turns the answer into text, sound and an icon. Only
 * positions are stored, not items, so each step sees the inventory as it is at that moment.
 * Controls receive item numbers and positions as custom data.
 */
#include "client/features/item_processing/jewel_box/QdItemJewelBoxMgr.h"

#include <set>
#include <string>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const wchar_t* kJewelWindow = L"SFRM_JEWEL_BOX";
constexpr int32_t kBoxUseType = 42;
constexpr int32_t kKeyUseType = 43;
constexpr uint16_t kKeyKindAbil = 5023;
constexpr uint8_t kKeyBag = 4;
constexpr size_t kTextBuffer = 1024;

void StoreNumber(XUI::CXUI_Wnd* pkWnd, int32_t iItemNo) { mixui::Store(pkWnd, &iItemNo, sizeof iItemNo); }

XUI::CXUI_Wnd* OpenJewelWindow() { return XUI::CXUI_Manager::Instance().Call(kJewelWindow, false, L""); }

// Takes the code as unsigned because the listed values have the top bit set and would be negative
// as int32_t. A code not listed, such as 5, gives 790505.
int32_t RefusalText(uint32_t uCode) {
  switch (uCode) {
    case 0x8000441F: return 790503;
    case 0x80004420: return 790504;
    case 0x80004422: return 790506;
    default: return 790505;
  }
}

}  // namespace

void QdItemJewelBoxMgr::Clear() {
  m_kBoxPos = SItemPos();
  m_kKeyPos = SItemPos();
}

bool QdItemJewelBoxMgr::SetPos(int32_t iSlot, const SItemPos& kPos) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  // GetItem returns 0 on success. A refused slot or position leaves the stored pair as it was.
  if ((iSlot != 0 && iSlot != 1) || pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0) return false;
  (iSlot == 0 ? m_kBoxPos : m_kKeyPos) = kPos;
  return true;
}

void QdItemJewelBoxMgr::ItemUpdate(int32_t iItemNo, const SItemPos& kPos) {
  XUI::CXUI_Wnd* pkWindow = OpenJewelWindow();
  if (pkWindow == nullptr || MixPlayer::Inventory() == nullptr) return;
  mixui::Show(pkWindow->GetControl(L"ICN_LEFT_BG"), true);
  pkWindow->SetCustomData(&kPos, sizeof kPos);
  // An item that is not a box stops here, before Clear, so the earlier pair stays although the
  // window already carries the new position.
  if (MixPlayer::ItemDef(iItemNo) == nullptr || MixPlayer::ItemAbil(iItemNo, 5019) != kBoxUseType) return;
  // Cleared first, so that a box without a matching key is not paired with the key of the box
  // before it.
  Clear();
  SetPos(0, kPos);
  FindKey(MixPlayer::ItemAbil(iItemNo, kKeyKindAbil));
}

void QdItemJewelBoxMgr::FindKey(int32_t iKeyKind) {
  XUI::CXUI_Wnd* pkWindow = OpenJewelWindow();
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkWindow == nullptr || pkInven == nullptr) return;
  std::set<int32_t> kNumbers;
  if (pkInven->GetItemNoSet(kKeyBag, kNumbers, false) != 0 || kNumbers.empty()) return;
  if (XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"SFRM_COLOR_TEXT")) pkText->VSetText(TTW(790501));
  XUI::CXUI_Wnd* pkKeyIcon = pkWindow->GetControl(L"ICN_RIGHT");
  XUI::CXUI_Wnd* pkKeySlot = pkWindow->GetControl(L"ICN_RIGHT_BG");
  StoreNumber(pkWindow->GetControl(L"ICN_LEFT"), 0);
  StoreNumber(pkKeySlot, 0);
  StoreNumber(pkKeyIcon, 0);
  int32_t iKeyNo = 0;
  // The set runs in ascending order and a later match overwrites an earlier one: with 8310 and
  // 8320 both of the kind, 8320 remains.
  for (const int32_t iItemNo : kNumbers) {
    if (MixPlayer::ItemAbil(iItemNo, 5019) == kKeyUseType && MixPlayer::ItemAbil(iItemNo, kKeyKindAbil) == iKeyKind) {
      iKeyNo = iItemNo;
      StoreNumber(pkKeyIcon, iKeyNo);
    }
  }
  SItemPos kPos;
  // Without a match the key controls go back to 0, but m_kKeyPos is not touched.
  if (iKeyNo == 0 || pkInven->GetFirstItemInType(kKeyBag, iKeyNo, kPos, false) != 0) {
    StoreNumber(pkKeyIcon, 0);
    StoreNumber(pkKeySlot, 0);
    return;
  }
  SetPos(1, kPos);
  mixui::Store(pkKeySlot, &kPos, sizeof kPos);
}

bool QdItemJewelBoxMgr::SendRequest() {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return false;
  QdBase_Item kBox(QdBase_Item::Cleared{});
  QdBase_Item kKey(QdBase_Item::Cleared{});
  if (pkInven->GetItem(m_kBoxPos, kBox) != 0) {
    AddWarnDataTT(790401, false);
    return false;
  }
  // The key is no longer there. A replacement is searched and shown, yet this request is still
  // refused, so the player has to send again.
  if (pkInven->GetItem(m_kKeyPos, kKey) != 0) {
    if (!kBox.IsEmpty()) {
      if (MixPlayer::ItemDef(kBox.ItemNo()) == nullptr || MixPlayer::ItemAbil(kBox.ItemNo(), 5019) != kBoxUseType) {
        return false;
      }
      FindKey(MixPlayer::ItemAbil(kBox.ItemNo(), kKeyKindAbil));
    }
    AddWarnDataTT(790504, false);
    return false;
  }
  if (m_kBoxPos == SItemPos::NullData() || m_kKeyPos == SItemPos::NullData()) {
    AddWarnDataTT(790401, false);
    return false;
  }
  Kt::Stream kPacket(kRequest);
  kPacket.Push(m_kBoxPos);
  // The order is fixed: box position first, then key position.
  kPacket.Push(m_kKeyPos);
  g_kNetwork.SendPacket(kPacket);
  // The outcome of SendPacket is not consulted; true means the checks passed and the packet was
  // handed over.
  return true;
}

void QdItemJewelBoxMgr::RecvResult(Kt::Stream& kPacket) {
  int32_t iCode = 0;
  if (!kPacket.Pop(iCode)) return;
  int32_t iKind = 0;
  int32_t iItemNo = 0;
  if (iCode == 0) {
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(kJewelWindow);
    // Kind and item number are read only after code 0. A closed window or a short packet ends
    // here, before the sound.
    if (pkWindow == nullptr || !kPacket.Pop(iKind) || !kPacket.Pop(iItemNo)) return;
    std::wstring kText;
    // Kinds 44 and 45 have fixed texts; other kinds name the item. An item without a name leaves
    // the window's text unchanged.
    if (iKind == 44 || iKind == 45) {
      kText = TTW(iKind == 44 ? 790507 : 790508);
    } else if (const std::wstring kName = MixPlayer::ItemName(iItemNo); !kName.empty()) {
      kText = FormatTTW(790509, kTextBuffer, kName.c_str());
    }
    XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"SFRM_COLOR_TEXT");
    if (!kText.empty() && pkText != nullptr) pkText->VSetText(kText);
  }
  MixPlayer::PlaySound(iCode == 0 ? "EnchantSuccess" : "EnchantFail");
  if (iCode != 0) {
    AddWarnDataByTextNo(RefusalText(static_cast<uint32_t>(iCode)), 1, false);
    return;
  }
  ShowResult(iItemNo);
}

void QdItemJewelBoxMgr::ShowResult(int32_t iItemNo) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(kJewelWindow);
  if (pkWindow == nullptr) return;
  // Hides the background that ItemUpdate shows again for the next box.
  mixui::Show(pkWindow->GetControl(L"ICN_LEFT_BG"), false);
  StoreNumber(pkWindow->GetControl(L"ICN_LEFT"), iItemNo);
}
