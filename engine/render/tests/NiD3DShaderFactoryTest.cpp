// The Direct3D shader factory: shaders found by name and implementation,
// built by the libraries once, libraries registered and removed, version
// words and the reports of failed look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NiD3DShader.h"
#include "engine/render/NiD3DShaderFactory.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiShaderLibrary.h"
#include "engine/scene/NiShaderLibraryDescription.h"
#include "engine/scene/NiSingleShaderMaterial.h"
#include "engine/scene/NiSingleShaderMaterialLibrary.h"

namespace {

// The list is a function-local static, so it is built on first use and outlives each test. SetUp
// clears it so that one test's reports do not show up in the next.
std::vector<std::string>& ShaderFactoryTestErrors() {
  static std::vector<std::string> kErrors;
  return kErrors;
}

// The callback is a plain function with no context argument, so it has to write to the shared
// list. push_back copies the text into a std::string, so the record does not depend on how long
// pcText stays valid.
uint32_t RecordShaderFactoryError(const char* pcText, uint32_t, bool) {
  ShaderFactoryTestErrors().push_back(pcText);
  return 0;
}

}  // namespace

// Builds a shader for every name it lists and counts the requests.
class ListedShaderLibrary : public NiShaderLibrary {
 public:
  explicit ListedShaderLibrary(const char* pcName) : NiShaderLibrary(pcName) {}
  // The count goes up before the names are searched, so requests for unlisted names count too.
  // Each match builds a new shader, so a repeated look-up that returns the same pointer without
  // raising the count was answered by the factory itself.
  NiShader* GetShader(NiRenderer*, const char* pcName, uint32_t uiImplementation) override {
    ++m_iRequests;
    for (const std::string& kListed : m_kNames) {
      if (kListed != pcName) continue;
      auto* pkShader = new NiD3DShader;
      pkShader->SetName(pcName);
      pkShader->SetImplementation(uiImplementation);
      // The NiPointer in m_kBuilt takes the reference that keeps the shader alive; the caller gets
      // a raw pointer only.
      m_kBuilt.push_back(pkShader);
      return pkShader;
    }
    return nullptr;
  }
  // Erasing the entry drops this library's reference, which destroys the shader if it was the
  // last. The loop returns at once because erase invalidates the iterator. A shader not built here
  // gives false.
  bool ReleaseShader(NiShader* pkShader) override {
    for (auto kIt = m_kBuilt.begin(); kIt != m_kBuilt.end(); ++kIt) {
      if (*kIt != pkShader) continue;
      m_kBuilt.erase(kIt);
      return true;
    }
    return false;
  }
  void SetRenderer(NiRenderer* pkRenderer) override { m_pkRenderer = pkRenderer; }
  // Null until Describe has run.
  NiShaderLibraryDescription* GetShaderLibraryDesc() override { return m_spDescription; }
  // Describes a shader of each listed name.
  void Describe() {
    // The names are read at this moment, so m_kNames has to be filled first. With no names the
    // result is an empty description, which differs from having none.
    m_spDescription = new NiShaderLibraryDescription;
    for (const std::string& kName : m_kNames) {
      auto* pkShader = new NiShaderDescription;
      pkShader->SetName(kName.c_str());
      m_spDescription->AddShaderDescription(pkShader);
    }
  }

  std::vector<std::string> m_kNames;
  std::vector<NiPointer<NiShader>> m_kBuilt;
  NiRenderer* m_pkRenderer = nullptr;
  int m_iRequests = 0;
  NiPointer<NiShaderLibraryDescription> m_spDescription;
};

class NiD3DShaderFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NiDX9RendererLibraryInit();
    m_pkFactory = NiD3DShaderFactory::GetD3DShaderFactory();
    ASSERT_NE(m_pkFactory, nullptr);
    NiShaderFactory::SetErrorFunction(&RecordShaderFactoryError);
    ShaderFactoryTestErrors().clear();
    m_spLibrary = new ListedShaderLibrary("Listed");
    // The library goes in before the renderer exists, so the first test can check that creating a
    // renderer hands it to libraries already inserted.
    m_pkFactory->InsertLibrary(m_spLibrary);
    m_spRenderer = rendertest::CreateRenderer(32, 32);
    ASSERT_NE(m_spRenderer, nullptr);
  }
  // The fixture's own references go first, while the renderer library is still up; the shutdown
  // calls and the machine reset follow.
  void TearDown() override {
    m_spLibrary = nullptr;
    m_spRenderer = nullptr;
    NiDX9RendererLibraryShutdown();
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }

  // Borrowed pointer, fetched again in each SetUp after the library is initialised and not
  // released by the fixture.
  NiD3DShaderFactory* m_pkFactory = nullptr;
  NiPointer<ListedShaderLibrary> m_spLibrary;
  NiPointer<NiDX9Renderer> m_spRenderer;
};

