#pragma once
// Draws occlusion proxies with a depth-only program pair: the proxy's
// world, view and projection in one matrix (vertex constants c0 to c3), no
// colour, no render properties and no lights.
#include "engine/render/NiD3DShader.h"
#include "engine/system/NiPointer.h"
#include "platform/d3d9/D3D9Types.h"

class NiD3DPixelShader;
class NiD3DVertexShader;
class NiGeometry;
class NiMaterial;

namespace Lumvexa::Renderer::OCuller::HW {

class OcclusionDepthTestD3D {
 public:
  class DepthShader : public NiD3DShader {
   public:
    static const NiTypeRecord ms_kTypeRecord;
    const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

    DepthShader(NiD3DVertexShader* pkVertexProgram, NiD3DPixelShader* pkPixelProgram);
    // Declares the position in register 0 of stream 0.
    bool Initialize() override;
  };

  static const char* const VERTEX_PROGRAM;
  static const char* const PIXEL_PROGRAM;

  OcclusionDepthTestD3D() = default;
  ~OcclusionDepthTestD3D() { Release(); }
  OcclusionDepthTestD3D(const OcclusionDepthTestD3D&) = delete;
  OcclusionDepthTestD3D& operator=(const OcclusionDepthTestD3D&) = delete;

  bool Create();
  // Clears the device's vertex program and declaration; the programs, the
  // shader and the material stay.
  void Release();
  // The renderer's view times projection for this frame.
  void BeginFrame();
  void DrawProxy(NiGeometry& kProxy);

  NiMaterial* GetMaterial() const { return m_spMaterial; }
  DepthShader* GetShader() const { return m_spShader; }
  const D3DMATRIX& GetViewProjection() const { return m_kViewProjection; }

 private:
  bool m_bCreated = false;
  D3DMATRIX m_kViewProjection = {};
  NiPointer<NiD3DVertexShader> m_spVertexProgram;
  NiPointer<NiD3DPixelShader> m_spPixelProgram;
  NiPointer<DepthShader> m_spShader;
  NiPointer<NiMaterial> m_spMaterial;
};

}  // namespace Lumvexa::Renderer::OCuller::HW
