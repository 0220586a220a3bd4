#pragma once
// A dynamic effect that projects a texture onto the geometry it reaches. Only
// the kind of projection is kept here: effect states sort texture effects by
// it.
#include <cstdint>

#include "engine/scene/NiDynamicEffect.h"

class NiTextureEffect : public NiDynamicEffect {
  NiDeclareTypeRecord

 public:
  enum TextureType : uint32_t { PROJECTED_LIGHT = 0, PROJECTED_SHADOW = 1, ENVIRONMENT_MAP = 2, FOG_MAP = 3 };

  NiTextureEffect() : NiDynamicEffect(TEXTURE_EFFECT) {}

  TextureType GetTextureType() const { return m_eTextureType; }
  void SetTextureType(TextureType eType) { m_eTextureType = eType; }

  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  TextureType m_eTextureType = PROJECTED_LIGHT;
};
