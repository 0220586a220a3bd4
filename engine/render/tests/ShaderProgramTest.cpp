// Shader programs, their creators and the program factory: programs from
// HLSL, assembly and compiled code, shared by name, constants written to the
// register cache, and device objects dropped and made again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/NiConstantMapEntry.h"
#include "engine/render/NiD3DCompiledProgramCreator.h"
#include "engine/render/NiD3DHLSLPixelShader.h"
#include "engine/render/NiD3DHLSLVertexShader.h"
#include "engine/render/NiD3DPass.h"
#include "engine/render/NiD3DShader.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "platform/d3d9/D3D9Caps.h"
#include "platform/d3dx/D3DXShader.h"
#include "platform/d3dx/ID3DXConstantTable.h"
#include "testing/TempDir.h"

namespace {

// Programs are made through the factory on a shader model 3.0 device, then examined through their
// own getters, the renderer's constant cache and the log of compilations. The cache is a flat
// float array with four floats to a register, so register r starts at float r * 4. The tests rely
// on this program's layout: WorldViewProj takes registers 0 to 3, Tint 4 and NormalMatrix 5 to 7,
// while the boolean UseFog takes no float register. Changing the order of the declarations moves
// the numbers they expect.
const char kProgramTestVertexText[] =
    "float4x4 WorldViewProj;\nfloat4 Tint;\nbool UseFog;\nfloat3x3 NormalMatrix;\n"
    "float4 main(float4 p : POSITION) : POSITION { return mul(p, WorldViewProj) * Tint; }\n";

}  // namespace

class ShaderProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NiDX9RendererLibraryInit();
    D3D9Machine::Get().Reset();
    NiDX9Renderer::ShutdownDirect3D();
    // Set after the reset and before Create, so the device reports version 3.0; the default target
    // vs_3_0 expected below follows from it.
    D3D9Machine::Get().m_kAdapters[0].kHalCaps = D3D9MakeCaps(D3DDEVTYPE_HAL, 0x300, 0x300);
    NiDX9Renderer::CreationParameters kParams;
    kParams.uiWidth = 32;
    kParams.uiHeight = 32;
    m_spRenderer = NiDX9Renderer::Create(kParams);
    ASSERT_NE(m_spRenderer, nullptr);
    // Cleared once the renderer exists, so that a test's record counts start with its own
    // programs.
    D3DXCompileLog::Clear();
  }
  void TearDown() override {
    // Released before the library shuts down; the member itself would be destroyed later than
    // that.
    m_spRenderer = nullptr;
    NiDX9RendererLibraryShutdown();
    // These flags are static and outlive the renderer, so a value set by one test would otherwise
    // reach the next.
    NiD3DShaderProgramFactory::SetUniversalShaderCreationFlags(0);
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
    D3DXCompileLog::Clear();
  }
  // The instance is dereferenced unchecked, so this is for use between the library's start-up and
  // shutdown.
  NiD3DShaderProgramFactory& Factory() { return *NiD3DShaderProgramFactory::GetInstance(); }
  // Looked up on each call, because a test may replace the renderer and with it the cache.
  NiDX9ConstantCache& Cache() { return m_spRenderer->GetRenderState()->GetConstantCache(); }
  NiD3DVertexShader* CompileVertex(const char* pcName, const char* pcText = kProgramTestVertexText) {
    // The length leaves out the terminating zero. Entry point and target are null, which leaves
    // both to the defaults.
    return Factory().CreateVertexShaderFromBuffer(pcText, static_cast<uint32_t>(std::strlen(pcText)), "hlsl", pcName,
                                                  nullptr, nullptr, nullptr, 0, false);
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
};

