/*
 * Each stateful helper changes engine or process state in its constructor and undoes it in its
 * destructor, so it has to live around the code under test and nested helpers unwind in reverse
 * order. The recording classes instead push short strings into a vector the test owns, which makes
 * the order of calls across several objects comparable. The triangle, DDS and effect-text
 * functions produce small inputs in memory for these helpers and the tests.
 */
#include "client/world/render/tests/RenderTestSupport.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "client/world/render/ShaderHelper.h"
#include "engine/material/NiConstantMap.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSBShaderLib.h"
#include "engine/shaderlib/NSFFileCollector.h"
#include "engine/shaderlib/NiD3DXEffectFileCache.h"
#include "engine/shaderlib/NiD3DXEffectLibraryStartup.h"
#include "engine/shaderlib/NiD3DXEffectShaderLib.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMessageBox.h"

namespace rendertest {

// The channel's current file is read before the redirect, because the destructor hands that number
// back to the logger.
ChannelLog::ChannelLog(int iChannel) : m_iChannel(iChannel) {
  m_iPreviousFile = NiLogger::GetOutputToLogFile(iChannel);
  m_iFile = NiLogger::OpenLogFile((m_kDir / "channel.txt").c_str(), NiLogger::OPEN_OVERWRITE, true, false);
  NiLogger::SetOutputToLogFile(iChannel, m_iFile);
}

// The channel is pointed back before the file is closed, so it never refers to a closed log file.
// The temp folder member is destroyed after this body, by which time the file is closed.
ChannelLog::~ChannelLog() {
  NiLogger::SetOutputToLogFile(m_iChannel, m_iPreviousFile);
  NiLogger::CloseLogFile(m_iFile);
}

// Reads through a second file handle, so the logger must flush first or recent lines could be
// absent. Each call returns the text from the start of the object's life, not just what is new.
std::string ChannelLog::Text() const {
  NiLogger::FlushAllLogFiles();
  std::ifstream kFile(m_kDir / "channel.txt");
  std::stringstream kText;
  kText << kFile.rdbuf();
  return kText.str();
}

namespace {

// The hook is a plain function without a user pointer, so the lists are function statics shared by
// every MessageBoxes object.
std::vector<std::string>& ShownBoxes() {
  static std::vector<std::string> s_kBoxes;
  return s_kBoxes;
}

std::vector<std::string>& ShownTexts() {
  static std::vector<std::string> s_kTexts;
  return s_kTexts;
}

// Both lists grow by one entry per box, so the same index in Captions and Texts belongs to the
// same box. Null becomes an empty string, since a std::string must not be built from null.
int RecordMessageBox(const char* pcText, const char* pcCaption, unsigned int) {
  ShownBoxes().push_back(pcCaption ? pcCaption : "");
  ShownTexts().push_back(pcText ? pcText : "");
  return 0;
}

}  // namespace

// Clearing happens before the hook is set, so a test starts with empty lists. A second object made
// while the first lives would empty the first one's lists too.
MessageBoxes::MessageBoxes() {
  ShownBoxes().clear();
  ShownTexts().clear();
  NiSetMessageBoxHook(&RecordMessageBox);
}

// Leaves no hook at all rather than an earlier one. The recorded strings stay until the next
// object is constructed.
MessageBoxes::~MessageBoxes() { NiSetMessageBoxHook(nullptr); }

const std::vector<std::string>& MessageBoxes::Captions() const { return ShownBoxes(); }

const std::vector<std::string>& MessageBoxes::Texts() const { return ShownTexts(); }

// The log is kept by reference and the destructor still writes to it, so the vector has to outlive
// the effect.
RecordingEffect::RecordingEffect(std::string kName, int32_t iType, std::vector<std::string>& kLog, bool bCreates)
    : QdIPostProcessEffect(true), m_kName(std::move(kName)), m_iType(iType), m_kLog(kLog), m_bCreates(bCreates) {}

RecordingEffect::~RecordingEffect() { m_kLog.push_back(m_kName + ":delete"); }

// The call is logged even when it is set to fail. Without a renderer it still answers true, and
// both getters then give null.
bool RecordingEffect::CreateEffect() {
  m_kLog.push_back(m_kName + ":create");
  if (!m_bCreates) return false;
  if (NiRenderer* pkRenderer = NiRenderer::GetRenderer()) {
    m_spTexture = NiRenderedTexture::Create(16, 16, pkRenderer);
    // A texture that could not be made leaves the target null instead of being dereferenced.
    m_spTarget = m_spTexture ? NiRenderTargetGroup::Create(m_spTexture->GetBuffer(), pkRenderer, false, false) : nullptr;
  }
  return true;
}

// Draws nothing. The pointers are kept raw for the test to compare and hold no reference to the
// target or texture.
void RecordingEffect::RenderFrame(float, QdRenderer*, NiRenderTargetGroup* pkOutput, NiRenderedTexture* pkTexture) {
  m_kLog.push_back(m_kName + ":render");
  m_pkOutput = pkOutput;
  m_pkOutputTexture = pkTexture;
}

RecordingScene::RecordingScene(std::string kName, int32_t iOrderKey, std::vector<std::string>& kLog)
    : QdIScene(iOrderKey, 5), m_kName(std::move(kName)), m_kLog(kLog) {}

// Written on actual deletion, which lets a test tell it apart from the ":remove" event.
RecordingScene::~RecordingScene() { m_kLog.push_back(m_kName + ":release"); }

bool RecordingScene::Update(float, float) {
  m_kLog.push_back(m_kName + ":update");
  return m_bUpdates;
}

void RecordingScene::Draw(QdRenderer*, float) { m_kLog.push_back(m_kName + ":draw"); }

namespace {

// For x = 2, z = 5 the corners are (2,0,5), (3,0,5) and (2,1,5). The arrays are handed to the
// shape data, and nothing here deletes them.
NiTriShapeData* TriangleData(float x, float z) {
  auto* pkVertices = new NiPoint3[3]{NiPoint3(x, 0, z), NiPoint3(x + 1, 0, z), NiPoint3(x, 1, z)};
  return new NiTriShapeData(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
}

}  // namespace

// The position lies in the vertices, so the shape's own translation stays untouched. Update then
// computes the world transform and bound.
LoggedTriangle::LoggedTriangle(const char* pcName, float x, float z, std::vector<std::string>& kLog)
    : NiTriShape(TriangleData(x, z)), m_kLog(kLog) {
  SetName(pcName);
  Update(0.0f);
}

void LoggedTriangle::RenderImmediate(NiRenderer*) { m_kLog.push_back(static_cast<const char*>(GetName())); }

// Returned without a reference held; the caller attaches it or puts it in an NiPointer.
NiTriShape* PlainTriangle(const char* pcName, float x, float z) {
  auto* pkShape = new NiTriShape(TriangleData(x, z));
  pkShape->SetName(pcName);
  pkShape->Update(0.0f);
  return pkShape;
}

ShaderRenderer::ShaderRenderer(uint32_t uiWidth, uint32_t uiHeight, bool bDrawing, uint32_t uiMultisample,
                               std::function<std::unique_ptr<D3D9Backend>()> kBackendFactory) {
  NiDX9RendererLibraryInit();
  m_spClient =
      std::make_unique<vtest::ClientRenderer>(uiWidth, uiHeight, bDrawing, uiMultisample, std::move(kBackendFactory));
  NiConstantMap::CreatePredefinedMappings();
  NiD3DXEffectLibraryShutdown();
  NiD3DXEffectLibraryInit();
  // The effect cache needs the renderer to compile on, so this follows the creation of the client.
  NiD3DXEffectFileCache::SetEffectRenderer(m_spClient->Renderer());
}

ShaderRenderer::~ShaderRenderer() {
  NiShaderFactory::SetErrorFunction(nullptr);
  NSFFileCollector::DestroyInstance();
  NSBFileCollector::DestroyInstance();
  NiD3DXEffectFileCollector::DestroyInstance();
  NiD3DXEffectFileCache::ShutdownEffects();
  NiD3DXEffectLibraryShutdown();
  NiConstantMap::DestroyPredefinedMappings();
  // Reset by hand, since the member would otherwise be destroyed after this body and so after the
  // renderer library's shutdown.
  m_spClient.reset();
  NiDX9RendererLibraryShutdown();
}

// Copies the bytes, so the result does not follow later changes of the constant. A 64-byte matrix
// comes back as 16 floats.
std::vector<float> GlobalFloats(const char* pcName) {
  uint32_t uiSize = 0;
  const void* pvData = nullptr;
  if (!NiShaderFactory::GetGlobalValue(NiFixedString(pcName), uiSize, pvData) || !pvData) return {};
  std::vector<float> kFloats(uiSize / sizeof(float));
  std::memcpy(kFloats.data(), pvData, uiSize);
  return kFloats;
}

std::string DdsBytes(uint32_t uiWidth, uint32_t uiHeight, const std::string& kPixels) {
  // Header size, flags (caps, height, width, pitch, pixel format), height,
  // width, pitch, 13 unused words; pixel format: size, RGB with alpha, no
  // code, 32 bits, masks R, G, B, A; caps texture, three unused words.
  const uint32_t auiHeader[] = {124, 0x100F, uiHeight, uiWidth, uiWidth * 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                32, 0x41, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, 0x1000, 0, 0, 0, 0};
  std::string kBytes = "DDS ";
  // Words go out low byte first on any host: 0x100F becomes 0F 10 00 00. The 31 words give the 124
  // bytes named in the first one.
  for (uint32_t uiWord : auiHeader)
    for (int i = 0; i < 4; ++i) kBytes.push_back(static_cast<char>((uiWord >> (8 * i)) & 0xFF));
  // The pixels are appended unchecked, so the caller passes width * height * 4 bytes.
  return kBytes + kPixels;
}

DataFolder::DataFolder() {
  std::filesystem::create_directories(m_kDir / "Bin");
  // Saved before the switch. The working folder belongs to the whole process, so overlapping
  // objects must be nested.
  m_kPrevious = std::filesystem::current_path().string();
  std::filesystem::current_path(m_kDir / "Bin");
}

// Steps out before the temp folder member is destroyed, as Windows does not remove a folder that
// is a process's working folder.
DataFolder::~DataFolder() { std::filesystem::current_path(m_kPrevious); }

void DataFolder::SaveScene(const std::string& kPath, NiObject* pkRoot) const {
  vtest::WriteFile(m_kDir / kPath, "");  // makes the folders
  NiNIFStream kStream;
  kStream.InsertObject(pkRoot);
  kStream.Save((m_kDir / kPath).c_str());
}

// The header's extern declaration gives this constant external linkage. Position gets w = 1 so
// that the matrix's translation applies.
const char kQuadVertexText[] = R"(
float4x4 PostWVP : WORLDVIEWPROJECTION;
struct QuadVertex { float4 Position : POSITION; float2 UV : TEXCOORD0; };
QuadVertex QuadVS(float3 Position : POSITION, float2 UV : TEXCOORD0) {
  QuadVertex Out;
  Out.Position = mul(float4(Position, 1), PostWVP);
  Out.UV = UV;
  return Out;
}
)";

EffectFolder::EffectFolder(const std::string& kText) {
  vtest::WriteFile(m_kDir / "effects.fx", kText);
  const std::string kFolder = m_kDir.Path() + "/";
  // The array points into kFolder, which therefore has to stay alive through the setup call.
  const char* apcFolders[] = {kFolder.c_str()};
  ShaderHelper kHelper;
  kHelper.SetupShaderSystem(nullptr, 0, apcFolders, 1);
}

std::string BloomEffectText() {
  std::string kBlur = "  float4 Sum = 0;\n";
  // Unrolled into literal indexes 0 to 14, since ps_2_0 cannot index constants dynamically. The
  // arrays hold 16 entries, and the last is not read.
  for (int i = 0; i < 15; ++i) {
    kBlur += "  Sum += tex2D(First, In.UV + gakSampleOffsets_BB[" + std::to_string(i) + "]) * gakSampleWeights_BB[" +
             std::to_string(i) + "];\n";
  }
  return R"(
float4x4 BloomWVP : WORLDVIEWPROJECTION;
float4 filterTaps[12] <string VarType = "Global";>;
float2 gakSampleOffsets_BB[16] <string VarType = "Global";>;
float gakSampleWeights_BB[16] <string VarType = "Global";>;
float Bloom_SceneIntensity <string VarType = "Global";> = 1.0;
float Bloom_BloomIntensity <string VarType = "Global";> = 1.0;
float Bloom_HighlightIntensity <string VarType = "Global";> = 1.0;
texture BloomMap0 <string NTM = "shader"; int NTMIndex = 0;>;
texture BloomMap1 <string NTM = "shader"; int NTMIndex = 1;>;
sampler First = sampler_state { Texture = <BloomMap0>; MinFilter = Point; MagFilter = Point; };
sampler Second = sampler_state { Texture = <BloomMap1>; MinFilter = Point; MagFilter = Point; };
struct QuadVertex { float4 Position : POSITION; float2 UV : TEXCOORD0; };
QuadVertex QuadVS(float3 Position : POSITION, float2 UV : TEXCOORD0) {
  QuadVertex Out;
  Out.Position = mul(float4(Position, 1), BloomWVP);
  Out.UV = UV;
  return Out;
}
float4 DownPS(QuadVertex In) : COLOR {
  return (tex2D(First, In.UV + filterTaps[0].xy) + tex2D(First, In.UV + filterTaps[11].xy)) * 0.5;
}
float4 BlurPS(QuadVertex In) : COLOR {
)" + kBlur + R"(  return Sum;
}
float4 ComposePS(QuadVertex In) : COLOR {
  return tex2D(First, In.UV) * Bloom_SceneIntensity + tex2D(Second, In.UV) * Bloom_BloomIntensity;
}
technique downsample4x { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 DownPS(); } }
technique GaussBloom { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 BlurPS(); } }
technique BloomComposite { pass { VertexShader = compile vs_2_0 QuadVS(); PixelShader = compile ps_2_0 ComposePS(); } }
)";
}

}  // namespace rendertest
