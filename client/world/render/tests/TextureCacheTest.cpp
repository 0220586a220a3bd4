#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderServices.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/render/NiDX9SourceTextureData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "testing/TempDir.h"

namespace {

NiPointer<NiNode> CacheTestScene(const char* pcRootName) {
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->SetName(pcRootName);
  spRoot->AttachChild(rendertest::Triangle("Shape"));
  return spRoot;
}

// The list holds raw pointers and keeps nothing alive. Callers may pass a fresh CacheTestScene
// because the temporary smart pointer lasts until the end of the full call expression.
void SaveCacheTestFile(const std::string& kPath, const std::vector<NiObject*>& kTopObjects) {
  vtest::WriteFile(kPath, "");  // makes the folders
  NiNIFStream kStream;
  for (NiObject* pkObject : kTopObjects) kStream.InsertObject(pkObject);
  ASSERT_TRUE(kStream.Save(kPath.c_str()));
}

// The resource requests the cache counts while it lives.
class CountedResources {
 public:
  CountedResources() {
    // The hook captures this object, so the destructor has to remove it; a request counted
    // afterwards would write to a dead list.
    QdRenderServices::Get().countResource = [this](const std::string& kName, int32_t eType) {
      m_kCounted.emplace_back(kName, eType);
    };
  }
  ~CountedResources() { QdRenderServices::Get().countResource = nullptr; }
  std::vector<std::pair<std::string, int32_t>> m_kCounted;
};

}  // namespace

TEST(TextureCacheTest, ScenesAreReadOncePerPathInAnyCaseAndHandedOutAsCopies) {
  vtest::TempDir dir;
  QdNifMan kCache;
  CountedResources kCounted;
  SaveCacheTestFile(dir / "Data/A.nif", {CacheTestScene("Root")});
  NiPointer<NiNode> spFirst = kCache.GetNif(dir / "Data/A.nif");
  ASSERT_NE(spFirst, nullptr);
  // With the file gone, the requests below can be answered from the cache alone, whatever the case
  // of the path.
  std::remove((dir / "Data/A.nif").c_str());
  NiPointer<NiNode> spSecond = kCache.GetNif(dir / "data/a.NIF");
  ASSERT_NE(spSecond, nullptr);
  EXPECT_NE(spFirst, spSecond);
  EXPECT_STREQ(spSecond->GetName(), "Root");  // copies keep the names
  // Moving one copy must not reach the cached source, so the next copy is still at the origin.
  spFirst->SetTranslate(NiPoint3(5, 0, 0));
  EXPECT_EQ(kCache.GetNif(dir / "Data/A.nif")->GetTranslate(), NiPoint3::ZERO);

  // Clones share the source's geometry data; a deep copy has its own.
  auto* pkFirstShape = static_cast<NiTriShape*>(spFirst->GetAt(0));
  auto* pkSecondShape = static_cast<NiTriShape*>(spSecond->GetAt(0));
  EXPECT_EQ(pkFirstShape->GetModelData(), pkSecondShape->GetModelData());
  NiPointer<NiNode> spDeep = kCache.GetNif_DeepCopy(dir / "DATA/A.NIF");
  ASSERT_NE(spDeep, nullptr);
  EXPECT_NE(static_cast<NiTriShape*>(spDeep->GetAt(0))->GetModelData(), pkFirstShape->GetModelData());
  EXPECT_EQ(static_cast<NiTriShape*>(spDeep->GetAt(0))->GetModelData()->GetVertexCount(), 3u);
  // Three GetNif calls and one deep copy make four: requests are counted even when the cache
  // answers them. The name is recorded as the caller wrote it, not in its folded form.
  ASSERT_EQ(kCounted.m_kCounted.size(), 4u);
  EXPECT_EQ(kCounted.m_kCounted[1], std::make_pair(dir / "data/a.NIF", int32_t{QdRenderServices::NIF}));

  // Only ASCII letters fold: the bytes of a UTF-8 letter are kept as they are.
  SaveCacheTestFile(dir / "Caf\xC3\xA9.nif", {CacheTestScene("Cafe")});
  // This request fills the cache before the file is removed. The next one differs in the case of
  // its ASCII letters but has the same two bytes for the accented letter, so it must find the same
  // entry.
  ASSERT_NE(kCache.GetNif(dir / "Caf\xC3\xA9.nif"), nullptr);
  std::remove((dir / "Caf\xC3\xA9.nif").c_str());
  EXPECT_NE(kCache.GetNif(dir / "CAF\xC3\xA9.NIF"), nullptr);
}

