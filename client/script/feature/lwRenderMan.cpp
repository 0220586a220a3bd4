/*
 * Lets scripts drive the render manager: adding, finding and removing scenes, setting graphic
 * options and drawing a frame on request. The script value carries no state, so any two values act
 * alike, and the scene methods return bare handles that are null when there is no scene. The only
 * state kept here is a clean-up callback, installed from outside and run by CleanUpScene.
 */
#include "client/script/feature/lwRenderMan.h"

#include <map>
#include <string>

#include "base/text/TextConvert.h"
#include "base/util/NeutralRegistry.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdScreenUpdateThread.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/script/LuaClass.h"
#include "client/world/QdWorld.h"
#include "client/world/render/QdAlphaAccumulator.h"
#include "client/world/render/QdRenderMan.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiTypeRecord.h"
#include "rules/tables/WorldRecords.h"

namespace {

// Null until SetCleanUpResults is called; until then CleanUpScene does nothing.
lwRenderMan::CleanUpResults g_pfnCleanUpResults = nullptr;

// The class table called with any userdata (scripts pass their window) makes
// a value; the argument is not used.
int ConstructRenderMan(lua_State* L) {
  // The argument is at index 2 because the class table itself is at index 1. luaL_error does not
  // return, so no value is pushed after a failed test.
  if (!lua_isuserdata(L, 2)) luaL_error(L, "no class at first argument. (forgot ':' expression ?)");
  lua_tinker::PushValue(L, lwRenderMan());
  return 1;
}

// The map's scene file: the one wide text of its definition row; empty for
// an unknown map.
std::string MapScenePath(int32_t iMapNo) {
  const tagTblDefMap* pkMap = QdWorld::GetMapDef(iMapNo);
  return pkMap == nullptr ? std::string() : MB(pkMap->f11);
}

}  // namespace

bool lwRenderMan::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwRenderMan>(L, "RenderMan")
      .AddMethod("AddScene", &lwRenderMan::AddScene)
      .AddMethod("CleanUpScene", &lwRenderMan::CleanUpScene)
      .AddMethod("CreateScene", &lwRenderMan::CreateScene)
      .AddMethod("AddSceneByNo", &lwRenderMan::AddSceneByNo)
      .AddMethod("RemoveScene", &lwRenderMan::RemoveScene)
      .AddMethod("RemoveAllScene", &lwRenderMan::RemoveAllScene)
      .AddMethod("InvalidateSceneContainer", &lwRenderMan::InvalidateSceneContainer)
      .AddMethod("FindScene", &lwRenderMan::FindScene)
      .AddMethod("Draw", &lwRenderMan::Draw)
      .AddMethod("SetGraphicOption", &lwRenderMan::SetGraphicOption)
      .AddMethod("SetUseAlphaGroup", &lwRenderMan::SetUseAlphaGroup)
      .AddMethod("SetFrameDebug", &lwRenderMan::SetFrameDebug);
  // The class chain above sets no constructor, so the call handler is put into the public
  // metatable by hand. lua_setfield pops the function and lua_pop the metatable, which leaves the
  // stack as it was.
  if (lua_tinker::PushPublicMetatable(L, "RenderMan")) {
    lua_pushcfunction(L, ConstructRenderMan);
    lua_setfield(L, -2, "__call");
    lua_pop(L, 1);
  }
  return true;
}

lwRenderMan::Scene lwRenderMan::AddScene(const char* pcID) {
  QdRenderMan& kManager = QdRenderMan::GetInstance();
  // A scene already listed is not returned here; a script that wants it has to call FindScene.
  if (kManager.FindScene(pcID) != nullptr) return {};
  return {kManager.AddScene(pcID, false)};
}

void lwRenderMan::SetCleanUpResults(CleanUpResults pfnCleanUp) { g_pfnCleanUpResults = pfnCleanUp; }

// The ID is ignored: whatever scene the script names, the same callback runs.
void lwRenderMan::CleanUpScene(const char*) {
  if (g_pfnCleanUpResults != nullptr) g_pfnCleanUpResults();
}

// Makes nothing and gives a null handle for any argument.
lwRenderMan::Scene lwRenderMan::CreateScene(const char*) { return {}; }

lwRenderMan::Scene lwRenderMan::AddSceneByNo(int32_t iMapNo) {
  // Map 0 is turned away before the map table is read.
  if (iMapNo == 0) return {};
  const std::string kPath = MapScenePath(iMapNo);
  return {QdRenderMan::GetInstance().AddScene(kPath.c_str(), true)};
}

void lwRenderMan::RemoveScene(const char* pcID) {
  if (pcID != nullptr) QdRenderMan::GetInstance().RemoveScene(pcID);
}

void lwRenderMan::RemoveAllScene(const char* pcExcept) { QdRenderMan::GetInstance().RemoveAllScene(pcExcept); }

void lwRenderMan::InvalidateSceneContainer() { QdRenderMan::GetInstance().InvalidateSceneContainer(); }

lwRenderMan::Scene lwRenderMan::FindScene(const char* pcID) {
  if (pcID == nullptr) return {};
  return {QdRenderMan::GetInstance().FindScene(pcID)};
}

// Advances and draws one frame outside the normal loop. While the screen update thread is active
// it returns at once, leaving scene and frame stamp alone.
void lwRenderMan::Draw() {
  if (QdScreenUpdateThread::Instance().IsActive()) return;
  const float fAccumTime = g_pkApp != nullptr ? g_pkApp->GetAccumTime() : 0.0f;
  QdRenderMan& kManager = QdRenderMan::GetInstance();
  kManager.Update(fAccumTime, 0.0f);
  // The update above runs even during a movie; only the drawing is held back, so the scenes keep
  // up with the accumulated time.
  if (!QdMovieMgr::Instance().IsPlay()) kManager.Draw(fAccumTime, 0.0f);
  if (g_pkApp != nullptr) g_pkApp->NextFrameStamp();
}

void lwRenderMan::SetGraphicOption(const char* pcKey, int32_t iValue) {
  if (pcKey != nullptr) QdRenderMan::GetInstance().ApplyGraphicOption(pcKey, iValue);
}

void lwRenderMan::SetUseAlphaGroup(bool bUse) { QdAlphaAccumulator::SetUseAlphaGroup(bUse); }

void lwRenderMan::SetFrameDebug(bool bDebug) {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  if (pkRenderer == nullptr) return;
  // The flag reaches only a sorter of the alpha accumulator type; with any other sorter, or none,
  // the call has no effect.
  if (auto* pkSorter = NiDynamicCast<QdAlphaAccumulator>(pkRenderer->GetSorter())) pkSorter->SetDumpOnce(bDebug);
}

// The lambda reports whether the callback has been installed.
NEUTRAL_HOOK(lwRenderMan, SetCleanUpResults, [] { return g_pfnCleanUpResults != nullptr; });
