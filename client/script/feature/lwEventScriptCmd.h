#pragma once
// Script class "EventScriptCmd": the command the event-script system hands to
// its type's update function: type, attributes in typed readings and the
// scratch parameters kept from frame to frame. Kept past its call, a value
// reads empty parameters and its sets are ignored.
#include <cstdint>
#include <map>
#include <string>

#include "client/script/LuaValue.h"
#include "client/script/lwPoint3.h"

struct lua_State;
class QdEventScriptCmd;

class lwEventScriptCmd {
 public:
  lwEventScriptCmd() = default;
  explicit lwEventScriptCmd(lua_tinker::Handle<QdEventScriptCmd> kHandle) : m_pkCmd(kHandle.pointer) {}
  explicit lwEventScriptCmd(QdEventScriptCmd* pkCmd) : m_pkCmd(pkCmd) {}

  static bool RegisterWrapper(lua_State* L);
  // Calls the type's "EventScript_<type>_OnUpdate" with the command, the
  // world's accumulated and frame times, the scratch parameters lent for the
  // call; true when the command reports itself complete.
  static bool CallUpdate(QdEventScriptCmd& kCmd, std::map<std::string, std::string>& kParams, float fAccumTime,
                         float fFrameTime);

  const void* Borrowed() const { return m_pkCmd; }
  void Forget() { m_pkCmd = nullptr; }

  bool IsNil() const { return m_pkCmd == nullptr; }
  lua_tinker::Handle<QdEventScriptCmd> GetObject() const { return {m_pkCmd}; }
  const char* GetType() const;
  const char* GetAttr(const char* pcName) const;
  int32_t GetAttrInt(const char* pcName) const;
  float GetAttrFloat(const char* pcName) const;
  lwPoint3 GetAttrPoint3(const char* pcName) const;
  int32_t GetAttrColor(const char* pcName) const;
  bool GetAttrBool(const char* pcName) const;
  const char* GetParam(const char* pcName) const;
  int32_t GetParamInt(const char* pcName) const;
  float GetParamFloat(const char* pcName) const;
  lwPoint3 GetParamPoint3(const char* pcName) const;
  int32_t GetParamColor(const char* pcName) const;
  void SetParam(const char* pcName, const char* pcValue);
  void SetParamInt(const char* pcName, int32_t iValue);
  void SetParamFloat(const char* pcName, float fValue);

 private:
  QdEventScriptCmd* m_pkCmd = nullptr;
};
