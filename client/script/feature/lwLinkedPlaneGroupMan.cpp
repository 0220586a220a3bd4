/*
 * Gives scripts their way into the linked plane groups: a global function wraps the one global
 * manager, and the manager's methods make, find or release groups by ID. Groups are returned as
 * LinkedPlaneGroup values over raw pointers, so a null result from the manager becomes a value
 * whose IsNil is true.
 */
#include "client/script/feature/lwLinkedPlaneGroupMan.h"

#include "client/script/LuaClass.h"
#include "client/world/display/QdLinkedPlaneGroupMan.h"

bool lwLinkedPlaneGroupMan::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetLinkedPlaneGroupMan", &lwLinkedPlaneGroupMan::GetLinkedPlaneGroupMan);
  lua_tinker::ClassChain<lwLinkedPlaneGroupMan>(L, "LinkedPlaneGroupMan")
      .SetConstructor<lua_tinker::Handle<QdLinkedPlaneGroupMan>>()
      .AddMethod("IsNil", &lwLinkedPlaneGroupMan::IsNil)
      .AddMethod("GetObject", &lwLinkedPlaneGroupMan::GetObject)
      .AddMethod("CreateNewLinkedPlaneGroup", &lwLinkedPlaneGroupMan::CreateNewLinkedPlaneGroup)
      .AddMethod("GetLinkedPlaneGroup", &lwLinkedPlaneGroupMan::GetLinkedPlaneGroup)
      .AddMethod("ReleaseLinkedPlaneGroup", &lwLinkedPlaneGroupMan::ReleaseLinkedPlaneGroup);
  return true;
}

// Wraps the address of a global object, so the value returned here is not nil; a nil manager comes
// only from the other ways to construct one.
lwLinkedPlaneGroupMan lwLinkedPlaneGroupMan::GetLinkedPlaneGroupMan() {
  return lwLinkedPlaneGroupMan(&g_kLinkedPlaneGroupMan);
}

lwLinkedPlaneGroup lwLinkedPlaneGroupMan::CreateNewLinkedPlaneGroup() {
  return lwLinkedPlaneGroup(m_pkMan != nullptr ? m_pkMan->CreateNewLinkedPlaneGroup() : nullptr);
}

lwLinkedPlaneGroup lwLinkedPlaneGroupMan::GetLinkedPlaneGroup(int32_t iID) const {
  return lwLinkedPlaneGroup(m_pkMan != nullptr ? m_pkMan->GetLinkedPlaneGroup(iID) : nullptr);
}

void lwLinkedPlaneGroupMan::ReleaseLinkedPlaneGroup(int32_t iID) {
  if (m_pkMan != nullptr) m_pkMan->ReleaseLinkedPlaneGroup(iID);
}
