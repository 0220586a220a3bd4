// Reading the PROJECTILE element and cloning flying projectiles from it.
#include <gtest/gtest.h>

#include "client/world/projectile/tests/ProjectileTestSupport.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiTriShape.h"

namespace {

using ProjectileDefinitionTest = ProjectileTest;

// The sound layer decides what distances of 0 or the wrong way round mean.
TEST_F(ProjectileDefinitionTest, ASoundTakesItsDistancesAsGiven) {
  std::vector<std::pair<float, float>> played;
  ProjectileSeams::Get().playSound = [&played](const std::string&, float minDistance, float maxDistance, NiNode*) {
    played.push_back({minDistance, maxDistance});
    return nullptr;
  };
  NiPointer<QdProjectile> projectile = Flying(R"(<PARAM SPEED="10"/>)");
  projectile->AttachSound("hit", 0.0f, 50.0f);
  // The nearer distance is larger than the farther one here. The pair must come through as 80 and
  // 20, neither swapped nor clamped.
  projectile->AttachSound("hit", 80.0f, 20.0f);
  const std::vector<std::pair<float, float>> expected = {{0.0f, 50.0f}, {80.0f, 20.0f}};
  EXPECT_EQ(played, expected);
}

// ParseParam handles attributes from left to right, so the first two cases hold the same values
// and differ only in their order.
TEST_F(ProjectileDefinitionTest, TheLastPositiveTimeDecidesTheMovingType) {
  struct Case {
    const char* pcParam;
    int32_t iMovingType;
  };
  // In the last case the homing time of 0 comes after the stay time but must not take the type
  // away from it. The third case shows the later of two positive times winning.
  const Case cases[] = {
      {R"(SPEED="300" HOMING_TIME="2" HOMING_DELAY_TIME="0.5")", QdProjectile::MOVING_STRAIGHT},
      {R"(SPEED="300" HOMING_DELAY_TIME="0.5" HOMING_TIME="2")", QdProjectile::MOVING_HOMING},
      {R"(HOMING_TIME="2" STAY_TIME="1")", QdProjectile::MOVING_STAY},
      {R"(STAY_TIME="1" HOMING_TIME="0")", QdProjectile::MOVING_STAY},
  };
  for (const Case& c : cases) {
    NiPointer<QdProjectile> definition =
        Parse(std::string("<PROJECTILE ID=\"p\"><PARAM ") + c.pcParam + "/></PROJECTILE>");
    EXPECT_TRUE(parsed);
    EXPECT_EQ(definition->GetMovingType(), c.iMovingType) << c.pcParam;
  }
}

// The same lower-case word is given to two flags. IGNORE_DEF_RANGE accepts it, while
// AUTO_DIRECTION is compared with "TRUE" alone and stays off.
TEST_F(ProjectileDefinitionTest, LowerCaseTrueSetsOnlyTheRangeFlag) {
  NiPointer<QdProjectile> definition = Parse(
      R"(<PROJECTILE ID="p" AUTO_DIRECTION="true" MULTIPLE_ATTACK="TRUE"><PARAM IGNORE_DEF_RANGE="true" SPEED="12.5x"/></PROJECTILE>)");
  EXPECT_TRUE(definition->GetIgnoreDefRange());
  EXPECT_FALSE(definition->GetAutoDirection());
  EXPECT_TRUE(definition->GetMultipleAttack());
  // The number is read up to the first character that does not belong to it, so "12.5x" counts as
  // 12.5.
  EXPECT_EQ(definition->GetSpeed(), 12.5f);
  EXPECT_EQ(definition->GetProjectileID(), "p");
}

// The names A, B and C mean nothing to the parser; only the values are looked up. NONE matches no
// event and adds no bit, and the comment between the elements is skipped without failing the
// parse.
TEST_F(ProjectileDefinitionTest, EventValuesSetTheirBitsWhateverTheAttributeNames) {
  NiPointer<QdProjectile> definition = Parse(
      R"(<PROJECTILE ID="p"><SCRIPT_CALL_EVENT><!-- both --><EVENT A="FLYING" B="UPDATE"/><EVENT C="NONE"/></SCRIPT_CALL_EVENT></PROJECTILE>)");
  EXPECT_TRUE(parsed);
  EXPECT_EQ(definition->GetEventFlag(), QdProjectile::EVENT_FLYING | QdProjectile::EVENT_UPDATE);
}

// The projectile's own values are spread over two items to show that either can set them. The
// first item does not name COLL_IS_ONLY_TARGETLOC, and the second leaves the removal option from
// the first untouched.
TEST_F(ProjectileDefinitionTest, CollisionItemsSetSpheresAndProjectileValues) {
  NiPointer<QdProjectile> definition = Parse(
      R"(<PROJECTILE ID="p"><COLLISION_SPHERE>)"
      R"(<COLL_ITEM TARGET_NODE="arrow_head" RANGE="12" NOT_REMOVE_IF_NONE_TARGET="TRUE" CHECK_COLLISION_BY_SEC="0.25"/>)"
      R"(<COLL_ITEM RANGE="4" COLL_IS_ONLY_TARGETLOC="TRUE" BOGUS="1"/></COLLISION_SPHERE></PROJECTILE>)");
  ASSERT_EQ(definition->GetCollSphereList().size(), 2u);
  EXPECT_EQ(definition->GetCollSphereList()[0].m_kTargetNode, "arrow_head");
  EXPECT_EQ(definition->GetCollSphereList()[0].m_fRange, 12.0f);
  // The unknown BOGUS attribute on this item does not cost it its sphere.
  EXPECT_EQ(definition->GetCollSphereList()[1].m_fRange, 4.0f);
  EXPECT_FALSE(definition->GetOption().m_bAutoRemoveIfNoneTarget);
  EXPECT_TRUE(definition->GetCollIsOnlyTargetLoc());
  EXPECT_EQ(definition->GetCollisionCheckSec(), 0.25f);
}

TEST_F(ProjectileDefinitionTest, SpeedsSizesAndTimesThatAreNotFiniteAreReportedAndNotTaken) {
  NiPointer<QdProjectile> definition = Parse(
      R"(<PROJECTILE ID="p" AUTO_GROUND_Z="nan"><PARAM SPEED="inf" HOMING_TIME="nan" MASS="2"/>)"
      R"(<TRAIL><TRAIL_WIDTH>-inf</TRAIL_WIDTH></TRAIL>)"
      R"(<COLLISION_SPHERE><COLL_ITEM RANGE="inf" CHECK_COLLISION_BY_SEC="nan"/></COLLISION_SPHERE></PROJECTILE>)");
  EXPECT_TRUE(parsed);
  // A default-built projectile supplies the expected values, so the test holds whatever the
  // defaults are.
  const QdProjectile fresh;
  EXPECT_EQ(definition->GetAutoGroundZ(), fresh.GetAutoGroundZ());
  EXPECT_EQ(definition->GetSpeed(), fresh.GetSpeed());
  EXPECT_EQ(definition->GetHomingTime(), fresh.GetHomingTime());
  // A refused HOMING_TIME must not switch the type to homing either.
  EXPECT_EQ(definition->GetMovingType(), fresh.GetMovingType());
  // MASS stands after two refused attributes of the same element and is still read.
  EXPECT_EQ(definition->GetMass(), 2.0f);
  EXPECT_EQ(definition->GetTrailWidth(), fresh.GetTrailWidth());
  ASSERT_EQ(definition->GetCollSphereList().size(), 1u);
  EXPECT_EQ(definition->GetCollSphereList()[0].m_fRange, SProjectileCollItem().m_fRange);
  EXPECT_EQ(definition->GetCollisionCheckSec(), fresh.GetCollisionCheckSec());
  // Each report names the element, then the attribute, then the text. TRAIL_WIDTH appears twice
  // because the value is the element's own text and the tag serves as its name as well.
  for (const char* text : {"PROJECTILE AUTO_GROUND_Z 'nan'", "PARAM SPEED 'inf'", "PARAM HOMING_TIME 'nan'",
                           "TRAIL_WIDTH TRAIL_WIDTH '-inf'", "COLL_ITEM RANGE 'inf'",
                           "COLL_ITEM CHECK_COLLISION_BY_SEC 'nan'"}) {
    EXPECT_TRUE(ClientServicesRecorder::Has(services.xmlErrors,
                                            std::string("QdProjectile::ParseXml: ") + text + " is not a finite number"))
        << text;
  }
}

// One nested call per sibling would go 20000 levels deep here. The loop in ParseNodes stays at
// depth 2 for all the items, well within the depth limit.
TEST_F(ProjectileDefinitionTest, ManySiblingsAreReadWithoutDeepCalls) {
  std::string items;
  for (int i = 0; i < 20000; ++i) items += R"(<COLL_ITEM RANGE="1"/>)";
  NiPointer<QdProjectile> definition =
      Parse("<PROJECTILE ID=\"p\"><COLLISION_SPHERE>" + items + "</COLLISION_SPHERE></PROJECTILE>");
  EXPECT_TRUE(parsed);
  EXPECT_EQ(definition->GetCollSphereList().size(), 20000u);
}

// WINGS comes first, so the script and the trail width can only be set if parsing continued past
// it.
TEST_F(ProjectileDefinitionTest, UnknownTagsAreReportedAndParsingGoesOn) {
  NiPointer<QdProjectile> definition =
      Parse(R"(<PROJECTILE ID="p"><WINGS/><SCRIPT>Arrow</SCRIPT><TRAIL><TRAIL_WIDTH>6</TRAIL_WIDTH></TRAIL></PROJECTILE>)");
  EXPECT_TRUE(parsed);
  EXPECT_TRUE(ClientServicesRecorder::Has(services.xmlErrors, "QdProjectile::ParseXml: XmlParse: Incoreect Tag 'WINGS'"));
  EXPECT_EQ(definition->GetScript(), "Arrow");
  EXPECT_EQ(definition->GetTrailWidth(), 6.0f);
}

// An unknown tag is tolerated but a scene that cannot be loaded is not: the parse returns false.
TEST_F(ProjectileDefinitionTest, AMissingSceneFailsTheDefinition) {
  Parse(R"(<PROJECTILE ID="p"><NIF_PATH>missing.nif</NIF_PATH><SCRIPT>After</SCRIPT></PROJECTILE>)");
  EXPECT_FALSE(parsed);
  services.AddDocument("p_missing", R"(<PROJECTILE ID="p_missing"><NIF_PATH>missing.nif</NIF_PATH></PROJECTILE>)");
  EXPECT_EQ(g_kProjectileMan.CreateNewProjectile("p_missing", nullptr, caster.Guid()), nullptr);
  // The manager must not keep a definition that failed, or a later request would find a projectile
  // without a scene.
  EXPECT_EQ(g_kProjectileMan.GetDefinitionCount(), 0u);
}

TEST_F(ProjectileDefinitionTest, ASceneWithScaleGetsBlendingOnEveryGeometry) {
  ProjectileSeams::Get().getNif = [](const std::string&) {
    NiNode* scene = MakeProjectileScene();
    // The shape is added without a material or blending of its own, so what is found on it
    // afterwards was put there by the load.
    scene->AttachChild(new NiTriShape);
    return scene;
  };
  NiPointer<QdProjectile> definition =
      Parse(R"(<PROJECTILE ID="p"><NIF_PATH SCALE="2" COLLISION_SCALE="1.5">arrow.nif</NIF_PATH></PROJECTILE>)");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(definition->GetScale(), 2.0f);
  // The two scales are kept apart: 2 goes to the scene and 1.5 to the collision ranges.
  EXPECT_EQ(definition->GetCollisionScale(), 1.5f);
  auto* geometry = static_cast<NiAVObject*>(definition->GetNif()->GetAt(0));
  auto* alpha = static_cast<NiAlphaProperty*>(geometry->FindProperty(NiProperty::ALPHA));
  ASSERT_NE(alpha, nullptr);
  EXPECT_TRUE(alpha->GetAlphaBlending());
  EXPECT_TRUE(alpha->GetAlphaTesting());
  EXPECT_EQ(alpha->GetTestRef(), 10);
  EXPECT_EQ(alpha->GetSrcBlendMode(), NiAlphaProperty::ALPHA_SRCALPHA);
  EXPECT_EQ(alpha->GetDestBlendMode(), NiAlphaProperty::ALPHA_INVSRCALPHA);
  // No node above the shape supplies a material, so one was attached to the shape itself.
  EXPECT_NE(geometry->FindProperty(NiProperty::MATERIAL), nullptr);
}

TEST_F(ProjectileDefinitionTest, AFlyingCloneStartsWithTheDefinitionsSpeed) {
  NiPointer<QdProjectile> definition = Parse(
      R"(<PROJECTILE ID="p"><NIF_PATH>p.nif</NIF_PATH><PARAM SPEED="300" ACCEL="5"/>)"
      R"(<COLLISION_SPHERE><COLL_ITEM RANGE="8"/></COLLISION_SPHERE></PROJECTILE>)");
  ASSERT_TRUE(parsed);
  // What a script does to the definition's speed stays there.
  definition->SetSpeed(900.0f);
  NiPointer<QdProjectile> clone = definition->Clone();
  // The clone takes the 300 stored at parsing, not the 900 set on the definition just before.
  EXPECT_EQ(clone->GetSpeed(), 300.0f);
  EXPECT_EQ(clone->GetAccel(), 5.0f);
  // A fresh clone has no number of its own yet, which -1 stands for.
  EXPECT_EQ(clone->GetUID(), -1);
  EXPECT_NE(clone->GetNif(), nullptr);
  // Each clone needs its own scene, since moving a shared one would move every projectile made
  // from the definition.
  EXPECT_NE(clone->GetNif(), definition->GetNif());
  EXPECT_EQ(clone->GetCollSphereList().size(), 1u);
}

// Two projectiles of one ID share a single definition.
TEST_F(ProjectileDefinitionTest, TheManagerParsesADefinitionOnce) {
  AddDefinition("p_once", R"(<PARAM SPEED="300"/>)");
  ASSERT_NE(g_kProjectileMan.CreateNewProjectile("p_once", nullptr, caster.Guid()), nullptr);
  ASSERT_NE(g_kProjectileMan.CreateNewProjectile("p_once", nullptr, caster.Guid()), nullptr);
  EXPECT_EQ(g_kProjectileMan.GetDefinitionCount(), 1u);
  EXPECT_EQ(g_kProjectileMan.GetProjectileCount(), 2u);
  // The scene is also loaded once only; the second projectile is made without another load.
  EXPECT_EQ(loadedPaths.size(), 1u);
}

TEST_F(ProjectileDefinitionTest, AnEmptyIdMakesTheThunderArrow) {
  AddDefinition(QdProjectileMan::DEFAULT_PROJECTILE_ID, "");
  // An empty ID is replaced by the default one, whose definition has to be available for this call
  // to succeed.
  QdProjectile* projectile = g_kProjectileMan.CreateNewProjectile("", nullptr, caster.Guid());
  ASSERT_NE(projectile, nullptr);
  EXPECT_EQ(projectile->GetProjectileID(), "PROJECTILE_THUNDER_ARROW");
}

// Covers the case where position and target coincide: the difference has no direction, and both
// vectors must be zero instead of the result of dividing by a length of 0.
TEST_F(ProjectileDefinitionTest, DirectionVectorsOfAProjectileAtItsTarget) {
  NiPointer<QdProjectile> projectile = Flying("");
  projectile->SetWorldPos(NiPoint3(5.0f, 5.0f, 5.0f));
  projectile->SetTargetLoc(NiPoint3(5.0f, 5.0f, 5.0f));
  EXPECT_EQ(projectile->GetDirection(), NiPoint3::ZERO);
  EXPECT_EQ(projectile->GetRight(), NiPoint3::ZERO);
  projectile->SetTargetLoc(NiPoint3(5.0f, 0.0f, 5.0f));
  // The direction points from the target to the projectile: (5, 5, 5) minus (5, 0, 5) is (0, 5,
  // 0), which has the unit vector (0, 1, 0).
  EXPECT_EQ(projectile->GetDirection(), NiPoint3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(projectile->GetRight(), NiPoint3(-1.0f, 0.0f, 0.0f));
  // A parameter that was never set gives null and not an empty string, so callers have to check
  // before using the text.
  EXPECT_EQ(projectile->GetParamValue("missing"), nullptr);
  projectile->SetParamValue("k", "v");
  EXPECT_STREQ(projectile->GetParamValue("k"), "v");
}

}  // namespace
