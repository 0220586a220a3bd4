// The program's installation makes status-effect definitions through the XML
// loader's factory: a file whose root names another class gives none, and
// the cache tries again later.
#include <gtest/gtest.h>

#include "client/app/QdXmlLoader.h"
#include "client/join/ClientJoin.h"
#include "client/join/tests/JoinWorkingFolder.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "testing/TempDir.h"

namespace {

// Sets up a working folder whose path table lists two status effects, then installs the program's
// parts; each test writes the definition file it needs before asking the effect manager for the
// id. The manager and the loader are shared between tests, so both are cleared at the end.
class StatusEffectDefinitionJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kDir.Entered());
    ClientSwitches().bUsePack = false;
    // Dropped before the path table is written, so a loader left by an earlier test cannot answer
    // with its own paths.
    QdXmlLoader::Destroy();
    vtest::WriteFile(m_kDir / "XML/path.xml",
                     "<PATH><STATUS_EFFECT ID=\"se_join\">Effect/se_join.xml</STATUS_EFFECT>"
                     "<STATUS_EFFECT ID=\"se_odd\">Effect/se_odd.xml</STATUS_EFFECT></PATH>");
    JoinClientParts();
  }
  void TearDown() override {
    QdStatusEffectMan::Instance().ReleaseDefinitions();
    QdXmlLoader::Destroy();
  }

  // As a member it outlives TearDown, so the folder still stands during the releases there.
  JoinWorkingFolder m_kDir;
};

TEST_F(StatusEffectDefinitionJoinTest, TheLoadersFactoryMakesTheDefinition) {
  vtest::WriteFile(m_kDir / "XML/Effect/se_join.xml", "<STATUS_EFFECT TYPE=\"Stone\"><ITEM TYPE=\"STUN\"/></STATUS_EFFECT>");
  QdStatusEffectMan& kMan = QdStatusEffectMan::Instance();
  const QdStatusEffect* pkEffect = kMan.GetStatusEffectEx("se_join");
  ASSERT_NE(pkEffect, nullptr);
  // The document's root has no ID, so this id comes from the lookup.
  EXPECT_EQ(pkEffect->GetID(), "se_join");
  EXPECT_EQ(pkEffect->GetType(), "Stone");
  EXPECT_EQ(kMan.GetStatusEffectEx("se_join"), pkEffect) << "cached";
}

TEST_F(StatusEffectDefinitionJoinTest, ARootOfAnotherClassGivesNoneAndIsTriedAgain) {
  vtest::WriteFile(m_kDir / "XML/Effect/se_odd.xml", "<PROJECTILE ID=\"se_odd\"/>");
  QdStatusEffectMan& kMan = QdStatusEffectMan::Instance();
  {
    // The listed file exists and parses, but its PROJECTILE root makes an object of another class;
    // the lookup gives null and logs a line with pEffect.
    EngineLogCapture kLines(16);
    EXPECT_EQ(kMan.GetStatusEffectEx("se_odd"), nullptr);
    EXPECT_TRUE(kLines.Saw("pEffect"));
  }
  EXPECT_EQ(kMan.GetStatusEffectEx("se_unlisted"), nullptr) << "an id the path table does not name";
  vtest::WriteFile(m_kDir / "XML/Effect/se_odd.xml", "<STATUS_EFFECT TYPE=\"Late\"/>");
  // A fresh loader reads the rewritten file; the same id now succeeding shows that the earlier
  // null was not cached.
  QdXmlLoader::Destroy();
  const QdStatusEffect* pkEffect = kMan.GetStatusEffectEx("se_odd");
  ASSERT_NE(pkEffect, nullptr);
  EXPECT_EQ(pkEffect->GetType(), "Late");
}

}  // namespace
