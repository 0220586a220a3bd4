#pragma once
// The client's wrapper around the engine renderer: every client draw goes
// through it. It brackets frames and render-target groups, keeps the camera
// of the frame with its frustum planes, culls and draws subtrees with a
// culler of its own, can put a target in place of the back buffer for the
// whole client, owns the post-effect list and keeps the UI's grey-scale
// pixel shader.
//
// The wrapper takes no lock: the main thread and, while the client loads,
// the screen-update thread draw frames through it, and the application
// keeps them from drawing at once.
#include <cstdint>
#include <memory>

#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiFrustumPlanes.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiPointer.h"

class IDirect3DPixelShader9;
class NiAVObject;
class NiCamera;
class NiColor;
class NiColorA;
class NiDX9Renderer;
class NiRenderTargetGroup;
class NiViewport;
class QdPostProcess;

class QdRenderer {
 public:
  // The wrapper of the program; null before one is made and after it goes.
  static QdRenderer* Instance() { return ms_pkInstance; }
  // A wrapper over the renderer (which may be null) that becomes the
  // instance; the caller owns it. Null when it cannot be made.
  static QdRenderer* Create(NiDX9Renderer* pkRenderer);

  QdRenderer();
  QdRenderer(const QdRenderer&) = delete;
  QdRenderer& operator=(const QdRenderer&) = delete;
  ~QdRenderer();

  // The engine renderer of a wrapper; null for none.
  static NiDX9Renderer* GetRenderer(const QdRenderer* pkContext) { return pkContext ? pkContext->GetRenderer() : nullptr; }
  NiDX9Renderer* GetRenderer() const { return m_spRenderer; }
  QdPostProcess* GetPostProcess() const { return m_pkPostProcess.get(); }
  uint32_t GetVertexShaderVersion() const { return m_uiVertexShaderVersion; }
  // Grey (c1 weights the luminance of c0) and brightened (c2 added) texels
  // modulated by the vertex colour; null when it could not be made.
  IDirect3DPixelShader9* GetGrayScaleShader() const { return m_pkGrayScaleShader; }

  // Frames and render-target groups; false when the engine refuses.
  bool BeginFrame();
  bool EndFrame();
  bool DisplayFrame();
  // Clear mode: 1 colour, 2 stencil, 4 depth. The override group, when one
  // is set, stands for the back buffer.
  bool BeginUsingDefaultRenderTargetGroup(uint32_t uiClearMode);
  bool BeginUsingRenderTargetGroup(NiRenderTargetGroup* pkGroup, uint32_t uiClearMode);
  bool EndUsingRenderTargetGroup();
  bool IsRenderTargetGroupActive() const;
  NiRenderTargetGroup* GetDefaultRenderTargetGroup() const;
  void SetRenderTargetGroup(NiRenderTargetGroup* pkGroup);
  bool SetScreenSpaceCameraData(const NiViewport* pkPort);
  void SetBackgroundColor(const NiColor& kColor);
  void SetBackgroundColor(const NiColorA& kColor);
  // The size of the current render target (the default group outside a
  // group use); 0 without one.
  uint32_t GetTargetWidth() const;
  uint32_t GetTargetHeight() const;

  // The camera of what follows: handed to the engine, opens the
  // accumulator's accumulation for it and sets the frustum planes.
  void SetCameraData(NiCamera* pkCamera);
  NiCamera* GetCamera() const { return m_pkCamera; }
  const NiFrustumPlanes& GetFrustumPlanes() const { return m_kFrustumPlanes; }
  // The visible objects of the scene for the camera, added to the array
  // (emptied first when asked); how many were added.
  uint32_t CullScene(const NiCamera* pkCamera, NiAVObject* pkScene, NiVisibleArray& kVisible, bool bReset);
  // Culls the scene for the current camera into the wrapper's array and
  // draws what is visible; an accumulation open before goes on after.
  void CullAndDraw(NiAVObject* pkScene);
  // Draws the array for the current camera through the accumulator; an
  // accumulation open before goes on after.
  void DrawVisible(NiVisibleArray& kVisible);
  NiVisibleArray& GetVisibleArray() { return m_kVisibleArray; }

 private:
  void BuildGrayScaleShader();

  static QdRenderer* ms_pkInstance;

  NiCullingProcess m_kCuller;
  NiVisibleArray m_kVisibleArray;
  std::unique_ptr<QdPostProcess> m_pkPostProcess;
  NiCamera* m_pkCamera = nullptr;
  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiRenderTargetGroup> m_spRenderTargetGroup;
  uint32_t m_uiVertexShaderVersion = 0;
  IDirect3DPixelShader9* m_pkGrayScaleShader = nullptr;
  NiFrustumPlanes m_kFrustumPlanes;
};
