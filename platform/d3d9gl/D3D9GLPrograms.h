#pragma once
// GL programs for the device's shaders, made at the first draw of each pair
// of vertex and pixel shader and kept until the device is reset. A shader
// is read once: its translated program, or why it has none (code of
// another compiler, a failed translation). Vertex inputs are matched to the
// draw's declaration at each draw, by location, so one program serves every
// declaration.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/d3d9/D3D9ShaderTranslation.h"

class IDirect3DPixelShader9;
class IDirect3DVertexShader9;

struct D3D9GLProgram {
  uint32_t uiProgram = 0;
  // Null for the fixed-function vertex path.
  const D3D9ShaderTranslation* pkVertex = nullptr;
  const D3D9ShaderTranslation* pkPixel = nullptr;
  // The vertex stage writes FOG0 for the pixel stage.
  bool bFogInput = false;
  int32_t iPixelShift = -1, iFogMode = -1, iFogRange = -1, iFogColour = -1;
};

class D3D9GLPrograms {
 public:
  D3D9GLPrograms() = default;
  ~D3D9GLPrograms();
  D3D9GLPrograms(const D3D9GLPrograms&) = delete;
  D3D9GLPrograms& operator=(const D3D9GLPrograms&) = delete;

  // The program of the pair (a null vertex shader: the fixed-function vertex
  // path); null with the reason when it cannot be made. A pixel shader is
  // needed.
  const D3D9GLProgram* Find(const IDirect3DVertexShader9* pkVertex, const IDirect3DPixelShader9* pkPixel,
                            const char*& pcReason);
  // Drops every program, as a reset does.
  void Forget();
  // Programs made since the backend started (built again after a reset too).
  uint32_t ProgramsBuilt() const { return m_uiBuilt; }

 private:
  struct Stage {
    D3D9ShaderTranslation kTranslation;
    std::string kReason;  // empty when the stage has a program
  };
  struct Built {
    D3D9GLProgram kProgram;
    std::string kReason;
  };

  const Stage& StageOf(uint64_t uiSerial, const std::vector<uint32_t>& kTokens, bool bVertex);
  void Build(Built& kBuilt, const Stage* pkVertex, const Stage& kPixel);

  std::map<uint64_t, std::unique_ptr<Stage>> m_kStages;
  std::map<std::pair<uint64_t, uint64_t>, Built> m_kPrograms;
  uint32_t m_uiBuilt = 0;
};
