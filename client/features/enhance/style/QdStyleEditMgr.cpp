/*
 * Lets the player try on style items from the bags and use the chosen ones. Opening scans the bags
 * into one map per kind and notes what the actor wears; a tab then fills the icon grid from its
 * map. Icons carry their item number as custom data, so a script callback learns from the clicked
 * icon which item is meant. A choice changes the preview and the stored choices, and the
 * confirmation turns those into item uses. The single instance keeps this state until it is reset.
 */
#include "client/features/enhance/style/QdStyleEditMgr.h"

#include <string>

#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Image.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

const wchar_t* const kWindowId = L"SFRM_STYLE_EDIT";
const char* const kPreview = "STYLEINFO";
constexpr int32_t kStyleUseKind = 28;
constexpr uint16_t kUseKindAbil = 5019;
constexpr uint16_t kStyleKindAbil = 5020;
constexpr uint16_t kGenderAbil = 5005;
constexpr uint16_t kClassMaskAbil = 2024;
constexpr int32_t kAnyGender = 3;
constexpr int32_t kGoneText = 51208;
// The actor's equipment part each style kind changes.
constexpr int32_t kKindParts[QdStyleEditMgr::kKinds] = {1, 2, 4};
constexpr int32_t kColouredPart = 2;
// An icon cell is 40 pixels square.
constexpr int32_t kIconCell = 40;
constexpr uint16_t kDefaultCountAbil = 5014;

std::wstring Numbered(const wchar_t* pcId, int32_t i) { return pcId + std::to_wstring(i); }

// An item value of 3 fits either gender; another value must equal the player's ability 3, so an
// item of 2 is left out for a player of 1.
bool GenderFits(const CItemDef& kDef, const CUnit& kPlayer) {
  const int32_t iGender = kDef.GetAbil(kGenderAbil);
  return iGender == kAnyGender || iGender == kPlayer.GetAbil(3);
}

// Classes 1 to 63 have a bit of the 64-bit mask; 0 and the rest fit nothing.
bool ClassFits(const CItemDef& kDef, const CUnit& kPlayer) {
  const int32_t iClass = kPlayer.GetAbil(2);
  // The range check must come before the shift, which is undefined for a negative count or one of
  // 64 and more. Class 2 tests bit 0x4, so a mask of 0x6 takes classes 1 and 2.
  if (iClass < 1 || iClass > 63) return false;
  return (static_cast<uint64_t>(kDef.GetAbil64(kClassMaskAbil)) & (uint64_t{1} << iClass)) != 0;
}

// The number 0 stands for no item here, and both a null window and one without a readable number
// give it.
int32_t ItemNoOf(const XUI::CXUI_Wnd* pkWnd) {
  int32_t iItemNo = 0;
  return pkWnd != nullptr && pkWnd->CopyCustomDataTo(&iItemNo, sizeof iItemNo) ? iItemNo : 0;
}

void SetTab(XUI::CXUI_Wnd* pkTab, bool bOn) {
  auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkTab);
  if (pkCheck == nullptr) return;
  pkCheck->SetClickLock(false);
  pkCheck->SetCheckState(bOn);
  pkCheck->SetClickLock(bOn);
}

QdActor* PlayerActor() { return dynamic_cast<QdActor*>(QdPilotMan::Get().GetPlayerActor()); }

}  // namespace

QdStyleEditMgr& QdStyleEditMgr::Instance() {
  static QdStyleEditMgr s_kInstance;
  return s_kInstance;
}

void QdStyleEditMgr::Reset() {
  m_bOpen = false;
  for (ItemMap& kItems : m_akItems) kItems.clear();
  m_aiChosen.fill(0);
  m_aiInitial.fill(0);
}

XUI::CXUI_Wnd* QdStyleEditMgr::Window() { return XUI::CXUI_Manager::Instance().FindOpen(kWindowId); }

bool QdStyleEditMgr::IsOpen() const { return m_bOpen; }

