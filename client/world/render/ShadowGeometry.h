#pragma once
// A soft shadow of one caster on the world below it: the caster's skinned
// geometry drawn from above through an orthographic camera into a small
// texture, blurred twice by a 13-tap Gaussian, and the receiver triangles
// under the caster gathered into a shape whose texture coordinates project
// that texture straight down, drawn blended over the world.
#include <cstdint>
#include <vector>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiPointer.h"

class NiMaterial;
class NiTexturingProperty;

class ShadowGeometry {
 public:
  // Room for 60 triangles when 0 is asked.
  static constexpr uint16_t DEFAULT_TRIANGLES = 60;
  // Three vertices a triangle within the shape's 16-bit vertex count.
  static constexpr uint16_t MAX_TRIANGLES = 0xFFFF / 3;

  // Null when a texture (2^exponent on a side) cannot be made, or for more
  // triangles than MAX_TRIANGLES.
  static ShadowGeometry* Create(uint32_t uiSizeExponent, uint16_t usMaxTriangles);
  ShadowGeometry(const ShadowGeometry&) = delete;
  ShadowGeometry& operator=(const ShadowGeometry&) = delete;
  ~ShadowGeometry();

  void SetCaster(NiAVObject* pkCaster);
  void SetReceiver(NiAVObject* pkReceiver) { m_spReceiver = pkReceiver; }
  // One frame: with bActive clear the shadow holds nothing; with bDraw the
  // shadow texture is drawn and blurred anew; the receiver triangles are
  // gathered again either way.
  void Click(float fTime, bool bActive, bool bDraw);
  // Offers every triangle of a receiver shape, in world coordinates.
  void AddToShadowGeometry(const NiTriShape& kShape);
  // Dropped once the shape is full.
  void AddShadowTriangle(const NiPoint3& kA, const NiPoint3& kB, const NiPoint3& kC);
  void UpdateSampleCoeffsGaussBlur();

  // Whether the shadow square under the caster takes part of the triangle.
  bool AcceptsTriangle(const NiPoint3& kA, const NiPoint3& kB, const NiPoint3& kC) const;

  NiCamera* GetCamera() const { return m_spCamera; }
  NiTriShape* GetShadowShape() const { return m_spShadowGeometry; }
  NiRenderedTexture* GetTexture() const { return m_spTexture; }
  float GetTextureScale() const { return m_fTextureScale; }
  uint16_t GetMaxTriangles() const { return m_usMaxTriangles; }

 private:
  ShadowGeometry(uint16_t usMaxTriangles);
  void CollectCasterGeometry(NiAVObject* pkObject);
  void FitCamera(float fTime);
  void DrawShadowTexture();
  void BlurPass(NiTexture* pkSource, NiRenderTargetGroup* pkTarget);
  void GatherReceivers();

  NiPointer<NiAVObject> m_spCaster;
  std::vector<NiGeometry*> m_kCasterGeometry;
  NiPointer<NiAVObject> m_spReceiver;
  NiPointer<NiCamera> m_spCamera;
  NiPoint3 m_kLightDirection{0.0f, 0.0f, -1.0f};
  NiPoint3 m_kCameraPosition;
  float m_fTextureScale = 0.0f;
  NiPointer<NiRenderedTexture> m_spTexture;
  NiPointer<NiRenderTargetGroup> m_spTarget;
  NiPointer<NiRenderedTexture> m_spBlurTexture;
  NiPointer<NiRenderTargetGroup> m_spBlurTarget;
  NiPointer<NiScreenElements> m_spBlurQuad;
  NiTexturingProperty* m_pkBlurTexturing = nullptr;
  NiPointer<NiMaterial> m_spCasterMaterial;
  NiPointer<NiMaterial> m_spGaussBlurMaterial;
  NiPointer<NiMaterial> m_spShadowMaterial;
  NiPointer<NiPropertyState> m_spCasterProperties;
  uint16_t m_usMaxTriangles;
  NiPointer<NiTriShape> m_spShadowGeometry;
  NiVisibleArray m_kVisible{64, 64};
  NiCullingProcess m_kCuller{&m_kVisible};
};
