#pragma once
// Script class "LinkedPlaneGroup": planes sharing a texture. A value of no
// group, or of a released one, does nothing and gives empty planes.
#include <cstdint>

#include "client/script/LuaValue.h"
#include "client/script/feature/lwLinkedPlane.h"

struct lua_State;
class QdLinkedPlaneGroup;

class lwLinkedPlaneGroup {
 public:
  lwLinkedPlaneGroup() = default;
  explicit lwLinkedPlaneGroup(lua_tinker::Handle<QdLinkedPlaneGroup> kHandle) : m_pkGroup(kHandle.pointer) {}
  explicit lwLinkedPlaneGroup(QdLinkedPlaneGroup* pkGroup) : m_pkGroup(pkGroup) {}

  static bool RegisterWrapper(lua_State* L);

  const void* Borrowed() const { return m_pkGroup; }
  void Forget() { m_pkGroup = nullptr; }

  bool IsNil() const { return m_pkGroup == nullptr; }
  lua_tinker::Handle<QdLinkedPlaneGroup> GetObject() const { return {m_pkGroup}; }
  void SetTexture(const char* pcPath);
  lwLinkedPlane AddNewPlane(int32_t iAlphaRef);
  lwLinkedPlane GetPlane(int32_t iID) const;
  void ReleasePlane(int32_t iID);
  void ReleaseAllPlane();
  int32_t GetInstanceID() const;
  void SetTextureCoordinateUpdateDelay(float fDelay);
  float GetTextureCoordinateUpdateDelay() const;

 private:
  QdLinkedPlaneGroup* m_pkGroup = nullptr;
};
