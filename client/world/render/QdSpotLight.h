#pragma once
// A projected light over the whole map: the objects of its scene are drawn
// from far along the light direction into a square texture cleared to the
// light's colour, and that texture is projected back over the world through
// a projected-light texture effect. The world owns at most one and switches
// it on through the effect.
#include <cstdint>
#include <vector>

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
  // An object that already stands in another scene is drawn into the
  // texture where it stands: an object has one parent, and taking it into
  // the light's scene would take it out of the world. It is let go once it
  // has left its scene.
  void AddPlacedObject(NiAVObject* pkObject);
  bool HasPlacedObject(const NiAVObject* pkObject) const;
  // Draws the light texture of the frame; nothing while the effect is off
  // or there is nothing to draw.
  void Render(float fTime);

  // The world axis on which the direction has the smallest component.
  static NiPoint3 UpAxisFor(const NiPoint3& kDirection);

 private:
  QdSpotLight();
  void DropLeftObjects();
  NiBound DrawnBound() const;
  void PlaceCamera(const NiBound& kBound, float fTime);
  void UpdateProjection(const NiBound& kBound);

  NiPointer<NiCamera> m_spCamera;
  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiRenderedTexture> m_spTexture;
  NiPointer<NiRenderTargetGroup> m_spRenderTarget;
  NiPointer<NiTextureEffect> m_spTextureEffect;
  NiPointer<NiNode> m_spScene;
  std::vector<NiPointer<NiAVObject>> m_kPlacedObjects;
  NiPoint3 m_kDirection{0.0f, -1.0f, 0.0f};
  NiVisibleArray m_kVisibleArray{128, 128};
  NiCullingProcess m_kCuller{&m_kVisibleArray};
  NiColorA m_kColor{0.0f, 0.0f, 0.0f, 1.0f};
};
