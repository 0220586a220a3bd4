#pragma once
// What the renderer draws a geometry with when it has no usable shader: one
// flat, random, bright colour on every draw, the geometry shaken by up to a
// tenth of its bounding radius, so the fault is plain to see.
#include <cstdint>

#include "engine/render/NiD3DShader.h"

class NiDX9ErrorShader : public NiD3DShader {
 public:
  NiDeclareTypeRecord;

  // One pass of one stage taking the texture factor as colour and alpha.
  NiDX9ErrorShader();

  // The shader base, then a declaration of positions only; once.
  bool Initialize() override;
  // A fresh colour (alpha 255, each channel 128-255) as texture factor, no
  // specular, blending, alpha test or stencil.
  uint32_t UpdatePipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                          const NiPropertyState* pkState, const NiEffectState* pkEffects, const NiTransform& kWorld,
                          const NiBound& kWorldBound) override;
  // The world transform moved by a fresh offset on each axis.
  uint32_t SetupTransformations(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                                const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                const NiTransform& kWorld, const NiBound& kWorldBound) override;

 private:
  NiPointer<NiD3DPass> m_spPass;
};
