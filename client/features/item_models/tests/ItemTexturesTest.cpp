// Retexturing and recolouring models: texture pairs by bare file name, the
// "NoColorChange" mark where it is honoured, numbered variants and custom
// colours.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>

#include "client/features/item_models/QdItemEx.h"
#include "client/features/item_models/TexturePair.h"
#include "client/features/item_models/tests/ItemModelFixture.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"

namespace {

constexpr int32_t kShield = 2002;

// Gives null when the object has no material property, so callers pass only shapes that were given
// one.
NiMaterialProperty* MaterialOf(NiAVObject* pkObject) {
  return static_cast<NiMaterialProperty*>(pkObject->FindProperty(NiProperty::MATERIAL));
}

class ItemTexturesTest : public ::testing::Test {
 protected:
  // A mesh of a blade and, under a node marked "NoColorChange", a gem: both
  // textured with the file given and with a material.
  void SetUp() override {
    ASSERT_TRUE(m_kWorld.RendererReady());
    // These are the files that replacement names in the tests resolve to. There are variants 1 and
    // 3 of the sword, so a switch from 1 to 3 finds a real texture.
    m_kWorld.WriteTexture("sword_1.dds");
    m_kWorld.WriteTexture("sword_3.dds");
    m_kWorld.WriteTexture("plain.tga");
    m_kWorld.Define({{kShield, "", {{5002, 128}}}});
  }

  // Blade and gem start with the same texture, so any difference between them after a call comes
  // from the mark on the gem's parent. The file name is fixed, so a second call in one test would
  // overwrite the first scene.
  std::string WriteScene(const char* pcTexture) {
    NiPointer<NiNode> spRoot = new NiNode;
    spRoot->SetName("shield_root");
    NiPointer<NiTriShape> spBlade = itemtest::TexturedShape("blade", pcTexture);
    spBlade->AttachProperty(new NiMaterialProperty);
    spRoot->AttachChild(spBlade);
    NiPointer<NiNode> spGuard = new NiNode;
    spGuard->SetName("guard");
    // The mark stands inside a longer text and in different case, so it has to be found as a part
    // and without regard to case. It sits on the node and must hold for the gem below it.
    itemtest::MarkUserProp(*spGuard, "keep: noColorChange");
    NiPointer<NiTriShape> spGem = itemtest::TexturedShape("gem", pcTexture);
    spGem->AttachProperty(new NiMaterialProperty);
    spGuard->AttachChild(spGem);
    spRoot->AttachChild(spGuard);
    return m_kWorld.WriteMesh("shield.nif", spRoot);
  }

  // The texture elements are placed after MESH in the same MALE section, and the gender is set
  // before the parse so that this section is the one read.
  std::unique_ptr<QdItemEx> Model(const std::string& kMesh, const std::string& kTextures) {
    const std::string kText = "<ITEM><MALE><MESH>" + kMesh + "</MESH>" + kTextures + "</MALE></ITEM>";
    TiXmlDocument kDocument("shield.xml");
    kDocument.Parse(kText.c_str());
    auto spItem = std::make_unique<QdItemEx>();
    spItem->SetGender(QdItemEx::GENDER_MALE);
    EXPECT_TRUE(spItem->ParseXml(kDocument.RootElement(), const_cast<CItemDef*>(m_kWorld.Def(kShield))));
    return spItem;
  }
  static NiAVObject* Part(QdItemEx& kItem, const char* pcName) { return kItem.GetMeshRoot()->FindByName(pcName); }

