// The entity zone's definition: its name, its one effect and the order its
// item's attributes must come in.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "base/files/XmlText.h"
#include "client/world/effects/QdEntityZone.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "testing/Fixture.h"

namespace {

// Gives each test a particle manager with real definitions and scene files, and zones that get
// their effects from it.
class EntityZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_kServices.files["effect.xml"] = vtest::ReadFile(vtest::RepoPath("client/world/effects/tests/data/effect.xml"));
    m_kFolder.SaveScene("Data/spark.nif", effecttest::EffectFile("char_root", 0.5f));
    m_kFolder.SaveScene("Data/loop.nif", effecttest::EffectFile("Dummy01", 0.5f));
    ASSERT_TRUE(m_kMan.ParseXml("effect.xml"));
    // The creator captures nothing and finds the manager through this static, which therefore has
    // to be set before a zone is parsed.
    ms_pkMan = &m_kMan;
    QdEntityZone::SetEffectCreator([](const char* pcID) {
      return ms_pkMan->GetParticle(pcID, 0, 1.0f, false, true, 0.0f, false, false, false);
    });
  }
  // The creator outlives the fixture unless it is cleared. This runs before m_kMan is destroyed,
  // so no zone parsed later can call into a dead manager.
  void TearDown() override { QdEntityZone::SetEffectCreator(nullptr); }

  NiPointer<QdEntityZone> Parse(const char* pcText) {
    // The document ends with this call while the zone lives on, so the zone must not depend on its
    // nodes.
    TiXmlDocument kDocument;
    EXPECT_TRUE(Kt::ParseXmlText(pcText, kDocument));
    NiPointer<QdEntityZone> spZone = new QdEntityZone();
    EXPECT_TRUE(spZone->ParseXml(kDocument.RootElement()));
    return spZone;
  }

  static inline QdParticleMan* ms_pkMan = nullptr;
  // Members are destroyed in reverse order: the manager goes first, while the folder and the
  // services still exist.
  effecttest::EffectFolder m_kFolder;
  ClientServicesRecorder m_kServices;
  QdParticleMan m_kMan;
};

TEST_F(EntityZoneTest, TheFirstItemMakesTheZonesEffect) {
  NiPointer<QdEntityZone> spZone = Parse(R"(<ENTITY ID="zone_fire">
      <!-- comment -->
      <ITEM TYPE="PARTICLE" ID="ef_loop"/>
      <ITEM TYPE="PARTICLE" ID="ef_spark_01"/>
    </ENTITY>)");
  EXPECT_STREQ(static_cast<const char*>(spZone->GetName()), "zone_fire");
  ASSERT_NE(spZone->GetEffect(), nullptr);
  EXPECT_EQ(spZone->GetEffect()->GetID(), "ef_loop");
}

TEST_F(EntityZoneTest, AnIdBeforeTheTypeMakesNoEffect) {
  // The attributes are taken in the order they are written, so an ID that comes before its TYPE is
  // met too early to make an effect.
  EXPECT_EQ(Parse(R"(<ENTITY ID="z"><ITEM ID="ef_loop" TYPE="PARTICLE"/></ENTITY>)")->GetEffect(), nullptr);
  EXPECT_EQ(Parse(R"(<ENTITY ID="z"><ITEM TYPE="SOUND" ID="ef_loop"/></ENTITY>)")->GetEffect(), nullptr);
  NiPointer<QdEntityZone> spZone = new QdEntityZone();
  // A text node is not an element, so ParseXml refuses it.
  TiXmlText kText("x");
  EXPECT_FALSE(spZone->ParseXml(&kText));
}

TEST_F(EntityZoneTest, StartingItsPhysicsAttachesTheEffectToTheZoneItself) {
  FakeWorld kWorld;
  NiPointer<QdEntityZone> spZone = Parse(R"(<ENTITY ID="zone_fire"><ITEM TYPE="PARTICLE" ID="ef_loop"/></ENTITY>)");
  ASSERT_NE(spZone->GetEffect(), nullptr);
  spZone->InitPhysX(nullptr, 0);
  // The effect is expected under the key 1, held as its base class.
  const auto kFound = spZone->GetAttachedObjects().find(1);
  ASSERT_NE(kFound, spZone->GetAttachedObjects().end());
  EXPECT_EQ(kFound->second, static_cast<NiAVObject*>(spZone->GetEffect()));
}

}  // namespace
