// The program cache of generated materials: the hand-written file format,
// deprecated files and entries, refused entries, generation, failures and
// the profile fallback list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/NiD3DGPUProgramCache.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/system/NiDebugOutput.h"
#include "platform/d3dx/D3DXShader.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// Binary mode keeps byte offsets true, so a test can check a single byte such as [25] or a total
// size of 57. A file that cannot be opened gives an empty string, not an error.
std::string ProgramCacheFileBytes(const std::string& kPath) {
  std::ifstream kIn(kPath, std::ios::binary);
  std::ostringstream kBytes;
  kBytes << kIn.rdbuf();
  return kBytes.str();
}

// The string has static storage because the message callback is a plain function pointer, so the
// lambdas passed to it can capture nothing. It outlives a test, so a test that listens clears it
// first.
std::string& ProgramCacheMessages() {
  static std::string s_kMessages;
  return s_kMessages;
}

// Main reads g_Tint, while g_Unused is declared and never read. The name g_Missing, which one test
// asks for, does not occur here.
const char kProgramCacheSource[] =
    "float4 g_Tint;\nfloat4 g_Unused;\n"
    "float4 Main(float4 p : POSITION) : POSITION { return p * g_Tint; }\n";

}  // namespace

class NiD3DGPUProgramCacheTest : public ::testing::Test {
 protected:
  // The compile log is cleared last, so the record counts the tests compare start from zero. A
  // null renderer ends the set-up with a fatal failure, and gtest then skips the test body.
  void SetUp() override {
    NiDX9RendererLibraryInit();
    m_spRenderer = rendertest::CreateRenderer(32, 32);
    ASSERT_NE(m_spRenderer, nullptr);
    D3DXCompileLog::Clear();
  }
  // The renderer pointer is dropped by hand because the fixture's members are destroyed only after
  // TearDown, when the library is already shut down. The overwrite setting is static and would
  // outlast the fixture, so it is put back to true.
  void TearDown() override {
    m_spRenderer = nullptr;
    NiDX9RendererLibraryShutdown();
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
    NiD3DGPUProgramCache::SetOverwriteDeprecatedCacheFiles(true);
  }
  // Directory, name and profile are fixed, so all caches made here by one test share one file: a
  // second cache with the same entry version reads what the first one wrote. The caller takes the
  // new object into a NiPointer.
  NiD3DGPUProgramCache* MakeCache(uint32_t uiEntryVersion, bool bAutoWrite = false, bool bLocked = false) {
    return new NiD3DGPUProgramCache(uiEntryVersion, m_kDir.Path().c_str(), NiGPUProgram::PROGRAM_VERTEX, "vs_2_0",
                                    "Test", bAutoWrite, false, bLocked, false);
  }
  // The file name joins the "Test" and "vs_2_0" that MakeCache passes; a change to either there
  // has to be made here too.
  std::string CachePath() const { return m_kDir / "Test_vs_2_0_DX9.cache"; }
  void WriteCacheFile(const vtest::Bytes& kBytes) {
    vtest::WriteFile(CachePath(), std::string(kBytes.begin(), kBytes.end()));
  }

  vtest::TempDir m_kDir;
  NiPointer<NiDX9Renderer> m_spRenderer;
};

// Looks up three entries, one for each outcome: a program, a deprecated entry and a recorded
// failure. The last two both give null, and only bFailed tells them apart.
TEST_F(NiD3DGPUProgramCacheTest, LoadsTheHandWrittenFileAndRewritesDeprecatedEntries) {
  WriteCacheFile(vtest::Fixture("engine/render/tests/data/program-cache.hex"));
  NiPointer<NiD3DGPUProgramCache> spCache = MakeCache(2);
  EXPECT_STREQ(spCache->GetFilePath(), (m_kDir.Path() + "\\Test_vs_2_0_DX9.cache").c_str());
  ASSERT_TRUE(spCache->Load());
  EXPECT_TRUE(spCache->IsLoaded());

  NiD3DGPUProgramCache::VariableArray kVariables(0, 1);
  // Starts as true so that the false expected below can only have been written by the lookup.
  bool bFailed = true;
  NiGPUProgram* pkLit = spCache->FindCachedProgram("Lit", kVariables, bFailed);
  ASSERT_NE(pkLit, nullptr);
  EXPECT_FALSE(bFailed);
  ASSERT_EQ(kVariables.GetSize(), 1u);
  EXPECT_STREQ(kVariables.GetAt(0)->GetVariable(), "g_Tint");
  EXPECT_EQ(kVariables.GetAt(0)->GetSource(), 3u);
  // Loading also registers the program with the factory, which hands out the same object under the
  // same name.
  EXPECT_EQ(NiD3DShaderProgramFactory::GetInstance()->FindVertexShader("Lit"), pkLit);
  // A deprecated entry counts as unknown, not as failed, so a caller is free to generate the
  // program again.
  EXPECT_EQ(spCache->FindCachedProgram("Old", kVariables, bFailed), nullptr);
  EXPECT_FALSE(bFailed);
  EXPECT_EQ(spCache->FindCachedProgram("Broken", kVariables, bFailed), nullptr);
  EXPECT_TRUE(bFailed);

  // The deprecated entry made the cache write the file again without it.
  const std::string kRewritten = ProgramCacheFileBytes(CachePath());
  EXPECT_EQ(kRewritten.find("Old"), std::string::npos);
  EXPECT_NE(kRewritten.find("Broken"), std::string::npos);
  NiPointer<NiD3DGPUProgramCache> spAgain = MakeCache(2);
  ASSERT_TRUE(spAgain->Load());
  EXPECT_NE(spAgain->FindCachedProgram("Lit", kVariables, bFailed), nullptr);
}

