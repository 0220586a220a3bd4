#pragma once
// Script class "RenderMan": the scripts' hand on the render manager. Scenes
// switch by id, a frame is drawn on demand during a long script step and the
// option window's graphic options are applied. The value holds nothing:
// every method works on the render manager of the program.
#include <cstdint>

#include "client/script/LuaValue.h"

struct lua_State;
class QdIScene;

class lwRenderMan {
 public:
  using Scene = lua_tinker::Handle<QdIScene>;

  static bool RegisterWrapper(lua_State* L);
  // Takes the mission, boss and expedition result screens down, in that
  // order; their owner sets it.
  using CleanUpResults = void (*)();
  static void SetCleanUpResults(CleanUpResults pfnCleanUp);

  // Nil when a scene of the id is in the list already.
  Scene AddScene(const char* pcID);
  void CleanUpScene(const char* pcUnused);
  Scene CreateScene(const char* pcUnused);
  // The scene of the map's file; nil for 0.
  Scene AddSceneByNo(int32_t iMapNo);
  void RemoveScene(const char* pcID);
  void RemoveAllScene(const char* pcExcept);
  void InvalidateSceneContainer();
  Scene FindScene(const char* pcID);
  void Draw();
  void SetGraphicOption(const char* pcKey, int32_t iValue);
  void SetUseAlphaGroup(bool bUse);
  void SetFrameDebug(bool bDebug);
};
