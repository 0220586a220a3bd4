#pragma once
// The renderer data of a colour or depth-stencil buffer the renderer draws
// into: the Direct3D surface and its pixel format, with binding through a
// process-wide cache of bound surfaces, and the conversions between
// Direct3D formats and the engine's pixel formats.
#include <cstdint>
#include <memory>

#include "engine/scene/Ni2DBuffer.h"
#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;
class IDirect3DSurface9;

class NiDX92DBufferData : public Ni2DBuffer::RendererData {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }

  static constexpr uint32_t MAX_TARGETS = 4;

  ~NiDX92DBufferData() override;

  virtual bool CanDisplayFrame() const { return false; }
  virtual bool DisplayFrame() { return false; }
  // Releases what the record holds (before a device reset).
  bool Shutdown();
  // Rebuilds the surface after a device reset.
  virtual bool Recreate(IDirect3DDevice9*) { return false; }
  // Binds the surface as colour target; no device call when it is bound.
  bool SetRenderTarget(IDirect3DDevice9* pkDevice, uint32_t uiIndex);
  virtual bool SetDepthTarget(IDirect3DDevice9*) { return false; }

  IDirect3DSurface9* GetSurface() const { return m_pkSurface; }
  Ni2DBuffer* GetBuffer() const { return m_pkBuffer; }

  // Unbinds colour target 1-3 (target 0 stays bound).
  static void ClearRenderTarget(IDirect3DDevice9* pkDevice, uint32_t uiIndex);
  static bool ClearDepthStencilTarget(IDirect3DDevice9* pkDevice);
  // The device's target count and whether targets may differ in depth,
  // until the first back buffer record sets them.
  static void SetTargetLimits(uint32_t uiTargets, bool bIndependentBitDepths);
  static void ForgetBindings();

  // A copy of the predefined pixel format of a Direct3D format, carrying
  // the format number as its renderer format.
  static std::unique_ptr<NiPixelFormatDesc> CreatePixelFormat(D3DFORMAT eFormat);
  // The Direct3D format of a pixel format; 0 when none fits.
  static D3DFORMAT GetD3DFormat(const NiPixelFormatDesc& kFormat);

 protected:
  NiDX92DBufferData() = default;
  // Releases the surface and the pixel format; subclasses add their objects.
  virtual void ReleaseReferences();
  // Takes the surface over and describes it; false (surface released) when
  // it cannot be described.
  bool AdoptSurface(IDirect3DSurface9* pkSurface, D3DSURFACE_DESC& kDesc);
  // Releases what the record holds, then adopts the surface.
  bool ReplaceSurface(IDirect3DSurface9* pkSurface);
  // Around a new buffer of the surface's size, or into the given one.
  static void Attach(NiDX92DBufferData* pkData, Ni2DBuffer*& rpkBuffer, bool bDepth, const D3DSURFACE_DESC& kDesc);

  IDirect3DSurface9* m_pkSurface = nullptr;
  Ni2DBuffer* m_pkBuffer = nullptr;

  struct Bindings {
    IDirect3DSurface9* apkTargets[MAX_TARGETS] = {};
    IDirect3DSurface9* pkDepthStencil = nullptr;
    uint32_t uiTargets = 0;
    bool bIndependentBitDepths = false;
  };
  static Bindings ms_kBindings;
};
