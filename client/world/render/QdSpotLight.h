#pragma once
// A projected light over the whole map: the objects of its scene are drawn
// from far along the light direction into a square texture cleared to the
// light's colour, and that texture is projected back over the world through
// a projected-light texture effect. The world owns at most one and switches
// it on through the effect.
#include <cstdint>

#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiPointer.h"

class NiDX9Renderer;

class QdSpotLight {
 public:
  // Null without a renderer or when the texture (2^exponent on a side)
  // cannot be made.
  static QdSpotLight* Create(NiDX9Renderer* pkRenderer, uint32_t uiSizeExponent);
  ~QdSpotLight();
  QdSpotLight(const QdSpotLight&) = delete;
  QdSpotLight& operator=(const QdSpotLight&) = delete;

  void SetDirection(const NiPoint3& kDirection);
  void SetColor(float fRed, float fGreen, float fBlue) { m_kColor = NiColorA(fRed, fGreen, fBlue, 1.0f); }
  NiTextureEffect* GetTextureEffect() const { return m_spTextureEffect; }
  NiNode* GetScene() const { return m_spScene; }
  NiCamera* GetCamera() const { return m_spCamera; }
  NiRenderedTexture* GetTexture() const { return m_spTexture; }
  // Draws the light texture of the frame; nothing while the effect is off
  // or the scene is empty.
  void Render(float fTime);

  // The world axis on which the direction has the smallest component.
  static NiPoint3 UpAxisFor(const NiPoint3& kDirection);

 private:
  QdSpotLight();
  void PlaceCamera(float fTime);
  void UpdateProjection();

  NiPointer<NiCamera> m_spCamera;
  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiRenderedTexture> m_spTexture;
  NiPointer<NiRenderTargetGroup> m_spRenderTarget;
  NiPointer<NiTextureEffect> m_spTextureEffect;
  NiPointer<NiNode> m_spScene;
  NiPoint3 m_kDirection{0.0f, -1.0f, 0.0f};
  NiVisibleArray m_kVisibleArray{128, 128};
  NiCullingProcess m_kCuller{&m_kVisibleArray};
  NiColorA m_kColor{0.0f, 0.0f, 0.0f, 1.0f};
};
