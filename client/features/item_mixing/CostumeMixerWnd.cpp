/*
 * Takes two costumes and an optional third item through an NPC's mixing window, from the menu to
 * the made item. CallCostumeMixNpcMenu leaves the NPC's id on the menu, and CallCostumeMixUI moves
 * it to the mixer window and into a fresh QdUIData_CostumeMix record. That record, kept by
 * QdUIDataMgr, is the state the other steps share: drops write positions into it,
 * StartCostumeMixing sets its mixing flag, and UpdateCostumeMixUI sends it once the bar is full.
 * ShowCostumeMixResult handles the answer on its own and works with the window already closed.
 */
#include "client/features/item_mixing/CostumeMixerWnd.h"

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/item_mixing/MixBars.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixCreatorSuccess.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_mixing/QdUIData_CostumeMix.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using lwItemMix::QdUIData_CostumeMix;
using mixui::Child;
using mixui::Forget;
using mixui::SetText;
using mixui::Show;

constexpr const wchar_t* kMenuId = L"SFRM_COSTUME_MIXER_NPC_MENU";
constexpr const wchar_t* kMixerId = L"SFRM_COSTUME_MIXER";
constexpr float kCostumeMixSeconds = 1.5f;
constexpr uint16_t PT_C_M_REQ_COSTUME_MIX = 17301;
constexpr uint16_t PT_M_C_ANS_COSTUME_MIX = 17302;
constexpr uint16_t kCostumeAbil = 4007;
constexpr uint16_t kKindAbil = 5005;
// A result 0x80000000 + k is text 33219 + k.
constexpr uint32_t kResultTextOffset = 2147450429u;
constexpr int32_t kNoPairText = 50809;
constexpr int32_t kRefusedText = 50810;
constexpr int32_t kOtherPositionText = 50811;
constexpr int32_t kOtherKindText = 50813;
constexpr int32_t kOtherCostumeText = 50814;
constexpr int32_t kSameItemText = 50815;
constexpr int32_t kPairedText = 50816;
constexpr int32_t kMixingText = 50817;
constexpr int32_t kDropText = 50819;
constexpr int32_t kMadeText = 50820;
constexpr int32_t kMixButtonText = 50704;
constexpr int32_t kMixingButtonText = 50705;

QdUIData_CostumeMix* Record() {
  QdUIData_CostumeMix* pkRecord = nullptr;
  QdUIDataMgr::Instance().Get(QdUIData_Base::COSTUME_MIX, pkRecord);
  return pkRecord;
}

XUI::CXUI_Wnd* MaterialSlot(XUI::CXUI_Wnd* pkWindow, int32_t iSlot) {
  return Child(pkWindow, (L"FRM_MATERIAL_SLOT_" + std::to_wstring(iSlot)).c_str());
}

// Works only while a default SItemPos equals NullData(), because EmptySlot and ResetCostumeMixerUI
// write the default to mark a slot as empty.
bool BothPlaced(const QdUIData_CostumeMix& kRecord) {
  return kRecord.kFirst != SItemPos::NullData() && kRecord.kSecond != SItemPos::NullData();
}

SItemPos& CostumeOf(QdUIData_CostumeMix& kRecord, int32_t iSlot) { return iSlot == 0 ? kRecord.kFirst : kRecord.kSecond; }

// kPosition refers to the record's own field, so the icon, the name and the stored position are
// emptied together.
void EmptySlot(XUI::CXUI_Wnd* pkSlot, XUI::CXUI_Wnd* pkIcon, SItemPos& kPosition) {
  kPosition = SItemPos();
  Forget(pkIcon);
  SetText(Child(pkSlot, L"FRM_ITEM_NAME"), std::wstring());
}

bool IsRefusedCostume(const QdBase_Item& kItem, const CItemDef& kDef) {
  const SEnchantInfo& kEnchant = kItem.EnchantInfo();
  return kDef.GetAbil(kCostumeAbil) == 0 || kEnchant.IsBound() || kEnchant.IsSealMarkA() || kEnchant.IsSealMarkB();
}