TEST_F(NiD3DShaderFactoryTest, LibrariesBuildAShaderOnceAndTheRendererRecordsIt) {
  EXPECT_EQ(m_spLibrary->m_pkRenderer, m_spRenderer);
  // Names can be listed after insertion, since the library reads them only when asked for a
  // shader.
  m_spLibrary->m_kNames = {"Glass"};
  NiShader* pkShader = m_pkFactory->RetrieveShader("Glass", 2, true);
  ASSERT_NE(pkShader, nullptr);
  EXPECT_EQ(m_spLibrary->m_iRequests, 1);
  EXPECT_EQ(m_pkFactory->RetrieveShader("Glass", 2, true), pkShader);
  EXPECT_EQ(m_spLibrary->m_iRequests, 1);
  auto* pkD3DShader = static_cast<NiD3DShader*>(pkShader);
  EXPECT_EQ(pkD3DShader->GetD3DRenderer(), m_spRenderer);
  EXPECT_TRUE(m_spRenderer->IsD3DShaderRegistered(pkD3DShader));
  EXPECT_TRUE(ShaderFactoryTestErrors().empty());

  // Released by its library, the shader leaves the registry as it goes.
  EXPECT_TRUE(m_pkFactory->ReleaseShader(pkShader));
  // pkShader is a raw pointer that holds no reference, so from here the shader is looked up by
  // name only.
  EXPECT_EQ(m_pkFactory->FindShader("Glass", 2), nullptr);
  EXPECT_FALSE(m_pkFactory->ReleaseShader("Glass", 2));
}

// The last argument of RetrieveShader decides whether a failure is reported; the result is null
// either way.
TEST_F(NiD3DShaderFactoryTest, FailedLookUpsAreReported) {
  EXPECT_EQ(m_pkFactory->RetrieveShader("Glass", 3, false), nullptr);
  EXPECT_TRUE(ShaderFactoryTestErrors().empty());
  EXPECT_EQ(m_pkFactory->RetrieveShader("Glass", 3, true), nullptr);
  EXPECT_EQ(m_pkFactory->RetrieveShader("Glass", NiShaderFactory::DEFAULT_IMPLEMENTATION, true), nullptr);
  EXPECT_EQ(m_pkFactory->RetrieveShader("", 0, true), nullptr);
  const std::vector<std::string> kExpected = {"Failed to find shader Glass, Implementation 3\n",
                                              "Failed to find shader Glass, Implementation -1\n",
                                              "Attempting to RetrieveShader w/out a valid name!\n"};
  EXPECT_EQ(ShaderFactoryTestErrors(), kExpected);

  m_pkFactory->SetRenderer(nullptr);
  // The name is now listed, so the null result below comes from the missing renderer.
  m_spLibrary->m_kNames = {"Glass"};
  EXPECT_EQ(m_pkFactory->RetrieveShader("Glass", 3, true), nullptr);
  // The first three look-ups of Glass reached the library. The empty name and the look-up without
  // a renderer did not, which leaves the count at 3.
  EXPECT_EQ(m_spLibrary->m_iRequests, 3);
}

// Name and number run together would give "Foo12" for both shaders, Foo1 with 2 and Foo with 12.
// Removing one must leave the other in place.
TEST_F(NiD3DShaderFactoryTest, KeysAreNameAndImplementationApart) {
  NiPointer<NiD3DShader> spFoo1 = new NiD3DShader;
  spFoo1->SetName("Foo1");
  NiPointer<NiD3DShader> spFoo = new NiD3DShader;
  spFoo->SetName("Foo");
  m_pkFactory->InsertShader(spFoo1, 2);
  m_pkFactory->InsertShader(spFoo, 12);
  EXPECT_EQ(m_pkFactory->FindShader("Foo1", 2), spFoo1);
  EXPECT_EQ(m_pkFactory->FindShader("Foo", 12), spFoo);
  m_pkFactory->RemoveShader("Foo", 12);
  EXPECT_EQ(m_pkFactory->FindShader("Foo1", 2), spFoo1);
  EXPECT_EQ(m_pkFactory->FindShader("Foo", 12), nullptr);
  // This drops the last reference. The factory's map holds none of its own, so the entry
  // disappears with the shader.
  spFoo1 = nullptr;
  EXPECT_EQ(m_pkFactory->FindShader("Foo1", 2), nullptr);
}