// Two refusals are covered: a whole file turned down for one header byte, and a file whose header
// passes but whose entry does not. In both cases Load returns false and still leaves a rewritten
// file behind.
TEST_F(NiD3DGPUProgramCacheTest, OldFilesAndBrokenEntriesAreRefusedAndRewritten) {
  vtest::Bytes kOld = vtest::Fixture("engine/render/tests/data/program-cache.hex");
  kOld[25] = 5;
  WriteCacheFile(kOld);
  NiPointer<NiD3DGPUProgramCache> spCache = MakeCache(2);
  EXPECT_FALSE(spCache->Load());
  EXPECT_EQ(ProgramCacheFileBytes(CachePath())[25], 6);

  // A name longer than the reader's 512 bytes is refused.
  // The header is 57 bytes.
  vtest::Bytes kLong(kOld.begin(), kOld.begin() + 57);
  // Puts back the byte the first half changed, so the refusal below comes from the entry and not
  // from the header.
  kLong[25] = 6;
  vtest::PutU32(kLong, 2);
  // The length prefix for the 600 letters that follow, 88 more than the reader takes.
  vtest::PutU32(kLong, 600);
  kLong.resize(kLong.size() + 600, 'a');
  kLong.push_back(1);
  WriteCacheFile(kLong);
  NiPointer<NiD3DGPUProgramCache> spLong = MakeCache(2);
  EXPECT_FALSE(spLong->Load());
  // The file went in with 57 + 4 + 4 + 600 + 1 = 666 bytes; only a header's worth is left, so the
  // refused entry was not carried over.
  EXPECT_EQ(ProgramCacheFileBytes(CachePath()).size(), 57u);
}

TEST_F(NiD3DGPUProgramCacheTest, GeneratedProgramsAreKeptWrittenAndReloaded) {
  // With automatic writing on, the generated program and the failure reach the file without a
  // separate save call.
  NiPointer<NiD3DGPUProgramCache> spCache = MakeCache(3, true);
  NiD3DGPUProgramCache::VariableArray kVariables(0, 1);
  for (const char* pcName : {"g_Tint", "g_Missing"}) {
    NiPointer<NiMaterialResource> spVariable = new NiMaterialResource;
    spVariable->SetVariable(pcName);
    kVariables.Add(spVariable);
  }
  // The variable array is both input and output: two names go in, and the one the source does not
  // declare is removed, which leaves g_Tint alone.
  NiGPUProgram* pkProgram = spCache->GenerateProgram("Tinted", kProgramCacheSource, kVariables);
  ASSERT_NE(pkProgram, nullptr);
  ASSERT_EQ(kVariables.GetSize(), 1u);
  EXPECT_STREQ(kVariables.GetAt(0)->GetVariable(), "g_Tint");
  ASSERT_EQ(D3DXCompileLog::Records().size(), 1u);
  EXPECT_EQ(D3DXCompileLog::Records()[0].entry, "Main");
  // A search with rfind from position 0 only matches at the start, so this checks that the
  // compiled text begins with a line directive placed ahead of the source.
  EXPECT_EQ(D3DXCompileLog::Records()[0].text.rfind("#line 2 \"", 0), 0u);

  NiD3DGPUProgramCache::VariableArray kBroken(0, 1);
  EXPECT_EQ(spCache->GenerateProgram("Broken", "float4 Main() : POSITION { return Nothing; }\n", kBroken), nullptr);
  // The failure is recorded under its name so that the next cache reports it as failed instead of
  // unknown.
  spCache->AddFailedProgram("Broken");

  // A new cache on the same file finds both without compiling.
  NiPointer<NiD3DGPUProgramCache> spAgain = MakeCache(3);
  ASSERT_TRUE(spAgain->Load());
  NiD3DGPUProgramCache::VariableArray kFound(0, 1);
  bool bFailed = false;
  NiGPUProgram* pkLoaded = spAgain->FindCachedProgram("Tinted", kFound, bFailed);
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_EQ(pkLoaded->GetConstantCount(), 2u);
  EXPECT_EQ(kFound.GetSize(), 1u);
  EXPECT_EQ(spAgain->FindCachedProgram("Broken", kFound, bFailed), nullptr);
  EXPECT_TRUE(bFailed);
  // One record is from "Tinted" and one from the failed "Broken"; loading and finding them added
  // none.
  EXPECT_EQ(D3DXCompileLog::Records().size(), 2u);

  // A locked cache refuses to generate: the source compiled before, yet the result is null and the
  // log stays at 2, so the compiler was not even called.
  NiPointer<NiD3DGPUProgramCache> spLocked = MakeCache(3, false, true);
  EXPECT_EQ(spLocked->GenerateProgram("Other", kProgramCacheSource, kVariables), nullptr);
  EXPECT_EQ(D3DXCompileLog::Records().size(), 2u);
}

