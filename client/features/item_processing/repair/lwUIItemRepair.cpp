/*
 * Lets the window's scripts drive the repair. Each call is passed on to the one program-wide
 * QdItemRepairMgr, so wrappers around different controls share the same choice, and the wrapped
 * window matters only for drawing the icon.
 */
#include "client/features/item_processing/repair/lwUIItemRepair.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/repair/QdItemRepairMgr.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIScene.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kRepairIconSize = 40;

QdItemRepairMgr& Repair() { return Kt::TSingleton<QdItemRepairMgr>::Instance(); }

}  // namespace

// The scripts find the functions by these strings, so a changed name here needs the same change in
// the scripts.
void lwUIItemRepair::Register(lua_State* L) {
  lua_tinker::def(L, "CallRepairUI", &lwUIItemRepair::CallRepairUI);
  lua_tinker::ClassChain<lwUIItemRepair>(L, "ItemRepairWnd")
      .SetConstructor<lwUIWnd>()
      .AddMethod("DisplaySrcIcon", &lwUIItemRepair::DisplaySrcIcon)
      .AddMethod("Clear", &lwUIItemRepair::Clear)
      .AddMethod("SendReqRepair", &lwUIItemRepair::SendReqRepair)
      .AddMethod("GetRepairNeedMoney", &lwUIItemRepair::GetRepairNeedMoney)
      .AddMethod("SetRepairAllInfo", &lwUIItemRepair::SetRepairAllInfo)
      .AddMethod("CheckOK", &lwUIItemRepair::CheckOK);
}

void lwUIItemRepair::CallRepairUI(lwGUID kNpc) {
  Repair().SetNpcGuid(kNpc.GetGUID());
  // The closing function is bound to the position only if the window did open.
  if (XUI::CXUI_Manager::Instance().Call(L"SFRM_REPAIR", false, L"") != nullptr) {
    TheUIScene().RegistPositionBoundWnd(L"SFRM_REPAIR", L"CloseUI");
  }
}

void lwUIItemRepair::DisplaySrcIcon() {
  if (m_pkWnd == nullptr) return;
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  int32_t iItemNo = 0;
  // The GUID is compared as well as the place, so an item that was moved or replaced is no longer
  // drawn.
  if (pkInven != nullptr && pkInven->GetItem(Repair().GetItemPos(), kItem) == 0 &&
      kItem.Guid() == Repair().GetItemGuid()) {
    iItemNo = kItem.ItemNo();
    if (const CItemDef* pkDef = MixPlayer::ItemDef(iItemNo)) {
      const POINT3INT kAt = m_pkWnd->TotalLocation();
      TheUIScene().RenderIcon(pkDef->GetResNo(), POINT2(kAt.x, kAt.y), false, kRepairIconSize, kRepairIconSize, false);
    }
  }
  // Stored on each call, with 0 when there is no matching item, so the control does not keep the
  // number of an earlier one.
  m_pkWnd->SetCustomData(&iItemNo, sizeof iItemNo);
}

void lwUIItemRepair::Clear(bool bForgetNpc) { Repair().Clear(bForgetNpc); }

// The manager's answer is dropped, so a script does not learn from this call whether the request
// left.
void lwUIItemRepair::SendReqRepair(bool bAll) { Repair().SendReqRepair(bAll); }

int32_t lwUIItemRepair::GetRepairNeedMoney() { return Repair().GetNeedMoney(); }

void lwUIItemRepair::SetRepairAllInfo() { Repair().SetRepairAllInfo(); }

int32_t lwUIItemRepair::CheckOK() { return Repair().CheckOK(); }
