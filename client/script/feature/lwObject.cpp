/*
 * Exposes a map object to scripts through a borrowed pointer. Scripts make the value by calling
 * the class table with a handle, which ConstructObject resolves to a script object or to null. The
 * methods then forward to that object or return a fixed fallback, while GetActor goes through a
 * raw Lua function so that it can answer with a real nil.
 */
#include "client/script/values/lwObject.h"

#include "client/script/LuaClass.h"
#include "client/script/QdIScriptObject.h"
#include "client/world/objects/QdIWorldObject.h"

namespace {

// Returns Lua nil in place of an actor value over nothing, so a plain truth test in the script
// works; a userdata would count as true even when empty.
int GetActorOrNil(lua_State* L) {
  const lwActor kActor = lua_tinker::Self<lwObject>(L, 1)->GetActor();
  if (kActor.IsNil())
    lua_pushnil(L);
  else
    lua_tinker::PushValue(L, kActor);
  return 1;
}

// A map object's handle, or a world object's (a pilot's GetObject) that is
// a map object, makes a value over it; anything else a value over nothing.
int ConstructObject(lua_State* L) {
  // Index 2 holds the script's argument, because a call on the class table passes the table itself
  // as index 1.
  QdIScriptObject* pkObject = lua_tinker::read<lua_tinker::Handle<QdIScriptObject>>(L, 2).pointer;
  // The second attempt reads a handle of the other type and casts across; dynamic_cast gives null
  // both for a null handle and for a world object that is not a script object.
  if (pkObject == nullptr)
    pkObject = dynamic_cast<QdIScriptObject*>(lua_tinker::read<lua_tinker::Handle<QdIWorldObject>>(L, 2).pointer);
  lua_tinker::PushValue(L, lwObject(pkObject));
  return 1;
}

}  // namespace

bool lwObject::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwObject>(L, "Object")
      .SetCall(&ConstructObject)
      .AddMethod("IsNil", &lwObject::IsNil)
      .AddMethod("GetObject", &lwObject::GetObject)
      .AddMethod("GetAttactedObjectPos", &lwObject::GetAttactedObjectPos)
      .AddMethod("SetAttachedObject", &lwObject::SetAttachedObject)
      .AddMethod("GetParentGroupGUID", &lwObject::GetParentGroupGUID)
      .AddMethod("GetVerticalLocation", &lwObject::GetVerticalLocation)
      .AddMethod("GetRidingObjectPosition", &lwObject::GetRidingObjectPosition)
      .AddMethod("Break", &lwObject::Break);
  lua_tinker::AddRawMethod<lwObject>(L, "GetActor", &GetActorOrNil);
  return true;
}

// Without an object this gives (-1, -1, -1), unlike GetRidingObjectPosition below, which falls
// back to a default point.
lwPoint3 lwObject::GetAttactedObjectPos() const {
  return lwPoint3(m_pkObject != nullptr ? m_pkObject->GetAttachedObjectPos() : NiPoint3(-1.0f, -1.0f, -1.0f));
}

void lwObject::SetAttachedObject(const char* pcName) {
  if (m_pkObject != nullptr) m_pkObject->SetAttachedObject(pcName);
}

lwActor lwObject::GetActor() const { return lwActor(m_pkObject != nullptr ? m_pkObject->GetActor() : nullptr); }

lwGUID lwObject::GetParentGroupGUID() const {
  return m_pkObject != nullptr ? lwGUID(m_pkObject->GetParentGroupGUID()) : lwGUID();
}

int32_t lwObject::GetVerticalLocation() const { return m_pkObject != nullptr ? m_pkObject->GetVerticalLocation() : 0; }

lwPoint3 lwObject::GetRidingObjectPosition(float fTime) const {
  return m_pkObject != nullptr ? lwPoint3(m_pkObject->GetRidingObjectPosition(fTime)) : lwPoint3();
}

void lwObject::Break() {
  if (m_pkObject != nullptr) m_pkObject->Break();
}