  itemtest::ItemWorld m_kWorld;
};

TEST_F(ItemTexturesTest, PairsMatchTheBareLowerCaseNameAndTheParseIgnoresTheMark) {
  // The mesh holds a full path in mixed case and SRC has another spelling. Both reduce to
  // "sword_1.dds", which is why the pair matches.
  auto spItem = Model(WriteScene("C:\\Tex\\Sword_1.DDS"), "<TEXTURE SRC='SWORD_1.dds'>../Data/Sword_3.DDS</TEXTURE>");
  EXPECT_EQ(itemtest::BaseTextureName(Part(*spItem, "blade")), "sword_3.dds");
  EXPECT_EQ(itemtest::BaseTextureName(Part(*spItem, "gem")), "sword_3.dds");
}

TEST_F(ItemTexturesTest, ApplyTextureHonoursTheMarkWhenAskedAndNeedsANode) {
  auto spItem = Model(WriteScene("sword_1.dds"), "");
  // The pair starts without a texture. The call loads it and stores it in the pair, as the check
  // on spTexture shows.
  std::vector<TexturePair> kPairs{{"sword_1.dds", "../data/sword_3.dds", nullptr}};
  EXPECT_TRUE(TexturePair::ApplyTexture(spItem->GetMeshRoot(), kPairs, true));
  EXPECT_EQ(itemtest::BaseTextureName(Part(*spItem, "blade")), "sword_3.dds");
  EXPECT_EQ(itemtest::BaseTextureName(Part(*spItem, "gem")), "sword_1.dds");
  EXPECT_NE(kPairs[0].spTexture, nullptr);
  // A null object fails, while an empty list of pairs on a real node succeeds with nothing to do.
  EXPECT_FALSE(TexturePair::ApplyTexture(nullptr, kPairs, true));
  std::vector<TexturePair> kNone;
  EXPECT_TRUE(TexturePair::ApplyTexture(spItem->GetMeshRoot(), kNone, true));
}

TEST_F(ItemTexturesTest, ChangeTextureNumberSwitchesBothNamesAndKeepsMarkedTextures) {
  // The second pair has no ".dds" name with a digit to exchange, so it must come through
  // unchanged.
  auto spItem = Model(WriteScene("sword_1.dds"),
                      "<TEXTURE SRC='sword_1.dds'>../Data/sword_1.dds</TEXTURE><TEXTURE SRC='plain'>plain</TEXTURE>");
  ASSERT_TRUE(spItem->ChangeTextureNumber(3));
  EXPECT_EQ(itemtest::BaseTextureName(Part(*spItem, "blade")), "sword_3.dds");
  EXPECT_EQ(itemtest::BaseTextureName(Part(*spItem, "gem")), "sword_1.dds");
  const std::vector<TexturePair>& kPairs = spItem->GetTexturePairs();
  EXPECT_EQ(kPairs[0].kReplacement, "../data/sword_3.dds");
  // The source name moves along with the replacement. The mesh now shows sword_3.dds, so a later
  // change could not match it if the pair still said sword_1.dds.
  EXPECT_EQ(kPairs[0].kSource, "sword_3.dds");
  EXPECT_EQ(kPairs[1].kReplacement, "plain");
  EXPECT_EQ(kPairs[1].kSource, "plain");
  // Beyond 9 (or below 0) '0' + the value is no digit: nothing changes.
  itemtest::ChannelLines kErrors(8);
  // '0' + 12 would give '<' and '0' - 1 would give '/', so such names must not be formed. Pairs
  // and mesh are both checked, because a refusal halfway would leave them out of step.
  for (const int32_t iNotDigit : {12, -1}) {
    EXPECT_FALSE(spItem->ChangeTextureNumber(iNotDigit)) << iNotDigit;
    EXPECT_EQ(spItem->GetTexturePairs()[0].kSource, "sword_3.dds") << iNotDigit;
    EXPECT_EQ(spItem->GetTexturePairs()[0].kReplacement, "../data/sword_3.dds") << iNotDigit;
    EXPECT_EQ(itemtest::BaseTextureName(Part(*spItem, "blade")), "sword_3.dds") << iNotDigit;
  }
  EXPECT_TRUE(kErrors.Has("12 is not a digit: the textures stay"));
}

TEST_F(ItemTexturesTest, SetColorTintsUnmarkedMaterials) {
  auto spItem = Model(WriteScene("sword_1.dds"), "");
  spItem->SetColor(NiColor(0.25f, 0.5f, 0.75f), -1);
  EXPECT_EQ(MaterialOf(Part(*spItem, "blade"))->GetEmittance(), NiColor(0.25f, 0.5f, 0.75f));
  // The gem keeps its black emittance because of the mark above it.
  EXPECT_EQ(MaterialOf(Part(*spItem, "gem"))->GetEmittance(), NiColor(0, 0, 0));
  spItem->SetColor(NiColor(1, 0, 0), -1);
  // The second tint reuses the entry made by the first. Only the blade's material is listed, so
  // the count stays 1.
  EXPECT_EQ(spItem->GetColorMaterials().size(), 1u);
}

// The number at the end of the mark is a zero-based index into the colours: "_1" takes the second
// one.
TEST_F(ItemTexturesTest, CustomColorsGoToTheMarkedNodesFirstGeometryByIndex) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spCloth = new NiNode;
  spCloth->SetName("cloth");
  itemtest::MarkUserProp(*spCloth, "qd_custom_item_color_1");
  NiPointer<NiTriShape> spShape = itemtest::TexturedShape("cloth_shape", "cloth.dds");
  spShape->AttachProperty(new NiMaterialProperty);
  spCloth->AttachChild(spShape);
  spRoot->AttachChild(spCloth);
  auto spItem = Model(m_kWorld.WriteMesh("cloth.nif", spRoot), "");
  NiAVObject* pkShape = Part(*spItem, "cloth_shape");
  // Held by a smart pointer, so the loaded material outlives its replacement and can still be
  // compared and read.
  NiPointer<NiMaterialProperty> spLoaded = MaterialOf(pkShape);
  // A list of one colour has only index 0. The node asks for index 1, so its material stays as
  // loaded.
  spItem->ApplyCustomColors({NiColor(1, 0, 0)});
  EXPECT_EQ(MaterialOf(pkShape), static_cast<NiMaterialProperty*>(spLoaded));
  EXPECT_EQ(spLoaded->GetEmittance(), NiColor(0, 0, 0));
  spItem->ApplyCustomColors({NiColor(1, 0, 0), NiColor(0, 1, 0)});
  // The shape gets a new material and the loaded one stays black, so other users of that material
  // would not be tinted.
  EXPECT_NE(MaterialOf(pkShape), static_cast<NiMaterialProperty*>(spLoaded));
  EXPECT_EQ(MaterialOf(pkShape)->GetEmittance(), NiColor(0, 1, 0));
  EXPECT_EQ(spLoaded->GetEmittance(), NiColor(0, 0, 0));
}

