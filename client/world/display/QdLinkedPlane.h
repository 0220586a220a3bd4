#pragma once
// A textured band between two world points, drawn as two crossed quads so
// that it shows from most angles. Its texture holds four frames side by
// side; the band shows a random one, changed at most every group delay.
#include <cstdint>

#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiTriStrips;
class QdLinkedPlaneGroup;
class QdRenderer;

class QdLinkedPlane {
 public:
  QdLinkedPlane(QdLinkedPlaneGroup& kGroup, int32_t iId);
  ~QdLinkedPlane();
  QdLinkedPlane(const QdLinkedPlane&) = delete;
  QdLinkedPlane& operator=(const QdLinkedPlane&) = delete;

  // The band is not rebuilt until the end or the width is set.
  void SetStartPos(float x, float y, float z);
  void SetEndPos(float x, float y, float z);
  void SetWidth(float fWidth);
  float GetWidth() const { return m_fWidth; }
  void SetEnable(bool bEnable) { m_bEnabled = bEnable; }
  bool GetEnable() const { return m_bEnabled; }
  int32_t GetInstanceID() const { return m_iId; }

  void Update(float fTime, float fFrameTime);
  void Draw(QdRenderer* pkRenderer);
  void UpdateTextureFrame();
  // After the group's properties changed.
  void UpdateProperties();

  NiTriStrips* Geometry() const;
  const NiPoint3& GetStart() const { return m_kStart; }
  const NiPoint3& GetEnd() const { return m_kEnd; }

 private:
  void Rebuild();

  int32_t m_iId;
  float m_fLastFrameChange = -1.0f;
  float m_fWidth = 10.0f;
  NiPoint3 m_kStart;
  NiPoint3 m_kEnd;
  NiPointer<NiTriStrips> m_spGeometry;
  QdLinkedPlaneGroup& m_kGroup;
  bool m_bEnabled = true;
};
