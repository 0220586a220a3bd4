#pragma once
// Script class "CameraModeEvent": scripted camera flights: a target as a
// point or an actor, the move towards it, and the mode's state. A value of
// no camera mode does nothing and reads state 0.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/script/lwPoint3.h"

struct lua_State;
class QdCameraModeEvent;

class lwCameraModeEvent {
 public:
  lwCameraModeEvent() = default;
  explicit lwCameraModeEvent(lua_tinker::Handle<QdCameraModeEvent> kHandle) : m_pkMode(kHandle.pointer) {}
  explicit lwCameraModeEvent(QdCameraModeEvent* pkMode) : m_pkMode(pkMode) {}

  static bool RegisterWrapper(lua_State* L);

  const void* Borrowed() const { return m_pkMode; }
  void Forget() { m_pkMode = nullptr; }

  bool IsNil() const { return m_pkMode == nullptr; }
  lua_tinker::Handle<QdCameraModeEvent> GetObject() const { return {m_pkMode}; }
  void StartMoveCamera(float fDuration, float fDistance, float fHeight, float fYaw, float fPitch);
  void SetTargetActor(lwGUID kGuid);
  void SetTargetPos(lwPoint3 kPos);
  int32_t GetState() const;

 private:
  QdCameraModeEvent* m_pkMode = nullptr;
};
