#pragma once
// Script class "Object": a placed object of the map: the scene node it
// marks, its actor when it is one, its group, level and riding path, and
// breaking it. A value of no object, or of one whose world has gone, gives
// neutral answers.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPoint3.h"
#include "client/script/values/lwActor.h"

struct lua_State;
class QdIScriptObject;

class lwObject {
 public:
  lwObject() = default;
  explicit lwObject(QdIScriptObject* pkObject) : m_pkObject(pkObject) {}

  static bool RegisterWrapper(lua_State* L);

  const void* Borrowed() const { return m_pkObject; }
  void Forget() { m_pkObject = nullptr; }

  bool IsNil() const { return m_pkObject == nullptr; }
  lua_tinker::Handle<QdIScriptObject> GetObject() const { return {m_pkObject}; }
  // (-1, -1, -1) while no node is attached.
  lwPoint3 GetAttactedObjectPos() const;
  void SetAttachedObject(const char* pcName);
  // Scripts read nil for an object that is no actor.
  lwActor GetActor() const;
  lwGUID GetParentGroupGUID() const;
  int32_t GetVerticalLocation() const;
  lwPoint3 GetRidingObjectPosition(float fTime) const;
  void Break();

 private:
  QdIScriptObject* m_pkObject = nullptr;
};