TEST_F(ShaderProgramTest, HLSLProgramsTakeDefaultsAndAreSharedByName) {
  NiPointer<NiD3DVertexShader> spProgram = CompileVertex("Tinted");
  ASSERT_NE(spProgram, nullptr);
  // The inner cast turns the smart pointer into the bare pointer that the dynamic cast works on.
  auto* pkHLSL = NiDynamicCast<NiD3DHLSLVertexShader>(static_cast<NiD3DVertexShader*>(spProgram));
  ASSERT_NE(pkHLSL, nullptr);
  EXPECT_STREQ(pkHLSL->GetEntryPoint(), "main");
  EXPECT_STREQ(pkHLSL->GetTarget(), "vs_3_0");
  EXPECT_STREQ(pkHLSL->GetName(), "Tinted");
  // A program made from a buffer has no file behind it.
  EXPECT_EQ(pkHLSL->GetProgramFileName(), nullptr);
  // Counts the declared variables, UseFog and NormalMatrix included, although main reads neither.
  EXPECT_EQ(pkHLSL->GetConstantCount(), 4u);
  EXPECT_STREQ(pkHLSL->GetConstantName(1), "Tint");
  // Valid indices run from 0 to 3; one past the end gives null.
  EXPECT_EQ(pkHLSL->GetConstantName(4), nullptr);
  EXPECT_EQ(Factory().FindVertexShader("Tinted"), spProgram);

  // The second request finds the living program by its name and returns it, so the log stays at
  // one compilation.
  EXPECT_EQ(CompileVertex("Tinted"), spProgram);
  EXPECT_EQ(D3DXCompileLog::Records().size(), 1u);
  // This drops the last reference: the factory's record does not keep a program alive. pkHLSL
  // dangles from here on.
  spProgram = nullptr;
  EXPECT_EQ(Factory().FindVertexShader("Tinted"), nullptr);
}

TEST_F(ShaderProgramTest, DeviceObjectsAreDroppedAndMadeAgainFromTheCode) {
  NiPointer<NiD3DVertexShader> spProgram = CompileVertex("Lost");
  auto* pkHLSL = static_cast<NiD3DHLSLVertexShader*>(static_cast<NiD3DVertexShader*>(spProgram));
  const uint32_t uiSize = spProgram->GetCodeSize();
  // Binding the shader first shows that releasing it also takes it out of the render state, which
  // would otherwise keep a pointer to a released object.
  m_spRenderer->GetRenderState()->SetVertexShader(spProgram->GetVertexShader());
  spProgram->ReleaseDeviceShader();
  EXPECT_EQ(m_spRenderer->GetRenderState()->GetVertexShader(), nullptr);
  EXPECT_EQ(spProgram->GetVertexShader(), nullptr);
  // The constant table goes with the device object and comes back with it, so a pointer to it must
  // not be kept across a release.
  EXPECT_EQ(pkHLSL->GetConstantTable(), nullptr);
  // The compiled code is held apart from the device object and survives, as the source for making
  // it again.
  EXPECT_EQ(spProgram->GetCodeSize(), uiSize);
  EXPECT_NE(spProgram->GetCode(), nullptr);

  EXPECT_TRUE(spProgram->RestoreDeviceShader());
  EXPECT_NE(spProgram->GetVertexShader(), nullptr);
  ASSERT_NE(pkHLSL->GetConstantTable(), nullptr);
  EXPECT_EQ(pkHLSL->GetConstantCount(), 4u);
  // With its device object the creator is not asked again.
  spProgram->SetCreator(nullptr);
  EXPECT_TRUE(spProgram->RestoreDeviceShader());
  spProgram->ReleaseDeviceShader();
  // With neither device object nor creator the restore fails, even though the code is still held.
  EXPECT_FALSE(spProgram->RestoreDeviceShader());
}

// A lost device takes the programs of a shader's passes with it; the reset
// makes them again from their code.
TEST_F(ShaderProgramTest, ShadersDropAndRemakeTheirPassesPrograms) {
  NiPointer<NiD3DVertexShader> spProgram = CompileVertex("Passed");
  ASSERT_NE(spProgram, nullptr);
  NiPointer<NiD3DShader> spShader = new NiD3DShader;
  NiD3DPass* pkPass = new NiD3DPass;
  // The pass is the link by which the shader reaches the program; the test makes no release call
  // on the program itself.
  pkPass->SetVertexShader(spProgram);
  spShader->AppendPass(pkPass);
  ASSERT_TRUE(spShader->Initialize());

  // Losing the device also ends the shader's initialized state, so it needs the reset call before
  // it counts as ready again.
  spShader->HandleLostDevice();
  EXPECT_FALSE(spShader->IsInitialized());
  EXPECT_EQ(spProgram->GetVertexShader(), nullptr);
  EXPECT_NE(spProgram->GetCode(), nullptr);
  spShader->HandleResetDevice();
  EXPECT_TRUE(spShader->IsInitialized());
  EXPECT_NE(spProgram->GetVertexShader(), nullptr);
}

