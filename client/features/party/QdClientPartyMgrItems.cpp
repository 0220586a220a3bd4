// The items a party member picked up: a line per item, and the member's
// slot in the party state window shows that it got something.
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/party/CountedRecords.h"
#include "client/features/party/PartyChat.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/DispatchLog.h"
#include "client/ui/QdTextTable.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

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
  if (XUI::CXUI_Wnd* pkShown = MemberSlotItem(kCharGuid)) {
    pkShown->VVisible(true);
    pkShown->RefreshCalledTime();
    pkShown->SetAliveTime(kItemShownMs);
  }
}
