#pragma once
// A backend that draws: each validated call is carried out with OpenGL in
// software into the stand-in's own surfaces, so LockRect, screenshots and
// saved frames see the picture. Draws with shaders run the programs the
// stand-in compiler translated (D3D9GLPrograms). A draw whose states or
// shaders ask for what this backend does not draw is skipped, said once on
// standard error per reason and counted with its reason.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "platform/d3d9/D3D9Backend.h"
#include "platform/d3d9gl/D3D9GLTextures.h"

class D3D9GLConstants;
class D3D9GLContext;
class D3D9GLLighting;
class D3D9GLPrograms;
class D3D9GLStages;
class D3D9GLTargets;
class D3D9GLVertexInput;

class D3D9GLBackend : public D3D9Backend {
 public:
  // Null, with the reason on standard error, where no context can be made.
  static std::unique_ptr<D3D9GLBackend> Create();
  // How the backends made from now on draw block-compressed textures: a
  // program gives the engine's block decoder, for drivers without S3TC.
  static void SetBlockTextures(const D3D9GLBlockTextures& kBlocks) { ms_kBlockTextures = kBlocks; }
  static const D3D9GLBlockTextures& GetBlockTextures() { return ms_kBlockTextures; }
  ~D3D9GLBackend() override;

  void OnCall(const char* pcMethod, std::initializer_list<uint32_t> kArgs) override;
  void OnDraw(const D3D9DrawCall& kDraw) override;
  void OnClear(const D3D9DeviceState& kState, uint32_t uiCount, const D3DRECT* pkRects, uint32_t uiFlags,
               D3DCOLOR uiColour, float fZ, uint32_t uiStencil) override;
  void OnPresent(const IDirect3DSurface9& kBackBuffer) override;

  uint32_t DrawsDone() const { return m_uiDrawn; }
  // Draws without shaders that were skipped.
  uint32_t DrawsRefused() const { return m_uiRefused; }
  // Draws with shaders that were skipped.
  uint32_t ShaderDrawsSkipped() const { return m_uiShaderDraws; }
  // Draws skipped for the reason given (as said on standard error).
  uint32_t DrawsSkippedFor(const std::string& kReason) const;
  // GL programs made for shaders, counted again after a reset drops them.
  uint32_t ProgramsBuilt() const;
  // GL_VERSION and GL_RENDERER of the driver that drew.
  const std::string& DriverVersion() const;

 private:
  explicit D3D9GLBackend(std::unique_ptr<D3D9GLContext> spContext);
  const char* Prepare(const D3D9DrawCall& kDraw);
  const char* PrepareProgram(const D3D9DrawCall& kDraw);
  // Vertex input, viewport and transforms of the fixed-function vertex path,
  // uiStages texture units taking coordinates.
  const char* PrepareFixedVertices(const D3D9DrawCall& kDraw, uint32_t uiStages);
  void SetViewport(const D3D9DeviceState& kState, bool bPretransformed);
  void SetTransforms(const D3D9DeviceState& kState, bool bPretransformed);
  void Refuse(const char* pcReason, bool bShaderDraw);

  static D3D9GLBlockTextures ms_kBlockTextures;

  std::unique_ptr<D3D9GLContext> m_spContext;
  std::unique_ptr<D3D9GLStages> m_spStages;
  std::unique_ptr<D3D9GLTargets> m_spTargets;
  std::unique_ptr<D3D9GLTextures> m_spTextures;
  std::unique_ptr<D3D9GLVertexInput> m_spVertices;
  std::unique_ptr<D3D9GLLighting> m_spLighting;
  std::unique_ptr<D3D9GLPrograms> m_spPrograms;
  std::unique_ptr<D3D9GLConstants> m_spConstants;
  std::map<std::string, uint32_t> m_kSkipped;
  uint32_t m_uiDrawn = 0;
  uint32_t m_uiRefused = 0;
  uint32_t m_uiShaderDraws = 0;
};