// On a device that mixes vertex processing, a pass follows its vertex
// program's choice, and its own flag only without one.
TEST_F(ShaderProgramTest, PassesTakeTheirVertexProgramsProcessingChoice) {
  // SetUp's renderer is released before its replacement is made. The machine is not reset, so the
  // 3.0 capabilities still apply.
  m_spRenderer = nullptr;
  NiDX9Renderer::CreationParameters kParams;
  kParams.uiWidth = 32;
  kParams.uiHeight = 32;
  kParams.uiDeviceTypeCode = 2;  // hardware device, mixed vertex processing
  m_spRenderer = NiDX9Renderer::Create(kParams);
  ASSERT_NE(m_spRenderer, nullptr);
  NiPointer<NiD3DVertexShader> spProgram = CompileVertex("Software");
  ASSERT_NE(spProgram, nullptr);
  // The choice is set on the program and the pass's own flag is left alone, so the true below can
  // come from the program alone.
  spProgram->SetSoftwareVertexProcessing(true);
  NiPointer<NiD3DPass> spPass = new NiD3DPass;
  spPass->SetVertexShader(spProgram);
  spPass->SetupRenderingPass();
  EXPECT_TRUE(m_spRenderer->GetRenderState()->IsSoftwareVertexProcessing());
  // Without a program the pass's own flag decides, and on a new pass it is off.
  spPass->SetVertexShader(nullptr);
  spPass->SetupRenderingPass();
  EXPECT_FALSE(m_spRenderer->GetRenderState()->IsSoftwareVertexProcessing());
}

TEST_F(ShaderProgramTest, AssembledConstantsGoToTheirRegisterFiles) {
  const char acText[] = "vs_3_0\nmov oPos, v0\n";
  // sizeof works as the length because acText is an array; the 1 taken off is its terminating
  // zero.
  NiPointer<NiD3DVertexShader> spProgram = Factory().CreateVertexShaderFromBuffer(
      acText, sizeof(acText) - 1, "vsh", "Plain", nullptr, nullptr, nullptr, 0, false);
  ASSERT_NE(spProgram, nullptr);
  // An assembled program is not of the HLSL type, so the entries below are given their registers
  // by hand instead of having a name looked up.
  EXPECT_EQ(NiDynamicCast<NiD3DHLSLVertexShader>(static_cast<NiD3DVertexShader*>(spProgram)), nullptr);

  // Count 0 on an entry without a register count writes one register.
  NiPointer<NiConstantMapEntry> spFloat = new NiConstantMapEntry("Tint");
  spFloat->SetFlags(NiConstantMapEntry::LITERAL | NiConstantMapEntry::ATTRIB_POINT4);
  spFloat->SetShaderRegister(7);
  // Eight floats are given where one register takes four, so a write that ran on would show in the
  // next register.
  const float afTint[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(spProgram->SetShaderConstant(spFloat, afTint, 0));
  // Register 7 starts at float 7 * 4 = 28. Float 32 is the start of register 8 and has to stay
  // untouched.
  EXPECT_EQ(Cache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT)[28], 1.0f);
  EXPECT_EQ(Cache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT)[32], 0.0f);
  // Neither values given nor data of its own: the register is cleared.
  ASSERT_TRUE(spProgram->SetShaderConstant(spFloat, nullptr, 0));
  EXPECT_EQ(Cache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT)[28], 0.0f);
  EXPECT_EQ(Cache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT)[31], 0.0f);

  // A boolean at register 15 of 16 with count 2 fails and writes nothing.
  NiPointer<NiConstantMapEntry> spBool = new NiConstantMapEntry("Flags");
  spBool->SetFlags(NiConstantMapEntry::LITERAL | NiConstantMapEntry::ATTRIB_BOOL);
  spBool->SetShaderRegister(15);
  const int32_t aiFlags[2] = {1, 1};
  ASSERT_EQ(Cache().GetCount(NiDX9ConstantCache::VERTEX_BOOL), 16u);
  // 15 + 2 is 17, past the 16 registers. The range is refused whole and not cut to the part that
  // fits, which is why the file stays clean.
  EXPECT_FALSE(spProgram->SetShaderConstant(spBool, aiFlags, 2));
  EXPECT_TRUE(Cache().IsClean(NiDX9ConstantCache::VERTEX_BOOL));
  // With count 1 the range ends at 15 + 1 = 16 and just fits.
  EXPECT_TRUE(spProgram->SetShaderConstant(spBool, aiFlags, 1));
  EXPECT_FALSE(Cache().IsClean(NiDX9ConstantCache::VERTEX_BOOL));

  // Array elements past the float file are skipped.
  NiPointer<NiConstantMapEntry> spArray = new NiConstantMapEntry("Bones");
  // Starting at the last register leaves room for one element of the two.
  spArray->SetShaderRegister(Cache().GetCount(NiDX9ConstantCache::VERTEX_FLOAT) - 1);
  // Entry i names the source element for destination i: the last register takes element 1, and
  // element 0 would go one register past the end.
  const uint16_t auiIndices[2] = {1, 0};
  EXPECT_TRUE(spProgram->SetShaderConstantArray(spArray, afTint, 2, 1, auiIndices));
  const float* pfLast = Cache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT) +
                        (Cache().GetCount(NiDX9ConstantCache::VERTEX_FLOAT) - 1) * 4;
  // Source element 1 starts at afTint[4], which is 5.
  EXPECT_EQ(pfLast[0], 5.0f);
}