// The number in decimal, a "0" before it below 10, in place of the two
// characters before the first ".dds".
TEST(ItemTextureVariants, TheNumberBeforeTheFirstDds) {
  struct Case {
    const char* pcName;
    int32_t iNumber;
    // For 7, "01" before ".dds" is cut and "07" put in. 100 is written in full, and -5 is below 10
    // and so becomes "0-5". "ab.dds" has only two characters before the ending and stays as it is,
    // while "abcd.dds.dds" changes at the first ending and gives "ab03.dds.dds".
    const char* pcVariant;
  } const kCases[] = {{"pet_body_01.dds", 7, "pet_body_07.dds"}, {"pet_body_01.dds", 12, "pet_body_12.dds"},
                      {"pet_body_01.dds", 100, "pet_body_100.dds"}, {"pet_body_01.dds", -5, "pet_body_0-5.dds"},
                      {"pet_body_01.dds", 0, "pet_body_00.dds"},
                      {"pet_body.tga", 7, "pet_body.tga"},       {"ab.dds", 7, "ab.dds"},
                      {"abcd.dds.dds", 3, "ab03.dds.dds"}};
  for (const Case& kCase : kCases) {
    EXPECT_EQ(QdItemEx::VariantTextureName(kCase.pcName, kCase.iNumber), kCase.pcVariant) << kCase.pcName;
  }
}

TEST_F(ItemTexturesTest, TextureVariantsWaitForALoadedWorld) {
  auto spItem = Model(WriteScene("sword_01.dds"), "");
  // With the mark in place and a numbered name on the mesh, the absence of a loaded world is what
  // keeps the texture unchanged.
  itemtest::MarkUserProp(*spItem->GetMeshRoot(), "ChangedTexture");
  QdItemEx::ApplyTextureChange(3, spItem->GetMeshRoot());
  EXPECT_EQ(itemtest::BaseTextureName(Part(*spItem, "blade")), "sword_01.dds");
}

}  // namespace
