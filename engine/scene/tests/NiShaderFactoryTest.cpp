/*
 * Drives the shader factory through its static functions and the single-shader materials that ask
 * it for shaders. The statics act on one global factory, which the fixture creates before each of
 * its tests and destroys after it; tests outside the fixture run with none. Callbacks for errors,
 * library creation and parsing are plugged in as plain functions, and a test factory records the
 * libraries registered and counts the shader lookups. Those counts show when a material answers
 * from its cached shader and when it goes back to the factory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/scene/NiGlobalConstantEntry.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiShaderLibrary.h"
#include "engine/scene/NiSingleShaderMaterial.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

namespace {

using scenetest::ReportCapture;
using scenetest::TestShader;
using scenetest::TestShaderFactory;

// Each test has its own factory as the singleton.
class NiShaderFactoryTest : public ::testing::Test {
 protected:
  // Constructing the factory is enough to make it the one that the static functions use.
  void SetUp() override { m_pkFactory = new TestShaderFactory; }
  // Destroy ends the object behind m_pkFactory, so the pointer must not be used afterwards. The
  // check makes sure that no factory leaks into a later test that expects none.
  void TearDown() override {
    NiShaderFactory::Destroy();
    EXPECT_EQ(NiShaderFactory::GetInstance(), nullptr);
  }

  TestShaderFactory* m_pkFactory = nullptr;
};

TEST(NiShaderFactoryStatics, WithoutAFactoryEverythingFailsQuietly) {
  EXPECT_EQ(NiShaderFactory::GetInstance(), nullptr);
  EXPECT_FALSE(NiShaderFactory::SetErrorFunction(nullptr));
  EXPECT_FALSE(NiShaderFactory::LoadAndRegisterShaderLibrary("lib", 0, nullptr, false));
  EXPECT_EQ(NiShaderFactory::RunParserFunction("lib", "dir", false), 0u);
  EXPECT_FALSE(NiShaderFactory::RegisterGlobalValue("Time", 1, 4, nullptr));
  EXPECT_EQ(NiShaderFactory::FindGlobalValue("Time"), nullptr);
  // With no factory, even a report is dropped: it returns 0 and writes nothing to the debug
  // output.
  ReportCapture kCapture;
  EXPECT_EQ(NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, false, "lost %s", "pass"), 0u);
  EXPECT_TRUE(kCapture.Get().empty());
}

TEST_F(NiShaderFactoryTest, GlobalConstantsCountTheirRegistrations) {
  const float afTime[1] = {1.5f};
  ASSERT_TRUE(NiShaderFactory::RegisterGlobalValue("Time", 3, sizeof(afTime), afTime));
  ASSERT_TRUE(NiShaderFactory::RegisterGlobalValue("Time", 3, sizeof(afTime), afTime));
  // Registering the name again with another type is refused and does not count. Two registrations
  // succeeded, so two calls to unregister succeed below and the third fails.
  EXPECT_FALSE(NiShaderFactory::RegisterGlobalValue("Time", 4, sizeof(afTime), afTime));
  ASSERT_NE(NiShaderFactory::FindGlobalValue("Time"), nullptr);
  EXPECT_EQ(NiShaderFactory::FindGlobalValue("Time")->GetType(), 3u);

  // One registration is still open after this, so the value must stay readable.
  EXPECT_TRUE(NiShaderFactory::UnregisterGlobalValue("Time"));
  uint32_t uiSize = 0;
  const void* pvData = nullptr;
  ASSERT_TRUE(NiShaderFactory::GetGlobalValue("Time", uiSize, pvData));
  EXPECT_EQ(uiSize, 4u);
  EXPECT_EQ(*static_cast<const float*>(pvData), 1.5f);
  EXPECT_TRUE(NiShaderFactory::UnregisterGlobalValue("Time"));
  EXPECT_FALSE(NiShaderFactory::GetGlobalValue("Time", uiSize, pvData));
  EXPECT_FALSE(NiShaderFactory::UnregisterGlobalValue("Time"));
}

// The entry starts with 4 bytes, grows to 12 for the larger value and stays at 12 when 4 bytes are
// written again. That last write reuses the buffer and replaces only the first word: {1, 2, 3}
// becomes {7, 2, 3}. The reported size is therefore the largest value written, not the latest.
TEST_F(NiShaderFactoryTest, ConstantDataGrowsButNeverShrinks) {
  const uint32_t auiSmall[1] = {7};
  const uint32_t auiLarge[3] = {1, 2, 3};
  ASSERT_TRUE(NiShaderFactory::RegisterGlobalValue("Wind", 1, sizeof(auiSmall), auiSmall));
  // Setting a name that was not registered fails; only registration makes an entry.
  EXPECT_FALSE(NiShaderFactory::SetGlobalValue("Calm", sizeof(auiLarge), auiLarge));
  ASSERT_TRUE(NiShaderFactory::SetGlobalValue("Wind", sizeof(auiLarge), auiLarge));
  NiGlobalConstantEntry* pkEntry = NiShaderFactory::FindGlobalValue("Wind");
  EXPECT_EQ(pkEntry->GetDataSize(), 12u);
  EXPECT_EQ(std::memcmp(pkEntry->GetData(), auiLarge, 12), 0);
  const void* pvBuffer = pkEntry->GetData();
  ASSERT_TRUE(NiShaderFactory::SetGlobalValue("Wind", sizeof(auiSmall), auiSmall));
  EXPECT_EQ(pkEntry->GetData(), pvBuffer);
  EXPECT_EQ(pkEntry->GetDataSize(), 12u);
  EXPECT_EQ(static_cast<const uint32_t*>(pkEntry->GetData())[0], 7u);
  EXPECT_EQ(static_cast<const uint32_t*>(pkEntry->GetData())[1], 2u);
  // The factory's destruction releases what is left (the sanitizer checks).
}

TEST_F(NiShaderFactoryTest, ErrorsGoToTheErrorFunctionOrTheDebugger) {
  vtest::TempDir kDir;
  // Debugger text goes to a file in the temporary directory. It is turned back to standard error
  // at the end of the test, before kDir goes out of scope.
  ASSERT_TRUE(win32::DebugOutput::SendToFile(kDir / "debugger.txt"));
  ReportCapture kCapture;
  NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, true, "bad %s", "pass");
  NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, false, "worse");
  // A recoverable error is written in four pieces and an unrecoverable one in five, with the extra
  // "NOT ". Together they make the nine that are counted again below, once the error function has
  // taken over.
  EXPECT_EQ(kCapture.Get(), (std::vector<std::string>{"ERROR: ", "bad pass", "Error is ", "recoverable!\n",
                                                      "ERROR: ", "worse", "Error is ", "NOT ", "recoverable!\n"}));

  // The error function is a lambda without captures, so that it converts to a plain function
  // pointer. It can reach these variables only because they are static.
  static std::string s_kText;
  static uint32_t s_uiCode = 0;
  ASSERT_TRUE(NiShaderFactory::SetErrorFunction([](const char* pcText, uint32_t uiCode, bool) -> uint32_t {
    s_kText = pcText;
    s_uiCode = uiCode;
    return 42;
  }));
  // The error function receives the formatted text, and its return value comes back from
  // ReportError.
  EXPECT_EQ(NiShaderFactory::ReportError(5, true, "%d passes", 3), 42u);
  EXPECT_EQ(s_kText, "3 passes");
  EXPECT_EQ(s_uiCode, 5u);
  EXPECT_EQ(kCapture.Get().size(), 9u);

  // A missing loader or parser is reported and fails the call.
  EXPECT_FALSE(NiShaderFactory::LoadAndRegisterShaderLibrary("lib", 0, nullptr, false));
  EXPECT_EQ(s_kText, "LoadAndRegisterShaderLibrary: No valid ClassCreate call\n");
  // The failed call returns its own 0, not the 42 that the error function gave.
  EXPECT_EQ(NiShaderFactory::RunParserFunction("lib", "dir", false), 0u);
  EXPECT_EQ(s_kText, "LoadAndRegisterShaderLibrary: No valid RunParser call\n");
  win32::DebugOutput::SendToStandardError();
}

TEST_F(NiShaderFactoryTest, LoadedLibrariesAreRegistered) {
  // The creator hands its library back through the last parameter, and its true result lets the
  // factory register it.
  ASSERT_TRUE(NiShaderFactory::SetLibraryCreateFunction(
      [](const char* pcName, NiRenderer*, int, const char* const*, bool, NiShaderLibrary** ppkLibrary) {
        *ppkLibrary = new NiShaderLibrary(pcName);
        return true;
      }));
  // Returning the length of the directory name shows that the argument arrived: "Shaders" has 7
  // characters.
  ASSERT_TRUE(NiShaderFactory::SetParserFunction([](const char*, NiRenderer*, const char* pcDirectory, bool) {
    return static_cast<uint32_t>(std::strlen(pcDirectory));
  }));
  const char* const apcDirectories[1] = {"Shaders"};
  EXPECT_TRUE(NiShaderFactory::LoadAndRegisterShaderLibrary("NSF", 1, apcDirectories, true));
  ASSERT_EQ(m_pkFactory->m_kLibraries.size(), 1u);
  EXPECT_STREQ(m_pkFactory->m_kLibraries[0]->GetName(), "NSF");
  EXPECT_EQ(NiShaderFactory::RunParserFunction("NSF", "Shaders", false), 7u);
}

TEST_F(NiShaderFactoryTest, SingleShaderMaterialsFindTheirShader) {
  NiPointer<TestShader> spShader = new TestShader("Skin", 2);
  m_pkFactory->m_kShaders.push_back(static_cast<NiShader*>(spShader));
  NiPointer<NiSingleShaderMaterial> spMaterial = new NiSingleShaderMaterial("SkinMaterial", "Skin", false);
  // Without the keep-loaded flag, construction asks the factory for nothing; the lookup waits for
  // the first request.
  EXPECT_EQ(m_pkFactory->m_iFinds, 0);
  NiShader* pkFound = spMaterial->GetCurrentShader(nullptr, nullptr, nullptr, nullptr, 2);
  EXPECT_EQ(pkFound, spShader);
  EXPECT_TRUE(spShader->IsInitialized());
  // The shader was made for implementation 2, so a request for 3 finds none.
  EXPECT_EQ(spMaterial->GetCurrentShader(nullptr, nullptr, nullptr, nullptr, 3), nullptr);
  EXPECT_TRUE(spMaterial->IsShaderCurrent(spShader, nullptr, nullptr, nullptr, nullptr, 0));
  EXPECT_FALSE(spMaterial->IsShaderCurrent(nullptr, nullptr, nullptr, nullptr, nullptr, 0));

  // A cached shader of another implementation serves the factory's choice
  // only when the factory accepts it.
  spMaterial->SetCachedShader(spShader);
  // The cached shader is of the implementation asked for, so the request is met without another
  // lookup.
  int iFinds = m_pkFactory->m_iFinds;
  EXPECT_EQ(spMaterial->GetCurrentShader(nullptr, nullptr, nullptr, nullptr, 2), spShader);
  EXPECT_EQ(m_pkFactory->m_iFinds, iFinds);
  // Asking for the default leaves the choice to the factory. It does not accept the cached shader
  // until m_pkAcceptable names it, so the first answer is null.
  EXPECT_EQ(spMaterial->GetCurrentShader(nullptr, nullptr, nullptr, nullptr, NiShaderFactory::DEFAULT_IMPLEMENTATION),
            nullptr);
  m_pkFactory->m_pkAcceptable = spShader;
  EXPECT_EQ(spMaterial->GetCurrentShader(nullptr, nullptr, nullptr, nullptr, NiShaderFactory::DEFAULT_IMPLEMENTATION),
            spShader);
  spMaterial->UnloadShaders();
  EXPECT_EQ(spMaterial->GetCachedShader(), nullptr);

  // Keep-loaded materials load their shader at once and keep it.
  NiPointer<NiSingleShaderMaterial> spKept = new NiSingleShaderMaterial("Kept", spShader, true);
  EXPECT_EQ(spKept->GetShaderName(), spShader->GetName());
  // Unloading leaves a keep-loaded material its shader, unlike the material above, which lost its
  // cached one.
  spKept->UnloadShaders();
  EXPECT_EQ(spKept->GetCachedShader(), spShader);
  iFinds = m_pkFactory->m_iFinds;
  // Given only a name and the keep-loaded flag, the constructor itself makes the one lookup.
  NiPointer<NiSingleShaderMaterial> spLoading = new NiSingleShaderMaterial("Loading", "Skin", true);
  EXPECT_EQ(m_pkFactory->m_iFinds, iFinds + 1);
}

TEST(NiSingleShaderMaterial, CreateReusesTheMaterialOfTheName) {
  // The cast picks the overload that takes a shader; a null shader gives no material.
  EXPECT_EQ(NiSingleShaderMaterial::Create(static_cast<NiShader*>(nullptr), false), nullptr);
  NiPointer<TestShader> spShader = new TestShader("Water");
  NiPointer<NiMaterial> spMaterial = NiSingleShaderMaterial::Create(spShader, false);
  EXPECT_STREQ(spMaterial->GetName(), "Water");
  // A shader and its name lead to the same material, and a different keep-loaded flag does not
  // cause a second one.
  EXPECT_EQ(NiSingleShaderMaterial::Create(spShader, true), spMaterial);
  EXPECT_EQ(NiSingleShaderMaterial::Create(NiFixedString("Water"), true), spMaterial);
  EXPECT_TRUE(IsKindOf(*spMaterial, &NiSingleShaderMaterial::ms_kTypeRecord));
  EXPECT_TRUE(IsKindOf(*spMaterial, &NiMaterial::ms_kTypeRecord));

  // A later material of the name takes the registry entry; the older one's
  // end takes the entry with it, and the name is made anew on request.
  NiMaterial* pkFirst = spMaterial;
  NiPointer<NiMaterial> spSecond = new NiSingleShaderMaterial("Water");
  EXPECT_EQ(NiMaterial::GetMaterial("Water"), spSecond);
  EXPECT_NE(pkFirst, spSecond);
  // pkFirst holds no reference, so this ends the first material. spSecond is still alive but can
  // no longer be found by name, which is why Create has to make a third.
  spMaterial = nullptr;
  EXPECT_EQ(NiMaterial::GetMaterial("Water"), nullptr);
  NiPointer<NiMaterial> spThird = NiSingleShaderMaterial::Create(NiFixedString("Water"), true);
  ASSERT_NE(spThird, nullptr);
  EXPECT_EQ(NiMaterial::GetMaterial("Water"), spThird);
  EXPECT_EQ(NiMaterial::GetMaterial(NiFixedString()), nullptr);
}

}  // namespace