TEST_F(ShaderProgramTest, HLSLConstantsResolveByVariableName) {
  NiPointer<NiD3DVertexShader> spProgram = CompileVertex("Named");
  // No variable name: the key is used and kept.
  NiPointer<NiConstantMapEntry> spEntry = new NiConstantMapEntry("Tint");
  spEntry->SetFlags(NiConstantMapEntry::LITERAL | NiConstantMapEntry::ATTRIB_POINT4);
  const float afTint[4] = {0.5f, 0.25f, 1, 1};
  ASSERT_TRUE(spProgram->SetShaderConstant(spEntry, afTint));
  EXPECT_STREQ(spEntry->GetVariableName(), "Tint");
  EXPECT_TRUE(spEntry->IsResolved());
  // WorldViewProj fills registers 0 to 3, so Tint follows at 4.
  EXPECT_EQ(spEntry->GetShaderRegister(), 4u);
  EXPECT_EQ(spEntry->GetRegisterCount(), 1u);
  // Float 17 is 4 * 4 + 1, the second float of Tint.
  EXPECT_EQ(Cache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT)[17], 0.25f);

  // Matrices are transposed; a 3x3 of 36 bytes is padded first.
  NiPointer<NiConstantMapEntry> spNormal = new NiConstantMapEntry("NormalMatrix");
  spNormal->SetFlags(NiConstantMapEntry::LITERAL | NiConstantMapEntry::ATTRIB_MATRIX3);
  const float afRows[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The nine floats are stored in the entry itself, so the call below can pass null and have them
  // used.
  spNormal->StoreData(sizeof(afRows), sizeof(afRows), afRows, true);
  ASSERT_TRUE(spProgram->SetShaderConstant(spNormal, nullptr));
  // Right after Tint at 4: UseFog, declared between them, is a boolean and lives in another
  // register file.
  EXPECT_EQ(spNormal->GetShaderRegister(), 5u);
  EXPECT_EQ(spNormal->GetRegisterCount(), 3u);
  const float* pfRegisters = Cache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT) + 5 * 4;
  // Register 5 gets the first column 1, 4, 7 and then a zero, because a register holds four floats
  // and a column has three.
  const float afColumns[12] = {1, 4, 7, 0, 2, 5, 8, 0, 3, 6, 9, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(pfRegisters[i], afColumns[i]) << i;

  // A variable the program lacks is refused on every call.
  NiPointer<NiConstantMapEntry> spMissing = new NiConstantMapEntry("Missing");
  spMissing->SetFlags(NiConstantMapEntry::LITERAL | NiConstantMapEntry::ATTRIB_FLOAT);
  EXPECT_FALSE(spProgram->SetShaderConstant(spMissing, afTint));
  // A failed lookup leaves the entry unresolved, so it carries no register that a later call could
  // mistake for a valid one.
  EXPECT_FALSE(spMissing->IsResolved());
  // The program does declare UseFog, so this refusal comes from the string type and not from the
  // name.
  NiPointer<NiConstantMapEntry> spString = new NiConstantMapEntry("UseFog");
  spString->SetFlags(NiConstantMapEntry::LITERAL | NiConstantMapEntry::ATTRIB_STRING);
  EXPECT_FALSE(spProgram->SetShaderConstant(spString, afTint));
}

