#pragma once
// The script value "LinkedPlane": a borrowed pointer; a released plane
// reads as nil in every value that kept it.
#include <cstdint>

class QdLinkedPlane;

class lwLinkedPlane {
 public:
  lwLinkedPlane() = default;
  explicit lwLinkedPlane(QdLinkedPlane* pkPlane) : m_pkPlane(pkPlane) {}

  bool IsNil() const { return m_pkPlane == nullptr; }
  const void* Borrowed() const { return m_pkPlane; }
  void Forget() { m_pkPlane = nullptr; }
  QdLinkedPlane* Get() const { return m_pkPlane; }

  void SetStartPos(float x, float y, float z);
  void SetEndPos(float x, float y, float z);
  void SetWidth(float fWidth);
  float GetWidth() const;
  void SetEnable(bool bEnable);
  bool GetEnable() const;
  int32_t GetInstanceID() const;

 private:
  QdLinkedPlane* m_pkPlane = nullptr;
};