bool QdStyleEditMgr::BuildMaps() {
  CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  QdActor* pkActor = PlayerActor();
  // These checks stand before the reset, so a failed scan leaves the earlier state as it was.
  if (pkPlayer == nullptr || pkPlayer->GetInven() == nullptr || pkActor == nullptr) return false;
  Reset();
  for (int32_t iKind = 0; iKind < kKinds; ++iKind) {
    const IActorItemModel* pkPart = pkActor->GetPart(kKindParts[iKind]);
    // A part without a model counts as item 0, and the preview is given that 0 when it goes back
    // to the first look.
    m_aiInitial[iKind] = pkPart != nullptr ? pkPart->GetItemNo() : 0;
  }
  const QdInventory& kInventory = *pkPlayer->GetInven();
  for (uint8_t byType = 1; byType <= 4; ++byType) {
    const QdBaseItemContainer* pkBag = nullptr;
    if (kInventory.GetContainer(byType, pkBag) != 0 || pkBag == nullptr) continue;
    // The counter must be wider than the one-byte slot number, which would wrap after 255 and
    // could keep the loop from ending.
    for (int iSlot = 0; iSlot < pkBag->GetMaxIDX() && iSlot <= 0xFF; ++iSlot) {
      const SItemPos kPosition(byType, static_cast<uint8_t>(iSlot));
      QdBase_Item kItem;
      if (!EnhancePlayer::ItemAt(kInventory, kPosition, kItem)) continue;
      const CItemDef* pkDef = EnhancePlayer::ItemDef(kItem.ItemNo());
      // The class is left for the filling of the grid, so a class change while the window is open
      // shows at the next tab click.
      if (pkDef == nullptr || !GenderFits(*pkDef, *pkPlayer) || pkDef->GetAbil(kUseKindAbil) != kStyleUseKind) continue;
      const int32_t iKind = pkDef->GetAbil(kStyleKindAbil);
      // The kind comes from item data, so it is checked before it serves as an index. The position
      // is the key: two equal items in two slots give two entries, and the grid later follows the
      // position order.
      if (IsKind(iKind)) m_akItems[iKind][kPosition] = kItem.ItemNo();
    }
  }
  return true;
}

void QdStyleEditMgr::SelectTab(XUI::CXUI_Wnd& kWindow, int32_t iKind) {
  for (int32_t i = 0; i < kKinds; ++i) SetTab(kWindow.GetControl(Numbered(L"CBTN_TAB", i)), i == iKind);
  Instance().FillStyleList(kWindow, iKind);
}

void QdStyleEditMgr::OpenStyleEditWindow(int32_t iKind) {
  if (!IsKind(iKind)) return;
  // A call while the window is open keeps the maps and the preview actor but still drops the
  // choices and changes the tab.
  if (!IsOpen()) {
    if (!BuildMaps()) return;
    Kt::GUID kPilot;
    if (QdPilotMan::Get().GetPlayerPilotGuid(kPilot)) QdMyActorViewMgr::Instance().UpdateActorView(kPreview, kPilot);
  }
  XUI::CXUI_Wnd* pkWindow = Window();
  if (pkWindow == nullptr) pkWindow = XUI::CXUI_Manager::Instance().Activate(kWindowId, false, std::wstring());
  if (pkWindow == nullptr) return;
  // Set once the window exists, so a first opening that fails above leaves the flag false and the
  // next call scans again.
  m_bOpen = true;
  ClearStyleItem(*pkWindow);
  SelectTab(*pkWindow, iKind);
}

void QdStyleEditMgr::FillStyleList(XUI::CXUI_Wnd& kWindow, int32_t iKind) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kWindow.GetControl(L"LST_ITEM"));
  if (pkList == nullptr) return;
  XUI::tagListItem* pkItem = pkList->FirstItem();
  if (pkItem == nullptr) pkItem = pkList->AddItem(std::wstring(), 0);
  if (pkItem != nullptr && pkItem->pWnd != nullptr) FillStyleIcons(*pkItem->pWnd, iKind);
}

