/*
 * Turns pairs of shaders into linked GL programs and caches the outcome, failures included. Find
 * looks a pair up by serial numbers; on a miss StageOf reads each shader not yet known, and Build
 * generates the text, compiles and links. An entry ends with either a program name or a reason, so
 * a refused pair is not tried again until Forget. Forget calls GL for each program it holds, also
 * from the destructor, so the context must still be current then.
 */
#include "platform/d3d9gl/D3D9GLPrograms.h"

#include <vector>

#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3d9/IDirect3DVertexShader9.h"
#include "platform/d3d9gl/D3D9GLApi.h"
#include "platform/d3d9gl/D3D9GLProgramText.h"

namespace {

// Must equal kProgramUsageFog in D3D9GLProgramText.cpp, or bFogInput would not match the generated
// text.
constexpr uint32_t kProgramFogUsage = 11;

// The first line of a GL information log.
std::string FirstLogLine(const std::vector<char>& kLog) {
  std::string kLine(kLog.data());
  const size_t uiEnd = kLine.find('\n');
  return uiEnd == std::string::npos ? kLine : kLine.substr(0, uiEnd);
}

// A compiled shader object, 0 with the log's first line in kError.
GLuint CompileStage(GLenum eKind, const std::string& kText, std::string& kError) {
  const GLuint uiShader = glCreateShader(eKind);
  const char* pcText = kText.c_str();
  glShaderSource(uiShader, 1, &pcText, nullptr);
  glCompileShader(uiShader);
  GLint iDone = 0, iLength = 0;
  glGetShaderiv(uiShader, GL_COMPILE_STATUS, &iDone);
  if (iDone) return uiShader;
  glGetShaderiv(uiShader, GL_INFO_LOG_LENGTH, &iLength);
  // The extra zeroed character keeps the buffer non-empty and terminated even when GL reports a
  // length of 0.
  std::vector<char> kLog(static_cast<size_t>(iLength) + 1, '\0');
  glGetShaderInfoLog(uiShader, iLength, nullptr, kLog.data());
  kError = FirstLogLine(kLog);
  glDeleteShader(uiShader);
  return 0;
}

}  // namespace

D3D9GLPrograms::~D3D9GLPrograms() { Forget(); }

void D3D9GLPrograms::Forget() {
  // Pointers handed out by Find, and their reasons, dangle after this. Programs and stages go
  // together because each program points at its stages' translations. The build count is kept.
  for (auto& kEntry : m_kPrograms) {
    if (kEntry.second.kProgram.uiProgram) glDeleteProgram(kEntry.second.kProgram.uiProgram);
  }
  m_kPrograms.clear();
  m_kStages.clear();
}

const D3D9GLPrograms::Stage& D3D9GLPrograms::StageOf(uint64_t uiSerial, const std::vector<uint32_t>& kTokens,
                                                     bool bVertex) {
  // A new serial yields a null pointer, which marks the stage as unread. Vertex and pixel shaders
  // share this map, so no serial may belong to both.
  std::unique_ptr<Stage>& spStage = m_kStages[uiSerial];
  if (spStage) return *spStage;
  spStage = std::make_unique<Stage>();
  if (!D3D9FindShaderTranslation(kTokens.data(), kTokens.size(), spStage->kTranslation)) {
    spStage->kReason = "shader code of another compiler (Direct3D 9 instructions) is not drawn by the GL backend";
  } else if (spStage->kTranslation.kGlsl.empty()) {
    spStage->kReason = (bVertex ? "vertex shader: " : "pixel shader: ") + spStage->kTranslation.kFailure;
  }
  return *spStage;
}

