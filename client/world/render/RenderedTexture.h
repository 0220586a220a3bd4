#pragma once
// A texture drawn once by the renderer and shown on a scene object: it is
// made as a render target, put on the object's texturing property as the
// base map, and drawn into by the subclass while its target is bound.
#include <cstdint>

#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/system/NiPointer.h"

class NiColorA;
class NiDX9Renderer;
class NiGeometry;

namespace Lumvexa::Renderer {

class RenderedTexture {
 public:
  RenderedTexture() = default;
  virtual ~RenderedTexture() = default;
  RenderedTexture(const RenderedTexture&) = delete;
  RenderedTexture& operator=(const RenderedTexture&) = delete;

  virtual void Release();

  // Inside a frame and outside any render-target group.
  static bool CanRender(NiDX9Renderer* pkRenderer);
  // False, and nothing made, outside a frame, inside a group or when the
  // texture cannot be made (the geometry then shows nothing new).
  bool Create(NiDX9Renderer* pkRenderer, NiGeometry* pkGeometry, uint32_t uiWidth, uint32_t uiHeight,
              const NiTexture::FormatPrefs& kPrefs, bool bScreenSpaceCamera, const NiColorA& kClearColor,
              uint32_t uiClearFlags);
  bool CreateTexture(NiDX9Renderer* pkRenderer, NiGeometry* pkGeometry, uint32_t uiWidth, uint32_t uiHeight,
                     const NiTexture::FormatPrefs& kPrefs);
  // Draws into a texture made before (a target is made anew).
  void Adopt(NiRenderedTexture* pkTexture);
  void CreateTarget(NiDX9Renderer* pkRenderer);
  void RenderTo(NiDX9Renderer* pkRenderer, bool bScreenSpaceCamera, const NiColorA& kClearColor, uint32_t uiClearFlags);

  NiRenderedTexture* GetTexture() const { return m_spTexture; }
  NiRenderTargetGroup* GetTarget() const { return m_spTarget; }

 protected:
  virtual void DrawContents(NiDX9Renderer* pkRenderer) = 0;

 private:
  NiPointer<NiRenderedTexture> m_spTexture;
  NiPointer<NiRenderTargetGroup> m_spTarget;
};

}  // namespace Lumvexa::Renderer
