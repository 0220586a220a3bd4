/*
 * Binds the scene functions under their script names and screens each script call before it
 * reaches the shared service object. A null window, text or target list ends the call here with
 * false, 0, an empty action or no effect. Nothing is kept between calls; what a call changes lives
 * behind the services or in the caller's list.
 */
#include "client/uiscript/UISceneGlobals.h"

#include <string>

#include "base/text/GUID.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIModelView.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"

namespace UISceneGlobals {

void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "DrawModel", &DrawModel);
  def(L, "GetAlphaFromImgAtCursor", &GetAlphaFromImgAtCursor);
  def(L, "ParticleTextureChange", &ParticleTextureChange);
  def(L, "DelRenderModelNIF", &DelRenderModelNIF);
  def(L, "CustomUISummoner_DoAction", &CustomUISummoner_DoAction);
  def(L, "CustomUISummoner_TargetList", &CustomUISummoner_TargetList);
  def(L, "CustomUISummoner_MenuUpdatePos", +[] { UIScriptServices().PlaceSummonerMenu(); });
}

bool DrawModel(lwUIWnd window, const char* pilotGuid, float) {
  Kt::GUID pilot;
  // The pointer tests come first because building a std::string from null is undefined. Text that
  // GUID::Set refuses also ends the call with false.
  if (window.GetWnd() == nullptr || pilotGuid == nullptr || !pilot.Set(std::string(pilotGuid))) return false;
  return UIScriptServices().DrawPilotActor(pilot, window.GetWnd());
}

float GetAlphaFromImgAtCursor(const char* path, lwUIWnd window) {
  XUI::CXUI_Wnd* target = window.GetWnd();
  if (target == nullptr || path == nullptr) return 0.0f;
  const POINT3INT cursor = XUI::Globals().mousePos;
  const POINT3INT origin = target->TotalLocation();
  // A cursor at (130, 70) over a window whose total location is (100, 50) gives the offset (30,
  // 20).
  const POINT2 offset(cursor.x - origin.x, cursor.y - origin.y);
  // The left and top edges count as inside, the right and bottom ones as outside: a window 64 wide
  // takes x offsets 0 to 63.
  if (offset.x < 0 || offset.y < 0 || offset.x >= target->Width() || offset.y >= target->Height()) return 0.0f;
  return UIScriptServices().WorldMapImageAlpha(path, offset);
}

bool ParticleTextureChange(const char* particle, float scale, const char* object, int32_t child, const char* texture) {
  if (particle == nullptr || object == nullptr || texture == nullptr) return false;
  return UIScriptServices().ChangeParticleTexture(particle, scale, object, child, texture);
}

void DelRenderModelNIF(const char* model, const char* nif) {
  if (model == nullptr || nif == nullptr) return;
  // A model name the services don't find leaves everything as it was.
  if (UIModelView* view = UIScriptServices().FindUIModel(model)) view->DelNIF(nif);
}

lwAction CustomUISummoner_DoAction(const char* name) {
  return lwAction(name != nullptr ? UIScriptServices().ReserveSummonerAction(name) : nullptr);
}

void CustomUISummoner_TargetList(lwActionTargetList targets) {
  if (targets.Get() != nullptr) UIScriptServices().FillSummonerTargets(*targets.Get());
}

}  // namespace UISceneGlobals
