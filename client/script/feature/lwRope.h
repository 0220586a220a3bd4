#pragma once
// Script class "Rope": the two ends of a rope of the map, as copies. A value
// of no rope, or of a rope whose world has gone, reads the zero point.
#include "client/script/LuaValue.h"
#include "client/script/lwPoint3.h"

struct lua_State;
class QdRope;

class lwRope {
 public:
  lwRope() = default;
  explicit lwRope(lua_tinker::Handle<QdRope> kHandle) : m_pkRope(kHandle.pointer) {}
  explicit lwRope(QdRope* pkRope) : m_pkRope(pkRope) {}

  static bool RegisterWrapper(lua_State* L);

  const void* Borrowed() const { return m_pkRope; }
  void Forget() { m_pkRope = nullptr; }

  bool IsNil() const { return m_pkRope == nullptr; }
  lua_tinker::Handle<QdRope> GetObject() const { return {m_pkRope}; }
  lwPoint3 GetStartPos() const;
  lwPoint3 GetEndPos() const;

 private:
  QdRope* m_pkRope = nullptr;
};