TEST(TextureCacheTest, FailedLoadsAreReportedAndTriedAgain) {
  vtest::TempDir dir;
  QdNifMan kCache;
  EngineLogCapture kLoadLines({8, 16});
  // Both names refer to one capture, which keeps load lines and assert lines together.
  const EngineLogCapture& kAssertLines = kLoadLines;
  // An empty path is a quiet miss: null comes back and nothing is logged, unlike the missing file
  // below.
  EXPECT_EQ(kCache.GetNif(""), nullptr);
  EXPECT_EQ(kCache.GetNif_DeepCopy(""), nullptr);
  EXPECT_EQ(kCache.GetTexture(""), nullptr);
  EXPECT_EQ(kLoadLines.Text(), "");

  EXPECT_EQ(kCache.GetNif(dir / "Later.nif"), nullptr);
  EXPECT_TRUE(kLoadLines.Saw("[QdNifMan] Can't Load " + (dir / "Later.nif") + " file\n"));
  EXPECT_TRUE(kAssertLines.Saw("[ASSERT](QdNifMan::GetNif-"));
  EXPECT_TRUE(kAssertLines.Saw(") spSourceNif\n"));
  EXPECT_EQ(kCache.GetNif_DeepCopy(dir / "Later.nif"), nullptr);
  EXPECT_TRUE(kAssertLines.Saw("[ASSERT](QdNifMan::GetNif_DeepCopy-"));
  // The same path failed twice above. Now that the file exists it loads without the cache being
  // emptied, so the failure was not kept.
  SaveCacheTestFile(dir / "Later.nif", {CacheTestScene("Later")});
  EXPECT_NE(kCache.GetNif(dir / "Later.nif"), nullptr);

  // A first object that is no node: refused by the cache, taken by the
  // uncached load together with the file's physics scene.
  NiPointer<NiPhysXScene> spPhysics = new NiPhysXScene;
  SaveCacheTestFile(dir / "Shape.nif", {rendertest::Triangle("Alone"), spPhysics});
  EXPECT_EQ(kCache.GetNif(dir / "Shape.nif"), nullptr);
  EXPECT_TRUE(kLoadLines.Saw("[QdNifMan] Load " + (dir / "Shape.nif") + " file but no object\n"));
  // This load hands back the first object whatever its type, so the lone triangle that GetNif
  // refused is accepted here.
  QdNifMan::NifWithPhysX kLoaded = kCache.LoadNifWithPhysXScene(dir / "Shape.nif", 1);
  ASSERT_NE(kLoaded.first, nullptr);
  EXPECT_STREQ(kLoaded.first->GetName(), "Alone");
  EXPECT_NE(kLoaded.second, nullptr);
  // A missing file gives a pair of nulls, so callers have to test the members.
  QdNifMan::NifWithPhysX kMissing = kCache.LoadNifWithPhysXScene(dir / "Missing.nif", 1);
  EXPECT_EQ(kMissing.first, nullptr);
  EXPECT_EQ(kMissing.second, nullptr);
}

TEST(TextureCacheTest, TexturesAreSharedAndSmallOnesWarned) {
  vtest::ClientRenderer renderer(64, 64, false);
  ASSERT_TRUE(renderer.IsReady());
  vtest::TempDir dir;
  QdNifMan kCache;
  EngineLogCapture kContentLines(9);
  // At 128 by 256 this one is warned about, while 129 by 129 below is not, although it has fewer
  // pixels in all. The area therefore isn't what counts; one side of 128 is enough.
  vtest::WriteFile(dir / "Tall.tga", vtest::TgaBytes(128, 256, std::string(128 * 256 * 4, '\x7F')));
  vtest::WriteFile(dir / "Square.tga", vtest::TgaBytes(129, 129, std::string(129 * 129 * 4, '\x7F')));
  NiPointer<NiSourceTexture> spTall = kCache.GetTexture(dir / "Tall.tga");
  ASSERT_NE(spTall, nullptr);
  EXPECT_EQ(spTall->GetWidth(), 128u);
  // Unlike scenes, textures come back as the very same object, and again the case of the path
  // doesn't matter.
  EXPECT_EQ(kCache.GetTexture(dir / "TALL.TGA"), spTall);
  EXPECT_NE(kCache.GetTexture(dir / "Square.tga"), nullptr);
  EXPECT_TRUE(kContentLines.Saw("[QdNifMan] " + (dir / "Tall.tga") + " texture size is small(128x256)\n"));
  EXPECT_FALSE(kContentLines.Saw("Square.tga texture size"));
}