TEST_F(NiD3DShaderFactoryTest, LibrariesStayWhileReferencedElsewhere) {
  EXPECT_EQ(m_pkFactory->FindLibrary("Listed"), m_spLibrary);
  EXPECT_TRUE(m_pkFactory->RemoveLibrary("Listed"));
  // RemoveLibrary returned true, yet the library can still be found because m_spLibrary holds a
  // reference. Only the call made after that reference is dropped takes it out.
  EXPECT_EQ(m_pkFactory->FindLibrary("Listed"), m_spLibrary);
  NiShaderLibrary* pkWeak = m_spLibrary;
  m_spLibrary = nullptr;
  EXPECT_TRUE(m_pkFactory->RemoveLibrary("Listed"));
  EXPECT_EQ(m_pkFactory->FindLibrary("Listed"), nullptr);
  EXPECT_FALSE(m_pkFactory->RemoveLibrary("Listed"));
  (void)pkWeak;

  NiPointer<ListedShaderLibrary> spA = new ListedShaderLibrary("A");
  NiPointer<ListedShaderLibrary> spB = new ListedShaderLibrary("B");
  NiPointer<ListedShaderLibrary> spA2 = new ListedShaderLibrary("A");
  m_pkFactory->InsertLibrary(spA);
  m_pkFactory->InsertLibrary(spB);
  // A second library named "A" replaces the first, so the walk below meets spA2 and B only, and
  // spA is left with just the test's reference.
  m_pkFactory->InsertLibrary(spA2);
  EXPECT_EQ(m_pkFactory->GetFirstLibrary(), spA2);
  EXPECT_EQ(m_pkFactory->GetNextLibrary(), spB);
  EXPECT_EQ(m_pkFactory->GetNextLibrary(), nullptr);
  EXPECT_EQ(spA->GetRefCount(), 1u);
}

// Libraries are asked bucket by bucket of their names (h = 33 h + c, mod 37),
// the newest first within a bucket: "a" and "<" share bucket 23, "b" is 24.
TEST_F(NiD3DShaderFactoryTest, LibrariesAreAskedInTheOrderOfTheirNameMap) {
  // Unlike RemoveLibrary, this drops "Listed" even though the fixture still refers to it, so the
  // walk sees only the three libraries below.
  m_pkFactory->RemoveAllLibraries();
  NiPointer<ListedShaderLibrary> spB = new ListedShaderLibrary("b");
  NiPointer<ListedShaderLibrary> spA = new ListedShaderLibrary("a");
  NiPointer<ListedShaderLibrary> spAngle = new ListedShaderLibrary("<");
  // The casts give the braced list a single raw pointer type. "b" is inserted first but comes last
  // in the walk, so insertion order alone does not decide.
  for (ListedShaderLibrary* pkLibrary : {static_cast<ListedShaderLibrary*>(spB), static_cast<ListedShaderLibrary*>(spA),
                                         static_cast<ListedShaderLibrary*>(spAngle)}) {
    pkLibrary->m_kNames = {"Glass"};
    m_pkFactory->InsertLibrary(pkLibrary);
  }
  EXPECT_EQ(m_pkFactory->GetFirstLibrary(), spAngle);
  EXPECT_EQ(m_pkFactory->GetNextLibrary(), spA);
  EXPECT_EQ(m_pkFactory->GetNextLibrary(), spB);
  EXPECT_EQ(m_pkFactory->GetNextLibrary(), nullptr);

  ASSERT_NE(m_pkFactory->RetrieveShader("Glass", 0, true), nullptr);
  // The search stops at the first library that returns a shader, so the other two are never asked.
  EXPECT_EQ(spAngle->m_iRequests, 1);
  EXPECT_EQ(spA->m_iRequests, 0);
  EXPECT_EQ(spB->m_iRequests, 0);
}

