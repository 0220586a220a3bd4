#pragma once
// The script value "LinkedPlaneGroup": a borrowed pointer; a released group
// reads as nil in every value that kept it.
#include <cstdint>

#include "client/world/display/lwLinkedPlane.h"

class QdLinkedPlaneGroup;

class lwLinkedPlaneGroup {
 public:
  lwLinkedPlaneGroup() = default;
  explicit lwLinkedPlaneGroup(QdLinkedPlaneGroup* pkGroup) : m_pkGroup(pkGroup) {}

  bool IsNil() const { return m_pkGroup == nullptr; }
  const void* Borrowed() const { return m_pkGroup; }
  void Forget() { m_pkGroup = nullptr; }

  lwLinkedPlane AddNewPlane(int32_t iTestReference);
  lwLinkedPlane GetPlane(int32_t iId) const;
  void ReleasePlane(int32_t iId);
  void ReleaseAllPlane();
  void SetTexture(const char* pcPath);
  void SetTextureCoordinateUpdateDelay(float fSeconds);
  float GetTextureCoordinateUpdateDelay() const;
  int32_t GetInstanceID() const;

 private:
  QdLinkedPlaneGroup* m_pkGroup = nullptr;
};