// A cache made without a program folder has no cache file: its programs
// are compiled and kept, and every write it cannot make is said.
TEST_F(NiD3DGPUProgramCacheTest, AFailedWriteIsSaidWithOrWithoutACacheFile) {
  ProgramCacheMessages().clear();
  NiSetMessageCallback([](const char* pcText) { ProgramCacheMessages() += pcText; });
  // The null directory leaves the cache without a file path, while automatic writing still makes
  // it try to write each entry.
  NiPointer<NiD3DGPUProgramCache> spCache = new NiD3DGPUProgramCache(
      3, nullptr, NiGPUProgram::PROGRAM_VERTEX, "vs_2_0", "Test", true, false, false, false);
  NiD3DGPUProgramCache::VariableArray kVariables(0, 1);
  EXPECT_NE(spCache->GenerateProgram("Tinted", kProgramCacheSource, kVariables), nullptr);
  spCache->AddFailedProgram("Broken");
  NiSetMessageCallback(nullptr);
  EXPECT_NE(ProgramCacheMessages().find("Failed to write cache entry, \"Tinted\", to cache file: \"\"\n"),
            std::string::npos)
      << ProgramCacheMessages();
  EXPECT_NE(ProgramCacheMessages().find("Failed to write cache entry, \"Broken\", to cache file: \"\"\n"),
            std::string::npos);
  bool bFailed = false;
  // The failed write did not cost the entry its place in memory: the program is still found, and
  // the failure is still known.
  EXPECT_NE(spCache->FindCachedProgram("Tinted", kVariables, bFailed), nullptr);
  EXPECT_EQ(spCache->FindCachedProgram("Broken", kVariables, bFailed), nullptr);
  EXPECT_TRUE(bFailed);

  // A cache file that cannot be written is still said.
  std::filesystem::create_directories(CachePath());
  // A directory now stands where the cache file belongs, so the path is not empty but cannot be
  // opened for writing.
  NiPointer<NiD3DGPUProgramCache> spBlocked = MakeCache(3, true);
  ProgramCacheMessages().clear();
  NiSetMessageCallback([](const char* pcText) { ProgramCacheMessages() += pcText; });
  spBlocked->AddFailedProgram("Broken");
  NiSetMessageCallback(nullptr);
  // The text stops at the opening quote because the path after it changes with the temporary
  // directory.
  EXPECT_NE(ProgramCacheMessages().find("Failed to write cache entry, \"Broken\", to cache file: \""),
            std::string::npos);
}

// The profile list starts from the requested profile and goes on to lower ones. Semantic names
// that are not known fall back to TEXCOORD and its index 6 instead of failing.
TEST_F(NiD3DGPUProgramCacheTest, ProfilesAndSemantics) {
  NiPointer<NiD3DGPUProgramCache> spPixel = new NiD3DGPUProgramCache(
      1, nullptr, NiGPUProgram::PROGRAM_PIXEL, "PS_3_0", "Test", false, false, false, false);
  ASSERT_EQ(spPixel->GetValidProfiles().size(), 7u);
  EXPECT_STREQ(spPixel->GetValidProfiles()[1], "ps_2_a");
  for (const NiFixedString& kProfile : spPixel->GetValidProfiles()) EXPECT_STRNE(kProfile, "ps_2_b");
  // ps_2_a and ps_2_b are separate branches: the list from 3_0 passes through ps_2_a only, and the
  // list from ps_2_b goes straight on to ps_2_0.
  NiPointer<NiD3DGPUProgramCache> spB = new NiD3DGPUProgramCache(
      1, nullptr, NiGPUProgram::PROGRAM_PIXEL, "ps_2_b", "Test", false, false, false, false);
  ASSERT_EQ(spB->GetValidProfiles().size(), 6u);
  EXPECT_STREQ(spB->GetValidProfiles()[1], "ps_2_0");
  NiPointer<NiD3DGPUProgramCache> spVertex = new NiD3DGPUProgramCache(
      1, nullptr, NiGPUProgram::PROGRAM_VERTEX, "vs_2_0", "Test", false, false, false, false);
  EXPECT_EQ(spVertex->GetValidProfiles().size(), 2u);
  EXPECT_EQ(spVertex->GetFilePath().GetLength(), 0u);
  EXPECT_STREQ(NiD3DGPUProgramCache::GetSemanticName("BlendIndices"), "BLENDINDICES");
  EXPECT_EQ(NiD3DGPUProgramCache::GetSemanticIndex("Color"), 10u);
  EXPECT_STREQ(NiD3DGPUProgramCache::GetSemanticName("Unknown"), "TEXCOORD");
  EXPECT_EQ(NiD3DGPUProgramCache::GetSemanticIndex("Unknown"), 6u);
}
