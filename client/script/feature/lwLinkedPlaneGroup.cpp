/*
 * Forwards the scripts' calls on a linked plane group to the engine object behind it. The wrapper
 * holds a plain pointer and owns nothing, so each forwarder here tests it first and falls back to
 * doing nothing, to zero or to an empty plane. Planes come back the same way: the group returns a
 * raw pointer, null or not, and it is wrapped at once for the script.
 */
#include "client/script/feature/lwLinkedPlaneGroup.h"

#include "client/script/LuaClass.h"
#include "client/world/display/QdLinkedPlaneGroup.h"

bool lwLinkedPlaneGroup::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwLinkedPlaneGroup>(L, "LinkedPlaneGroup")
      .SetConstructor<lua_tinker::Handle<QdLinkedPlaneGroup>>()
      .AddMethod("IsNil", &lwLinkedPlaneGroup::IsNil)
      .AddMethod("GetObject", &lwLinkedPlaneGroup::GetObject)
      .AddMethod("SetTexture", &lwLinkedPlaneGroup::SetTexture)
      .AddMethod("AddNewPlane", &lwLinkedPlaneGroup::AddNewPlane)
      .AddMethod("GetPlane", &lwLinkedPlaneGroup::GetPlane)
      .AddMethod("ReleasePlane", &lwLinkedPlaneGroup::ReleasePlane)
      .AddMethod("ReleaseAllPlane", &lwLinkedPlaneGroup::ReleaseAllPlane)
      .AddMethod("GetInstanceID", &lwLinkedPlaneGroup::GetInstanceID)
      .AddMethod("SetTextureCoordinateUpdateDelay", &lwLinkedPlaneGroup::SetTextureCoordinateUpdateDelay)
      .AddMethod("GetTextureCoordinateUpdateDelay", &lwLinkedPlaneGroup::GetTextureCoordinateUpdateDelay);
  return true;
}

void lwLinkedPlaneGroup::SetTexture(const char* pcPath) {
  if (m_pkGroup != nullptr) m_pkGroup->SetTexture(pcPath);
}

// With no group the conditional yields a null plane pointer, so the script still gets a
// LinkedPlane value and can ask it IsNil.
lwLinkedPlane lwLinkedPlaneGroup::AddNewPlane(int32_t iAlphaRef) {
  return lwLinkedPlane(m_pkGroup != nullptr ? m_pkGroup->AddNewPlane(iAlphaRef) : nullptr);
}

// A null from the group's own lookup takes the same path as a missing group: both end as a plane
// whose IsNil is true.
lwLinkedPlane lwLinkedPlaneGroup::GetPlane(int32_t iID) const {
  return lwLinkedPlane(m_pkGroup != nullptr ? m_pkGroup->GetPlane(iID) : nullptr);
}

void lwLinkedPlaneGroup::ReleasePlane(int32_t iID) {
  if (m_pkGroup != nullptr) m_pkGroup->ReleasePlane(iID);
}

void lwLinkedPlaneGroup::ReleaseAllPlane() {
  if (m_pkGroup != nullptr) m_pkGroup->ReleaseAllPlane();
}

int32_t lwLinkedPlaneGroup::GetInstanceID() const { return m_pkGroup != nullptr ? m_pkGroup->GetInstanceID() : 0; }

void lwLinkedPlaneGroup::SetTextureCoordinateUpdateDelay(float fDelay) {
  if (m_pkGroup != nullptr) m_pkGroup->SetTextureCoordinateUpdateDelay(fDelay);
}

float lwLinkedPlaneGroup::GetTextureCoordinateUpdateDelay() const {
  return m_pkGroup != nullptr ? m_pkGroup->GetTextureCoordinateUpdateDelay() : 0.0f;
}