void QdStyleEditMgr::FillStyleIcons(XUI::CXUI_Wnd& kListItem, int32_t iKind) {
  CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (!IsKind(iKind) || pkPlayer == nullptr || pkPlayer->GetInven() == nullptr) return;
  std::vector<std::pair<SItemPos, int32_t>> kShown;
  for (const auto& [kPosition, iItemNo] : m_akItems[iKind]) {
    QdBase_Item kItem;
    const CItemDef* pkDef = EnhancePlayer::ItemDef(iItemNo);
    // The maps date from the opening, so each entry is checked against the bags and the player as
    // they are now.
    if (!EnhancePlayer::ItemAt(*pkPlayer->GetInven(), kPosition, kItem) || pkDef == nullptr ||
        !ClassFits(*pkDef, *pkPlayer) || !GenderFits(*pkDef, *pkPlayer)) {
      continue;
    }
    kShown.emplace_back(kPosition, iItemNo);
  }
  size_t next = 0;
  // The index moves on just when both controls of a cell exist, so a gap in the layout loses no
  // item. Items beyond the 36 cells are not shown.
  for (int32_t i = 0; i < kSlots; ++i) {
    XUI::CXUI_Wnd* pkIcon = kListItem.GetControl(Numbered(L"ICN_ICON", i));
    XUI::CXUI_Wnd* pkBack = kListItem.GetControl(Numbered(L"SFRM_ICON_BG", i));
    if (pkIcon == nullptr || pkBack == nullptr) continue;
    if (next < kShown.size()) {
      pkIcon->SetCustomData(&kShown[next].second, sizeof(int32_t));
      pkBack->SetCustomData(&kShown[next].first, sizeof(SItemPos));
      ++next;
    } else {
      // Cells left over are emptied, or the icons of the tab before would stay.
      pkIcon->ClearCustomData();
      pkBack->ClearCustomData();
    }
  }
}

// A preview-only call shows an item without making it a choice; the reset relies on this, or the
// confirmation would try to use the items already worn. A false result can come after the choice
// was stored, when no preview actor could be set.
bool QdStyleEditMgr::SetStyleItem(XUI::CXUI_Wnd& kWindow, int32_t iKind, int32_t iItemNo, bool bPreviewOnly) {
  if (!IsKind(iKind)) return false;
  if (!bPreviewOnly) {
    if (XUI::CXUI_Wnd* pkStyle = kWindow.GetControl(Numbered(L"ICN_STYLE", iKind))) {
      pkStyle->SetCustomData(&iItemNo, sizeof iItemNo);
    }
    m_aiChosen[iKind] = iItemNo;
  }
  QdMyActorViewMgr& kViews = QdMyActorViewMgr::Instance();
  if (!kViews.SetMyActor(kPreview)) return false;
  if (iKind == 0) kViews.PreviewItemColor(kColouredPart, iItemNo);
  kViews.PreviewEquip(iItemNo, 1);
  kViews.PreviewEquip(iItemNo, 0);
  kViews.ResetMyActor();
  return true;
}

void QdStyleEditMgr::ClearStyleItem(XUI::CXUI_Wnd& kWindow) {
  for (int32_t i = 0; i < kKinds; ++i) {
    if (XUI::CXUI_Wnd* pkStyle = kWindow.GetControl(Numbered(L"ICN_STYLE", i))) pkStyle->ClearCustomData();
  }
  m_aiChosen.fill(0);
  for (int32_t i = 0; i < kKinds; ++i) SetStyleItem(kWindow, i, m_aiInitial[i], true);
}

void QdStyleEditMgr::SendStyleItems() {
  CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (pkPlayer == nullptr || pkPlayer->GetInven() == nullptr) return;
  for (int32_t& iChosen : m_aiChosen) {
    if (iChosen == 0) continue;
    SItemPos kPosition;
    // The bags are searched by number at this moment, so an item moved since the opening is still
    // found. The result 0 means found.
    if (pkPlayer->GetInven()->GetFirstItem(iChosen, kPosition, true, false) != 0) {
      CallScript("CommonMsgBoxByTextTable", kGoneText, 1);
      continue;
    }
    SendItemUse(kPosition);
    // A used choice is zeroed, so a second confirmation would not send it again.
    iChosen = 0;
  }
}

void QdStyleEditMgr::StyleChangeTabControl(lwUIWnd kTab) {
  XUI::CXUI_Wnd* pkTab = kTab.GetWnd();
  if (pkTab == nullptr || pkTab->Parent() == nullptr) return;
  SelectTab(*pkTab->Parent(), pkTab->BuildIndex());
}

