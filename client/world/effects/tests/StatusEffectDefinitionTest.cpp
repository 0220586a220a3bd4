/*
 * Parses status effect definitions from XML text and checks the values, the defaults and the
 * reported faults. The fixture registers one large document, and most tests read it through the
 * definition manager, which parses it at the first request and then returns the cached object. The
 * manager is a singleton that outlives a test, so the fixture releases its definitions after each
 * one. Attribute order matters in the data: a TYPE that comes late in an item changes what is read
 * from that item.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/app/QdIXmlObject.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/tests/StatusEffectMaker.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"

namespace {

// Written from the format: the root as the loader's factory names it, the
// other names in mixed case, attributes in document order, the faults a data
// author makes.
const char* const kDefinition = R"(<?xml version="1.0"?>
<STATUS_EFFECT Type="Stone" HIDE_ENABLE="1" ONLY_CASTER="2">
  <ITEM TYPE="color" DIFFUSE="0.5,0.25,1" SPECULAR="0.1,0.2,0.3" COLOR_TRANSIT_TIME="2.5"/>
  <ITEM TYPE="ALPHA" ALPHA_START_A="0.4" ALPHA_END_TRANSITIONTIME="-1"/>
  <ITEM CHANGE_ACTION_FROM="a_run" TYPE="CHANGE_ACTION" CHANGE_ACTION_TO="a_walk"/>
  <ITEM TYPE="CHANGE_ACTION" CHANGE_ACTION_FROM="a_idle" CHANGE_ACTION_TO="a_sit"/>
  <ITEM TYPE="PARTICLE" PARTICLE_ID="ef_a" PARTICLE_ATTACH_TARGET_NODE="char_root" SHOW_OPTION="3"
        PARTICLE_RANDOM_OFFSET_MIN="1,1,0" PARTICLE_RANDOM_OFFSET_MAX="3,3,0" PARTICLE_ATTACH_TO_WORLD="true"/>
  <ITEM TYPE="PARTICLE" PARTICLE_ID="ef_b"/>
  <ITEM TYPE="DETACH_PARTICLE" PARTICLE_ID="ef_c"/>
  <ITEM PARTICLE_ID="ef_orphan" TYPE="INPUT_SLOT" INPUT_ID="7" INPUT_ENABLE="TRUE"/>
  <ITEM TYPE="TEXTURE_CHANGE" INPUT_ID="9" CHANGED_TEXTURE="b.dds" HIDE_PARTS_POS="4"/>
  <ITEM TYPE="SKILL_TEXT" SKILL_TEXT_TYPE="dodge" SKILL_TEXT_UP="FALSE"/>
  <ITEM TYPE="SKILL_TEXT" SKILL_TEXT_TYPE="SPEED"/>
  <ITEM TYPE="GLOW"/>
  <ITEM WHITE_OUT_TEXTURE="w.dds" TYPE="WHITE_OUT" SOUND_ID="never_read"/>
  <ITEM FILTER_COLOR="ff8000" EQUIP_POS="3" EQUIP_ITEM="500"/>
  <ITEM EQUIP_POS="3" EQUIP_ITEM="600" LOOP_COUNT="0x" HEAD_SIZE="1.5abc"/>
  <ABIL TYPE="5"/>
  <ABIL TYPE="7" VALUE="9"/>
  <ABIL TYPE="7" VALUE="10"/>
  <PARAM KEY="k" VALUE="first"/>
  <PARAM KEY="k" VALUE="second"/>
  <PARAM KEY="empty" VALUE=""/>
  <REDIRECTION_BY_EFFECTVALUE>
    <REDIRECTION VALUE="3" XML_ID="se_b"/>
    <REDIRECTION VALUE="3" XML_ID="se_other"/>
  </REDIRECTION_BY_EFFECTVALUE>
  <!-- a comment between elements -->
  <BOGUS/>
</STATUS_EFFECT>)";

class StatusEffectDefinitionTest : public ::testing::Test {
 protected:
  // The maker lets the manager create status effect objects, and the document is only registered
  // here. Parsing waits for the first request, so a test can add documents of its own first.
  void SetUp() override {
    statuseffecttest::MakeStatusEffects(m_kServices);
    m_kServices.AddDocument("se_stone", kDefinition);
  }
  // Without this, a definition cached by one test would be returned in the next, and the reports
  // expected from parsing would not appear again.
  void TearDown() override { QdStatusEffectMan::Instance().ReleaseDefinitions(); }

  // Later calls in a test return the same cached object. The result is used without a null check,
  // so a document that fails to load breaks the test here.
  const QdStatusEffect& Stone() { return *QdStatusEffectMan::Instance().GetStatusEffectEx("se_stone"); }

  ClientServicesRecorder m_kServices;
};

TEST_F(StatusEffectDefinitionTest, ReadsTheDefinitionAttributesInDocumentOrder) {
  const QdStatusEffect& kDef = Stone();
  EXPECT_EQ(kDef.GetType(), "Stone");
  EXPECT_EQ(kDef.GetHideEnable(), 1);
  // ONLY_CASTER is "2" in the document; a value other than 1 also counts as true.
  EXPECT_TRUE(kDef.IsOnlyCaster());
  // The flags of the separate items add up in one mask. GLOW is unknown and adds none, and
  // IT_WHITE_OUT is absent because its item ended before TYPE was reached.
  EXPECT_EQ(kDef.GetItemFlags(), IT_COLOR | IT_ALPHA | IT_CHANGE_ACTION | IT_PARTICLE | IT_DETACH_PARTICLE |
                                     IT_INPUT_SLOT | IT_TEXTURE_CHANGE | IT_SKILL_TEXT);
  EXPECT_FLOAT_EQ(kDef.GetDiffuse().r, 0.5f);
  EXPECT_FLOAT_EQ(kDef.GetDiffuse().g, 0.25f);
  // Alpha does not come from DIFFUSE, which has three numbers, but from ALPHA_START_A in the
  // following item.
  EXPECT_FLOAT_EQ(kDef.GetDiffuse().a, 0.4f);
  EXPECT_FLOAT_EQ(kDef.GetSpecular().b, 0.3f);
  EXPECT_FLOAT_EQ(kDef.GetColorTransitTime(), 2.5f);
  EXPECT_EQ(kDef.GetFilterColor(), 0xFF8000u);
  // Numbers are read as far as they make sense: "0x" gives 0 and "1.5abc" gives 1.5.
  EXPECT_EQ(kDef.GetLoopCount(), 0);
  EXPECT_FLOAT_EQ(kDef.GetHeadSize(), 1.5f);
}

TEST_F(StatusEffectDefinitionTest, TransitionTimesAbsentOrMinusOneBecomeAFifthOfASecond) {
  // The start time is absent from the document and the end time is -1; both end up as 0.2.
  EXPECT_FLOAT_EQ(Stone().GetAlphaStartTransitionTime(), 0.2f);
  EXPECT_FLOAT_EQ(Stone().GetAlphaEndTransitionTime(), 0.2f);
  // An end alpha that was not given stays at -1, unlike the times, so it can be told apart from a
  // real alpha.
  EXPECT_FLOAT_EQ(Stone().GetEndAlpha(), -1.0f);
}

TEST_F(StatusEffectDefinitionTest, DependentAttributesCountOnlyAfterTheirType) {
  const QdStatusEffect& kDef = Stone();
  // The first change-from came before its TYPE; the second item's pair
  // stands.
  EXPECT_EQ(kDef.GetChangeActions(), (std::map<std::string, std::string>{{"a_idle", "a_sit"}}));
  // A particle attribute before any particle TYPE has no record to go to.
  ASSERT_EQ(kDef.GetParticles().size(), 2u);
  EXPECT_EQ(kDef.GetParticles()[0].kEffectID, "ef_a");
  EXPECT_EQ(kDef.GetParticles()[1].kEffectID, "ef_b");
  ASSERT_EQ(kDef.GetDetachParticles().size(), 1u);
  EXPECT_EQ(kDef.GetDetachParticles()[0].kEffectID, "ef_c");
  // The white-out texture came before WHITE_OUT: the rest of that item is
  // skipped.
  EXPECT_TRUE(kDef.GetWhiteOutTextures().empty());
  EXPECT_TRUE(kDef.GetSoundID().empty());
}

TEST_F(StatusEffectDefinitionTest, EachParticleRecordHasItsOwnSerialAndSettings) {
  const QdStatusEffect::ParticleList& kParticles = Stone().GetParticles();
  ASSERT_EQ(kParticles.size(), 2u);
  // Serials run on from one record to the next and across both lists: if ef_a has n, then ef_b has
  // n + 1 and the detach record ef_c has n + 2. The starting number is not fixed, so only
  // differences are compared.
  EXPECT_EQ(kParticles[1].iSerial, kParticles[0].iSerial + 1);
  EXPECT_EQ(Stone().GetDetachParticles()[0].iSerial, kParticles[1].iSerial + 1);
  EXPECT_EQ(kParticles[0].kTargetNode, "char_root");
  EXPECT_EQ(kParticles[0].iShowOption, 3);
  // The second particle gives no SHOW_OPTION and keeps the default.
  EXPECT_EQ(kParticles[1].iShowOption, SStatusEffectParticle::SHOW_ALL);
  EXPECT_TRUE(kParticles[0].bAttachToWorld);
  EXPECT_FLOAT_EQ(kParticles[0].kRandomOffsetMax.y, 3.0f);
}

TEST_F(StatusEffectDefinitionTest, SizesOffsetsAndTimesThatAreNotFiniteAreReportedAndNotTaken) {
  m_kServices.AddDocument("se_nan", R"(<STATUS_EFFECT Type="Odd">
  <ITEM TYPE="COLOR" COLOR_TRANSIT_TIME="nan" HEAD_SIZE="inf"/>
  <ITEM TYPE="PARTICLE" PARTICLE_ID="ef_a" PARTICLE_SCALE="inf" PHASE="2" PARTICLE_RANDOM_OFFSET_MIN="1,nan,0"/>
</STATUS_EFFECT>)");
  const QdStatusEffect& kDef = *QdStatusEffectMan::Instance().GetStatusEffectEx("se_nan");
  // Default-built objects supply the expected values, so the test stays right if a default is
  // changed.
  const QdStatusEffect kFresh;
  EXPECT_EQ(kDef.GetColorTransitTime(), kFresh.GetColorTransitTime());
  EXPECT_EQ(kDef.GetHeadSize(), kFresh.GetHeadSize());
  ASSERT_EQ(kDef.GetParticles().size(), 1u);
  EXPECT_EQ(kDef.GetParticles()[0].fScale, SStatusEffectParticle().fScale);
  // PHASE stands after the rejected scale in the same item and is still taken: a number that is
  // not finite costs its own attribute and not the rest of the item.
  EXPECT_EQ(kDef.GetParticles()[0].fPhase, 2.0f);
  // One bad component rejects the whole vector, so the leading 1 is not taken over.
  EXPECT_EQ(kDef.GetParticles()[0].kRandomOffsetMin, SStatusEffectParticle().kRandomOffsetMin);
  // A report names the element, the attribute and the text as it was written.
  for (const char* text : {"ITEM COLOR_TRANSIT_TIME 'nan'", "ITEM HEAD_SIZE 'inf'", "ITEM PARTICLE_SCALE 'inf'",
                           "ITEM PARTICLE_RANDOM_OFFSET_MIN '1,nan,0'"}) {
    EXPECT_TRUE(ClientServicesRecorder::Has(
        m_kServices.xmlErrors, std::string("QdStatusEffect::ParseXml: ") + text + " is not a finite number"))
        << text;
  }
}

TEST_F(StatusEffectDefinitionTest, CollectedItemValuesAreStoredEvenAfterAnItemFault) {
  const QdStatusEffect& kDef = Stone();
  // The second slot comes from the TEXTURE_CHANGE item. Its INPUT_ID was read before
  // CHANGED_TEXTURE ended the item, and values collected up to that point are still stored.
  ASSERT_EQ(kDef.GetInputSlots().size(), 2u);
  EXPECT_EQ(kDef.GetInputSlots()[0].iInputID, 7);
  EXPECT_TRUE(kDef.GetInputSlots()[0].bEnable);
  EXPECT_EQ(kDef.GetInputSlots()[1].iInputID, 9);
  // CHANGED_TEXTURE without an origin texture ends the item: no part hidden.
  EXPECT_TRUE(kDef.GetHidePartsPos().empty());
  EXPECT_TRUE(kDef.GetChangedTextures().empty());
  // A later item gives 600 for the same position 3; the first entry stays.
  EXPECT_EQ(kDef.GetEquipItems(), (std::map<int32_t, int32_t>{{3, 500}}));
}

TEST_F(StatusEffectDefinitionTest, FirstValueWinsAndIncompleteEntriesAreDropped) {
  const QdStatusEffect& kDef = Stone();
  // Type 5 has no VALUE and is dropped. Type 7 occurs twice and keeps 9, not 10.
  EXPECT_EQ(kDef.GetAbils(), (std::map<uint16_t, int32_t>{{7, 9}}));
  // The parameter with an empty value is left out as well.
  EXPECT_EQ(kDef.GetParams(), (std::map<std::string, std::string>{{"k", "first"}}));
  // Two entries share the value 3, and se_b stands first.
  EXPECT_EQ(kDef.GetRedirection(3).value_or(""), "se_b");
  EXPECT_FALSE(kDef.GetRedirection(4).has_value());
}

TEST_F(StatusEffectDefinitionTest, SkillTextsTakeTheirKindAndIndexFromTheWord) {
  const std::vector<SStatusEffectSkillText>& kTexts = Stone().GetSkillTexts();
  ASSERT_EQ(kTexts.size(), 2u);
  // The word is matched without regard to case and sets both numbers: "dodge" gives KIND_AVOID
  // with index 1.
  EXPECT_EQ(kTexts[0].iKind, SStatusEffectSkillText::KIND_AVOID);
  EXPECT_EQ(kTexts[0].iIndex, 1);
  EXPECT_FALSE(kTexts[0].bUp);
  // An unknown word still leaves a record, marked by index -1, so readers of the list must expect
  // that value.
  EXPECT_EQ(kTexts[1].iIndex, -1);
}

// An unknown item word and an unknown skill-text word each show a box (caption:
// text); the document's shape faults go to the XML report.
TEST_F(StatusEffectDefinitionTest, UnknownWordsShowBoxesAndShapeFaultsAreReported) {
  // Called for its side effects: parsing fills the lists checked below.
  Stone();
  // The comparison covers count and order. SPEED stands before GLOW in the document, so its box
  // comes first.
  EXPECT_EQ(m_kServices.boxes, (std::vector<std::string>{"Unknown Skill Text ID: SPEED",
                                                         "GLOW: Unknown Status Effect Item Type"}));
  // A word shown in a box is not written to the error list too.
  EXPECT_FALSE(ClientServicesRecorder::Has(m_kServices.errors, "GLOW: Unknown Status Effect Item Type"));
  EXPECT_FALSE(ClientServicesRecorder::Has(m_kServices.errors, "Unknown Skill Text ID: SPEED"));
  EXPECT_TRUE(ClientServicesRecorder::Has(m_kServices.xmlErrors, "QdStatusEffect::ParseXml: XmlParse: Incoreect Tag 'BOGUS'"));
  EXPECT_TRUE(ClientServicesRecorder::Has(
      m_kServices.xmlErrors,
      "QdStatusEffect::ParseXml: XmlParse: CHANGED_TEXTURE count Not Same ORIGIN_TEXTURE count! Path : b.dds"));
  EXPECT_TRUE(ClientServicesRecorder::Has(
      m_kServices.xmlErrors,
      "QdStatusEffect::ParseXml: XmlParse: WHITE_OUT_TEXTURE Must Have IT_WHITE_OUT Option. Path : w.dds"));
}

TEST_F(StatusEffectDefinitionTest, TheCacheKeepsOneDefinitionAndRetriesFailedLoads) {
  QdStatusEffectMan& kMan = QdStatusEffectMan::Instance();
  EXPECT_EQ(kMan.GetStatusEffectEx("se_stone"), kMan.GetStatusEffectEx("se_stone"));
  EXPECT_EQ(kMan.GetStatusEffectEx("se_stone")->GetID(), "se_stone");
  // An empty id and "0" both mean no effect and give null.
  EXPECT_EQ(kMan.GetStatusEffectEx(""), nullptr);
  EXPECT_EQ(kMan.GetStatusEffectEx("0"), nullptr);
  // No document exists under this id yet. The failure is not remembered, so the same request
  // succeeds once the document has been added.
  EXPECT_EQ(kMan.GetStatusEffectEx("se_late"), nullptr);
  m_kServices.AddDocument("se_late", R"(<STATUS_EFFECT TYPE="Late"/>)");
  ASSERT_NE(kMan.GetStatusEffectEx("se_late"), nullptr);
  EXPECT_EQ(kMan.GetStatusEffectEx("se_late")->GetType(), "Late");
  m_kServices.AddDocument("se_wrong_root", R"(<EFFECT/>)");
  // Null here because nothing is registered that creates an object for the root name EFFECT.
  EXPECT_EQ(kMan.GetStatusEffectEx("se_wrong_root"), nullptr);
  // An object of another class is dropped, not kept.
  struct Other : QdIXmlObject {
    // Counts living objects through a reference to the test's variable, so a leaked object would
    // show as a count above 0.
    explicit Other(int& alive) : alive(alive) { ++alive; }
    ~Other() override { --alive; }
    // Parsing succeeds, which leaves the object's class as the reason for the refusal below.
    bool ParseXml(const TiXmlNode*, void*, bool) override { return true; }
    int& alive;
  };
  int alive = 0;
  int made = 0;
  m_kServices.creators["EFFECT"] = [&alive, &made] {
    ++made;
    return static_cast<QdIXmlObject*>(new Other(alive));
  };
  EXPECT_EQ(kMan.GetStatusEffectEx("se_wrong_root"), nullptr);
  // Made once and destroyed again: the creator really ran, and the object was neither cached nor
  // leaked.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(alive, 0);
}

TEST_F(StatusEffectDefinitionTest, RedirectionsAreFollowedOneLevel) {
  m_kServices.AddDocument("se_a", R"(<STATUS_EFFECT TYPE="A"><REDIRECTION VALUE="3" XML_ID="se_b"/></STATUS_EFFECT>)");
  m_kServices.AddDocument("se_b", R"(<STATUS_EFFECT TYPE="B"><REDIRECTION VALUE="3" XML_ID="se_c"/></STATUS_EFFECT>)");
  m_kServices.AddDocument("se_c", R"(<STATUS_EFFECT TYPE="C"/>)");
  QdStatusEffectMan& kMan = QdStatusEffectMan::Instance();
  struct Case {
    const char* pcID;
    int32_t iValue;
    const char* pcExpectedType;
  };
  // se_a with 3 leads to se_b and stops there, although se_b has its own entry for 3 leading to
  // se_c. With 4 there is no entry, and se_a itself is returned.
  const Case kCases[] = {{"se_a", 3, "B"}, {"se_a", 4, "A"}, {"se_b", 3, "C"}};
  for (const Case& kCase : kCases) {
    const QdStatusEffect* pkDef = kMan.GetStatusEffect(kCase.pcID, kCase.iValue);
    ASSERT_NE(pkDef, nullptr) << kCase.pcID;
    EXPECT_EQ(pkDef->GetType(), kCase.pcExpectedType) << kCase.pcID << " " << kCase.iValue;
  }
  m_kServices.AddDocument("se_d", R"(<STATUS_EFFECT><REDIRECTION VALUE="1" XML_ID="se_none"/></STATUS_EFFECT>)");
  // A redirection to an id that does not load gives null; there is no fallback to se_d.
  EXPECT_EQ(kMan.GetStatusEffect("se_d", 1), nullptr);
}

}  // namespace
