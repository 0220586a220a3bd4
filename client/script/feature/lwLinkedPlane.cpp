/*
 * Binds the script class "LinkedPlane" to a plane it points at but does not own in any visible
 * way: setters pass values on and getters read the plane directly. With no plane held, setters do
 * nothing and getters give 0 or false.
 */
#include "client/script/feature/lwLinkedPlane.h"

#include "client/script/LuaClass.h"
#include "client/world/display/QdLinkedPlane.h"

bool lwLinkedPlane::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwLinkedPlane>(L, "LinkedPlane")
      .SetConstructor<lua_tinker::Handle<QdLinkedPlane>>()
      .AddMethod("IsNil", &lwLinkedPlane::IsNil)
      .AddMethod("GetObject", &lwLinkedPlane::GetObject)
      .AddMethod("GetInstanceID", &lwLinkedPlane::GetInstanceID)
      .AddMethod("SetStartPos", &lwLinkedPlane::SetStartPos)
      .AddMethod("SetEndPos", &lwLinkedPlane::SetEndPos)
      .AddMethod("SetWidth", &lwLinkedPlane::SetWidth)
      .AddMethod("GetWidth", &lwLinkedPlane::GetWidth)
      .AddMethod("SetEnable", &lwLinkedPlane::SetEnable)
      .AddMethod("GetEnable", &lwLinkedPlane::GetEnable);
  return true;
}

// An ID of 0 may mean no plane is held, so test IsNil first where that matters.
int32_t lwLinkedPlane::GetInstanceID() const { return m_pkPlane != nullptr ? m_pkPlane->GetInstanceID() : 0; }

void lwLinkedPlane::SetStartPos(lwPoint3 kPos) {
  // The script point is unwrapped into a local copy once, then passed as three separate
  // coordinates.
  const NiPoint3 kPoint = kPos();
  if (m_pkPlane != nullptr) m_pkPlane->SetStartPos(kPoint.x, kPoint.y, kPoint.z);
}

void lwLinkedPlane::SetEndPos(lwPoint3 kPos) {
  const NiPoint3 kPoint = kPos();
  if (m_pkPlane != nullptr) m_pkPlane->SetEndPos(kPoint.x, kPoint.y, kPoint.z);
}

void lwLinkedPlane::SetWidth(float fWidth) {
  if (m_pkPlane != nullptr) m_pkPlane->SetWidth(fWidth);
}

float lwLinkedPlane::GetWidth() const { return m_pkPlane != nullptr ? m_pkPlane->GetWidth() : 0.0f; }

void lwLinkedPlane::SetEnable(bool bEnable) {
  if (m_pkPlane != nullptr) m_pkPlane->SetEnable(bEnable);
}

// False means either switched off or no plane.
bool lwLinkedPlane::GetEnable() const { return m_pkPlane != nullptr && m_pkPlane->GetEnable(); }