// A missing file is reported and still made into a texture, the engine's
// error image, which is cached like any other until the cache is emptied.
TEST(TextureCacheTest, AMissingTextureIsTheCachedErrorImageUntilTheCacheIsEmptied) {
  vtest::ClientRenderer renderer(64, 64, false);
  vtest::TempDir dir;
  QdNifMan kCache;
  EngineLogCapture kLines({8, 16, 18});
  NiPointer<NiSourceTexture> spMissing = kCache.GetTexture(dir / "Late.tga");
  ASSERT_NE(spMissing, nullptr);
  const auto* pkData = dynamic_cast<const NiDX9SourceTextureData*>(spMissing->GetRendererData());
  ASSERT_NE(pkData, nullptr);
  EXPECT_TRUE(pkData->IsErrorImage());
  EXPECT_TRUE(kLines.Saw("[QdNifMan] " + (dir / "Late.tga") + " textures doesn't exist\n"));
  // A missing texture has its own message and must not also report a failed load or an assert, as
  // a missing scene does.
  EXPECT_FALSE(kLines.Saw("[QdNifMan] Can't Load "));
  EXPECT_FALSE(kLines.Saw("[ASSERT]"));
  vtest::WriteFile(dir / "Late.tga", vtest::TgaBytes(2, 2, std::string(16, '\x7F')));
  // The real file exists by now, but the cached error image still answers for its path.
  EXPECT_EQ(kCache.GetTexture(dir / "Late.tga"), spMissing) << "cached until emptied";
  kCache.DeleteAll();
  NiPointer<NiSourceTexture> spFound = kCache.GetTexture(dir / "Late.tga");
  ASSERT_NE(spFound, nullptr);
  // spMissing still holds the old texture, so its address can't have been reused and the
  // comparison is meaningful.
  EXPECT_NE(spFound, spMissing);
  EXPECT_EQ(spFound->GetWidth(), 2u);
}

TEST(TextureCacheTest, DeleteAllReportsSourcesStillHeldAndKeepsCopiesValid) {
  vtest::ClientRenderer renderer(64, 64, false);
  vtest::TempDir dir;
  QdNifMan kCache;
  std::vector<std::string> kDebugLines;
  QdRenderServices::Get().outputDebug = [&kDebugLines](const std::string& kText) { kDebugLines.push_back(kText); };
  vtest::WriteFile(dir / "Held.tga", vtest::TgaBytes(4, 4, std::string(64, '\x7F')));
  SaveCacheTestFile(dir / "Scene.nif", {CacheTestScene("Old")});
  NiPointer<NiSourceTexture> spHeld = kCache.GetTexture(dir / "Held.tga");
  NiPointer<NiNode> spCopy = kCache.GetNif(dir / "Scene.nif");
  kCache.DeleteAll();
  // The hook refers to the local kDebugLines, so it is cleared before that list goes out of scope.
  QdRenderServices::Get().outputDebug = nullptr;
  // The scene copy is held too but causes no line: a copy doesn't count as a reference to the
  // cached source.
  ASSERT_EQ(kDebugLines.size(), 1u);
  std::string kKey = dir / "Held.tga";
  // The report names the cache's key, which is the path in upper case. The cast to unsigned char
  // keeps toupper within its valid range for bytes above 127.
  for (char& c : kKey) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The two references are the cache's own and spHeld. Once the cache lets go, spHeld is left with
  // the last one, as the next check shows.
  EXPECT_EQ(kDebugLines[0], "[QdNifMan] DeleteAllTexture : " + kKey + " nif has 2 reference count\n");
  EXPECT_EQ(spHeld->GetRefCount(), 1u);
  EXPECT_STREQ(spCopy->GetName(), "Old");
  // The same path now holds another scene, and reading "New" shows that DeleteAll dropped the
  // scene source as well as the texture.
  SaveCacheTestFile(dir / "Scene.nif", {CacheTestScene("New")});
  EXPECT_STREQ(kCache.GetNif(dir / "Scene.nif")->GetName(), "New");
}