TEST_F(ShaderProgramTest, HLSLArraysSendNoMoreElementsThanGiven) {
  const char acPalette[] =
      "float4x3 Bones[4];\n"
      "float4 main(float4 p : POSITION) : POSITION { return float4(mul(p, Bones[0]), 1); }\n";
  NiPointer<NiD3DVertexShader> spProgram = CompileVertex("Palette", acPalette);
  ASSERT_NE(spProgram, nullptr);
  NiPointer<NiConstantMapEntry> spEntry = new NiConstantMapEntry("Bones");
  spEntry->SetFlags(NiConstantMapEntry::PREDEFINED | NiConstantMapEntry::ATTRIB_MATRIX3);
  // Two elements of three registers for a variable of four: the registers
  // of the other two are not read from past the data.
  std::vector<float> kTwo(2 * 12, 1.0f);
  std::vector<float> kMarks(12 * 4, 7.0f);
  // Marks all twelve registers of the variable first, so that those left unwritten can be told
  // from written ones.
  Cache().SetFloats(NiDX9ConstantCache::VERTEX_FLOAT, 0, kMarks.data(), 12);
  ASSERT_TRUE(spProgram->SetShaderConstantArray(spEntry, kTwo.data(), 2, 3));
  // The entry reports the whole variable, 4 * 3 = 12 registers, although six were sent.
  EXPECT_EQ(spEntry->GetRegisterCount(), 12u);
  const float* pfRegisters = Cache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT) + spEntry->GetShaderRegister() * 4;
  // Register 5 is the last of the second element; register 6 opens the third and still has its
  // mark.
  EXPECT_EQ(pfRegisters[5 * 4], 1.0f);
  EXPECT_EQ(pfRegisters[6 * 4], 7.0f);
}

TEST_F(ShaderProgramTest, HLSLPalettesOfThreeRegistersKeepTheirLayout) {
  // The renderer's bone palette for vertex programs: each 4x3 bone by its
  // columns, the translation in the fourth floats.
  const char acPalette[] =
      "float4x3 Bones[1];\n"
      "float4 main(float4 p : POSITION) : POSITION { return float4(mul(p, Bones[0]), 1); }\n";
  NiPointer<NiD3DVertexShader> spProgram = CompileVertex("Palette", acPalette);
  ASSERT_NE(spProgram, nullptr);
  NiPointer<NiConstantMapEntry> spEntry = new NiConstantMapEntry("Bones");
  spEntry->SetFlags(NiConstantMapEntry::PREDEFINED | NiConstantMapEntry::ATTRIB_MATRIX3);
  // Three registers of four floats, with the translation 5, 6, 7 at indices 3, 7 and 11.
  const float afBone[12] = {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7};
  ASSERT_TRUE(spProgram->SetShaderConstantArray(spEntry, afBone, 1, 3));
  const float* pfRegisters = Cache().GetFloats(NiDX9ConstantCache::VERTEX_FLOAT) + spEntry->GetShaderRegister() * 4;
  // The floats arrive in the order given. A transpose like the one applied to NormalMatrix would
  // move the translation out of the fourth floats.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(pfRegisters[i], afBone[i]) << i;
}

