#include "client/script/lwQuaternion.h"

#include <cmath>

#include "client/script/LuaClass.h"
#include "client/script/lwPoint3.h"

lwQuaternion::lwQuaternion(float angle, lwPoint3 axis) {
  float half = angle * 0.5f;
  float s = std::sin(half);
  q_ = NiQuaternion(std::cos(half), axis.GetX() * s, axis.GetY() * s, axis.GetZ() * s);
}

bool lwQuaternion::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "Quaternion4", &lwQuaternion::Quaternion4);
  lua_tinker::ClassChain<lwQuaternion>(L, "Quaternion")
      .SetConstructor<float, lwPoint3>()
      .AddMethod("GetX", &lwQuaternion::GetX)
      .AddMethod("GetY", &lwQuaternion::GetY)
      .AddMethod("GetZ", &lwQuaternion::GetZ)
      .AddMethod("GetW", &lwQuaternion::GetW)
      .AddMethod("SetX", &lwQuaternion::SetX)
      .AddMethod("SetY", &lwQuaternion::SetY)
      .AddMethod("SetZ", &lwQuaternion::SetZ)
      .AddMethod("SetW", &lwQuaternion::SetW)
      .AddMethod("Multiply", &lwQuaternion::Multiply);
  return true;
}

lwQuaternion lwQuaternion::Quaternion4(float x, float y, float z, float w) {
  return lwQuaternion(NiQuaternion(w, x, y, z));
}

lwQuaternion lwQuaternion::Multiply(lwQuaternion other) const { return lwQuaternion(q_ * other.q_); }
