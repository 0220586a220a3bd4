/*
 * Gives scripts their way in to linked planes: a global function returns the manager value, the
 * manager makes or finds groups, and groups make or find planes. Each step returns a small wrapper
 * around a borrowed pointer, so ownership stays with the C++ side.
 */
#include "client/world/display/lwLinkedPlaneGroupMan.h"

#include "client/script/LuaClass.h"
#include "client/world/display/QdLinkedPlaneGroupMan.h"

lwLinkedPlaneGroup lwLinkedPlaneGroupMan::CreateNewLinkedPlaneGroup() {
  return lwLinkedPlaneGroup(m_pkMan ? m_pkMan->CreateNewLinkedPlaneGroup() : nullptr);
}

// An unknown id yields a group value whose IsNil is true, so scripts test it with IsNil instead of
// comparing with Lua's nil.
lwLinkedPlaneGroup lwLinkedPlaneGroupMan::GetLinkedPlaneGroup(int32_t iId) const {
  return lwLinkedPlaneGroup(m_pkMan ? m_pkMan->GetLinkedPlaneGroup(iId) : nullptr);
}

void lwLinkedPlaneGroupMan::ReleaseLinkedPlaneGroup(int32_t iId) {
  if (m_pkMan) m_pkMan->ReleaseLinkedPlaneGroup(iId);
}

// The strings are the names scripts call, so renaming one breaks the scripts that use it.
// ReleaseAll is not bound here; scripts release groups one by one by id.
void RegisterLinkedPlaneScripts(lua_State* L) {
  lua_tinker::ClassChain<lwLinkedPlaneGroupMan>(L, "LinkedPlaneGroupMan")
      .AddMethod("CreateNewLinkedPlaneGroup", &lwLinkedPlaneGroupMan::CreateNewLinkedPlaneGroup)
      .AddMethod("GetLinkedPlaneGroup", &lwLinkedPlaneGroupMan::GetLinkedPlaneGroup)
      .AddMethod("ReleaseLinkedPlaneGroup", &lwLinkedPlaneGroupMan::ReleaseLinkedPlaneGroup)
      .AddMethod("IsNil", &lwLinkedPlaneGroupMan::IsNil);
  lua_tinker::ClassChain<lwLinkedPlaneGroup>(L, "LinkedPlaneGroup")
      .AddMethod("AddNewPlane", &lwLinkedPlaneGroup::AddNewPlane)
      .AddMethod("GetPlane", &lwLinkedPlaneGroup::GetPlane)
      .AddMethod("ReleasePlane", &lwLinkedPlaneGroup::ReleasePlane)
      .AddMethod("ReleaseAllPlane", &lwLinkedPlaneGroup::ReleaseAllPlane)
      .AddMethod("SetTexture", &lwLinkedPlaneGroup::SetTexture)
      .AddMethod("SetTextureCoordinateUpdateDelay", &lwLinkedPlaneGroup::SetTextureCoordinateUpdateDelay)
      .AddMethod("GetTextureCoordinateUpdateDelay", &lwLinkedPlaneGroup::GetTextureCoordinateUpdateDelay)
      .AddMethod("GetInstanceID", &lwLinkedPlaneGroup::GetInstanceID)
      .AddMethod("IsNil", &lwLinkedPlaneGroup::IsNil);
  lua_tinker::ClassChain<lwLinkedPlane>(L, "LinkedPlane")
      .AddMethod("SetStartPos", &lwLinkedPlane::SetStartPos)
      .AddMethod("SetEndPos", &lwLinkedPlane::SetEndPos)
      .AddMethod("SetWidth", &lwLinkedPlane::SetWidth)
      .AddMethod("GetWidth", &lwLinkedPlane::GetWidth)
      .AddMethod("SetEnable", &lwLinkedPlane::SetEnable)
      .AddMethod("GetEnable", &lwLinkedPlane::GetEnable)
      .AddMethod("GetInstanceID", &lwLinkedPlane::GetInstanceID)
      .AddMethod("IsNil", &lwLinkedPlane::IsNil);
  // The unary plus turns the lambda into a plain function pointer. Every call makes a new wrapper,
  // but all of them point to the same global manager.
  lua_tinker::def(L, "GetLinkedPlaneGroupMan", +[] { return lwLinkedPlaneGroupMan(&g_kLinkedPlaneGroupMan); });
}
