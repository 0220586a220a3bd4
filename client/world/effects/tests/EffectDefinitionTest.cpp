/*
 * Loads effect definitions from XML through a particle manager and checks what reaches its cache,
 * which instances callers receive and which errors are reported. The fixture writes small scene
 * files to a folder and serves XML text from a recorder that also collects the error messages. A
 * test first parses a table, then asks the manager for instances or the cache for templates.
 * Messages add up over a test, so checks on whole lists or counts depend on the order of the calls
 * before them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticleCache.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiAlphaProperty.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// The definitions of the fixture and the scene files they name.
class EffectDefinitionTest : public ::testing::Test {
 protected:
  // Only registers the table text and saves the scene files; nothing is parsed here, so each test
  // decides when ParseXml runs. Data/late.nif is deliberately not saved, because the caching test
  // needs it to be absent at first.
  void SetUp() override {
    m_kServices.files["effect.xml"] = vtest::ReadFile(vtest::RepoPath("client/world/effects/tests/data/effect.xml"));
    m_kFolder.SaveScene("Data/spark.nif", effecttest::EffectFile("char_root", 0.5f));
    m_kFolder.SaveScene("Data/loop.nif", effecttest::EffectFile("Dummy01", 0.5f));
    // CLAMP is set in the file so that a LOOP seen later on a controller can't have come from the
    // saved scene.
    m_kFolder.SaveScene("Data/colorshadow.nif", effecttest::EffectFile("char_root", 1.0f, NiTimeController::CLAMP));
    m_kFolder.SaveScene("Data/sceneroot.nif", effecttest::EffectFile("Scene Root"));
    // This scene holds two candidate effect nodes, Dummy01 and a char_root attached after it, to
    // show which name wins.
    NiPointer<NiNode> spBoth = effecttest::EffectFile("Dummy01");
    spBoth->AttachChild(effecttest::EffectScene("char_root", 1.0f));
    m_kFolder.SaveScene("Data/both.nif", spBoth);
  }

  // Shortens the ten-argument GetParticle call: the tests vary the id, mask, scale and loop flag,
  // while the other arguments stay the same.
  NiPointer<QdParticle> Particle(const char* pcID, uint32_t uiMask = 1, float fScale = 1.0f, bool bLoop = false) {
    return m_kMan.GetParticle(pcID, uiMask, fScale, bLoop, true, 0.0f, false, false, false);
  }

  // The manager is declared last, so it is destroyed first, while the folder and the services
  // still exist.
  effecttest::EffectFolder m_kFolder;
  ClientServicesRecorder m_kServices;
  QdParticleMan m_kMan;
};

}  // namespace

TEST_F(EffectDefinitionTest, ItemsAreReadWithTheirDefaultsAndFaultsAreReported) {
  // Faulty items don't make the parse fail: it returns true and the faults show up only in
  // xmlErrors.
  ASSERT_TRUE(m_kMan.ParseXml("effect.xml"));
  QdParticleCache& kCache = *m_kMan.GetCache();
  const SEffectDef* pkSpark = kCache.FindEffectDef("ef_spark_01");
  ASSERT_NE(pkSpark, nullptr);
  EXPECT_EQ(pkSpark->m_kPath, "Data/spark.nif");
  EXPECT_FLOAT_EQ(pkSpark->m_fScale, 1.5f);
  EXPECT_FALSE(pkSpark->m_bZTest);                               // "TRUE" is not "true"
  EXPECT_NE(kCache.FindCachedParticle("ef_spark_01"), nullptr);  // PRECACHE takes any case
  EXPECT_EQ(kCache.FindEffectDef("Ef_Spark_01"), nullptr);       // the map holds lower-case ids
  const SEffectDef* pkLoop = kCache.FindEffectDef("ef_loop");
  ASSERT_NE(pkLoop, nullptr);
  EXPECT_TRUE(pkLoop->m_bLoop);
  EXPECT_TRUE(pkLoop->m_bZTest);
  EXPECT_FLOAT_EQ(pkLoop->m_fAliveTime, 2.0f);
  EXPECT_FLOAT_EQ(pkLoop->m_fSoundTime, -1.0f);
  EXPECT_EQ(pkLoop->m_kSourceType, "NIF");
  EXPECT_TRUE(kCache.FindEffectDef("ef_fresh")->m_bNoUseCache);
  // The odd attribute is reported and the item still stored.
  EXPECT_NE(kCache.FindEffectDef("ef_odd"), nullptr);
  EXPECT_EQ(kCache.FindEffectDef("ef_notext"), nullptr);
  // The whole list is compared, so order and number count: the repeated message must appear
  // exactly twice, and one extra report would fail the test.
  const std::vector<std::string> kExpected = {
      "QdParticleMan::ParseXml: XmlParse: Incoreect Attr 'COLOUR'",
      "QdParticleMan::ParseXml: Not Enough Effect Data",
      "QdParticleMan::ParseXml: Not Enough Effect Data",
      "QdParticleMan::ParseXml: XmlParse: Incoreect Tag 'SOUND'",
  };
  EXPECT_EQ(m_kServices.xmlErrors, kExpected);

  // Read again with another scale: the first definition stays.
  m_kServices.files["effect.xml"] = "<EFFECT><ITEM ID=\"EF_SPARK_01\" SCALE=\"3.0\">Data/other.nif</ITEM></EFFECT>";
  // The upper-case id meets the entry already stored in lower case, so scale 1.5 stays instead of
  // 3.0, and the parse still succeeds.
  ASSERT_TRUE(m_kMan.ParseXml("effect.xml"));
  EXPECT_FLOAT_EQ(kCache.FindEffectDef("ef_spark_01")->m_fScale, 1.5f);
  EXPECT_EQ(kCache.FindEffectDef("ef_spark_01")->m_kPath, "Data/spark.nif");

  // The services hold no text under this name. Such a failure returns false and goes to errors,
  // not to xmlErrors.
  EXPECT_FALSE(m_kMan.ParseXml("missing.xml"));
  EXPECT_TRUE(ClientServicesRecorder::Has(m_kServices.errors, "QdParticleMan::ParseXml: Parse Failed [missing.xml]"));
}

TEST_F(EffectDefinitionTest, ScalesAndTimesThatAreNotFiniteAreReportedAndNotTaken) {
  m_kServices.files["odd.xml"] =
      R"(<EFFECT><ITEM ID="ef_odd" SCALE="nan" ALIVE_TIME="inf" SOUNDTIME="-inf">Data/spark.nif</ITEM></EFFECT>)";
  ASSERT_TRUE(m_kMan.ParseXml("odd.xml"));
  const SEffectDef* pkOdd = m_kMan.GetCache()->FindEffectDef("ef_odd");
  ASSERT_NE(pkOdd, nullptr);
  // A default-constructed definition supplies the expected values, so the test holds even if the
  // defaults change.
  const SEffectDef kFresh;
  // A NaN that had been stored would fail here, since NaN compares unequal to everything.
  EXPECT_EQ(pkOdd->m_fScale, kFresh.m_fScale);
  EXPECT_EQ(pkOdd->m_fAliveTime, kFresh.m_fAliveTime);
  EXPECT_EQ(pkOdd->m_fSoundTime, kFresh.m_fSoundTime);
  EXPECT_EQ(m_kServices.xmlErrors, (std::vector<std::string>{
                                       "QdParticleMan::ParseXml: ITEM SCALE 'nan' is not a finite number",
                                       "QdParticleMan::ParseXml: ITEM ALIVE_TIME 'inf' is not a finite number",
                                       "QdParticleMan::ParseXml: ITEM SOUNDTIME '-inf' is not a finite number"}));
}

TEST_F(EffectDefinitionTest, InstancesAreClonesWithTheCallersSettings) {
  ASSERT_TRUE(m_kMan.ParseXml("effect.xml"));
  // With mask 0 the definition's scale stands alone, 1.5; the next call adds the caller's factor,
  // 1.5 * 2.0 = 3.0.
  NiPointer<QdParticle> spUpper = Particle("EF_SPARK_01", 0);
  NiPointer<QdParticle> spLower = Particle("ef_spark_01", QdParticle::OPTION_SCALE, 2.0f);
  ASSERT_NE(spUpper, nullptr);
  ASSERT_NE(spLower, nullptr);
  NiPointer<QdParticle> spTemplate = m_kMan.GetCache()->FindCachedParticle("ef_spark_01");
  // The manager hands out a copy, never the cached template, so a caller's settings can't leak
  // into later instances.
  EXPECT_NE(spUpper, spTemplate);
  EXPECT_NE(spUpper, spLower);
  EXPECT_FLOAT_EQ(spUpper->GetScale(), 1.5f);
  EXPECT_FLOAT_EQ(spLower->GetScale(), 3.0f);
  EXPECT_FLOAT_EQ(spLower->GetEffectScale(), 3.0f);
  EXPECT_EQ(spLower->GetID(), "ef_spark_01");
  EXPECT_STREQ(spLower->GetName(), "Data/spark.nif");
  EXPECT_EQ(spLower->GetStartTime(), -1.0f);
  // The copy's blended geometry sorts with key 1; the template's keeps 0.
  auto* pkPlane = static_cast<NiAVObject*>(spLower->FindByName(NiFixedString("Plane")));
  ASSERT_NE(pkPlane, nullptr);
  EXPECT_EQ(static_cast<NiAlphaProperty*>(pkPlane->FindProperty(NiProperty::ALPHA))->GetExtraValue(), 1);
  // If the copy shared its alpha property with the template, the key 1 would show up here as well.
  auto* pkTemplatePlane = static_cast<NiAVObject*>(spTemplate->FindByName(NiFixedString("Plane")));
  EXPECT_EQ(static_cast<NiAlphaProperty*>(pkTemplatePlane->FindProperty(NiProperty::ALPHA))->GetExtraValue(), 0);

  // Mask 0x02 makes the copy loop although the definition does not.
  EXPECT_FALSE(Particle("ef_spark_01", 0)->IsLoop());
  EXPECT_TRUE(Particle("ef_spark_01", QdParticle::OPTION_LOOP, 1.0f, true)->IsLoop());
  EXPECT_EQ(Particle("ef_nothing"), nullptr);
  EXPECT_TRUE(ClientServicesRecorder::Has(m_kServices.errors,
                                          "QdParticleCache::CreateParticle: Incorrect Effect Name : [ef_nothing]"));
}

TEST_F(EffectDefinitionTest, AReleasedManagerReadsNoTableAndMakesNothing) {
  // The table text is still registered with the services, so the failures below come from the
  // released manager, not from a missing file.
  m_kMan.Release();
  EXPECT_FALSE(m_kMan.ParseXml("effect.xml"));
  EXPECT_EQ(Particle("ef_spark_01"), nullptr);
}

TEST_F(EffectDefinitionTest, AScaledInstanceChangesOnlyItsScale) {
  ASSERT_TRUE(m_kMan.ParseXml("effect.xml"));
  NiPointer<QdParticle> spSpark = m_kMan.GetScaledParticle("ef_spark_01", 2.0f);
  ASSERT_NE(spSpark, nullptr);
  EXPECT_FLOAT_EQ(spSpark->GetScale(), 3.0f) << "the definition's 1.5 times the caller's 2";
  EXPECT_NE(spSpark, m_kMan.GetCache()->FindCachedParticle("ef_spark_01"));
  NiPointer<QdParticle> spLoop = m_kMan.GetScaledParticle("ef_loop", 1.0f);
  ASSERT_NE(spLoop, nullptr);
  EXPECT_TRUE(spLoop->IsLoop()) << "the definition's looping stays";
  EXPECT_EQ(m_kMan.GetScaledParticle("ef_nothing", 1.0f), nullptr);
}

TEST_F(EffectDefinitionTest, EffectNodesAreFoundByNameAndColorShadowLoopsWhenTheEffectDoes) {
  ASSERT_TRUE(m_kMan.ParseXml("effect.xml"));
  NiPointer<QdParticle> spSceneRoot = Particle("ef_sceneroot");
  ASSERT_NE(spSceneRoot, nullptr);
  // The node saved as "Scene Root" is reachable only under the suffixed name once the effect is
  // built.
  EXPECT_NE(spSceneRoot->FindByName(NiFixedString("Scene Root_01")), nullptr);
  EXPECT_EQ(spSceneRoot->FindByName(NiFixedString("Scene Root")), nullptr);
  NiPointer<QdParticle> spBoth = Particle("ef_both");
  ASSERT_NE(spBoth, nullptr);
  // Only one of the two candidates ends up under the particle: char_root is taken over Dummy01.
  ASSERT_EQ(spBoth->GetArrayCount(), 1u);
  EXPECT_STREQ(spBoth->GetAt(0)->GetName(), "char_root");

  NiPointer<QdParticle> spLooping = Particle("ef_colorshadow_a");
  NiPointer<QdParticle> spPlain = Particle("ef_colorshadow_b");
  ASSERT_NE(spLooping, nullptr);
  ASSERT_NE(spPlain, nullptr);
  EXPECT_EQ(spLooping->GetAt(0)->GetControllers()->GetCycleType(), NiTimeController::LOOP);
  EXPECT_EQ(spPlain->GetAt(0)->GetControllers()->GetCycleType(), NiTimeController::CLAMP);
}

TEST_F(EffectDefinitionTest, CachingFollowsTheDefinitionAndAFailureStaysUntilItsSourceTypeIsDropped) {
  ASSERT_TRUE(m_kMan.ParseXml("effect.xml"));
  QdParticleCache& kCache = *m_kMan.GetCache();
  // The cache's own GetParticle takes ids in any case. The ef_fresh definition has m_bNoUseCache
  // set, so each request builds a new object and leaves no entry behind.
  NiPointer<QdParticle> spFirst = kCache.GetParticle("EF_FRESH");
  NiPointer<QdParticle> spSecond = kCache.GetParticle("ef_fresh");
  ASSERT_NE(spFirst, nullptr);
  ASSERT_NE(spSecond, nullptr);
  EXPECT_NE(spFirst, spSecond);
  EXPECT_EQ(kCache.FindCachedParticle("ef_fresh"), nullptr);
  // A cached effect gives the same object at each request, unlike the manager's GetParticle, which
  // copies it.
  EXPECT_EQ(kCache.GetParticle("ef_spark_01"), kCache.GetParticle("EF_SPARK_01"));

  // A file that is not there yet: each request builds and reports again.
  // Once there, the failure's entry still stands: null until the
  // scene-file templates are dropped.
  EXPECT_EQ(kCache.GetParticle("ef_late"), nullptr);
  EXPECT_EQ(kCache.GetParticle("ef_late"), nullptr);
  // Recounts the recorder's live list at each call, matching the full text; each comparison adds 0
  // or 1.
  const auto LateReports = [this] {
    size_t uiReports = 0;
    for (const std::string& kError : m_kServices.errors)
      uiReports += kError == "QdParticleCache::CreateParticle: [QdParticleCache] Can't Load Effect [Data/late.nif]";
    return uiReports;
  };
  EXPECT_EQ(LateReports(), 2u);
  m_kFolder.SaveScene("Data/late.nif", effecttest::EffectFile("char_root"));
  EXPECT_EQ(kCache.GetParticle("ef_late"), nullptr);
  // The count stays at 2, so this request returned null without reporting another failed load.
  EXPECT_EQ(LateReports(), 2u);
  m_kMan.RemoveCacheBySourceType("NIF");
  NiPointer<QdParticle> spLate = kCache.GetParticle("ef_late");
  ASSERT_NE(spLate, nullptr);
  // After the drop the load succeeds and its result is cached, so the second request returns the
  // same object.
  EXPECT_EQ(kCache.GetParticle("ef_late"), spLate);
  // An id without definition is reported at every request.
  EXPECT_EQ(kCache.GetParticle("ef_nowhere"), nullptr);
  EXPECT_EQ(kCache.GetParticle("ef_nowhere"), nullptr);
  EXPECT_EQ(std::count(m_kServices.errors.begin(), m_kServices.errors.end(),
                       "QdParticleCache::CreateParticle: Incorrect Effect Name : [ef_nowhere]"),
            2);

  // The message names the path rather than an incorrect effect name, so the definition was found
  // and the failure came at loading.
  EXPECT_EQ(kCache.GetParticle("ef_unknown_kind"), nullptr);
  EXPECT_TRUE(ClientServicesRecorder::Has(
      m_kServices.errors, "QdParticleCache::CreateParticle: [QdParticleCache] Can't Load Effect [Data/none.nif]"));

  // Leaving a map drops the scene-file templates only.
  NiPointer<QdParticle> spFx = new QdNifParticle;
  ASSERT_TRUE(kCache.AddCachedParticle("ef_fx", spFx));
  // An id that is already cached is refused, and the first entry stays.
  EXPECT_FALSE(kCache.AddCachedParticle("ef_fx", spFx));
  // The hand-made particle survives although its class is QdNifParticle, so the class alone
  // doesn't mark an entry for removal.
  m_kMan.RemoveCacheBySourceType("NIF");
  EXPECT_EQ(kCache.FindCachedParticle("ef_spark_01"), nullptr);
  EXPECT_EQ(kCache.FindCachedParticle("ef_fx"), spFx);
}
