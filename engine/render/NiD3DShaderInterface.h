#pragma once
// Binds the engine's shader interface to the Direct3D renderer: the device,
// the renderer and its render-state cache. Also holds the process-wide
// shader environment that passes and texture stages read.
#include <cstdint>

#include "engine/scene/NiShader.h"

class IDirect3DDevice9;
class NiDX9Renderer;
class NiDX9StateCache;

class NiD3DShaderInterface : public NiShader {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  NiD3DShaderInterface() = default;
  ~NiD3DShaderInterface() override;
  NiD3DShaderInterface(const NiD3DShaderInterface&) = delete;
  NiD3DShaderInterface& operator=(const NiD3DShaderInterface&) = delete;

  // False without a Direct3D renderer; registers the shader with it.
  bool Initialize() override;
  // Takes the renderer's device (one reference) and render-state cache;
  // null clears all three.
  void SetD3DRenderer(NiDX9Renderer* pkRenderer);
  NiDX9Renderer* GetD3DRenderer() const { return m_pkRenderer; }
  IDirect3DDevice9* GetD3DDevice() const { return m_pkDevice; }
  NiDX9StateCache* GetD3DRenderState() const { return m_pkRenderState; }

  virtual bool IsDefaultImplementation() const { return m_bDefaultImplementation; }
  virtual void SetIsDefaultImplementation(bool bDefault) { m_bDefaultImplementation = bDefault; }
  // Binds the geometry's buffers for the draw and answers them; none here.
  virtual NiGeometryBufferData* BindGeometryBuffers(NiGeometry*, const NiSkinInstance*, const NiSkinPartition*,
                                                    NiGeometryBufferData*) {
    return nullptr;
  }
  virtual void HandleLostDevice() {}
  virtual void HandleResetDevice() {}

  // The renderer passes, stages and state groups work with; installed right
  // after the device is made and cleared when the renderer goes.
  static void SetupShaderSystem(NiDX9Renderer* pkRenderer);
  static void ShutdownShaderSystem();
  static NiDX9Renderer* GetSystemRenderer() { return ms_pkRenderer; }

 protected:
  IDirect3DDevice9* m_pkDevice = nullptr;
  NiDX9Renderer* m_pkRenderer = nullptr;
  NiDX9StateCache* m_pkRenderState = nullptr;
  bool m_bDefaultImplementation = false;

 private:
  static NiDX9Renderer* ms_pkRenderer;
};
