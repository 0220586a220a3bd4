// A placed model's postfix: each base and glow map of its geometries takes
// the map texture whose name carries the postfix before its extension, when
// the map folder has one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "testing/TempDir.h"

namespace {

// Runs the test from a folder beside "Data", as the client runs.
class InFolder {
 public:
  explicit InFolder(const std::string& kFolder) : m_kPrevious(std::filesystem::current_path()) {
    std::filesystem::create_directories(kFolder);
    std::filesystem::current_path(kFolder);
  }
  ~InFolder() { std::filesystem::current_path(m_kPrevious); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path m_kPrevious;
};

// A 4 x 2 picture: the 18-byte header (no id, no palette, image type 2 =
// uncompressed true colour, origin 0, 0, width 4 and height 2 low byte
// first, 32 bits a pixel, descriptor 0x28 = top row first and 8 alpha
// bits), then eight BGRA pixels.
std::string NightTga() {
  const unsigned char abyHeader[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 2, 0, 32, 0x28};
  std::string kBytes(reinterpret_cast<const char*>(abyHeader), sizeof(abyHeader));
  for (int i = 0; i < 8; ++i) kBytes += std::string("\x10\x20\x30\xFF", 4);
  return kBytes;
}

// A triangle whose texturing has a base map and maybe a glow map, of
// textures that name files only.
NiTriShape* TexturedTriangle(const char* pcBase, const char* pcGlow, NiTexturingProperty*& pkTexturing) {
  auto* pkShape = new NiTriShape(new NiTriShapeData(3, new NiPoint3[3], nullptr, nullptr, nullptr, 0, 0, 1,
                                                    new uint16_t[3]{0, 1, 2}));
  pkTexturing = new NiTexturingProperty;
  pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX,
                        new NiTexturingProperty::Map(NiSourceTexture::Create(pcBase, NiTexture::FormatPrefs()), 0));
  if (pcGlow != nullptr) {
    pkTexturing->SetMapAt(NiTexturingProperty::GLOW_INDEX,
                          new NiTexturingProperty::Map(NiSourceTexture::Create(pcGlow, NiTexture::FormatPrefs()), 0));
  }
  pkShape->AttachProperty(pkTexturing);
  return pkShape;
}

}  // namespace

TEST(PostfixTexture, MapsTakeThePostfixedTextureOfTheMapFolderWhenThereIsOne) {
  vtest::TempDir kDir;
  const std::string kMapFolder = kDir / "Data/3_World/Map_Textures/";
  vtest::WriteFile(kMapFolder + "wall_night.tga", NightTga());
  vtest::WriteFile(kMapFolder + "glow_night.tga", NightTga());
  // Made before the renderer: they name their files, which need not exist.
  NiTexturingProperty* pkWall = nullptr;
  NiTexturingProperty* pkRoof = nullptr;
  NiTexturingProperty* pkPlain = nullptr;
  NiPointer<NiNode> spModel = new NiNode;
  spModel->AttachChild(TexturedTriangle("wall.tga", "glow.tga", pkWall));
  NiNode* pkInner = new NiNode;
  pkInner->AttachChild(TexturedTriangle("roof.tga", nullptr, pkRoof));
  pkInner->AttachChild(TexturedTriangle("plain", nullptr, pkPlain));
  spModel->AttachChild(pkInner);
  NiTexture* pkRoofBefore = pkRoof->GetBaseMap()->GetTexture();
  NiTexture* pkPlainBefore = pkPlain->GetBaseMap()->GetTexture();

  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  InFolder kRun(kDir / "Run");
  RecordingWorldServices kServices;
  QdWorld kWorld;
  kWorld.ApplyPostfixTexture("_night", spModel);

  auto* pkNight = NiDynamicCast<NiSourceTexture>(pkWall->GetBaseMap()->GetTexture());
  ASSERT_NE(pkNight, nullptr);
  EXPECT_EQ(pkNight, QdNifMan::Instance().GetTexture("../Data/3_World/Map_Textures/wall_night.tga"))
      << "the cache's texture of the postfixed name";
  EXPECT_EQ(pkNight->GetWidth(), 4u);
  EXPECT_EQ(pkNight->GetHeight(), 2u);
  EXPECT_EQ(pkWall->GetMapAt(NiTexturingProperty::GLOW_INDEX)->GetTexture(),
            QdNifMan::Instance().GetTexture("../Data/3_World/Map_Textures/glow_night.tga"));
  EXPECT_EQ(pkRoof->GetBaseMap()->GetTexture(), pkRoofBefore) << "no postfixed file: the map keeps its texture";
  EXPECT_EQ(pkPlain->GetBaseMap()->GetTexture(), pkPlainBefore) << "a name without extension is left alone";
}
