// The start-up the client plays: the text shaders of a folder compiled by
// the factory's parser function, the binary library made by its library
// function and registered, then shaders asked of the factory by name.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/NiD3DUtility.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiShaderLibraryDescription.h"
#include "engine/shaderlib/NSBShaderLib.h"
#include "engine/shaderlib/NSBShaderLibStartup.h"
#include "engine/shaderlib/NSFFileCollector.h"
#include "engine/shaderlib/NiBinaryShader.h"
#include "engine/shaderlib/NiD3DXEffectLibraryStartup.h"
#include "engine/shaderlib/tests/ShaderLibRendererTest.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// Adapts RunShaderParser to the factory's parser signature. The first string and the renderer are
// dropped, since only the folder and the recursion flag matter to the text parser; the count of
// compiled shaders is passed back.
uint32_t StartupRunParser(const char*, NiRenderer*, const char* pcDirectory, bool bRecurse) {
  return RunShaderParser(pcDirectory, bRecurse);
}

// Matches the factory's library function. The out pointer is cleared before anything can fail, so
// a caller that gets false also finds a null library and not a stale one.
bool StartupCreateLibrary(const char*, NiRenderer* pkRenderer, int iCount, const char* const* apcDirectories,
                          bool bRecurse, NiShaderLibrary** ppkLibrary) {
  *ppkLibrary = nullptr;
  NSBShaderLib* pkLibrary = NSBShaderLib::Create(iCount, apcDirectories, bRecurse);
  if (!pkLibrary) return false;
  // The renderer is set before the library is handed out; the test below reads it back through
  // GetRenderer.
  pkLibrary->SetRenderer(pkRenderer);
  *ppkLibrary = pkLibrary;
  return true;
}

}  // namespace

// Gives each test its own temporary folder holding one text shader, and installs both factory
// functions on top of the renderer made by the base fixture.
class NSBLibraryStartupTest : public ShaderLibRendererTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so that the renderer is there before the folder and the factory
    // functions are prepared.
    ShaderLibRendererTest::SetUp();
    vtest::Bytes kText = vtest::Fixture("engine/shaderlib/tests/data/glow.nsf");
    vtest::WriteFile(m_kDir / "glow.nsf", std::string(kText.begin(), kText.end()));
    ASSERT_TRUE(NiShaderFactory::SetParserFunction(&StartupRunParser));
    ASSERT_TRUE(NiShaderFactory::SetLibraryCreateFunction(&StartupCreateLibrary));
  }
  vtest::TempDir m_kDir;
};

// Follows one shader through its whole life: compiled from text, loaded by the library, described,
// retrieved, and released. The parser must run before the library is loaded, because the library
// is built from the binary shaders that the parser leaves in the folder.
TEST_F(NSBLibraryStartupTest, CompiledShadersAreFoundByNameAndReleased) {
  EXPECT_EQ(NiShaderFactory::RunParserFunction(nullptr, m_kDir.Path().c_str(), true), 1u);
  const char* apcFolders[] = {m_kDir.Path().c_str()};
  ASSERT_TRUE(NiShaderFactory::LoadAndRegisterShaderLibrary(nullptr, 1, apcFolders, true));
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  auto* pkLibrary = static_cast<NSBShaderLib*>(pkFactory->FindLibrary(NiFixedString("NSBShaderLib")));
  ASSERT_NE(pkLibrary, nullptr);
  EXPECT_EQ(pkLibrary->GetRenderer(), m_spRenderer);

  NiShaderLibraryDescription* pkDesc = pkLibrary->GetShaderLibraryDesc();
  ASSERT_NE(pkDesc, nullptr);
  EXPECT_EQ(pkDesc->GetShaderCount(), 1u);
  ASSERT_NE(pkDesc->FindShaderDescription("Glow"), nullptr);
  EXPECT_EQ(pkDesc->FindShaderDescription("Glow")->GetAttributeCount(), 1u);
  // The pixel shader version word for 2.0: major 2 in the second byte, minor 0 in the lowest.
  EXPECT_EQ(pkDesc->GetMaxPixelShaderVersion(), 0xFFFF0200u);
  EXPECT_EQ(pkDesc->GetPlatformFlags(), 2u);

  NiShader* pkShader = pkFactory->RetrieveShader(NiFixedString("Glow"), 0, true);
  ASSERT_NE(pkShader, nullptr);
  // The factory hands out the base shader type, so the cast also proves that the shader came from
  // the binary library.
  auto* pkBinary = NiDynamicCast<NiBinaryShader>(pkShader);
  ASSERT_NE(pkBinary, nullptr);
  EXPECT_TRUE(pkBinary->IsInitialized());
  ASSERT_EQ(pkBinary->GetPassCount(), 1u);
  EXPECT_EQ(pkBinary->GetPass(0)->GetPixelProgramFile().kFileName, "a.psh");
  EXPECT_EQ(pkLibrary->GetShader(m_spRenderer, "Unknown", 0), nullptr);

  // The first release succeeds and takes the shader out of the library, so releasing the same name
  // again finds nothing. An implementation index that was not retrieved and a null pointer are
  // refused the same way, without a crash.
  EXPECT_TRUE(pkLibrary->ReleaseShader(pkShader));
  EXPECT_FALSE(pkLibrary->ReleaseShader("Glow", 0));
  EXPECT_FALSE(pkLibrary->ReleaseShader("Glow", 7));
  EXPECT_FALSE(pkLibrary->ReleaseShader(nullptr));
}

// The started flag guards the shutdown: one start allows one clearing of the shared text.
TEST(NSBShaderLibStartup, ShutDownClearsTheSharedTextOncePerStart) {
  NSBShaderLibInit();
  EXPECT_TRUE(NSBShaderLibIsStarted());
  NiD3DUtility::SetText("shared");
  NSBShaderLibShutdown();
  EXPECT_FALSE(NSBShaderLibIsStarted());
  EXPECT_EQ(NiD3DUtility::GetText(), nullptr);
  // Not started: shutting down again leaves the setting alone.
  NiD3DUtility::SetText("kept");
  NSBShaderLibShutdown();
  EXPECT_STREQ(NiD3DUtility::GetText(), "kept");
  // The text is shared state that outlives the test, so it is cleared by hand here.
  NiD3DUtility::SetText(nullptr);
}

TEST(NSBShaderLibStartup, TheEffectLibraryShutDownClearsTheSharedTextToo) {
  NiD3DXEffectLibraryInit();
  NiD3DUtility::SetText("shared");
  NiD3DXEffectLibraryShutdown();
  EXPECT_EQ(NiD3DUtility::GetText(), nullptr);
  // Starts the effect library again, leaving it initialised when the test ends.
  NiD3DXEffectLibraryInit();
}
