// Reading ITEM files and finishing the model: sections by gender and
// class, every model element, the reports, and the attach node.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/filter/CLocal.h"
#include "client/features/item_models/QdItemEx.h"
#include "client/features/item_models/tests/ItemModelFixture.h"
#include "engine/scene/NiNode.h"
#include "testing/TempDir.h"

namespace {

// Reports end with this number in brackets, so the "[1001]" in the expected texts below depends on
// it.
constexpr int32_t kSword = 1001;

class ItemExParseTest : public ::testing::Test {
 protected:
  // The scene is written once for each test, and its path goes into the ITEM texts. Its "grip"
  // node is the one the particle elements name in TO.
  void SetUp() override {
    ASSERT_TRUE(m_kWorld.RendererReady());
    NiPointer<NiNode> spScene = new NiNode;
    spScene->SetName("sword_root");
    NiPointer<NiNode> spGrip = new NiNode;
    spGrip->SetName("grip");
    spScene->AttachChild(spGrip);
    m_kMesh = m_kWorld.WriteMesh("sword.nif", spScene);
  }

  // The model of an ITEM text for the wearer, parsed with the definition
  // of the item (abilities given); null when the parse failed.
  std::unique_ptr<QdItemEx> Parse(const std::string& kText, int32_t iGender, int32_t iClass,
                                  std::vector<std::pair<int32_t, int32_t>> kAbils = {{5002, 64}}) {
    // The definition is replaced at each call, so one test can parse the same item number with
    // different abilities.
    m_kWorld.Define({{kSword, "", kAbils}});
    TiXmlDocument kDocument("sword.xml");
    kDocument.Parse(kText.c_str());
    auto spItem = std::make_unique<QdItemEx>();
    spItem->SetGender(iGender);
    spItem->SetClass(iClass);
    // The item is returned whether or not parsing worked, and the outcome is kept in m_bParsed.
    // Check that before relying on the model, since a failed item can lack its mesh.
    m_bParsed = spItem->ParseXml(kDocument.RootElement(), const_cast<CItemDef*>(m_kWorld.Def(kSword)));
    return spItem;
  }
  std::string Mesh() const { return "<MESH>" + m_kMesh + "</MESH>"; }