void SendCostumeMix(const QdUIData_CostumeMix& kRecord) {
  Kt::Stream kPacket(PT_C_M_REQ_COSTUME_MIX);
  kPacket.Push(kRecord.kNpc);
  // The push order is the packet's layout. kThird goes out whether or not a third item was placed,
  // so the fields stay the same.
  kPacket.Push(kRecord.kFirst);
  kPacket.Push(kRecord.kSecond);
  kPacket.Push(kRecord.kThird);
  g_kNetwork.SendPacket(kPacket);
}

}  // namespace

void CallCostumeMixNpcMenu(lwGUID kNpc) {
  XUI::CXUI_Wnd* pkMenu = XUI::CXUI_Manager::Instance().Activate(kMenuId, false, L"");
  if (pkMenu == nullptr) return;
  pkMenu->SetOwnerGuid(kNpc.GetGUID());
  TheUIScene().RegistPositionBoundWnd(kMenuId, L"CloseUI");
}

void CallCostumeMixUI(lwUIWnd kMenu) {
  XUI::CXUI_Wnd* pkMenu = kMenu.GetWnd();
  if (pkMenu == nullptr || pkMenu->OwnerGuid().IsNull()) return;
  // The id is copied before the menu closes, since the menu may not outlive VClose.
  const Kt::GUID kNpc = pkMenu->OwnerGuid();
  pkMenu->VClose();
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(kMixerId, false, L"");
  if (pkWindow == nullptr) return;
  TheUIScene().RegistPositionBoundWnd(kMixerId, L"CloseUI");
  pkWindow->SetOwnerGuid(kNpc);
  ResetCostumeMixerUI(pkWindow);
  // An old record goes first, so the positions and NPC of an earlier visit are not found in place
  // of the new ones. The new record is handed to the manager and not deleted here.
  QdUIDataMgr::Instance().Remove(QdUIData_Base::COSTUME_MIX);
  QdUIData_CostumeMix* pkRecord = new QdUIData_CostumeMix(kNpc);
  QdUIDataMgr::Instance().Add(pkRecord);
  UIWindowGlobals::CallUI("Inv", false, nullptr);
}

void OnDragDropCostumeMixItem(lwUIWnd kIcon, int32_t iSlot) {
  XUI::CXUI_Wnd* pkIcon = kIcon.GetWnd();
  XUI::CXUI_Wnd* pkSlot = pkIcon != nullptr ? pkIcon->Parent() : nullptr;
  const QdInventory* pkInventory = MixPlayer::Inventory();
  QdUIData_CostumeMix* pkRecord = Record();
  SItemPos kPosition;
  QdBase_Item kItem;
  // The icon already carries the dropped position as custom data; it counts only if the bags still
  // hold an item there. GetItem reports success with 0.
  if (pkSlot == nullptr || Child(pkSlot, L"FRM_ITEM_NAME") == nullptr || pkInventory == nullptr ||
      pkRecord == nullptr || !pkIcon->CopyCustomDataTo(&kPosition, sizeof kPosition) ||
      pkInventory->GetItem(kPosition, kItem) != 0 || kItem.IsEmpty()) {
    return;
  }
  const CItemDef* pkDef = MixPlayer::ItemDef(kItem.ItemNo());
  if (pkDef == nullptr || iSlot < 0 || iSlot > 2) return;
  // The third item skips the costume and pair tests and gets neither a name nor a notice.
  if (iSlot == 2) {
    pkRecord->kThird = kPosition;
    pkRecord->bThirdPlaced = true;
    return;
  }
  FitMixName(Child(pkSlot, L"FRM_ITEM_NAME"), MixPlayer::ItemName(kItem.ItemNo()));
  SItemPos& kCostume = CostumeOf(*pkRecord, iSlot);
  // The item's own tests run before the pair test. A refusal also removes a costume placed in this
  // slot earlier, as kCostume still refers to its field.
  if (IsRefusedCostume(kItem, *pkDef) || !CheckCostumePair(iSlot, kItem, *pkRecord)) {
    ShowCostumeMixNotice(TTW(kRefusedText));
    return EmptySlot(pkSlot, pkIcon, kCostume);
  }
  Show(Child(pkSlot, iSlot == 0 ? L"IMG_ITEM0" : L"IMG_ITEM1"), false);
  // Stored before the comparison because the comparison reads both fields. Dropping the item of
  // slot 0 on slot 1 as well empties slot 1 and leaves slot 0 filled.
  kCostume = kPosition;
  if (pkRecord->kFirst == pkRecord->kSecond) {
    ShowCostumeMixNotice(TTW(kSameItemText));
    return EmptySlot(pkSlot, pkIcon, kCostume);
  }
  if (!BothPlaced(*pkRecord)) return;
  ShowCostumeMixNotice(TTW(kPairedText));
  Show(Child(pkSlot, L"IMG_MIX"), true);
}

