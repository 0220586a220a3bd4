/*
 * Gives the scripts their functions for the amplify window, nearly all passing straight to the
 * program-wide manager. Scripts drive the timing: OnTick runs the manager's clock, and without it
 * a started spin would never send its request. The icon functions read the manager's stored item
 * on each call and write the shown item numbers back into the controls. Drawing a material line
 * can also change state, since the insurance switch is dropped there when no insurance is left.
 */
#include "client/features/item_processing/rarity_amplify/lwUIItemRarityAmplify.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixEffectView.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/rarity_amplify/QdItemRarityAmplifyMgr.h"
#include "client/features/item_processing/rarity_amplify/RarityAmplifyWnd.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIScene.h"
#include "rules/items/CItemDef.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr uint16_t kIconSize = 40;

QdItemRarityAmplifyMgr& Amplify() { return Kt::TSingleton<QdItemRarityAmplifyMgr>::Instance(); }

// The item and the greyed flag of a material line; false for a line that
// shows nothing.
bool NeedLine(int32_t iLine, int32_t& iItemNo, bool& bGray) {
  QdItemRarityAmplifyMgr& kMgr = Amplify();
  switch (iLine) {
    case 1:
      iItemNo = QdItemRarityAmplifyMgr::kStoneNo;
      bGray = kMgr.GetStoneCount() < kMgr.GetNeedStoneCount();
      return true;
    case 2:
      // The count comes first because it stores the number that GetMaterialItemNo returns on the
      // next line.
      bGray = kMgr.GetMaterialCount() < kMgr.GetNeedMaterialCount();
      iItemNo = static_cast<int32_t>(kMgr.GetMaterialItemNo());
      return true;
    case 3: {
      // Insurance may have left the bags since it was switched on. Switching it off here keeps the
      // request from naming a position found earlier, and passing false gives no warning.
      if (kMgr.GetInsureCount() == 0) kMgr.UseInsureItem(false);
      iItemNo = static_cast<int32_t>(kMgr.GetInsureItemNo());
      // Grey here means not in use, even when the player holds the insurance; the other two lines
      // are grey when too few are held.
      bGray = !kMgr.IsUseInsure();
      XUI::CXUI_Wnd* pkWindow = RarityAmplifyWnd::Window();
      XUI::CXUI_Wnd* pkReg = pkWindow->GetControl(L"BTN_REG3");
      XUI::CXUI_Wnd* pkDereg = pkWindow->GetControl(L"BTN_DEREG3");
      if (pkReg != nullptr && pkDereg != nullptr) {
        // Exactly one of the two buttons shows: the one that takes insurance out while it is in
        // use, otherwise the one that puts it in.
        pkDereg->VVisible(kMgr.IsUseInsure());
        pkReg->VVisible(!kMgr.IsUseInsure());
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace

void lwUIItemRarityAmplify::Register(lua_State* L) {
  // The strings are the names scripts call and must stay spelled exactly as they are,
  // Cancle_RarityAmplify included; a script using a changed name would find no function.
  lua_tinker::def(L, "CallItemAmplifySelectUI", &lwUIItemRarityAmplify::CallItemAmplifySelectUI);
  lua_tinker::def(L, "CallItemAmplifyUI", &lwUIItemRarityAmplify::CallItemAmplifyUI);
  lua_tinker::def(L, "Clear_RarityAmplify", &lwUIItemRarityAmplify::Clear);
  lua_tinker::def(L, "GetAmplifyNeedMoney", &lwUIItemRarityAmplify::GetAmplifyNeedMoney);
  lua_tinker::def(L, "OnDisplay_RarityAmplify", &lwUIItemRarityAmplify::OnDisplay);
  lua_tinker::def(L, "OnTick_RarityAmplify", &lwUIItemRarityAmplify::OnTick);
  lua_tinker::def(L, "DisplaySrcIcon_RarityAmplify", &lwUIItemRarityAmplify::DisplaySrcIcon);
  lua_tinker::def(L, "DisplayNeedItemIcon_RarityAmplify", &lwUIItemRarityAmplify::DisplayNeedItemIcon);
  lua_tinker::def(L, "UseInsureItem_RarityAmplify", &lwUIItemRarityAmplify::UseInsureItem);
  lua_tinker::def(L, "Start_RarityAmplify", &lwUIItemRarityAmplify::Start);
  lua_tinker::def(L, "Cancle_RarityAmplify", &lwUIItemRarityAmplify::Cancel);
  lua_tinker::def(L, "Check_RarityAmplify", &lwUIItemRarityAmplify::Check);
  lua_tinker::def(L, "IsUseInsureItem_RarityAmplify", &lwUIItemRarityAmplify::IsUseInsureItem);
}

void lwUIItemRarityAmplify::CallItemAmplifySelectUI() { mixui::ActivateBound(L"ITEM_RARITY_AMPLIFY_SELECT"); }

void lwUIItemRarityAmplify::CallItemAmplifyUI() { mixui::ActivateBound(L"SFRM_ITEM_RARITY_AMPLIFY"); }

void lwUIItemRarityAmplify::Clear() { Amplify().Clear(); }

double lwUIItemRarityAmplify::GetAmplifyNeedMoney() { return static_cast<double>(Amplify().GetAmplifyNeedMoney()); }

void lwUIItemRarityAmplify::OnDisplay() {
  const QdItemRarityAmplifyMgr& kMgr = Amplify();
  // With neither a spin nor a result there is nothing to show, so the effect view is not queued.
  if (!kMgr.InProgress() && kMgr.ResultCode() == QdItemRarityAmplifyMgr::kNoResult) return;
  MixEffectView::Queue();
}

void lwUIItemRarityAmplify::OnTick(lwPoint2 kPoint) {
  // Tick has to run on each call even when nothing is drawn, as it sends the request and ends the
  // result. Its answer only decides the drawing.
  if (Amplify().Tick()) MixEffectView::Draw(kPoint());
}

void lwUIItemRarityAmplify::DisplaySrcIcon() {
  XUI::CXUI_Wnd* pkWindow = RarityAmplifyWnd::Window();
  XUI::CXUI_Wnd* pkIcon = pkWindow != nullptr ? pkWindow->GetControl(L"ICN_SRC") : nullptr;
  if (pkIcon == nullptr) return;
  QdItemRarityAmplifyMgr& kMgr = Amplify();
  if (kMgr.GetSrcItem().IsEmpty()) {
    mixui::StoreItemNo(*pkIcon, 0);
    // The item is already empty; this also resets the position kept beside it.
    kMgr.ForgetSrcItem();
    return;
  }
  mixui::DrawItemIcon(*pkIcon, kMgr.GetSrcItem().ItemNo(), false);
  mixui::StoreItemNo(*pkIcon, kMgr.GetSrcItem().ItemNo());
}

void lwUIItemRarityAmplify::DisplayNeedItemIcon(int32_t iLine, lwPoint2 kPoint) {
  XUI::CXUI_Wnd* pkWindow = RarityAmplifyWnd::Window();
  if (pkWindow == nullptr) return;
  int32_t iItemNo = 0;
  bool bGray = false;
  // The empty test comes first, so without an item NeedLine does not run and the insurance switch
  // and its buttons stay as they are.
  if (Amplify().GetSrcItem().IsEmpty() || !NeedLine(iLine, iItemNo, bGray)) {
    mixui::StoreItemNo(*pkWindow, 0);
    pkWindow->VSetText(std::wstring());
    return;
  }
  const CItemDef* pkDef = MixPlayer::ItemDef(iItemNo);
  if (MixPlayer::Unit() == nullptr || MixPlayer::Inventory() == nullptr || pkDef == nullptr) return;
  TheUIScene().RenderIcon(pkDef->GetResNo(), kPoint(), false, kIconSize, kIconSize, bGray);
  if (XUI::CXUI_Wnd* pkIcon = pkWindow->GetControl(L"ICN_MATERIAL_" + std::to_wstring(iLine))) {
    mixui::StoreItemNo(*pkIcon, iItemNo);
  }
}

void lwUIItemRarityAmplify::UseInsureItem(bool bOn) { Amplify().UseInsureItem(bOn); }

void lwUIItemRarityAmplify::Start() { Amplify().StartAmplify(); }

bool lwUIItemRarityAmplify::Cancel() { return Amplify().CancelAmplify(); }

// Writes the refusal's warning as well as answering. StartAmplify makes the same check, so a
// script that calls both on a shortage gets the warning twice.
bool lwUIItemRarityAmplify::Check() { return Amplify().CheckAmplify(); }

bool lwUIItemRarityAmplify::IsUseInsureItem() { return Amplify().IsUseInsure(); }
