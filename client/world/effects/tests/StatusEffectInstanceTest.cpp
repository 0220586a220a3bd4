/*
 * Drives single effect instances through Attach and Detach against recording doubles of the world,
 * the actor and the client services. Define turns a piece of XML into a definition, a test builds
 * an instance from it, and the checks read back what the doubles logged: particles, sprites, hide
 * counts, alpha and textures. The second argument of Attach tells a newly added effect from one
 * that is shown again, and several tests depend on that difference. Instance serials run on over
 * the whole process, so expected slot keys are computed from the serial and not written as fixed
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "client/world/effects/QdStatusEffect.h"
#include "client/world/effects/QdStatusEffectInstance.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "client/world/effects/tests/StatusEffectTestSupport.h"
#include "client/world/effects/tests/StatusEffectMaker.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

// The first particle slot key of an instance.
int64_t SlotOf(const QdStatusEffectInstance& kInstance) { return int64_t{kInstance.GetSerial()} * 1000000; }

// The definitions sit in a manager reached through Instance(), which outlives the fixture, while
// the documents they are made from belong to the fixture's own recorder. TearDown runs before the
// members are destroyed, so the definitions go while the recorder and the world still exist.
class StatusEffectInstanceTest : public ::testing::Test {
 protected:
  void TearDown() override { QdStatusEffectMan::Instance().ReleaseDefinitions(); }

  // The creator is registered under the same key on every call, which simply replaces the entry.
  // The body is wrapped in the root element that the creator is registered for, so callers pass
  // just the inner items. Tests that define effects in a loop give each one its own ID.
  QdStatusEffect* Define(const std::string& kID, const std::string& kBody) {
    statuseffecttest::MakeStatusEffects(m_kServices);
    m_kServices.AddDocument(kID, "<STATUS_EFFECT>" + kBody + "</STATUS_EFFECT>");
    return QdStatusEffectMan::Instance().GetStatusEffectEx(kID);
  }

  // The log lines of the actor that start with the prefix.
  std::vector<std::string> Lines(const std::string& kPrefix) {
    // Reads the log of m_kPilot alone; a test with a second pilot has to look at that pilot's log
    // itself. The match is a plain prefix, so "AttachTo" would also pick up "AttachToPoint" lines,
    // whereas "DetachFrom" does not match "DetachEffectParticles".
    std::vector<std::string> kLines;
    for (const std::string& kLine : m_kPilot.Actor().m_kLog) {
      if (kLine.rfind(kPrefix, 0) == 0) kLines.push_back(kLine);
    }
    return kLines;
  }

  ClientServicesRecorder m_kServices;
  setest::RecordingWorld m_kWorld;
  setest::TestPilot m_kPilot;
};

// The white-out covers the screen and leaves 180 pixels round the centre
// clear; a screen without room for that adds nothing and ends.
TEST_F(StatusEffectInstanceTest, WhiteOutSpritesAvoidTheCentreOfTheScreen) {
  struct Case {
    int32_t iWidth;
    int32_t iHeight;
    const char* pcAbil;
    size_t uiExpected;
  };
  // Without an ability the count depends on the screen size. An ABIL of type 3998 sets it instead:
  // a value of 100 gives 100 sprites, and 2147483647 is cut to 2048. On a 200 x 200 screen even a
  // corner is just about 141 pixels from the centre, inside the 180 that must stay clear, so a
  // wish for 500 ends with none.
  const Case kCases[] = {{1024, 768, "", 230},
                         {1920, 1080, "", 632},
                         {1024, 768, R"(<ABIL TYPE="3998" VALUE="100"/>)", 100},
                         {200, 200, R"(<ABIL TYPE="3998" VALUE="500"/>)", 0},
                         {1024, 768, R"(<ABIL TYPE="3998" VALUE="2147483647"/>)", 2048},
                         {0, 0, "", 0}};
  // A white-out is shown to the local player, so the pilot takes that role before the first case.
  m_kWorld.m_pkMine = &m_kPilot;
  int iCase = 0;
  for (const Case& kCase : kCases) {
    QdStatusEffect* pkDef = Define("se_white" + std::to_string(iCase++),
                                   std::string(R"(<ITEM TYPE="WHITE_OUT" WHITE_OUT_TEXTURE="a.dds"/>)") +
                                       R"(<ITEM WHITE_OUT_TEXTURE="b.dds"/>)" + kCase.pcAbil);
    m_kWorld.m_iWidth = kCase.iWidth;
    m_kWorld.m_iHeight = kCase.iHeight;
    // The world is shared by the cases, so sprites left from the previous one would spoil the
    // count.
    m_kWorld.m_kSprites.clear();
    QdStatusEffectInstance kInstance(pkDef, false);
    kInstance.SetKey(77);
    kInstance.StartWhiteOut(&m_kPilot);
    ASSERT_EQ(m_kWorld.m_kSprites.size(), kCase.uiExpected) << kCase.iWidth << " x " << kCase.iHeight;
    for (size_t i = 0; i < m_kWorld.m_kSprites.size(); ++i) {
      const setest::RecordingWorld::Sprite& kSprite = m_kWorld.m_kSprites[i];
      // Positions are stored as fractions of the screen. Scaling and rounding bring them back to
      // whole pixels, so that the small error of a float fraction cannot push a sprite lying
      // exactly on the circle to just under 180. On a width of 1024, x = 0.75 becomes 768, which
      // is 256 right of the centre.
      const float dx = std::round(kSprite.x * kCase.iWidth) - kCase.iWidth / 2;
      const float dy = std::round(kSprite.y * kCase.iHeight) - kCase.iHeight / 2;
      EXPECT_GE(dx * dx + dy * dy, 180.0f * 180.0f);
      // The second ITEM has no TYPE and just adds a texture to the white-out; the sprites take the
      // two textures in turn, starting with the first.
      EXPECT_EQ(kSprite.kPath, i % 2 == 0 ? "a.dds" : "b.dds");
      EXPECT_EQ(kSprite.iKey, 77);
    }
  }
}

TEST_F(StatusEffectInstanceTest, WhiteOutIsOnlyForTheLocalPlayerAndEndsByKey) {
  QdStatusEffect* pkDef = Define("se_white", R"(<ITEM TYPE="WHITE_OUT" WHITE_OUT_TEXTURE="a.dds"/>)");
  setest::TestPilot kMine;
  m_kWorld.m_pkMine = &kMine;
  QdStatusEffectInstance kInstance(pkDef, false);
  kInstance.SetKey(5);
  // This pilot is not the local player. Detaching must stay silent too, since a kill sent here
  // would carry a key for which nothing was started.
  kInstance.Attach(&m_kPilot, true);
  kInstance.Detach(&m_kPilot);
  EXPECT_TRUE(m_kWorld.m_kSprites.empty());
  EXPECT_TRUE(m_kWorld.m_kLog.empty());
  kInstance.Attach(&kMine, true);
  EXPECT_EQ(m_kWorld.m_kSprites.size(), 230u);
  kInstance.Detach(&kMine);
  // Comparing the whole log proves that a single kill was sent, with the key given to SetKey.
  EXPECT_EQ(m_kWorld.m_kLog, std::vector<std::string>{"KillScreenEffect 5"});
}

TEST_F(StatusEffectInstanceTest, ANonLoopingParticleIsAttachedOnlyWhenNewlyAdded) {
  m_kWorld.m_kParticleLoops = {{"ef_once", false}, {"ef_loop", true}};
  QdStatusEffect* pkDef = Define("se_p", R"(<ITEM TYPE="PARTICLE" PARTICLE_ID="ef_once" PARTICLE_ATTACH_TARGET_NODE="head"/>
                                          <ITEM TYPE="PARTICLE" PARTICLE_ID="ef_loop"/>)");
  QdStatusEffectInstance kInstance(pkDef, false);
  kInstance.SetEffectID(4100);
  // A slot key is the instance's serial times 1000000 plus the particle's position in the
  // definition: serial 7 gives 7000000 and 7000001.
  const std::string kBase = std::to_string(SlotOf(kInstance));
  const std::string kSecond = std::to_string(SlotOf(kInstance) + 1);
  kInstance.Attach(&m_kPilot, true);
  // The log line holds the slot, the node name and the particle ID. The second particle names no
  // node, hence the two spaces in a row.
  EXPECT_EQ(Lines("AttachTo"), (std::vector<std::string>{"AttachTo " + kBase + " head ef_once",
                                                         "AttachTo " + kSecond + "  ef_loop"}));
  kInstance.Detach(&m_kPilot);
  EXPECT_EQ(Lines("DetachFrom"), (std::vector<std::string>{"DetachFrom " + kBase, "DetachFrom " + kSecond}));
  // Each particle taken off also takes off what the actor keeps for the
  // game-rules effect.
  EXPECT_EQ(Lines("DetachEffectParticles"),
            (std::vector<std::string>{"DetachEffectParticles 4100", "DetachEffectParticles 4100"}));
  m_kPilot.Actor().m_kLog.clear();
  // Showing the effect again must not replay a one-shot particle. The looping one keeps the key
  // ending in 1, because the key follows the place in the definition and not the number of
  // particles attached.
  kInstance.Attach(&m_kPilot, false);
  EXPECT_EQ(Lines("AttachTo"), std::vector<std::string>{"AttachTo " + kSecond + "  ef_loop"});
  kInstance.Detach(&m_kPilot);
  EXPECT_EQ(Lines("DetachFrom"), std::vector<std::string>{"DetachFrom " + kSecond});
}

// A long session makes thousands of instances: their slot keys go past
// 32 bits and stay apart.
TEST_F(StatusEffectInstanceTest, ParticleSlotKeysOfLateInstancesDoNotWrap) {
  m_kWorld.m_kParticleLoops = {{"ef_loop", true}};
  QdStatusEffect* pkDef = Define("se_late", R"(<ITEM TYPE="PARTICLE" PARTICLE_ID="ef_loop" PARTICLE_ATTACH_TARGET_NODE="head"/>)");
  // Serials are shared by the instances of the whole process, so the number of passes depends on
  // the tests that ran before. Temporaries are made until one reaches 2147; the next instance then
  // has at least 2148. Serial 2147 still fits 32 bits with 2147000000, while 2148000000 is above
  // the limit of 2147483647.
  while (QdStatusEffectInstance(pkDef, false).GetSerial() < 2147) {
  }
  QdStatusEffectInstance kLate(pkDef, false);
  ASSERT_GE(kLate.GetSerial(), 2148);
  kLate.Attach(&m_kPilot, true);
  kLate.Detach(&m_kPilot);
  const std::string kSlot = std::to_string(SlotOf(kLate));
  EXPECT_GT(SlotOf(kLate), int64_t{INT32_MAX});
  EXPECT_EQ(Lines("AttachTo"), std::vector<std::string>{"AttachTo " + kSlot + " head ef_loop"});
  EXPECT_EQ(Lines("DetachFrom"), std::vector<std::string>{"DetachFrom " + kSlot});
}

TEST_F(StatusEffectInstanceTest, AParticleHiddenByItsShowOptionStillUsesUpItsSlot) {
  m_kWorld.m_kParticleLoops = {{"ef_mine", true}, {"ef_all", true}};
  QdStatusEffect* pkDef = Define("se_show", R"(<ITEM TYPE="PARTICLE" PARTICLE_ID="ef_mine" SHOW_OPTION="1"/>
                                             <ITEM TYPE="PARTICLE" PARTICLE_ID="ef_all"/>)");
  QdStatusEffectInstance kInstance(pkDef, false);
  kInstance.Attach(&m_kPilot, true);
  // The first particle is refused because this actor is not the player's own, yet the second still
  // gets the key ending in 1. Closing the gap would make a particle's key depend on who is
  // looking.
  EXPECT_EQ(Lines("AttachTo"),
            std::vector<std::string>{"AttachTo " + std::to_string(SlotOf(kInstance) + 1) + "  ef_all"});
  // From here the actor counts as the player's own, so the next Attach shows both particles.
  m_kPilot.Actor().m_bMine = true;
  m_kPilot.Actor().m_kLog.clear();
  kInstance.Detach(&m_kPilot);
  kInstance.Attach(&m_kPilot, true);
  EXPECT_EQ(Lines("AttachTo").size(), 2u);
}

// One definition shown on two actors: what one instance attached is never
// taken off by the other, which attached nothing.
TEST_F(StatusEffectInstanceTest, AnInstanceDetachesOnlyTheParticlesItAttached) {
  m_kWorld.m_kParticleLoops = {{"ef_mine", true}};
  QdStatusEffect* pkDef = Define("se_own", R"(<ITEM TYPE="PARTICLE" PARTICLE_ID="ef_mine" SHOW_OPTION="1"/>)");
  setest::TestPilot kMine;
  kMine.Actor().m_bMine = true;
  // Both instances share one definition and so the same particle serials. What tells them apart is
  // the record each keeps of what it attached, and Detach has to go by that record and not by the
  // definition.
  QdStatusEffectInstance kOnMine(pkDef, false);
  QdStatusEffectInstance kOnOther(pkDef, false);
  kOnMine.Attach(&kMine, true);
  kOnOther.Attach(&m_kPilot, true);
  ASSERT_EQ(kMine.Actor().m_kLog, std::vector<std::string>{"AttachTo " + std::to_string(SlotOf(kOnMine)) + "  ef_mine"});
  kOnOther.Detach(&m_kPilot);
  EXPECT_TRUE(Lines("DetachFrom").empty());
  EXPECT_TRUE(kOnMine.IsParticleAttached(pkDef->GetParticles()[0].iSerial));
  EXPECT_FALSE(kOnOther.IsParticleAttached(pkDef->GetParticles()[0].iSerial));
}

TEST_F(StatusEffectInstanceTest, ParticleShowOptionsFollowTheSides) {
  m_kWorld.m_kParticleLoops = {{"ef", true}};
  setest::TestPilot kMine;
  m_kWorld.m_pkMine = &kMine;
  // Ability 505 carries the side, and the player is on side 2. Option 2 shows the particle on a
  // unit of side 2 or 0 but not 3; option 4 shows it on side 3 but not 2. Option 1 fails here
  // because the actor is not the player's own.
  kMine.Unit().SetAbil(505, 2, false, false);
  struct Case {
    int32_t iOption;
    int32_t iSide;
    bool bShown;
  };
  const Case kCases[] = {{2, 0, true}, {2, 2, true}, {2, 3, false}, {4, 3, true}, {4, 2, false}, {1, 0, false}};
  int iCase = 0;
  for (const Case& kCase : kCases) {
    QdStatusEffect* pkDef = Define("se_side" + std::to_string(iCase++),
                                   R"(<ITEM TYPE="PARTICLE" PARTICLE_ID="ef" SHOW_OPTION=")" +
                                       std::to_string(kCase.iOption) + R"("/>)");
    m_kPilot.Unit().SetAbil(505, kCase.iSide, false, false);
    m_kPilot.Actor().m_kLog.clear();
    QdStatusEffectInstance kInstance(pkDef, false);
    kInstance.Attach(&m_kPilot, true);
    EXPECT_EQ(Lines("AttachTo").size(), kCase.bShown ? 1u : 0u) << kCase.iOption << " side " << kCase.iSide;
  }
}

// Detaching must free the number the world gave this attachment, never a
// number it handed to another object since.
TEST_F(StatusEffectInstanceTest, WorldParticlesFreeTheirOwnSlotAfterHideAndShow) {
  m_kWorld.m_kParticleLoops = {{"ef_w", true}};
  QdStatusEffect* pkDef = Define("se_w", R"(<ITEM TYPE="PARTICLE" PARTICLE_ID="ef_w" PARTICLE_ATTACH_TO_WORLD="TRUE"/>)");
  QdStatusEffectInstance kInstance(pkDef, false);
  kInstance.Attach(&m_kPilot, true);
  // The map holds the number the world returned for the attachment. It must be emptied on Detach,
  // or a later Detach could free a number that has since gone to something else.
  EXPECT_EQ(kInstance.GetWorldSlots().begin()->second, 0);
  kInstance.Detach(&m_kPilot);
  EXPECT_TRUE(kInstance.GetWorldSlots().empty());
  NiPointer<QdParticle> spOther = new setest::TestParticle("other", true);
  // The other particle has to receive the freed number 0, otherwise the rest of the test would
  // prove nothing about reuse.
  ASSERT_EQ(m_kWorld.AttachParticle(spOther, NiPoint3(0.0f, 0.0f, 0.0f), 0.0f), 0);
  kInstance.Attach(&m_kPilot, false);
  // Number 0 is taken now, so the same instance gets 1. Had it gone on using 0, the Detach below
  // would remove the other particle.
  EXPECT_EQ(kInstance.GetWorldSlots().begin()->second, 1);
  kInstance.Detach(&m_kPilot);
  ASSERT_EQ(m_kWorld.m_kWorldParticles.size(), 1u);
  EXPECT_EQ(m_kWorld.m_kWorldParticles.at(0), spOther);
}

TEST_F(StatusEffectInstanceTest, RandomOffsetsNeedANonZeroMinimumAndMaximum) {
  m_kWorld.m_kParticleLoops = {{"ef", true}};
  QdStatusEffect* pkDef = Define("se_off", R"(<ITEM TYPE="PARTICLE" PARTICLE_ID="ef" ATTACH_TO_POINT="TRUE"
                                                    PARTICLE_RANDOM_OFFSET_MIN="1,1,0" PARTICLE_RANDOM_OFFSET_MAX="3,3,0"/>
                                              <ITEM TYPE="PARTICLE" PARTICLE_ID="ef" ATTACH_TO_POINT="TRUE"
                                                    PARTICLE_RANDOM_OFFSET_MIN="0,0,0" PARTICLE_RANDOM_OFFSET_MAX="3,3,3"/>)");
  // The offsets are random, so the ranges are checked over twenty fresh instances.
  for (int iRound = 0; iRound < 20; ++iRound) {
    m_kPilot.Actor().m_kLog.clear();
    QdStatusEffectInstance kInstance(pkDef, false);
    kInstance.Attach(&m_kPilot, true);
    const std::vector<std::string> kLines = Lines("AttachToPoint");
    ASSERT_EQ(kLines.size(), 2u);
    int iSlot = 0;
    int x = 0;
    int y = 0;
    int z = 0;
    ASSERT_EQ(std::sscanf(kLines[0].c_str(), "AttachToPoint %d %d,%d,%d", &iSlot, &x, &y, &z), 4);
    // The attach point itself is 10,20,30. With offsets from 1 to 3 the logged x lies in 11 to 13
    // and y in 21 to 23, while z has a zero range and stays at 30.
    EXPECT_GE(x - 10, 1);
    EXPECT_LE(x - 10, 3);
    EXPECT_GE(y - 20, 1);
    EXPECT_LE(y - 20, 3);
    EXPECT_EQ(z, 30);
    // A minimum of 0,0,0 switches the offset off although the maximum is 3,3,3, so the particle
    // sits exactly on the point.
    EXPECT_NE(kLines[1].find(" 10,20,30 "), std::string::npos) << kLines[1];
  }
}

TEST_F(StatusEffectInstanceTest, APartHiddenByTwoInstancesReappearsAfterBoth) {
  QdStatusEffect* pkDef = Define("se_hide", R"(<ITEM TYPE="HIDE_PARTS" HIDE_PARTS_POS="4"/>)");
  QdStatusEffectInstance kFirst(pkDef, false);
  QdStatusEffectInstance kSecond(pkDef, false);
  kFirst.Attach(&m_kPilot, true);
  kSecond.Attach(&m_kPilot, true);
  // Hiding is counted per part, not kept as a flag; with a flag the first Detach would bring the
  // part back while the second instance still hides it.
  EXPECT_EQ(m_kPilot.Actor().m_kHideCounts[4], 2);
  kFirst.Detach(&m_kPilot);
  EXPECT_EQ(m_kPilot.Actor().m_kHideCounts[4], 1);
  kSecond.Detach(&m_kPilot);
  EXPECT_EQ(m_kPilot.Actor().m_kHideCounts[4], 0);
}

TEST_F(StatusEffectInstanceTest, AlphaFadesBackToTheEndAlphaOverTheEndTime) {
  // The definition sets just the start alpha. The end alpha of 1.0 and the time of 0.2 in the
  // expected lines are what applies when the items are left out.
  QdStatusEffect* pkDef = Define("se_alpha", R"(<ITEM TYPE="ALPHA" ALPHA_START_A="0.5"/>)");
  QdStatusEffectInstance kInstance(pkDef, false);
  kInstance.Attach(&m_kPilot, true);
  kInstance.Detach(&m_kPilot);
  EXPECT_EQ(Lines("Alpha"), (std::vector<std::string>{"Alpha 0.500000 0.500000 0.200000",
                                                      "Alpha 1.000000 1.000000 0.200000"}));
}

TEST_F(StatusEffectInstanceTest, TexturesAreSwappedByFileNameAndBack) {
  QdStatusEffect* pkDef = Define("se_tex", R"(<ITEM TYPE="TEXTURE_CHANGE" ORIGIN_TEXTURE="Data\Tex\STONE.dds"
                                                    CHANGED_TEXTURE="Data\Tex\gold.dds"/>)");
  NiPointer<NiNode> spRoot = effecttest::EffectScene("model", 1.0f);
  auto* pkPlane = NiDynamicCast<NiGeometry>(spRoot->FindByName("Plane"));
  ASSERT_NE(pkPlane, nullptr);
  // The scene's texture is called "stone.dds" while the definition says "Data\Tex\STONE.dds", so
  // the match has to ignore both the folder and the case.
  NiPointer<NiSourceTexture> spStone = new NiSourceTexture();
  spStone->SetFileName("stone.dds");
  NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty();
  spTexturing->SetBaseTexture(spStone);
  pkPlane->AttachProperty(spTexturing);
  m_kPilot.Actor().m_pkModelRoot = spRoot;
  // The property is looked up on every call because Attach puts a different one on the geometry;
  // reading through spTexturing would keep showing the old texture.
  auto BaseFile = [pkPlane] {
    auto* pkProperty = NiDynamicCast<NiTexturingProperty>(pkPlane->FindProperty(NiProperty::TEXTURING));
    auto* pkTexture = NiDynamicCast<NiSourceTexture>(pkProperty->GetBaseTexture());
    return std::string(static_cast<const char*>(pkTexture->GetFilename()));
  };
  QdStatusEffectInstance kInstance(pkDef, false);
  kInstance.Attach(&m_kPilot, true);
  // The geometry gets another property and the original keeps its stone texture. Changing the
  // original in place would also alter any other geometry that shares it.
  EXPECT_NE(pkPlane->FindProperty(NiProperty::TEXTURING), static_cast<NiProperty*>(spTexturing));
  EXPECT_EQ(BaseFile(), "Data\\Tex\\gold.dds");
  EXPECT_EQ(spTexturing->GetBaseTexture(), static_cast<NiTexture*>(spStone));
  kInstance.Detach(&m_kPilot);
  // The texture put back carries the path from the definition, not the bare "stone.dds" the model
  // began with.
  EXPECT_EQ(BaseFile(), "Data\\Tex\\STONE.dds");
}

}  // namespace
