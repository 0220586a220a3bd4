#include "client/script/lwPoint2.h"

#include "client/script/LuaClass.h"

bool lwPoint2::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwPoint2>(L, "Point2")
      .SetConstructor<int32_t, int32_t>()
      .AddMethod("SetX", &lwPoint2::SetX)
      .AddMethod("SetY", &lwPoint2::SetY)
      .AddMethod("GetX", &lwPoint2::GetX)
      .AddMethod("GetY", &lwPoint2::GetY)
      .AddMethod("IncX", &lwPoint2::IncX)
      .AddMethod("IncY", &lwPoint2::IncY)
      .AddMethod("IsEqual", &lwPoint2::IsEqual);
  return true;
}

// Two's-complement wrap-around, without signed overflow.
void lwPoint2::IncX(int32_t n) { point_.x = static_cast<int32_t>(static_cast<uint32_t>(point_.x) + static_cast<uint32_t>(n)); }

void lwPoint2::IncY(int32_t n) { point_.y = static_cast<int32_t>(static_cast<uint32_t>(point_.y) + static_cast<uint32_t>(n)); }
