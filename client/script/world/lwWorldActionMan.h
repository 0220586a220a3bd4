#pragma once
// Script class "WorldActionMan": the world's world-action manager, which
// makes the running world actions. Borrowed from the world; a value kept
// after the manager went reads as nil.
#include <cstdint>

#include "client/script/world/lwWorldActionObject.h"

struct lua_State;
class QdWorldActionMan;

class lwWorldActionMan {
 public:
  lwWorldActionMan() = default;
  explicit lwWorldActionMan(QdWorldActionMan* manager) : m_pkMan(manager) {}

  static bool RegisterWrapper(lua_State* L);

  QdWorldActionMan* Get() const { return m_pkMan; }
  const void* Borrowed() const { return m_pkMan; }
  void Forget() { m_pkMan = nullptr; }

  bool IsNil() const { return m_pkMan == nullptr; }
  // The number is looked up only when the object needs its definition.
  lwWorldActionObject CreateNewWorldActionObject(int32_t worldActionNo);

 private:
  QdWorldActionMan* m_pkMan = nullptr;
};
