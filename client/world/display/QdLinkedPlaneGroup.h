#pragma once
// Linked planes sharing one texture of four frames and one set of render
// properties: additive, alpha-tested, double-sided bands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/NiPointer.h"

class NiAlphaProperty;
class NiGeometry;
class NiMaterialProperty;
class NiStencilProperty;
class NiTexturingProperty;
class NiVertexColorProperty;
class NiZBufferProperty;
class QdLinkedPlane;
class QdRenderer;

class QdLinkedPlaneGroup {
 public:
  static constexpr float DEFAULT_FRAME_DELAY = 0.05f;

  explicit QdLinkedPlaneGroup(int32_t iId);
  ~QdLinkedPlaneGroup();
  QdLinkedPlaneGroup(const QdLinkedPlaneGroup&) = delete;
  QdLinkedPlaneGroup& operator=(const QdLinkedPlaneGroup&) = delete;

  // A non-zero argument sets the alpha test reference to its low byte.
  QdLinkedPlane* AddNewPlane(int32_t iTestReference);
  QdLinkedPlane* GetPlane(int32_t iId) const;
  void ReleasePlane(int32_t iId);
  void ReleaseAllPlane();
  // A texture that cannot be read changes nothing.
  void SetTexture(const std::string& kPath);
  void SetTextureCoordinateUpdateDelay(float fSeconds) { m_fFrameDelay = fSeconds; }
  float GetTextureCoordinateUpdateDelay() const { return m_fFrameDelay; }
  int32_t GetInstanceID() const { return m_iId; }

  void Update(float fTime, float fFrameTime);
  void Draw(QdRenderer* pkRenderer);
  void AttachProperties(NiGeometry& kGeometry) const;

  size_t PlaneCount() const { return m_kPlanes.size(); }
  NiAlphaProperty* AlphaProperty() const;
  NiTexturingProperty* TexturingProperty() const;

 private:
  std::vector<std::unique_ptr<QdLinkedPlane>> m_kPlanes;
  int32_t m_iId;
  int32_t m_iNextPlaneId = 0;
  float m_fFrameDelay = DEFAULT_FRAME_DELAY;
  NiPointer<NiTexturingProperty> m_spTexturing;
  NiPointer<NiAlphaProperty> m_spAlpha;
  NiPointer<NiVertexColorProperty> m_spVertexColor;
  NiPointer<NiZBufferProperty> m_spZBuffer;
  NiPointer<NiStencilProperty> m_spStencil;
  NiPointer<NiMaterialProperty> m_spMaterial;
};
