#include "client/script/lwPoint2F.h"

#include "client/script/LuaClass.h"

bool lwPoint2F::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwPoint2F>(L, "Point2F")
      .SetConstructor<float, float>()
      .AddMethod("SetX", &lwPoint2F::SetX)
      .AddMethod("SetY", &lwPoint2F::SetY)
      .AddMethod("GetX", &lwPoint2F::GetX)
      .AddMethod("GetY", &lwPoint2F::GetY)
      .AddMethod("IncX", &lwPoint2F::IncX)
      .AddMethod("IncY", &lwPoint2F::IncY);
  return true;
}
