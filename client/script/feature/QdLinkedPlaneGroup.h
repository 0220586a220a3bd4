#pragma once
// Linked planes that share one texture, one alpha-test reference and one
// texture-animation delay, owned by the group manager.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "client/script/feature/QdLinkedPlane.h"

class QdLinkedPlaneGroup {
 public:
  explicit QdLinkedPlaneGroup(int32_t iID) : m_iID(iID) {}
  ~QdLinkedPlaneGroup();
  QdLinkedPlaneGroup(const QdLinkedPlaneGroup&) = delete;
  QdLinkedPlaneGroup& operator=(const QdLinkedPlaneGroup&) = delete;

  int32_t GetInstanceID() const { return m_iID; }
  void SetTexture(const char* pcPath);
  const std::string& GetTexture() const { return m_kTexture; }
  // A nonzero reference (its low byte) becomes the group's.
  QdLinkedPlane* AddNewPlane(int32_t iAlphaRef);
  QdLinkedPlane* GetPlane(int32_t iID) const;
  void ReleasePlane(int32_t iID);
  // Plane ids start again at 0.
  void ReleaseAllPlane();
  uint8_t GetAlphaRef() const { return m_byAlphaRef; }
  void SetTextureCoordinateUpdateDelay(float fDelay) { m_fDelay = fDelay; }
  float GetTextureCoordinateUpdateDelay() const { return m_fDelay; }

 private:
  int32_t m_iID;
  int32_t m_iNextPlaneID = 0;
  uint8_t m_byAlphaRef = 0;
  float m_fDelay = 0.05f;
  std::string m_kTexture;
  std::list<std::unique_ptr<QdLinkedPlane>> m_kPlanes;
};