TEST_F(ShaderProgramTest, CreatorsHandFlagsAndCodeOn) {
  NiD3DShaderProgramCreator* pkAssembly = NiD3DShaderProgramFactory::GetProgramCreator("vsh");
  ASSERT_NE(pkAssembly, nullptr);
  // The creator's own flag differs from the universal one set next, so the log can tell which of
  // them reached the compiler.
  pkAssembly->SetShaderCreationFlags(0x10);
  NiD3DShaderProgramFactory::SetUniversalShaderCreationFlags(0x1);
  const char acText[] = "ps_2_0\n";
  NiPointer<NiD3DPixelShader> spProgram =
      Factory().CreatePixelShaderFromBuffer(acText, sizeof(acText) - 1, "psh", "Flagged", nullptr, nullptr);
  ASSERT_NE(spProgram, nullptr);
  ASSERT_EQ(D3DXCompileLog::Records().size(), 1u);
  // The universal flags replace the creator's: combined, the two would have been 0x11.
  EXPECT_EQ(D3DXCompileLog::Records()[0].flags, 0x1u);
  // The creator's flags are put back here; the universal ones are put back by TearDown.
  pkAssembly->SetShaderCreationFlags(0);

  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "empty.vso", "");
  auto* pkCompiled = static_cast<NiD3DCompiledProgramCreator*>(NiD3DShaderProgramFactory::GetProgramCreator("vso"));
  std::vector<uint8_t> kCode;
  // Starts at a value other than zero, so that the 0 below has to have been written by the call.
  uint32_t uiSize = 99;
  ASSERT_TRUE(pkCompiled->LoadCodeFromFile((kDir / "empty.vso").c_str(), kCode, uiSize, false));
  EXPECT_EQ(uiSize, 0u);
  // An empty file loads successfully with size 0, yet the buffer holds four zero bytes. The size,
  // not the buffer's length, tells how much code there is.
  EXPECT_EQ(kCode, std::vector<uint8_t>(4, 0));
  // The empty code makes no shader, and no program survives.
  EXPECT_EQ(Factory().CreateVertexShaderFromFile((kDir / "empty.vso").c_str(), "Empty", nullptr, nullptr, nullptr, 0,
                                                 false),
            nullptr);
  EXPECT_EQ(Factory().FindVertexShader("Empty"), nullptr);
}

TEST_F(ShaderProgramTest, CreatorsAreFoundByExtensionOrKey) {
  NiD3DShaderProgramCreator* pkAssembly = NiD3DShaderProgramFactory::GetProgramCreator("vsh");
  // A file name is reduced to its extension and case is ignored, so this path finds the vsh
  // creator.
  EXPECT_EQ(NiD3DShaderProgramFactory::GetProgramCreator("Shaders\\Skin.VSH"), pkAssembly);
  // Vertex and pixel assembly share one creator object, so flags set through either key apply to
  // both.
  EXPECT_EQ(NiD3DShaderProgramFactory::GetProgramCreator("psh"), pkAssembly);
  EXPECT_NE(NiD3DShaderProgramFactory::GetProgramCreator("HLSL"), nullptr);
  EXPECT_NE(NiD3DShaderProgramFactory::GetProgramCreator("HLSL"), pkAssembly);
  // An extension without a creator gives null, which a caller has to check.
  EXPECT_EQ(NiD3DShaderProgramFactory::GetProgramCreator("shader.fx"), nullptr);
  // The vsh key already has this creator; offering it again as .vsh is refused, as is a null key.
  EXPECT_FALSE(NiD3DShaderProgramFactory::RegisterProgramCreator(".vsh", pkAssembly));
  EXPECT_FALSE(NiD3DShaderProgramFactory::RegisterProgramCreator(nullptr, pkAssembly));
}