TEST_F(NiD3DShaderFactoryTest, VersionWordsPlatformAndActivation) {
  // The high word 0xFFFE marks a vertex shader; the major version sits in the second byte and the
  // minor in the lowest, so 3.0 gives 0x0300.
  EXPECT_EQ(m_pkFactory->CreateVertexShaderVersion(3, 0), 0xFFFE0300u);
  EXPECT_EQ(m_pkFactory->GetMajorPixelShaderVersion(m_pkFactory->CreatePixelShaderVersion(2, 1)), 2u);
  EXPECT_EQ(m_pkFactory->GetMinorPixelShaderVersion(m_pkFactory->CreatePixelShaderVersion(2, 1)), 1u);
  EXPECT_STREQ(m_pkFactory->GetPlatformName(), "DX9");
  EXPECT_STREQ(NiD3DShaderFactory::GetCompilerVersionName(1310), "VS 7.1");
  EXPECT_STREQ(NiD3DShaderFactory::GetCompilerVersionName(1400), "VS 8.0");
  EXPECT_STREQ(NiD3DShaderFactory::GetCompilerVersionName(1500), "Unknown version");
  EXPECT_TRUE(NiD3DShaderFactory::IsActive());
  // A factory is already active, so MakeActive returns false and Create hands back the existing
  // one with its libraries intact.
  EXPECT_FALSE(NiD3DShaderFactory::MakeActive());
  EXPECT_EQ(NiD3DShaderFactory::Create(), m_pkFactory);
  EXPECT_EQ(m_pkFactory->FindLibrary("Listed"), m_spLibrary);

  m_pkFactory->AddProgramDirectory("shaders/generated");
  // Forward slashes are stored as backslashes.
  EXPECT_STREQ(m_pkFactory->GetFirstProgramDirectory(), "shaders\\generated");
  EXPECT_EQ(m_pkFactory->GetNextProgramDirectory(), nullptr);
}

TEST_F(NiD3DShaderFactoryTest, SingleShaderMaterialsNameEveryDescribedShader) {
  m_pkFactory->RemoveAllLibraries();
  NiPointer<ListedShaderLibrary> spThree = new ListedShaderLibrary("Three");
  spThree->m_kNames = {"Rock", "Moss", "Sand"};
  spThree->Describe();
  NiPointer<ListedShaderLibrary> spNone = new ListedShaderLibrary("None");
  // Described with no names, this library adds nothing to the count of 3 below.
  spNone->Describe();
  m_pkFactory->InsertLibrary(spThree);
  m_pkFactory->InsertLibrary(spNone);

  NiSingleShaderMaterialLibrary* pkLibrary = NiSingleShaderMaterialLibrary::GetInstance();
  ASSERT_NE(pkLibrary, nullptr);
  EXPECT_EQ(pkLibrary->GetMaterialCount(), 3u);
  EXPECT_STREQ(pkLibrary->GetMaterialName(2), "Sand");
  // Indices run from 0 to 2, so 3 is just past the end and gives an empty string.
  EXPECT_EQ(pkLibrary->GetMaterialName(3), NiFixedString());
  std::vector<std::string> kSeen;
  for (NiShaderDescription* pkDesc = pkLibrary->GetFirstDescription(); pkDesc;
       pkDesc = pkLibrary->GetNextDescription()) {
    kSeen.push_back(pkDesc->GetName());
  }
  EXPECT_EQ(kSeen, (std::vector<std::string>{"Rock", "Moss", "Sand"}));
  // Asking again after the end still gives null; the walk does not start over.
  EXPECT_EQ(pkLibrary->GetNextDescription(), nullptr);

  // The material of a described shader comes with its shader.
  NiPointer<NiMaterial> spMaterial = NiMaterialLibraryBase::FindMaterial("Moss");
  auto* pkSingle = NiDynamicCast<NiSingleShaderMaterial>(static_cast<NiMaterial*>(spMaterial));
  ASSERT_NE(pkSingle, nullptr);
  ASSERT_NE(pkSingle->GetCachedShader(), nullptr);
  EXPECT_STREQ(pkSingle->GetCachedShader()->GetName(), "Moss");
  EXPECT_EQ(NiShaderRequirementDesc::CreateVertexShaderVersion(2, 0), 0xFFFE0200u);
  // The lowest byte of 0xFFFF0104 is the minor version 4; the byte above it holds the major
  // version 1.
  EXPECT_EQ(NiShaderRequirementDesc::GetMinorPixelShaderVersion(0xFFFF0104u), 4u);
}