void QdStyleEditMgr::SetChangeStyleConfirm(lwUIWnd kButton) {
  // Sending comes before closing, since the close event is to run CloseStyleUI, which empties the
  // choices.
  Instance().SendStyleItems();
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  if (pkButton != nullptr && pkButton->Parent() != nullptr) pkButton->Parent()->Close(false);
}

void QdStyleEditMgr::CloseStyleUI() {
  QdMyActorViewMgr::Instance().DeleteActor(kPreview);
  Instance().Reset();
}

void QdStyleEditMgr::SelectStyleItem(lwUIWnd kIcon) {
  XUI::CXUI_Wnd* pkIcon = kIcon.GetWnd();
  // Climbs from the icon through the grid and the list to the window; a layout with another
  // nesting would hand over the wrong window or none.
  XUI::CXUI_Wnd* pkListItem = pkIcon != nullptr ? pkIcon->Parent() : nullptr;
  XUI::CXUI_Wnd* pkList = pkListItem != nullptr ? pkListItem->Parent() : nullptr;
  XUI::CXUI_Wnd* pkWindow = pkList != nullptr ? pkList->Parent() : nullptr;
  const int32_t iItemNo = ItemNoOf(pkIcon);
  const CItemDef* pkDef = EnhancePlayer::ItemDef(iItemNo);
  if (pkWindow == nullptr || pkDef == nullptr) return;
  Instance().SetStyleItem(*pkWindow, pkDef->GetAbil(kStyleKindAbil), iItemNo, false);
}

void QdStyleEditMgr::ClearStyleItemScript(lwUIWnd kButton) {
  XUI::CXUI_Wnd* pkButton = kButton.GetWnd();
  if (pkButton != nullptr && pkButton->Parent() != nullptr) Instance().ClearStyleItem(*pkButton->Parent());
}

void QdStyleEditMgr::DrawStyleItem(lwUIWnd kImage) {
  auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(kImage.GetWnd());
  if (pkImage == nullptr) return;
  XUI::ResourceHandle kTexture = 0;
  XUI::SUVInfo kCells;
  if (UIScriptServices().ItemIconImage(ItemNoOf(pkImage), kTexture, kCells)) {
    pkImage->SetDefaultImg(kTexture);
    pkImage->SetUVInfo(kCells);
    // The image is sized to the whole sheet: 2 by 3 cells give 80 by 120 pixels.
    pkImage->SetImgSize(POINT2(kIconCell * kCells.U, kIconCell * kCells.V));
  } else {
    pkImage->SetDefaultImgName(std::wstring());
  }
  pkImage->SetInvalidate(false);
}

void QdStyleEditMgr::CallStyleItemToolTip(lwUIWnd kIcon) {
  const XUI::CXUI_Wnd* pkIcon = kIcon.GetWnd();
  const int32_t iItemNo = ItemNoOf(pkIcon);
  const CItemDef* pkDef = EnhancePlayer::ItemDef(iItemNo);
  if (pkDef == nullptr) return;
  QdBase_Item kItem;
  kItem.SetItemNo(iItemNo);
  kItem.SetCount(static_cast<uint16_t>(pkDef->GetAbil(kDefaultCountAbil)));
  const POINT3INT kAt = pkIcon->TotalLocation();
  UIScriptServices().ShowItemRecordToolTip(kItem, POINT2(kAt.x, kAt.y), false);
}

void QdStyleEditMgr::RegisterScript(lua_State* L) {
  lua_tinker::def(L, "StyleChangeTabControl", &StyleChangeTabControl);
  lua_tinker::def(L, "SetChangeStyleConfirm", &SetChangeStyleConfirm);
  lua_tinker::def(L, "CloseStyleUI", &CloseStyleUI);
  lua_tinker::def(L, "SelectStyleItem", &SelectStyleItem);
  lua_tinker::def(L, "ClearStyleItem", &ClearStyleItemScript);
  lua_tinker::def(L, "DrawStyleItem", &DrawStyleItem);
  lua_tinker::def(L, "CallStyleItemToolTip", &CallStyleItemToolTip);
}