  itemtest::ItemWorld m_kWorld;
  std::string m_kMesh;
  // Outcome of the latest Parse call only; the next call overwrites it.
  bool m_bParsed = false;
};

TEST_F(ItemExParseTest, FirstChildGenderSectionIsReadAndFinished) {
  auto spItem = Parse("<ITEM NAME='Sword' WEAPON='1' ANIM_FOLDER_NUM='3' FILTER='2'><MALE>" + Mesh() +
                          "<STATUSEFFECT ID='se_glow' X='1'/></MALE></ITEM>",
                      QdItemEx::GENDER_MALE, 1);
  ASSERT_TRUE(m_bParsed);
  EXPECT_EQ(spItem->GetID(), "Sword");
  EXPECT_TRUE(spItem->IsWeapon());
  EXPECT_EQ(spItem->GetWeaponType(), 1);
  EXPECT_EQ(spItem->GetAnimFolderNum(), 3);
  EXPECT_EQ(spItem->GetFilter(), 2);
  // The limit comes from ability 5002 of the definition, which Parse sets to 64 by default, and
  // not from the ITEM text.
  EXPECT_EQ(spItem->GetEquipLimit(), 64);
  EXPECT_EQ(spItem->GetItemNo(), kSword);
  ASSERT_NE(spItem->GetMeshRoot(), nullptr);
  EXPECT_STREQ(spItem->GetMeshRoot()->GetName(), "sword_root");
  ASSERT_EQ(spItem->GetStatusEffects().size(), 1u);
  EXPECT_EQ(spItem->GetStatusEffects()[0].kStatusEffectID, "se_glow");
  // Parsing only lists the effect; -1 says it has not been added to a wearer.
  EXPECT_EQ(spItem->GetStatusEffects()[0].iInstance, -1);
}

// Each section gives its mesh a different TYPE, and GetHairType returns it, so the number shows
// which section was read: 2 for MALE, 3 for FEMALE, 4 for COMMON. In the last case the wearer is
// male, but the definition's gender 3 sends the parser to COMMON.
TEST_F(ItemExParseTest, GenderSectionsByWearerAndCommonForBothGenderItems) {
  const std::string kText = "<ITEM><COMMON><MESH TYPE='4'>" + m_kMesh + "</MESH></COMMON><MALE><MESH TYPE='2'>" +
                            m_kMesh + "</MESH></MALE><FEMALE><MESH TYPE='3'>" + m_kMesh + "</MESH></FEMALE></ITEM>";
  struct Case {
    int32_t iGender;
    int32_t iDefGender;
    int32_t iMeshType;
  } const kCases[] = {{QdItemEx::GENDER_MALE, 1, 2}, {QdItemEx::GENDER_FEMALE, 2, 3},
                      {QdItemEx::GENDER_COMMON, 0, 4}, {QdItemEx::GENDER_MALE, 3, 4}};
  for (const Case& kCase : kCases) {
    auto spItem = Parse(kText, kCase.iGender, 1, {{5002, 64}, {5005, kCase.iDefGender}});
    ASSERT_TRUE(m_bParsed) << kCase.iGender << "/" << kCase.iDefGender;
    EXPECT_EQ(spItem->GetHairType(), kCase.iMeshType) << kCase.iGender << "/" << kCase.iDefGender;
  }
}

// Two separate failures: a wearer whose gender has no section, and a root element that is not
// ITEM. The first is reported twice, as a failed range check on 0 to 2 and with the gender's
// number, 4.
TEST_F(ItemExParseTest, NoFittingGenderOrWrongRootFails) {
  itemtest::ChannelLines kErrors(8);
  Parse("<ITEM><FEMALE>" + Mesh() + "</FEMALE></ITEM>", QdItemEx::GENDER_PET, 1);
  EXPECT_FALSE(m_bParsed);
  EXPECT_TRUE(kErrors.Has("m_iUserGender >= 0 && m_iUserGender <= 2"));
  EXPECT_TRUE(kErrors.Has("[QdItemEx] Doesn't fit Item Gender(4) (Item No : 1001)\n"));
  Parse("<WEAPON><MALE>" + Mesh() + "</MALE></WEAPON>", QdItemEx::GENDER_MALE, 1);
  EXPECT_FALSE(m_bParsed);
  EXPECT_TRUE(kErrors.Has("sword.xml xml has no ITEM Attribute!"));
}

// Reports are logged and shown in a box captioned with the reporting
// function; none of them but the missing ITEM root fails the parse.
TEST_F(ItemExParseTest, ReportsAreShownInABoxNamingTheirFunction) {
  // Each expected box is written as "caption|text". Unknown attributes of ITEM and PROJECTILE are
  // reported under ParseXml, while unknown elements, and unknown attributes of TEXTURE, are
  // reported as tags with the item number.
  const struct {
    std::string kText;
    bool bParsed;
    const char* pcBox;
  } kCases[] = {
      {"<ITEM COLOR='1'><MALE>" + Mesh() + "</MALE></ITEM>", true,
       "QdItemEx::ParseXml|QdItemEx : Unknown attribute - COLOR"},
      {"<WEAPON><MALE>" + Mesh() + "</MALE></WEAPON>", false, "QdItemEx::ParseXml|sword.xml xml has no ITEM Attribute!"},
      {"<ITEM><MALE>" + Mesh() + "<KIND/></MALE></ITEM>", true, "QdItemEx|QdItemEx - Unknown tag : KIND[1001]"},
      {"<ITEM><MALE>" + Mesh() + "<TEXTURE SRC='a.dds' AT='1'>b.dds</TEXTURE></MALE></ITEM>", true,
       "QdItemEx|QdItemEx - Unknown tag : AT[1001]"},
      {"<ITEM><MALE>" + Mesh() + "<TRAIL><GLOW/></TRAIL></MALE></ITEM>", true,
       "QdItemEx|QdItemEx - Unknown tag : GLOW[1001]"},
      {"<ITEM><MALE>" + Mesh() + "<PROJECTILE ID='arrow' SPEED='2'/></MALE></ITEM>", true,
       "QdItemEx::ParseXml|QdItemEx : Unknown attribute - SPEED"},
  };
  for (const auto& kCase : kCases) {
    // Both recorders are made anew for each case, so lines of an earlier case cannot satisfy a
    // later one.
    itemtest::ChannelLines kErrors(8);
    itemtest::ShownBoxes kBoxes;
    Parse(kCase.kText, QdItemEx::GENDER_MALE, 1);
    EXPECT_EQ(m_bParsed, kCase.bParsed) << kCase.kText;
    // Comparing with a list of one entry also proves that no second box was shown.
    EXPECT_EQ(kBoxes.Lines(), std::vector<std::string>{kCase.pcBox}) << kCase.kText;
    const std::string kBox = kCase.pcBox;
    // The log line is the text behind the bar, without the caption: "QdItemEx|QdItemEx - Unknown
    // tag : KIND[1001]" is looked for as "QdItemEx - Unknown tag : KIND[1001]".
    EXPECT_TRUE(kErrors.Has(kBox.substr(kBox.find('|') + 1))) << kCase.kText;
  }
}

// For a wearer of class 3 the FIGHTER section is an unknown tag and ends the loop. MAGICIAN is
// therefore never reported and the projectile "late" never read, while the mesh and hidden nodes
// read before it remain.
TEST_F(ItemExParseTest, ClassSectionsOfOtherClassesEndTheElementLoopButTheModelFinishes) {
  itemtest::ChannelLines kErrors(8);
  auto spItem = Parse("<ITEM><MALE>" + Mesh() +
                          "<HIDE_NODE_NAME ID='a//b/'/><FIGHTER><PROJECTILE ID='arrow_f'/></FIGHTER>"
                          "<MAGICIAN/><PROJECTILE ID='late'/></MALE></ITEM>",
                      QdItemEx::GENDER_MALE, 3);
  ASSERT_TRUE(m_bParsed);
  EXPECT_NE(spItem->GetMeshRoot(), nullptr);
  // The list is split at slashes and empty pieces are dropped, so "a//b/" gives "a" and "b".
  EXPECT_EQ(spItem->GetHideNodeNames(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(spItem->GetProjectileID(), "");
  EXPECT_TRUE(kErrors.Has("QdItemEx - Unknown tag : FIGHTER[1001]"));
  EXPECT_FALSE(kErrors.Has("MAGICIAN"));
  // With class 1 the same section is entered, and its mesh and projectile are read as if they
  // stood directly in MALE.
  auto spFighter = Parse("<ITEM><MALE><FIGHTER>" + Mesh() + "<PROJECTILE ID='arrow_f'/></FIGHTER></MALE></ITEM>",
                         QdItemEx::GENDER_MALE, 1);
  EXPECT_EQ(spFighter->GetProjectileID(), "arrow_f");
}

// Of the four attack effects one is kept. The second "a_slash" does not replace the first, and the
// entries with scale 0 or without an EFFECT are dropped.
TEST_F(ItemExParseTest, EffectElementsBeforeTheGenderSection) {
  itemtest::ChannelLines kDebug(9);
  auto spItem = Parse(
      "<ITEM NAME='Sword'>"
      "<ATTACK_EFFECT ACTION_ID='a_slash' EFFECT='ef_slash'/>"
      "<ATTACK_EFFECT ACTION_ID='a_slash' EFFECT='ef_second' SCALE='2'/>"
      "<ATTACK_EFFECT ACTION_ID='a_zero' EFFECT='ef_zero' SCALE='0'/>"
      "<ATTACK_EFFECT ACTION_ID='a_empty' TO='hand'/>"
      "<POT_PARTICLE ID='p_fire' NODE='tip' EVENT_KEY='hit' POT='2' SCALE='1.5' DETACHE_WHEN_ACTION_END='TRUE'/>"
      "<DAMAGE_EFFECT NORMAL='e_cut' />"
      "<MALE>" + Mesh() + "</MALE></ITEM>",
      QdItemEx::GENDER_MALE, 1);
  ASSERT_TRUE(m_bParsed);
  stAttackEffectInfo kSlash;
  ASSERT_TRUE(spItem->FindAttackEffect("a_slash", kSlash));
  EXPECT_EQ(kSlash.kEffectName, "ef_slash");
  // No TO was given, so the node falls back to "char_root"; in the same way the missing SCALE
  // becomes 1.
  EXPECT_EQ(kSlash.kNodeName, "char_root");
  EXPECT_EQ(spItem->GetAttackEffect("a_slash"), &spItem->GetAttackEffects().at("a_slash"));
  EXPECT_EQ(spItem->GetAttackEffect("a_zero"), nullptr);
  EXPECT_EQ(kSlash.fScale, 1.0f);
  EXPECT_EQ(spItem->GetAttackEffects().size(), 1u);
  EXPECT_TRUE(kDebug.Has("[QdItemEx::ParseXml] Can't Parse ATTACK_EFFECT Sword\n"));
  const SItemPOTParticleInfo& kPot = spItem->GetPOTParticle();
  EXPECT_EQ(kPot.kParticleID, "p_fire");
  EXPECT_EQ(kPot.kNodeName, "tip");
  EXPECT_EQ(kPot.kEventKey, "hit");
  EXPECT_EQ(kPot.iPOT, 2);
  EXPECT_EQ(kPot.fScale, 1.5f);
  EXPECT_TRUE(kPot.bDetachWhenActionEnd);
  EXPECT_EQ(spItem->GetDamageEffectID(false), "e_cut");
  // The element sets only NORMAL, so the other effect keeps its default name.
  EXPECT_EQ(spItem->GetDamageEffectID(true), "e_dmg_cri");
}

// Each element appears with some of its attributes left out, so the checks cover the defaults as
// well as the values read.
TEST_F(ItemExParseTest, ModelElementsTheirValues) {
  itemtest::ChannelLines kErrors(8);
  auto spItem = Parse("<ITEM><MALE>" + Mesh() +
                          "<PARTICLE ID='ef_spark' TO='grip' SCALE='2' ROTATE='0, 0, 1, 90'/>"
                          "<PARTICLE ID='ef_glow' TO='grip' LOCATE='1, 2, 3'/>"
                          "<BOWSTRING_COLOR R='0.5' A='0.25'/>"
                          "<CUSTOM_ANI_ID_CHANGE_SETTING DEFAULT_ANI_ID='7'><ANI_ID_CHANGE SRC_ID='1' NEW_ID='2'/>"
                          "<ANI_ID_CHANGE SRC_ID='1' NEW_ID='3'/></CUSTOM_ANI_ID_CHANGE_SETTING>"
                          "<TEXTURE SRC='Blade_A.DDS'>../Data/Tex/Blade_B.DDS</TEXTURE>"
                          "<TEXTURE>../Data/none.dds</TEXTURE>"
                          "<TEXTURE SRC='x.dds' KIND='1'/>"
                          "<TRAIL><TEXTURE>trail2.dds</TEXTURE><TOTAL_TIME>500</TOTAL_TIME><BRIGHT_TIME>50</BRIGHT_TIME>"
                          "<EXTEND_LENGTH>2.5</EXTEND_LENGTH></TRAIL>"
                          "</MALE></ITEM>",
                      QdItemEx::GENDER_MALE, 1);
  ASSERT_TRUE(m_bParsed);
  ASSERT_EQ(spItem->GetParticles().size(), 2u);
  const stItemParticleInfo& kSpark = spItem->GetParticles()[0];
  EXPECT_EQ(kSpark.fScale, 2.0f);
  // ROTATE holds an axis and an angle in degrees. A turn of 90 about z becomes a quaternion of the
  // half angle, 45 degrees, so w and z are both the root of 0.5, about 0.707.
  EXPECT_NEAR(kSpark.kRotation.w, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(kSpark.kRotation.z, std::sqrt(0.5f), 1e-5f);
  EXPECT_EQ(kSpark.kRotation.x, 0.0f);
  EXPECT_EQ(kSpark.kOffset, NiPoint3(0, 0, 0));
  const stItemParticleInfo& kGlow = spItem->GetParticles()[1];
  // Without ROTATE the rotation is the identity, whose w is 1.
  EXPECT_EQ(kGlow.kRotation.w, 1.0f);
  EXPECT_EQ(kGlow.kOffset, NiPoint3(1, 2, 3));
  EXPECT_EQ(spItem->GetBowStringColor().r, 0.5f);
  // G is not in the element and keeps the value 1.
  EXPECT_EQ(spItem->GetBowStringColor().g, 1.0f);
  EXPECT_EQ(spItem->GetBowStringColor().a, 0.25f);
  const SPartAniInfo kAni = spItem->GetAniInfo();
  EXPECT_TRUE(kAni.bUseMap);
  // Source 1 is listed twice and the first entry, 2, wins. ID 9 is not listed and so gets the
  // default, 7.
  EXPECT_EQ(kAni.MapSequenceID(1), 2);
  EXPECT_EQ(kAni.MapSequenceID(9), 7);
  // A pair needs both a SRC and a text. The second TEXTURE lacks the one and the third the other,
  // and the one inside TRAIL belongs to the trail.
  ASSERT_EQ(spItem->GetTexturePairs().size(), 1u);
  EXPECT_EQ(spItem->GetTexturePairs()[0].kSource, "blade_a.dds");
  // The replacement is put in lower case but keeps its folders, since it is the path to load; the
  // source is only a name to compare.
  EXPECT_EQ(spItem->GetTexturePairs()[0].kReplacement, "../data/tex/blade_b.dds");
  EXPECT_TRUE(kErrors.Has("QdItemEx - Unknown tag : KIND[1001]"));
  IActorItemModel::STrail kTrail;
  ASSERT_TRUE(spItem->GetTrail(kTrail));
  EXPECT_EQ(kTrail.kTexture, "trail2.dds");
  EXPECT_EQ(kTrail.iTotalMs, 500);
  EXPECT_EQ(kTrail.iBrightMs, 50);
  EXPECT_EQ(spItem->GetTrailInfo().fExtendLength, 2.5f);
}

// The equip limit alone decides for most regions, but 64 also needs WEAPON_ATTACH_POS, and an
// unknown position such as "UP" gives an empty name. An explicit ATTACH_TO is used as it stands.
TEST_F(ItemExParseTest, AttachNodeChosenFromTheEquipLimit) {
  struct Case {
    int32_t iLimit;
    const char* pcAttributes;
    const char* pcNode;
  } const kCases[] = {
      {2, "", "p_pt_hair"},           {4, "", "Bip01 Head"},
      {16, "", "p_pt_chest"},         {64, "WEAPON_ATTACH_POS='RIGHT'", "p_wp_r_hand"},
      {64, "WEAPON_ATTACH_POS='LEFT_FOREARM'", "Bip01 L Forearm"},
      {64, "WEAPON_ATTACH_POS='UP'", ""},
      {128, "", "p_wp_shield"},       {0x100000, "", "p_pt_hair"},
      {256, "", ""},                  {64, "ATTACH_TO='my_dummy'", "my_dummy"},
  };
  for (const Case& kCase : kCases) {
    auto spItem = Parse(std::string("<ITEM ") + kCase.pcAttributes + "><MALE>" + Mesh() + "</MALE></ITEM>",
                        QdItemEx::GENDER_MALE, 1, {{5002, kCase.iLimit}});
    EXPECT_EQ(spItem->GetAttachTo(), kCase.pcNode) << kCase.iLimit << " " << kCase.pcAttributes;
  }
}

TEST_F(ItemExParseTest, MissingMeshFailsAndWeaponsScaleInTheirRegions) {
  Parse("<ITEM><MALE><MESH>../Data/missing.nif</MESH></MALE></ITEM>", QdItemEx::GENDER_MALE, 1);
  EXPECT_FALSE(m_bParsed);
  // The scale applies only when both conditions hold: the region is VIETNAM or DEVELOP and the
  // item has a WEAPON type. The last two cases each break one of them and stay at 1.
  struct Case {
    const char* pcRegion;
    const char* pcWeapon;
    float fScale;
  } const kCases[] = {{"VIETNAM", "WEAPON='1'", 1.5f}, {"DEVELOP", "WEAPON='1'", 1.5f}, {"KOREA", "WEAPON='1'", 1.0f},
                      {"VIETNAM", "", 1.0f}};
  const float fSaved = ClientSwitches().fWeaponSize.load();
  // The switch counts in ten-thousandths, so 15000 is a scale of 1.5. It is shared by the whole
  // process, hence the saved value.
  ClientSwitches().fWeaponSize = 15000.0f;
  for (const Case& kCase : kCases) {
    vtest::TempDir kDir;
    vtest::WriteFile(kDir / "region.ini", std::string("[LOCAL_INFO]\nLANGUAGE=C.UTF-8\nSERVICE_REGION=") +
                                              kCase.pcRegion + "\n");
    // The region must be loaded before Parse, because the scale is applied while the model is
    // finished.
    Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().Init(vtest::Wide(kDir / "region.ini"), L"C.UTF-8");
    auto spItem =
        Parse(std::string("<ITEM ") + kCase.pcWeapon + "><MALE>" + Mesh() + "</MALE></ITEM>", QdItemEx::GENDER_MALE, 1);
    ASSERT_NE(spItem->GetMeshRoot(), nullptr);
    EXPECT_EQ(spItem->GetMeshRoot()->GetScale(), kCase.fScale) << kCase.pcRegion << " " << kCase.pcWeapon;
  }
  ClientSwitches().fWeaponSize = fSaved;
  // Puts a default locale back, so that the last region of the loop does not reach later tests.
  Kt::TSingleton<LOCAL_MGR::CLocal>::Instance() = LOCAL_MGR::CLocal();
}

}  // namespace
