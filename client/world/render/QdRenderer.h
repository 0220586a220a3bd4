#pragma once
// The client's renderer wrapper: the one render context every client draw
// receives. It holds the engine's Direct3D 9 renderer, the current camera
// and the grey-scale pixel shader of the UI, and begins and ends drawing
// into the default target or a render-target group.
#include <cstdint>
#include <memory>

#include "engine/system/NiPointer.h"

class IDirect3DPixelShader9;
class NiCamera;
class NiColorA;
class NiDX9Renderer;
class NiAVObject;
class NiCullingProcess;
class NiRenderTargetGroup;
class NiVisibleArray;

class QdRenderer {
 public:
  // The wrapper of the program; null before one is made.
  static QdRenderer* Instance() { return ms_pkInstance; }

  // Becomes the instance until destroyed.
  explicit QdRenderer(NiDX9Renderer* pkRenderer);
  QdRenderer(const QdRenderer&) = delete;
  QdRenderer& operator=(const QdRenderer&) = delete;
  ~QdRenderer();

  // The engine renderer of a render context; null for none.
  static NiDX9Renderer* GetRenderer(const QdRenderer* pkContext) { return pkContext ? pkContext->m_pkRenderer : nullptr; }
  NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }

  NiCamera* GetCamera() const { return m_spCamera; }
  void SetCamera(NiCamera* pkCamera);

  // The size of the current render target (the back buffer outside a
  // group); 0 without one.
  uint32_t GetTargetWidth() const;
  uint32_t GetTargetHeight() const;
  uint32_t GetVertexShaderVersion() const;

  // Grey (c1 weights the luminance of c0) and brightened (c2 added) texels
  // modulated by the vertex colour; made on first use, null without a device.
  IDirect3DPixelShader9* GetGreyScaleShader();

  // Clear flags: 1 colour, 2 stencil, 4 depth.
  bool BeginUsingDefaultRenderTarget(uint32_t uiClearFlags);
  bool BeginUsingRenderTarget(NiRenderTargetGroup* pkGroup, uint32_t uiClearFlags);
  bool EndUsingRenderTarget();
  void SetBackgroundColor(const NiColorA& kColor);
  // The visible objects of the scene for the camera, added to the array
  // (emptied first when asked); their count.
  uint32_t CullScene(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray& kVisible, bool bClearFirst);

 private:
  static QdRenderer* ms_pkInstance;

  NiDX9Renderer* m_pkRenderer;
  NiPointer<NiCamera> m_spCamera;
  IDirect3DPixelShader9* m_pkGreyScaleShader = nullptr;
  std::unique_ptr<NiCullingProcess> m_spCuller;
};
