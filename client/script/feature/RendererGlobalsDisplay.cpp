/*
 * Carries out the display and effect calls of the script base table. The functions keep no state
 * of their own: each passes its arguments on to the application, the client switches, the effect
 * managers, the world or the UI services. ToggleFullScreen goes through RecreateRenderer, and
 * InstallDisplay binds them all by name.
 */
#include "client/script/feature/RendererGlobals.h"

#include "client/app/QdClientSwitches.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "client/script/LuaClass.h"
#include "client/script/lwBase.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdFxStudio.h"
#include "client/world/effects/QdParticleMan.h"
#include "xui/base/CXUI_Globals.h"

namespace {

// The environment mask bit of the snow level.
constexpr int32_t kSnowMask = 1 << 1;

}  // namespace

void RendererGlobals::ToggleFullScreen(bool bFullScreen) {
  // Only the full-screen flag comes from the script; size, borderless and rate sync are read
  // afresh at each call, so a toggle keeps the current screen size.
  const QdOption& kOptions = QdOption::Instance();
  const POINT2 kScreen = XUI::Globals().screenSize;
  RecreateRenderer(bFullScreen, kOptions.GetGraphicValue("BORDERLESS") == 1, static_cast<uint32_t>(kScreen.x),
                   static_cast<uint32_t>(kScreen.y), 0, kOptions.GetGraphicValue("REFRESH_RATE_SYNC") == 1);
}

void RendererGlobals::RecreateRenderer(bool bFullScreen, bool bBorderless, uint32_t uiWidth, uint32_t uiHeight,
                                       uint32_t uiRefreshRate, bool bRefreshRateSync) {
  // With no application object the request is dropped, not kept for later.
  if (g_pkApp != nullptr)
    g_pkApp->ChangeDisplayMode(bFullScreen, bBorderless, uiWidth, uiHeight, uiRefreshRate, bRefreshRateSync);
}

void RendererGlobals::SetOcclusionCulling(bool bOn) { ClientSwitches().bOcclusionCulling = bOn; }

void RendererGlobals::ReloadFxBank() {
  // The removal comes first: after the load it would also hit any "FX" entries the load had
  // cached.
  QdParticleMan::Instance().RemoveCacheBySourceType("FX");
  QdFxStudio::Instance().LoadBankFile();
}

void RendererGlobals::ActivateSnow(bool bOn, bool bImmediate) {
  // The argument is a whole level, not a bit to flip: on passes 2 (1 << 1), off passes 0. Without
  // a world the call does nothing.
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->ApplyEnvironmentLevel(bOn ? kSnowMask : 0, bImmediate);
}

void RendererGlobals::AddNewBreak(float x, float y) { UIScriptServices().AddScreenBreak(x, y); }

void RendererGlobals::InstallDisplay() {
  using lua_tinker::Body;
  lwBase::SetBody("ToggleFullScreen", Body<&ToggleFullScreen>::Call);
  lwBase::SetBody("RecreateRenderer", Body<&RecreateRenderer>::Call);
  lwBase::SetBody("SetOcclusionCulling", Body<&SetOcclusionCulling>::Call);
  lwBase::SetBody("ReloadFxBank", Body<&ReloadFxBank>::Call);
  lwBase::SetBody("ActivateSnow", Body<&ActivateSnow>::Call);
  lwBase::SetBody("AddNewBreak", Body<&AddNewBreak>::Call);
}
