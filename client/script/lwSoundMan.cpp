#include "client/script/lwSoundMan.h"

#include "client/script/LuaClass.h"

bool lwSoundMan::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetSoundMan", &lwSoundMan::GetSoundMan);
  lua_tinker::ClassChain<lwSoundMan>(L, "SoundMan")
      .SetConstructor<>()
      .AddMethod("SetEnvSoundDebugRenderingOn", &lwSoundMan::SetEnvSoundDebugRenderingOn)
      .AddMethod("SetEnvSoundDebugRenderingOff", &lwSoundMan::SetEnvSoundDebugRenderingOff);
  return true;
}
