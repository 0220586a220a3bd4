/*
 * Binds the script class "CameraModeEvent" to a borrowed camera mode. Each call checks the pointer
 * and passes its arguments on, with script values unwrapped to engine values on the way.
 */
#include "client/script/feature/lwCameraModeEvent.h"

#include "client/script/LuaClass.h"
#include "client/world/camera/QdCameraModeEvent.h"

bool lwCameraModeEvent::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwCameraModeEvent>(L, "CameraModeEvent")
      .SetConstructor<lua_tinker::Handle<QdCameraModeEvent>>()
      .AddMethod("IsNil", &lwCameraModeEvent::IsNil)
      .AddMethod("GetObject", &lwCameraModeEvent::GetObject)
      .AddMethod("StartMoveCamera", &lwCameraModeEvent::StartMoveCamera)
      .AddMethod("SetTargetActor", &lwCameraModeEvent::SetTargetActor)
      .AddMethod("SetTargetPos", &lwCameraModeEvent::SetTargetPos)
      .AddMethod("GetState", &lwCameraModeEvent::GetState);
  return true;
}

void lwCameraModeEvent::StartMoveCamera(float fDuration, float fDistance, float fHeight, float fYaw, float fPitch) {
  if (m_pkMode != nullptr) m_pkMode->StartMoveCamera(fDuration, fDistance, fHeight, fYaw, fPitch);
}

void lwCameraModeEvent::SetTargetActor(lwGUID kGuid) {
  // The mode receives the bare GUID, not the script wrapper.
  if (m_pkMode != nullptr) m_pkMode->SetTargetActor(kGuid.GetGUID());
}

void lwCameraModeEvent::SetTargetPos(lwPoint3 kPos) {
  // Calling the wrapper, kPos(), yields the engine point it holds.
  if (m_pkMode != nullptr) m_pkMode->SetTargetPos(kPos());
}

// A 0 can also mean that no mode is held; IsNil tells the two apart.
int32_t lwCameraModeEvent::GetState() const { return m_pkMode != nullptr ? m_pkMode->GetState() : 0; }