TEST_F(ShaderProgramTest, ProgramDirectoriesAreSearchedNewestFirst) {
  vtest::TempDir kRoot;
  vtest::WriteFile(kRoot / "a/skin.hlsl", "x");
  vtest::WriteFile(kRoot / "b/skin.hlsl", "x");
  // One directory is given with a trailing slash and the other without, and both forms have to
  // work.
  const std::string kA = kRoot.Path() + "/a/";
  const std::string kB = kRoot.Path() + "/b";
  Factory().AddProgramDirectory(kA.c_str());
  Factory().AddProgramDirectory(kB.c_str());
  // The same directory as kB in backslashes. It has to be recognized as already present, so the
  // count below is 2 and not 3.
  std::string kUpper = kB;
  for (char& c : kUpper) c = c == '/' ? '\\' : c;
  Factory().AddProgramDirectory(kUpper.c_str());
  int iCount = 0;
  // GetNextProgramDirectory takes no position, so the factory remembers it between calls and two
  // such walks cannot be interleaved.
  for (const char* pc = Factory().GetFirstProgramDirectory(); pc; pc = Factory().GetNextProgramDirectory()) ++iCount;
  EXPECT_EQ(iCount, 2);

  char acOut[260];
  // Both directories hold the file, so the result shows which is searched first: b, added after a.
  // It comes back with backslashes.
  ASSERT_TRUE(NiD3DShaderProgramFactory::ResolveProgramFileName("skin.hlsl", acOut, sizeof(acOut)));
  EXPECT_EQ(std::string(acOut), kUpper + "\\skin.hlsl");
  // Removed by its forward-slash spelling, although the stored path uses backslashes; the search
  // then falls back to a.
  Factory().RemoveProgramDirectory(kB.c_str());
  ASSERT_TRUE(NiD3DShaderProgramFactory::ResolveProgramFileName("skin.hlsl", acOut, sizeof(acOut)));
  // kA already ends in a separator, so no second one is expected before the file name.
  std::string kExpectedA = kA + "skin.hlsl";
  for (char& c : kExpectedA) c = c == '/' ? '\\' : c;
  EXPECT_EQ(std::string(acOut), kExpectedA);

  const std::string kExisting = kRoot.Path() + "/b/skin.hlsl";
  ASSERT_TRUE(NiD3DShaderProgramFactory::ResolveProgramFileName(kExisting.c_str(), acOut, sizeof(acOut)));
  // A name that already leads to a file is returned as given, with its forward slashes.
  EXPECT_EQ(std::string(acOut), kExisting);
  EXPECT_FALSE(NiD3DShaderProgramFactory::ResolveProgramFileName("none.hlsl", acOut, sizeof(acOut)));
}

TEST_F(ShaderProgramTest, ProgramFileNamesThatDoNotFitAreRefused) {
  vtest::TempDir kRoot;
  vtest::WriteFile(kRoot / "skin.hlsl", "x");
  const std::string kExisting = kRoot.Path() + "/skin.hlsl";
  char acShort[16];
  // Guards the premise: the path has to be longer than the buffer for the refusals below to mean
  // anything.
  ASSERT_GT(kExisting.size(), sizeof(acShort));
  EXPECT_FALSE(NiD3DShaderProgramFactory::ResolveProgramFileName(kExisting.c_str(), acShort, sizeof(acShort)));
  Factory().AddProgramDirectory(kRoot.Path().c_str());
  // The name alone would fit in 16 bytes; it is the name joined to its directory that does not.
  EXPECT_FALSE(NiD3DShaderProgramFactory::ResolveProgramFileName("skin.hlsl", acShort, sizeof(acShort)));
  char acRoom[260];
  // The same lookup succeeds with more room, so the refusal above came from the size and not from
  // a missing file.
  EXPECT_TRUE(NiD3DShaderProgramFactory::ResolveProgramFileName("skin.hlsl", acRoom, sizeof(acRoom)));
}

TEST_F(ShaderProgramTest, HLSLFilesCompileThroughTheDirectories) {
  vtest::TempDir kRoot;
  vtest::WriteFile(kRoot / "Tint.hlsl", kProgramTestVertexText);
  Factory().AddProgramDirectory(kRoot.Path().c_str());
  NiPointer<NiD3DVertexShader> spProgram =
      Factory().CreateVertexShaderFromFile("Tint.hlsl", "TintFile", "main", "vs_2_0", nullptr, 0, false);
  ASSERT_NE(spProgram, nullptr);
  // The program remembers the name it was asked for and not the full path found through the
  // directory.
  EXPECT_STREQ(spProgram->GetProgramFileName(), "Tint.hlsl");
  EXPECT_EQ(D3DXCompileLog::Records().back().profile, "vs_2_0");
  // A file found in no directory gives null instead of a program without code.
  EXPECT_EQ(Factory().CreateVertexShaderFromFile("Broken.hlsl", "Broken", nullptr, nullptr, nullptr, 0, false),
            nullptr);
}
