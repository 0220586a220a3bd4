/*
 * Declares a small value type that borrows a pointer to the group manager and turns the manager's
 * answers into group values for scripts.
 */
#pragma once
// Script class "LinkedPlaneGroupMan": makes, finds and releases linked plane
// groups. The global "GetLinkedPlaneGroupMan" gives the program's manager.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/feature/lwLinkedPlaneGroup.h"

struct lua_State;
class QdLinkedPlaneGroupMan;

class lwLinkedPlaneGroupMan {
 public:
  lwLinkedPlaneGroupMan() = default;
  explicit lwLinkedPlaneGroupMan(lua_tinker::Handle<QdLinkedPlaneGroupMan> kHandle) : m_pkMan(kHandle.pointer) {}
  explicit lwLinkedPlaneGroupMan(QdLinkedPlaneGroupMan* pkMan) : m_pkMan(pkMan) {}

  static bool RegisterWrapper(lua_State* L);
  static lwLinkedPlaneGroupMan GetLinkedPlaneGroupMan();

  bool IsNil() const { return m_pkMan == nullptr; }
  lua_tinker::Handle<QdLinkedPlaneGroupMan> GetObject() const { return {m_pkMan}; }
  lwLinkedPlaneGroup CreateNewLinkedPlaneGroup();
  lwLinkedPlaneGroup GetLinkedPlaneGroup(int32_t iID) const;
  void ReleaseLinkedPlaneGroup(int32_t iID);

 private:
  // Not owned. Unlike the group and plane wrappers, this class has no Borrowed and Forget pair, so
  // none of its methods clears the pointer after construction.
  QdLinkedPlaneGroupMan* m_pkMan = nullptr;
};