bool CheckCostumePair(int32_t iSlot, const QdBase_Item& kItem, const QdUIData_CostumeMix& kRecord) {
  if (iSlot != 0 && iSlot != 1) return false;
  const SItemPos& kOther = iSlot == 0 ? kRecord.kSecond : kRecord.kFirst;
  if (kOther == SItemPos::NullData()) return true;
  const QdInventory* pkInventory = MixPlayer::Inventory();
  QdBase_Item kOtherItem;
  if (pkInventory == nullptr || pkInventory->GetItem(kOther, kOtherItem) != 0 || kOtherItem.IsEmpty()) {
    ShowCostumeMixNotice(TTW(kOtherPositionText));
    return false;
  }
  const CItemDef* pkDef = MixPlayer::ItemDef(kItem.ItemNo());
  const CItemDef* pkOtherDef = MixPlayer::ItemDef(kOtherItem.ItemNo());
  if (pkDef == nullptr || pkOtherDef == nullptr) return false;
  // The first difference found picks the one notice: equal equip positions with unequal kKindAbil
  // values give 50813, even if kCostumeAbil differs too.
  int32_t iText = 0;
  if (pkDef->GetEquipPos() != pkOtherDef->GetEquipPos()) {
    iText = kOtherPositionText;
  } else if (pkDef->GetAbil(kKindAbil) != pkOtherDef->GetAbil(kKindAbil)) {
    iText = kOtherKindText;
  } else if (pkDef->GetAbil(kCostumeAbil) != pkOtherDef->GetAbil(kCostumeAbil)) {
    iText = kOtherCostumeText;
  }
  if (iText != 0) ShowCostumeMixNotice(TTW(iText));
  return iText == 0;
}

void StartCostumeMixing(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  QdUIData_CostumeMix* pkRecord = Record();
  if (pkRecord == nullptr) return;
  if (!BothPlaced(*pkRecord)) return ShowCostumeMixNotice(TTW(kNoPairText));
  const float fNow = RuntimeGlobals::GetAccumTime();
  XUI::CXUI_Wnd* pkBackground = Child(pkWindow, L"SFRM_BG");
  StartMixGear(Child(pkBackground, L"IMG_GEAR_L"), fNow);
  StartMixGear(Child(pkBackground, L"IMG_GEAR_R"), fNow);
  StartMixBar(Child(pkWindow, L"IMG_MAIN_PROGBAR"), kCostumeMixSeconds, fNow);
  Show(Child(pkWindow, L"IMG_MIX"), false);
  if (XUI::CXUI_Wnd* pkMix = Child(pkWindow, L"BTN_MIX")) {
    pkMix->SetEnable(false);
    pkMix->VSetText(TTW(kMixingButtonText));
  }
  // From here on UpdateCostumeMixUI moves the gears and the bar. The button stays disabled until
  // ResetCostumeMixerUI enables it.
  pkRecord->bMixing = true;
  ShowCostumeMixNotice(TTW(kMixingText));
}

