#pragma once
// A 2D surface of the renderer (a render target, a depth-stencil surface or a
// cube-map face): its width and height and the renderer's data for it, which
// knows the surface's pixel format. Nothing beyond the object root streams.
#include <cstdint>
#include <memory>

#include "engine/scene/NiObject.h"
#include "engine/scene/NiPixelFormatDesc.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRect.h"

class NiRenderer;

class Ni2DBuffer : public NiObject {
  NiDeclareTypeRecord

 public:
  // What the renderer keeps for a surface.
  class RendererData : public NiRefObject {
   public:
    // Null until the renderer knows the surface's format.
    const NiPixelFormatDesc* GetPixelFormat() const { return m_spPixelFormat.get(); }
    // Keeps a copy; null forgets the format.
    void SetPixelFormat(const NiPixelFormatDesc* pkFormat);
    // The multisampling the surface was made with, as the renderer numbers
    // it; buffers drawn together must agree.
    uint32_t GetMSAAPref() const { return m_uiMSAAPref; }
    void SetMSAAPref(uint32_t uiMSAAPref) { m_uiMSAAPref = uiMSAAPref; }

   private:
    std::unique_ptr<NiPixelFormatDesc> m_spPixelFormat;
    uint32_t m_uiMSAAPref = 0;
  };

  Ni2DBuffer() = default;

  static NiObject* CreateObject() { return new Ni2DBuffer; }
  static Ni2DBuffer* Create(uint32_t uiWidth, uint32_t uiHeight);
  // Null when the data are missing or know no pixel format.
  static Ni2DBuffer* Create(uint32_t uiWidth, uint32_t uiHeight, RendererData* pkData);

  uint32_t GetWidth() const { return m_uiWidth; }
  uint32_t GetHeight() const { return m_uiHeight; }
  // The renderer calls this when it re-creates the surface.
  void SetSize(uint32_t uiWidth, uint32_t uiHeight);
  RendererData* GetRendererData() const { return m_spRendererData; }
  void SetRendererData(RendererData* pkData) { m_spRendererData = pkData; }
  // True when the renderer data exist. A depth-stencil buffer without them
  // has the current renderer make them in the format and multisampling
  // (true when there is no renderer yet); any other buffer cannot.
  bool PrepareRendererData(const NiPixelFormatDesc& kFormat, uint32_t uiMSAAPref);

  // Copies through the current renderer (whole buffers for null
  // rectangles); false unless both buffers have renderer data and there is
  // a renderer.
  bool Copy(Ni2DBuffer* pkDestination, const NiRect* pkSourceRect, const NiRect* pkDestinationRect,
            uint32_t uiFilter);
  // The same without conversion, to the destination pixel.
  bool FastCopy(Ni2DBuffer* pkDestination, const NiRect* pkSourceRect, uint32_t uiDestinationX,
                uint32_t uiDestinationY);

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // The current renderer when both buffers have renderer data, else null.
  NiRenderer* CopyRenderer(const Ni2DBuffer* pkDestination) const;

  uint32_t m_uiWidth = 0;
  uint32_t m_uiHeight = 0;
  NiPointer<RendererData> m_spRendererData;
};
