#pragma once
// One actor's projected shadow: the actor's subtree drawn black on white
// from far along a fixed direction into a square texture, darkened by the
// "DownAlpha" pass and projected onto the world as a shadow texture effect
// clipped a little below the actor.
#include <cstdint>

#include "client/world/render/MasterPropertyAccumulator.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiPointer.h"

class NiDX9Renderer;

class QdProjectedShadow {
 public:
  // The shadow's clipping plane lies this far below the actor.
  static constexpr float CLIP_BELOW = 60.0f;

  // Null without a renderer or when the texture (2^exponent on a side)
  // cannot be made.
  static QdProjectedShadow* Create(NiDX9Renderer* pkRenderer, uint32_t uiSizeExponent);
  QdProjectedShadow(const QdProjectedShadow&) = delete;
  QdProjectedShadow& operator=(const QdProjectedShadow&) = delete;

  void SetScene(NiNode* pkScene) { m_spScene = pkScene; }
  NiTextureEffect* GetTextureEffect() const { return m_spTextureEffect; }
  NiCamera* GetCamera() const { return m_spCamera; }
  // One frame of the shadow; nothing without a scene.
  void Update(float fTime);

  // Z only when the direction's z part is strictly the smallest.
  static NiPoint3 UpAxisFor(const NiPoint3& kDirection);

 private:
  QdProjectedShadow();

  NiPointer<NiCamera> m_spCamera;
  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiRenderedTexture> m_spTexture;
  NiPointer<NiRenderTargetGroup> m_spRenderTarget;
  NiPointer<NiScreenElements> m_spQuad;
  NiPointer<NiTextureEffect> m_spTextureEffect;
  NiPointer<NiNode> m_spScene;
  NiPoint3 m_kDirection{0.0f, -1.0f, 0.0f};
  NiPointer<Lumvexa::Renderer::MasterPropertyAccumulator> m_spSilhouette;
  NiVisibleArray m_kVisibleArray{128, 128};
  NiCullingProcess m_kCuller{&m_kVisibleArray};
};