void UpdateCostumeMixUI(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  QdUIData_CostumeMix* pkRecord = Record();
  if (pkWindow == nullptr || pkRecord == nullptr) return;
  // Blinks as soon as the pair is complete, before and during the mix.
  if (BothPlaced(*pkRecord)) BlinkMixImage(Child(pkWindow, L"IMG_MIX"), EBlinkStep::FromNow);
  if (!pkRecord->bMixing) return;
  XUI::CXUI_Wnd* pkBackground = Child(pkWindow, L"SFRM_BG");
  AdvanceMixGear(Child(pkBackground, L"IMG_GEAR_L"));
  AdvanceMixGear(Child(pkBackground, L"IMG_GEAR_R"));
  XUI::CXUI_Wnd* pkBar = Child(pkWindow, L"IMG_MAIN_PROGBAR");
  AdvanceMixBar(pkBar);
  if (!IsMixBarFull(pkBar)) return;
  // Sending must come before the reset, which wipes the positions the packet carries and drops
  // bMixing so that the request goes out once.
  SendCostumeMix(*pkRecord);
  ResetCostumeMixerUI(pkWindow);
}

void ResetCostumeMixerUI(XUI::CXUI_Wnd* pkWindow) {
  if (pkWindow == nullptr) pkWindow = XUI::CXUI_Manager::Instance().FindOpen(kMixerId);
  if (pkWindow == nullptr) return;
  for (int32_t iSlot : {0, 1}) {
    XUI::CXUI_Wnd* pkSlot = MaterialSlot(pkWindow, iSlot);
    Forget(Child(pkSlot, L"ICN_MATERIAL"));
    SetText(Child(pkSlot, L"FRM_ITEM_NAME"), std::wstring());
  }
  ResetMixBar(Child(pkWindow, L"IMG_MAIN_PROGBAR"));
  Show(Child(pkWindow, L"IMG_MIX"), false);
  if (XUI::CXUI_Wnd* pkMix = Child(pkWindow, L"BTN_MIX")) {
    pkMix->SetEnable(true);
    pkMix->VSetText(TTW(kMixButtonText));
  }
  ShowCostumeMixNotice(TTW(kDropText));
  // Missing on a first opening, where the reset runs before the record is added; only the controls
  // are reset then.
  if (QdUIData_CostumeMix* pkRecord = Record()) {
    pkRecord->kFirst = pkRecord->kSecond = pkRecord->kThird = SItemPos();
    pkRecord->bMixing = false;
  }
}

void ShowCostumeMixNotice(const std::wstring& kText) {
  XUI::CXUI_Wnd* pkNotice = Child(XUI::CXUI_Manager::Instance().FindOpen(kMixerId), L"SFRM_NOTICE");
  if (pkNotice == nullptr) return;
  pkNotice->VSetText(kText);
  // The text must be set before it is measured. Half the spare height centres it: a 60 high
  // control with 20 high text starts at 20, and text higher than the control gets a negative
  // offset.
  const int32_t iTextHeight = Qd2DString::CalcTextSize(pkNotice->StyleText(), -1, false).y;
  pkNotice->SetTextPos(POINT2(pkNotice->TextPos().x, static_cast<int32_t>((pkNotice->Height() - iTextHeight) * 0.5f)));
}

void ShowCostumeMixResult(uint16_t usType, Kt::Stream& kPacket) {
  if (usType != PT_M_C_ANS_COSTUME_MIX) return;
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult)) {
    NiLogger(8, "[ShowCostumeMixResult] the answer is too short to hold its result");
    return;
  }
  if (iResult != 0) {
    // A result with the top bit set is negative as int32_t, so the subtraction is done unsigned,
    // where it cannot overflow: 0x80000002 becomes text 33221. The mixer window stays as it is.
    CallScript("CommonMsgBoxByTextTable", static_cast<int32_t>(static_cast<uint32_t>(iResult) - kResultTextOffset), 1);
    return;
  }
  QdBase_Item kItem;
  if (!kItem.ReadFromPacket(kPacket)) {
    NiLogger(8, "[ShowCostumeMixResult] the made item is cut short");
    return;
  }
  // A null window makes the reset look for an open mixer; the success window is called for even if
  // there is none.
  ResetCostumeMixerUI(nullptr);
  ShowMixCreatorSuccess(kItem, kMadeText);
}
