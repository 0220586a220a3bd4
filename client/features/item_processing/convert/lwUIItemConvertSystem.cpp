/*
 * Lets the window's scripts drive the shared conversion object. A wrapper holds nothing but a
 * window pointer, so several wrappers on different controls see the same state. What the wrapped
 * control must be differs by call: the window itself for OnItemConvertCallInit, one of its direct
 * children for OnItemConvertInit, and the material icon for DisplaySrcIcon and SetMaterialItem.
 */
#include "client/features/item_processing/convert/lwUIItemConvertSystem.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/convert/QdItemConvertSystemMgr.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIScene.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

QdItemConvertSystemMgr& Convert() { return Kt::TSingleton<QdItemConvertSystemMgr>::Instance(); }

}  // namespace

void lwUIItemConvertSystem::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "CallItemConvertSystemUI", &lwUIItemConvertSystem::CallItemConvertSystemUI);
  lua_tinker::ClassChain<lwUIItemConvertSystem>(L, "ItemConvertSystemWnd")
      .SetConstructor<lwUIWnd>()
      .AddMethod("InProgress", &lwUIItemConvertSystem::InProgress)
      .AddMethod("SetInProgress", &lwUIItemConvertSystem::SetInProgress)
      .AddMethod("DisplaySrcIcon", &lwUIItemConvertSystem::DisplaySrcIcon)
      .AddMethod("Clear", &lwUIItemConvertSystem::Clear)
      .AddMethod("SetMaterialItem", &lwUIItemConvertSystem::SetMaterialItem)
      .AddMethod("OnItemConvertCallInit", &lwUIItemConvertSystem::OnItemConvertCallInit)
      .AddMethod("OnItemConvertInit", &lwUIItemConvertSystem::OnItemConvertInit)
      .AddMethod("SendItemConvert", &lwUIItemConvertSystem::SendItemConvert)
      .AddMethod("PreCheckItemConvert", &lwUIItemConvertSystem::PreCheckItemConvert)
      .AddMethod("ItemConvertMaxCount", &lwUIItemConvertSystem::ItemConvertMaxCount);
}

lwUIWnd lwUIItemConvertSystem::CallItemConvertSystemUI(lwGUID kNpc) {
  // The NPC is stored even when the window cannot be opened; a later SendConvert addresses it.
  Convert().SetNpcGuid(kNpc.GetGUID());
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Call(L"FRM_ITEM_CONVERT", false, L"");
  if (pkWindow != nullptr) TheUIScene().RegistPositionBoundWnd(L"FRM_ITEM_CONVERT", L"CloseUI");
  return lwUIWnd(pkWindow);
}

bool lwUIItemConvertSystem::InProgress() { return Convert().InProgress(); }
void lwUIItemConvertSystem::SetInProgress() { Convert().SetInProgress(); }
void lwUIItemConvertSystem::DisplaySrcIcon() { Convert().DisplaySrcIcon(m_pkWnd); }
void lwUIItemConvertSystem::Clear(bool bForgetNpc) { Convert().Clear(bForgetNpc); }

// A material taken before is taken again from the first bag item of the
// number the wrapped icon holds.
bool lwUIItemConvertSystem::SetMaterialItem() {
  const QdInventory* pkInven = MixPlayer::Inventory();
  int32_t iItemNo = 0;
  // The icon's number is the one DisplaySrcIcon leaves there, which is 0 for an empty material.
  if (!Convert().HasMaterial() || m_pkWnd == nullptr || pkInven == nullptr ||
      !m_pkWnd->CopyCustomDataTo(&iItemNo, sizeof iItemNo) || iItemNo == 0) {
    return false;
  }
  SItemPos kPos;
  // The position found may differ from the stored one: with the same item at (1, 2) and (1, 6), a
  // material taken from the second moves to the first. SetMaterialFromPos still applies its own
  // checks and warnings.
  return pkInven->GetFirstItem(iItemNo, kPos, true, false) == 0 && Convert().SetMaterialFromPos(kPos);
}

// Count 0 and quiet: the window shows zeros without a warning that no material is chosen.
void lwUIItemConvertSystem::OnItemConvertCallInit() { Convert().Refresh(m_pkWnd, 0, true); }

void lwUIItemConvertSystem::OnItemConvertInit(int32_t iCount) {
  // Refresh returns at once on a null window, so a wrapper without a control does nothing here.
  Convert().Refresh(m_pkWnd != nullptr ? m_pkWnd->Parent() : nullptr, iCount, false);
}

void lwUIItemConvertSystem::SendItemConvert() { Convert().SendConvert(); }
bool lwUIItemConvertSystem::PreCheckItemConvert(int32_t iCount) { return Convert().PreCheck(iCount); }
int32_t lwUIItemConvertSystem::ItemConvertMaxCount() { return Convert().GetMaxCount(); }