void D3D9GLPrograms::Build(Built& kBuilt, const Stage* pkVertex, const Stage& kPixel) {
  D3D9GLProgram& kProgram = kBuilt.kProgram;
  kProgram.pkVertex = pkVertex ? &pkVertex->kTranslation : nullptr;
  kProgram.pkPixel = &kPixel.kTranslation;
  // The generated fixed-function stage always writes fog; a vertex program does so only if FOG0 is
  // among its outputs.
  kProgram.bFogInput = true;
  if (pkVertex) {
    kProgram.bFogInput = false;
    for (const D3D9ShaderTranslation::Varying& kOutput : pkVertex->kTranslation.kOutputs)
      kProgram.bFogInput |= kOutput.uiUsage == kProgramFogUsage && kOutput.uiIndex == 0;
  }
  std::string kError;
  const std::string kVertexText = pkVertex ? D3D9GLVertexProgramText(pkVertex->kTranslation, kPixel.kTranslation)
                                           : D3D9GLFixedVertexProgramText(kPixel.kTranslation);
  const GLuint uiVertex = CompileStage(GL_VERTEX_SHADER, kVertexText, kError);
  const GLuint uiPixel =
      uiVertex ? CompileStage(GL_FRAGMENT_SHADER, D3D9GLPixelProgramText(kPixel.kTranslation, kProgram.bFogInput), kError)
               : 0;
  // The pixel stage is not compiled after a vertex failure, so kError keeps the vertex log. A
  // pixel shader never needs deleting here: had it compiled, the vertex shader had too.
  if (!uiVertex || !uiPixel) {
    if (uiVertex) glDeleteShader(uiVertex);
    kBuilt.kReason = "GL refused a translated shader: " + kError;
    return;
  }
  const GLuint uiProgram = glCreateProgram();
  glAttachShader(uiProgram, uiVertex);
  glAttachShader(uiProgram, uiPixel);
  glLinkProgram(uiProgram);
  // Deleting attached shaders only flags them; GL frees them along with the program, also when
  // linking fails.
  glDeleteShader(uiVertex);
  glDeleteShader(uiPixel);
  GLint iLinked = 0, iLength = 0;
  glGetProgramiv(uiProgram, GL_LINK_STATUS, &iLinked);
  if (!iLinked) {
    glGetProgramiv(uiProgram, GL_INFO_LOG_LENGTH, &iLength);
    std::vector<char> kLog(static_cast<size_t>(iLength) + 1, '\0');
    glGetProgramInfoLog(uiProgram, iLength, nullptr, kLog.data());
    glDeleteProgram(uiProgram);
    kBuilt.kReason = "GL did not link translated shaders: " + FirstLogLine(kLog);
    return;
  }
  // Set only after a successful link, because Find takes a nonzero name as success.
  kProgram.uiProgram = uiProgram;
  // A location is -1 where the linked program has no such uniform, as with the pixel shift on the
  // fixed-function path; GL ignores values set at -1.
  kProgram.iPixelShift = glGetUniformLocation(uiProgram, "VaelornPixelShift");
  kProgram.iFogMode = glGetUniformLocation(uiProgram, "VaelornFogMode");
  kProgram.iFogRange = glGetUniformLocation(uiProgram, "VaelornFogRange");
  kProgram.iFogColour = glGetUniformLocation(uiProgram, "VaelornFogColour");
  ++m_uiBuilt;
}

const D3D9GLProgram* D3D9GLPrograms::Find(const IDirect3DVertexShader9* pkVertex, const IDirect3DPixelShader9* pkPixel,
                                          const char*& pcReason) {
  if (!pkPixel) {
    pcReason = "a vertex shader without a pixel shader is not drawn by the GL backend";
    return nullptr;
  }
  // Serial 0 stands for the fixed-function vertex path, so no vertex shader may have it.
  const std::pair<uint64_t, uint64_t> kKey(pkVertex ? pkVertex->Serial() : 0, pkPixel->Serial());
  auto kFound = m_kPrograms.find(kKey);
  if (kFound == m_kPrograms.end()) {
    // The entry is made before the build and stays if that fails. The reference remains valid
    // because std::map does not move its elements.
    Built& kBuilt = m_kPrograms[kKey];
    const Stage* pkVertexStage = pkVertex ? &StageOf(kKey.first, pkVertex->Tokens(), true) : nullptr;
    const Stage& kPixelStage = StageOf(kKey.second, pkPixel->Tokens(), false);
    if (pkVertexStage && !pkVertexStage->kReason.empty()) {
      kBuilt.kReason = pkVertexStage->kReason;
    } else if (!kPixelStage.kReason.empty()) {
      kBuilt.kReason = kPixelStage.kReason;
    } else {
      Build(kBuilt, pkVertexStage, kPixelStage);
    }
    kFound = m_kPrograms.find(kKey);
  }
  if (!kFound->second.kProgram.uiProgram) {
    // The text belongs to the cache entry and lasts until Forget.
    pcReason = kFound->second.kReason.c_str();
    return nullptr;
  }
  return &kFound->second.kProgram;
}
