// The items a party member picked up: a line per item, and the member's
// slot in the party state window shows that it got something.
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/party/CountedRecords.h"
#include "client/features/party/PartyChat.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/DispatchLog.h"
#include "client/ui/QdTextTable.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

constexpr int32_t kSlotCount = 4;
constexpr uint32_t kItemShownMs = 3000;

std::wstring PartyItemName(const CItemDef* pkDef) {
  const wchar_t* pcName = nullptr;
  return pkDef != nullptr && GetDefString(pkDef->GetNameNo(), pcName) && pcName != nullptr ? pcName : L"";
}

// The member's slot of "FRM_PARTY_STATE": the first of its four whose
// owner is the member.
XUI::CXUI_Wnd* MemberSlotItem(const Kt::GUID& kCharGuid) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkState = pkManager != nullptr ? pkManager->FindActive(L"FRM_PARTY_STATE") : nullptr;
  if (pkState == nullptr) return nullptr;
  for (int32_t i = 0; i < kSlotCount; ++i) {
    XUI::CXUI_Wnd* pkSlot = pkState->GetControl(L"PARTY_MEMBER_STATE" + std::to_wstring(i));
    if (pkSlot != nullptr && pkSlot->OwnerGuid() == kCharGuid) return pkSlot->GetControl(L"SFRM_ITEM");
  }
  return nullptr;
}

// The item's icon cell in the image, the picture as large as the control
// times the icon sheet's cells; an item without an icon leaves the image.
void ShowItemIcon(XUI::CXUI_Image& kImage, int32_t iItemNo) {
  XUI::ResourceHandle kTexture = 0;
  XUI::SUVInfo kCells;
  if (!UIScriptServices().ItemIconImage(iItemNo, kTexture, kCells)) return;
  kImage.SetDefaultImg(kTexture);
  kImage.SetUVInfo(kCells);
  const POINT2 kSize = kImage.VGetSize();
  kImage.SetImgSize(POINT2(kSize.x * kCells.U, kSize.y * kCells.V));
  kImage.SetInvalidate(true);
}

}  // namespace

void QdClientPartyMgr::RecvMemberItems(Kt::Stream& kPacket) {
  Kt::GUID kCharGuid;
  std::vector<QdBase_Item> kItems;
  // Every item takes more than one byte: a larger count cannot be there.
  if (!kPacket.Pop(kCharGuid) || !PopCountedRecords(kPacket, kItems, 1)) {
    DispatchDebugLine("party member items cannot be read: dropped");
    return;
  }
  const tagPartyMember* pkMember = FindMemberNoLock(kCharGuid);
  if (kItems.empty() || pkMember == nullptr) return;
  const CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  for (const QdBase_Item& kItem : kItems) {
    const CItemDef* pkDef = kDefs.GetDef(kItem.ItemNo());
    std::wstring kLine;
    QdTextTable::FormatText(kLine, pkDef != nullptr && pkDef->CanEquip() ? 700094 : 700095, pkMember->Name.c_str(),
                            PartyItemName(pkDef).c_str(), static_cast<int32_t>(kItem.Count()));
    PartyChat::Line(kLine, PartyChat::kItemMode);
  }
  XUI::CXUI_Wnd* pkShown = MemberSlotItem(kCharGuid);
  auto* pkImage = pkShown != nullptr ? dynamic_cast<XUI::CXUI_Image*>(pkShown->GetControl(L"IMG_ITEM")) : nullptr;
  if (pkImage != nullptr) {
    for (const QdBase_Item& kItem : kItems) ShowItemIcon(*pkImage, kItem.ItemNo());
    pkShown->VVisible(true);
    pkShown->RefreshCalledTime();
    pkShown->SetAliveTime(kItemShownMs);
  }
}
