#include "client/script/lwPoint3.h"

#include "client/script/LuaClass.h"
#include "client/script/lwQuaternion.h"

bool lwPoint3::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwPoint3>(L, "Point3")
      .SetConstructor<float, float, float>()
      .AddMethod("SetX", &lwPoint3::SetX)
      .AddMethod("SetY", &lwPoint3::SetY)
      .AddMethod("SetZ", &lwPoint3::SetZ)
      .AddMethod("GetX", &lwPoint3::GetX)
      .AddMethod("GetY", &lwPoint3::GetY)
      .AddMethod("GetZ", &lwPoint3::GetZ)
      .AddMethod("Dot", &lwPoint3::Dot)
      .AddMethod("Cross", &lwPoint3::Cross)
      .AddMethod("Length", &lwPoint3::Length)
      .AddMethod("Unitize", &lwPoint3::Unitize)
      .AddMethod("Multiply", &lwPoint3::Multiply)
      .AddMethod("Add", &lwPoint3::Add)
      .AddMethod("Subtract", &lwPoint3::Subtract)
      .AddMethod("_Multiply", &lwPoint3::_Multiply)
      .AddMethod("_Add", &lwPoint3::_Add)
      .AddMethod("_Subtract", &lwPoint3::_Subtract)
      .AddMethod("Rotate", &lwPoint3::Rotate)
      .AddMethod("IsZero", &lwPoint3::IsZero)
      .AddMethod("IsEqual", &lwPoint3::IsEqual)
      .AddMethod("Distance", &lwPoint3::Distance);
  return true;
}

lwPoint3 lwPoint3::Cross(lwPoint3 other) {
  const NiPoint3& o = other.point_;
  point_ = NiPoint3(point_.y * o.z - point_.z * o.y, point_.z * o.x - point_.x * o.z, point_.x * o.y - point_.y * o.x);
  return *this;
}

void lwPoint3::Unitize() {
  float length = Length();
  if (length > 1e-6f) {
    point_ = point_ * (1.0f / length);
  } else {
    point_ = NiPoint3::ZERO;
  }
}

void lwPoint3::Rotate(lwPoint3 axis, float angle) {
  const NiQuaternion q = lwQuaternion(angle, axis)();
  const float w = q.w, x = q.x, y = q.y, z = q.z;
  const NiPoint3 p = point_;
  point_ = NiPoint3((1.0f - (2.0f * y * y + 2.0f * z * z)) * p.x + (2.0f * y * x - 2.0f * z * w) * p.y +
                        (2.0f * z * x + 2.0f * y * w) * p.z,
                    (2.0f * y * x + 2.0f * z * w) * p.x + (1.0f - (2.0f * x * x + 2.0f * z * z)) * p.y +
                        (2.0f * z * y - 2.0f * x * w) * p.z,
                    (2.0f * z * x - 2.0f * y * w) * p.x + (2.0f * z * y + 2.0f * x * w) * p.y +
                        (1.0f - (2.0f * x * x + 2.0f * y * y)) * p.z);
}
