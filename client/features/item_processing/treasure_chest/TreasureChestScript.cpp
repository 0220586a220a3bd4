/*
 * Gives Lua the functions of the chest window. Most of them forward to the manager's one shared
 * instance, while DrawChestIcon and InitChestCamera work directly on the window's icon and model.
 * Register binds each function under its own name.
 */
#include "client/features/item_processing/treasure_chest/TreasureChestScript.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/item_processing/treasure_chest/QdTreasureChestMgr.h"
#include "client/script/LuaClass.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/uiscript/lwUIWnd.h"
#include "engine/animation/NiActorManager.h"
#include "xui/base/CXUI_Wnd.h"

namespace TreasureChestScript {
namespace {

QdTreasureChestMgr& Chest() { return Kt::TSingleton<QdTreasureChestMgr>::Instance(); }

void SendReqOpenChest() { Chest().SendReqOpenChest(); }
void RemoveKey() { Chest().RemoveKey(); }
float BeginOpenAnimation() { return Chest().BeginOpenAnimation(); }

// The manager gives no start time for the fail animation, so the script gets 0 in its place.
float BeginFailAnimation() {
  Chest().BeginFailAnimation();
  return 0.0f;
}

void SetRewardItem(int32_t iItemNo) { Chest().SetRewardItem(iItemNo); }
bool IsAvailableChest() { return Chest().IsAvailableChest(); }

float OpenChest() {
  // The check must come first, since its result picks the animation. It can also change the
  // manager's key position when the key has moved in the bag.
  if (Chest().CheckOpen()) return Chest().BeginOpenAnimation();
  return BeginFailAnimation();
}

void DrawChestIcon(lwUIWnd kWnd) {
  const XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  int32_t iItemNo = 0;
  // The icon carries its item number as custom data; with no data, or a number below 1, nothing is
  // drawn.
  if (pkWnd == nullptr || !pkWnd->CopyCustomDataTo(&iItemNo, sizeof iItemNo) || iItemNo < 1) return;
  UIIconLayers::DrawItemIcon(*pkWnd, iItemNo, UIIconLayers::ScreenPosition(*pkWnd));
}

void InitChestCamera(const char* pcModel, const char* pcActor) {
  QdUIModel* pkModel = pcModel != nullptr ? QdUIModelContainer::Instance().FindUIModel(pcModel) : nullptr;
  if (pkModel == nullptr || pcActor == nullptr) return;
  // The zoom limits are set before the actor is looked up, so they hold even when there is no
  // actor to fit the camera to.
  pkModel->SetOrthoZoomMinMax(0.15f, 1.0f);
  NiActorManager* pkActor = pkModel->GetActor(pcActor);
  if (pkActor == nullptr || pkActor->GetNIFRoot() == nullptr) return;
  pkModel->FitCamera(pkActor->GetNIFRoot(), QdUIModel::FitSettings{0.5f, 0.68f, 0.0f, 1}, 1.0f);
}

}  // namespace

void Register(lua_State* L) {
  lua_tinker::def(L, "SendReqOpenChest", &SendReqOpenChest);
  lua_tinker::def(L, "DrawChestIcon", &DrawChestIcon);
  lua_tinker::def(L, "RemoveKey", &RemoveKey);
  lua_tinker::def(L, "BeginOpenAnimation", &BeginOpenAnimation);
  lua_tinker::def(L, "BeginFailAnimation", &BeginFailAnimation);
  lua_tinker::def(L, "SetRewardItem", &SetRewardItem);
  lua_tinker::def(L, "InitChestCamera", &InitChestCamera);
  lua_tinker::def(L, "OpenChest", &OpenChest);
  lua_tinker::def(L, "IsAvailableChest", &IsAvailableChest);
}

}  // namespace TreasureChestScript
