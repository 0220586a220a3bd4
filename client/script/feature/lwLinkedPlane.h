#pragma once
// Script class "LinkedPlane": one strip of a linked plane group. A value of
// no plane, or of a released one, does nothing and reads 0 and false.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwPoint3.h"

struct lua_State;
class QdLinkedPlane;

class lwLinkedPlane {
 public:
  lwLinkedPlane() = default;
  explicit lwLinkedPlane(lua_tinker::Handle<QdLinkedPlane> kHandle) : m_pkPlane(kHandle.pointer) {}
  explicit lwLinkedPlane(QdLinkedPlane* pkPlane) : m_pkPlane(pkPlane) {}

  static bool RegisterWrapper(lua_State* L);

  const void* Borrowed() const { return m_pkPlane; }
  void Forget() { m_pkPlane = nullptr; }

  bool IsNil() const { return m_pkPlane == nullptr; }
  lua_tinker::Handle<QdLinkedPlane> GetObject() const { return {m_pkPlane}; }
  int32_t GetInstanceID() const;
  void SetStartPos(lwPoint3 kPos);
  void SetEndPos(lwPoint3 kPos);
  void SetWidth(float fWidth);
  float GetWidth() const;
  void SetEnable(bool bEnable);
  bool GetEnable() const;

 private:
  QdLinkedPlane* m_pkPlane = nullptr;
};
