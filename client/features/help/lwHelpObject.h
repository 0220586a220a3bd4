#pragma once
// Script class "HelpObject": read access to one help object of the help
// system. A value of no object, or of an object gone since, reads 0, an
// empty name and false.
#include <cstdint>
#include <string>

#include "client/script/LuaValue.h"

struct lua_State;
class QdHelpObject;

class lwHelpObject {
 public:
  lwHelpObject() = default;
  explicit lwHelpObject(lua_tinker::Handle<QdHelpObject> kHandle) : m_pkObject(kHandle.pointer) {}
  explicit lwHelpObject(QdHelpObject* pkObject) : m_pkObject(pkObject) {}

  static void RegisterWrapper(lua_State* L);

  const void* Borrowed() const { return m_pkObject; }
  void Forget() { m_pkObject = nullptr; }

  bool IsNil() const { return m_pkObject == nullptr; }
  lua_tinker::Handle<QdHelpObject> GetObject() const { return {m_pkObject}; }
  int32_t GetUIType() const;
  int32_t GetID() const;
  int32_t GetTitleTTID() const;
  int32_t GetMessageTTID() const;
  int32_t GetHelperMsgTTID() const;
  std::string GetRelatedUIName() const;
  int32_t GetCallEventID() const;
  void SetDoNotActivateAgain(bool bSet);
  bool GetDoNotActivateAgain() const;

 private:
  QdHelpObject* m_pkObject = nullptr;
};
