#pragma once
// Script class "Trigger": one trigger of the loaded world: identity and
// type, parameters, enable switch, portal-access rules, skills and the
// action it runs when an actor uses it. Wrapping a trigger switches it on.
// A value of a trigger whose world has gone reads as nil.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwWString.h"
#include "client/script/values/lwActor.h"

struct lua_State;
class QdTrigger;

class lwTrigger {
 public:
  lwTrigger() = default;
  explicit lwTrigger(lua_tinker::Handle<QdTrigger> kHandle) : lwTrigger(kHandle.pointer) {}
  explicit lwTrigger(QdTrigger* pkTrigger);

  static bool RegisterWrapper(lua_State* L);

  const void* Borrowed() const { return m_pkTrigger; }
  QdTrigger* Get() const { return m_pkTrigger; }
  void Forget() { m_pkTrigger = nullptr; }

  const char* GetID() const;
  int32_t GetParam() const;
  int32_t GetParam2() const;
  int32_t GetVovUI() const;
  lwWString GetParamAsString() const;
  void SetParam(int32_t iValue);
  void SetParam2(int32_t iValue);
  void SetParamAsString(const char* pcText);
  bool IsEnable() const;
  bool IsNil() const { return m_pkTrigger == nullptr; }
  void SetEnable(bool bEnable);
  const char* GetParamFromParamMap(const char* pcName) const;
  int32_t GetParamIntFromParamMap(const char* pcName) const;
  int32_t GetConditionType() const;
  const char* GetConditionAction() const;
  int32_t GetIndex() const;
  bool IsHavePortalAccess(int32_t iRule) const;
  bool IsPortalAccess(int32_t iRule) const;
  int32_t GetPortalAccessName(int32_t iRule) const;
  bool OnAction(lwActor kActor);
  int32_t GetTriggerType() const;
  lwPoint3 GetTranslate() const;
  lwWString GetTeleportID() const;
  int32_t GetErrorMsgID() const;
  int32_t GetAddedType() const;
  bool GetDoOnLeaveScript() const;
  bool IsActiveTime() const;
  lwWString GetTriggerReactionSkillName(lwGUID kUnit) const;
  int32_t GetTriggerReactionSkillNo(lwGUID kUnit) const;
  int32_t GetTriggerSkillID() const;
  int32_t GetProgressID() const;
  int32_t GetLoadingImageID() const;

 private:
  QdTrigger* m_pkTrigger = nullptr;
};
