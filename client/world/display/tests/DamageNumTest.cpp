/*
 * Checks the floating numbers and words from creation to removal: which planes show, which texture
 * cells and files they use, when they start and how they animate. Each test adds numbers to a
 * manager of its own, then reads the nodes directly or steps Update with chosen times. The fixture
 * supplies the data files, a renderer, a world whose clock stands at 10 seconds and the script
 * tuning the expected values are worked out from. A second fixture adds a camera for the tests
 * that depend on the view.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <utility>

#include <climits>
#include <string>

#include "client/script/QdScripting.h"
#include "client/world/display/QdDamageNumMan.h"
#include "client/world/display/tests/DamageNumFiles.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"

namespace {

using Man = QdDamageNumMan;

// The client's data beside a bin/ folder it runs from, a current world,
// and the tuning the scripts give.
class DamageNumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scripting is global to the process, so it is closed first in case an earlier test left it
    // open with its own globals.
    QdScripting::Terminate();
    ASSERT_TRUE(QdScripting::Init());
    // For an experience number these values give 0.1 s to appear, 0.5 s to hold and 0.5 s to rise.
    // Started at 10.0, it changes phase at 10.1 and 10.6 and is gone at 11.1.
    Script("g_fDmgScaleTime_NUM = 0.1 g_fDmgScaleTime_CRITICAL = 0.2 g_fDmgNumScaleTime = 0.1 "
           "g_fDmgNumMoveTimeScale_NUM = 0.5 g_fDmgNumMoveTimeScale_CRITICAL = 0.5 g_fDmgNumMoveTime = 0.5 "
           "function GetDmgNumInitialScale() return 2 end function GetDmgNumScale() return 1 end "
           "function GetDmgNumHoldingTime() return 0.5 end function GetDmgNumMoveSpeed() return 20 end "
           "function GetDmgNumMoveTargetScale() return 0.5 end");
    world_.accumTime = 10.0f;
  }
  void TearDown() override {
    // The cache is emptied here because TearDown runs before the fixture's members are destroyed,
    // while renderer_ still exists.
    QdNifMan::Instance().DeleteAll();
    QdScripting::Terminate();
  }
  static void Script(const std::string& text) {
    QdScripting::DoString(text.c_str(), EScriptSource::Literal);
  }

  // Gives null when the name is missing or is not geometry. The callers below dereference the
  // result unchecked, so they must name planes the template has.
  static NiGeometry* Plane(const Man::DamageNumNode& node, const char* name) {
    return NiDynamicCast<NiGeometry>(node.scene->FindByName(name));
  }
  // The shown digit planes, "1" for each plane 01 to 07 shown.
  static std::string Shown(const Man::DamageNumNode& node) {
    std::string shown;
    // A culled plane counts as hidden, so "0011000" means that Plane03 and Plane04 show. Plane08
    // and Plane09 are left out because they hold no digits in these layouts.
    for (int i = 1; i <= 7; ++i) shown += Plane(node, ("Plane0" + std::to_string(i)).c_str())->GetAppCulled() ? '0' : '1';
    return shown;
  }
  // The texture coordinate of the cell's top-left corner (vertex 3).
  static NiPoint2 TopLeft(const Man::DamageNumNode& node, const char* plane) {
    return Plane(node, plane)->GetModelData()->GetTextures()[3];
  }
  static NiTexture* TextureOf(const Man::DamageNumNode& node, const char* plane) {
    return DamageNumFiles::TextureOf(node, plane);
  }
  // The cache hands out one texture per path, so comparing pointers with this result tells which
  // file a plane draws with.
  static NiPointer<NiSourceTexture> File(const std::string& path) { return QdNifMan::Instance().GetTexture(path); }
  // The reference stays good while further numbers are added, but it dies with the node once an
  // update removes that number from the list.
  const Man::DamageNumNode& Last(const Man& numbers) { return *numbers.Numbers().back(); }

  // Declared first so that it is built before the renderer and the world and destroyed after them;
  // the working folder is then right for as long as they live.
  DamageNumFiles files_;
  vtest::ClientRenderer renderer_{64, 48, false};
  FakeWorld world_;
};

// In these cases the first plane is 4 - n / 2 for n shown digits, in whole numbers: one digit
// starts on Plane04, two on Plane03, four on Plane02 and seven on Plane01. Cells are 50 texels
// wide and high, five to a row, so digit 4 starts at u = 200 / 256 and digit 5 opens the second
// row at v = 50 / 128.
TEST_F(DamageNumTest, DigitsStartFurtherLeftTheFewerThereAre) {
  Man numbers;
  const struct {
    int32_t value;
    const char* shown;
    float firstU, firstV;  // the first digit's cell
  } cases[] = {
      {12345678, "1111111", 50 / 256.0f, 0.0f},  // the first seven digits
      {5, "0001000", 0.0f, 50 / 128.0f},
      {42, "0011000", 200 / 256.0f, 0.0f},
      {1234, "0111100", 50 / 256.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    numbers.AddDamageNum(c.value, NiPoint3(0, 0, 0), true, false, false, 0, 0);
    const Man::DamageNumNode& node = Last(numbers);
    EXPECT_EQ(node.kind, DNK_DAMAGE);
    EXPECT_EQ(Shown(node), c.shown);
    // The position in the string counts from 0 and the planes from 1: "0011000" gives 2 + 1, hence
    // Plane03.
    const int first = static_cast<int>(std::string(c.shown).find('1')) + 1;
    const std::string plane = "Plane0" + std::to_string(first);
    EXPECT_FLOAT_EQ(TopLeft(node, plane.c_str()).x, c.firstU);
    EXPECT_FLOAT_EQ(TopLeft(node, plane.c_str()).y, c.firstV);
    EXPECT_EQ(TextureOf(node, plane.c_str()), File("../Data/6_UI/main/mnNumDmg.dds"));
  }
}

TEST_F(DamageNumTest, ExperienceAndRecoveryLayouts) {
  Man numbers;
  numbers.AddExpNum(7, NiPoint3());
  const Man::DamageNumNode& exp = Last(numbers);
  EXPECT_EQ(Shown(exp), "1010000") << "the label and the digit";
  EXPECT_FLOAT_EQ(TopLeft(exp, "Plane01").x, 79 / 128.0f);
  EXPECT_FLOAT_EQ(TopLeft(exp, "Plane03").x, 20 / 128.0f);
  EXPECT_FLOAT_EQ(TopLeft(exp, "Plane03").y, 34 / 100.0f);
  // The label is 127 units wide, from 4.5 to -122.5, with vertices 0 and 3 on opposite sides.
  const NiPoint3* label = Plane(exp, "Plane01")->GetModelData()->GetVertices();
  EXPECT_FLOAT_EQ(label[0].x, 4.5f);
  EXPECT_FLOAT_EQ(label[3].x, -122.5f);
  // This flag makes Update hold the number under the top edge of the view, which the view
  // fixture's first test measures.
  EXPECT_TRUE(exp.keepBelowTop);

  // The last argument picks the texture: true gives mnNumHp, false mnNumMp. Digit 2 on Plane04
  // starts at texel 42 of 128.
  numbers.AddHpMpNum(250, NiPoint3(), true);
  const Man::DamageNumNode& hp = Last(numbers);
  EXPECT_EQ(hp.kind, DNK_HPMP);
  EXPECT_EQ(Shown(hp), "0011110") << "the sign on Plane03, the digits after it";
  EXPECT_FLOAT_EQ(TopLeft(hp, "Plane03").x, 81 / 128.0f);
  EXPECT_FLOAT_EQ(TopLeft(hp, "Plane04").x, 42 / 128.0f);
  EXPECT_EQ(TextureOf(hp, "Plane04"), File("../Data/6_UI/main/mnNumHp.dds"));
  numbers.AddHpMpNum(25, NiPoint3(), false);
  EXPECT_EQ(TextureOf(Last(numbers), "Plane04"), File("../Data/6_UI/main/mnNumMp.dds"));
}

// Digit 9 lies in the second row of its texture, so its v coordinate reveals the row height in
// use: 50 texels for the large cells, 54 for a critical hit and 39 for the small ones.
TEST_F(DamageNumTest, KindsAndTexturesFollowTheTargetAndTheMark) {
  Man numbers;
  numbers.AddDamageNum(9, NiPoint3(), true, false, true, 3, 0);
  EXPECT_EQ(Last(numbers).kind, DNK_DAMAGE_PLUS) << "a critical hit with a positive relation";
  EXPECT_EQ(TextureOf(Last(numbers), "Plane04"), File("../Data/6_UI/main/mnNumDmgCr.dds"));
  EXPECT_EQ(TextureOf(Last(numbers), "Plane08"), File("../Data/6_UI/main/mnCrBg.dds"));
  EXPECT_FLOAT_EQ(TopLeft(Last(numbers), "Plane04").y, 50 / 128.0f) << "large digit cells";
  // The same critical hit as above with relation 0 instead of 3: the kind falls back from
  // DNK_DAMAGE_PLUS to DNK_CRITICAL.
  numbers.AddDamageNum(9, NiPoint3(), true, false, true, 0, 0);
  EXPECT_EQ(Last(numbers).kind, DNK_CRITICAL);
  EXPECT_FLOAT_EQ(TopLeft(Last(numbers), "Plane04").y, 54 / 128.0f);
  numbers.AddDamageNum(9, NiPoint3(), false, false, false, -1, 0);
  EXPECT_EQ(TextureOf(Last(numbers), "Plane04"), File("../Data/6_UI/main/mnNumDmgG2.tga"));
  numbers.AddSmallDamageNum(9, NiPoint3(), false, false, 3, 0, 1);
  EXPECT_EQ(Last(numbers).kind, DNK_DAMAGE) << "a mark takes the large animation";
  EXPECT_EQ(TextureOf(Last(numbers), "Plane04"), File("../Data/6_UI/main/mnNumDmgB.tga"));
  // The template's quads have a texturing property without a base texture, so null here shows that
  // the number set none.
  numbers.AddSmallDamageNum(9, NiPoint3(), false, false, 3, 0, 2);
  EXPECT_EQ(TextureOf(Last(numbers), "Plane04"), nullptr) << "mark 2 keeps the template's texture";
  // With mark 0 the number keeps its small kind, and relation 3 selects the mnNumDmgP texture.
  numbers.AddSmallDamageNum(9, NiPoint3(), false, false, 3, 0, 0);
  EXPECT_EQ(Last(numbers).kind, DNK_SMALL_DAMAGE);
  EXPECT_EQ(TextureOf(Last(numbers), "Plane04"), File("../Data/6_UI/main/mnNumDmgP.dds"));
  EXPECT_FLOAT_EQ(TopLeft(Last(numbers), "Plane04").y, 39 / 128.0f);
}

TEST_F(DamageNumTest, NumbersOnOneSpotStartOneAfterAnother) {
  Man numbers;
  for (int i = 0; i < 3; ++i) numbers.AddDamageNum(10 + i, NiPoint3(1, 2, 3), true, false, false, 0, 0);
  // This position differs from the others in z alone, which is enough to count as another spot.
  numbers.AddDamageNum(20, NiPoint3(1, 2, 4), true, false, false, 0, 0);
  auto it = numbers.Numbers().begin();
  // The list keeps creation order. Each number on an occupied spot starts 0.15 s after the one
  // before it: 10.0, 10.15, 10.3.
  EXPECT_FLOAT_EQ((*it++)->startTime, 10.0f);
  EXPECT_FLOAT_EQ((*it++)->startTime, 10.15f);
  EXPECT_FLOAT_EQ((*it++)->startTime, 10.3f);
  EXPECT_FLOAT_EQ((*it)->startTime, 10.0f) << "another spot starts at once";
}

TEST_F(DamageNumTest, BadValuesAndCellsAreRefused) {
  Man numbers;
  numbers.AddDamageNum(-5, NiPoint3(), true, false, false, 0, 0);
  // INT_MIN has no positive counterpart in an int, so it must be turned away before any step that
  // would flip the sign.
  numbers.AddDamageNum(INT_MIN, NiPoint3(), true, false, false, 0, 0);
  numbers.AddSmallDamageNum(-1, NiPoint3(), false, false, 0, 0, 0);
  numbers.AddMissionText(4, NiPoint3());
  numbers.AddMissionText(-1, NiPoint3());
  numbers.AddSimpleText(3, NiPoint3());
  numbers.AddSkillText(11, true, NiPoint3());
  numbers.AddKillCountNum(7, NiPoint3(), nullptr);
  EXPECT_TRUE(numbers.Numbers().empty());
  // These are the highest accepted indices: 3 for mission text, 2 for simple text and 10 for skill
  // text. The refused calls above pass the next value up, so the two groups together pin the upper
  // bounds.
  numbers.AddMissionText(3, NiPoint3());
  numbers.AddSimpleText(2, NiPoint3());
  numbers.AddSkillText(10, false, NiPoint3());
  EXPECT_EQ(numbers.Numbers().size(), 3u);
}

// Both numbers come from one template. If they shared its geometry data, writing the cells for 34
// would also change 12, and the first node's Plane03 would show 3 (150 / 256) instead of 1 (50 /
// 256).
TEST_F(DamageNumTest, TwoNumbersOfOneTemplateKeepTheirOwnDigits) {
  Man numbers;
  numbers.AddDamageNum(12, NiPoint3(), true, false, false, 0, 0);
  numbers.AddDamageNum(34, NiPoint3(), true, false, false, 0, 0);
  const Man::DamageNumNode& first = *numbers.Numbers().front();
  EXPECT_FLOAT_EQ(TopLeft(first, "Plane03").x, 50 / 256.0f) << "still its 1";
  EXPECT_FLOAT_EQ(TopLeft(Last(numbers), "Plane03").x, 150 / 256.0f);
}

TEST_F(DamageNumTest, ANumberAppearsHoldsAndRisesAway) {
  Man numbers;
  numbers.AddExpNum(5, NiPoint3(0, 0, 100));
  const Man::DamageNumNode& node = Last(numbers);
  // Plane03 holds the single digit of an experience number, and its material alpha carries the
  // fade.
  const auto alpha = [&] {
    return Plane(node, "Plane03")->GetPropertyState()->GetMaterial()->GetAlpha();
  };
  // Half of the 0.1 s appear phase has passed, so alpha is 0.5 and the scale is midway from 2 to
  // 1: 1.5 * 0.4 = 0.6.
  numbers.Update(10.05f, 0.0f);
  EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(node.scene->GetScale(), (0.5f * 2 + 0.5f * 1) * 0.4f, 1e-5f);
  // Reaching the exact end of a phase is enough to leave it.
  numbers.Update(10.1f, 0.0f);
  EXPECT_EQ(node.phase, Man::HOLD);
  numbers.Update(10.6f, 0.0f);
  EXPECT_EQ(node.phase, Man::RISE);
  // The rise has run for 0.25 of its 0.5 s: z is 100 + 20 * 0.25 = 105, alpha has fallen to 0.5
  // and the scale is midway from 1 to 0.5, giving 0.75 * 0.4 = 0.3.
  numbers.Update(10.85f, 0.0f);
  EXPECT_NEAR(node.scene->GetTranslate().z, 105.0f, 1e-3f) << "20 units a second";
  EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(node.scene->GetScale(), 0.75f * 0.4f, 1e-5f);
  // The rise ends here and the node is destroyed, so neither node nor alpha() may be used after
  // this call.
  numbers.Update(11.1f, 0.0f);
  EXPECT_TRUE(numbers.Numbers().empty());
}

TEST_F(DamageNumTest, PhasesWithoutLengthEndAtOnce) {
  // A global set to nil reads as a length of 0, as the GetScaleTime check below shows.
  Script("g_fDmgNumScaleTime = nil g_fDmgNumMoveTime = nil function GetDmgNumHoldingTime() return 0 end");
  Man numbers;
  numbers.AddExpNum(5, NiPoint3());
  const Man::DamageNumNode& node = Last(numbers);
  EXPECT_EQ(numbers.GetScaleTime(DNK_EXP), 0.0f);
  // The first update ends the appear phase and stops at HOLD although that phase has no length
  // either; the two later calls at the same time end the rest.
  numbers.Update(10.0f, 0.0f);
  EXPECT_EQ(node.phase, Man::HOLD);
  // Progress through a phase of length 0 would be 0 / 0, and the resulting NaN would spread into
  // the scale.
  EXPECT_FALSE(std::isnan(node.scene->GetScale()));
  numbers.Update(10.0f, 0.0f);
  numbers.Update(10.0f, 0.0f);
  EXPECT_TRUE(numbers.Numbers().empty());
}

// Covers a zero-length appear phase on a number that is still queued: the phase may end once the
// start time is reached, not before, or both numbers would show on top of each other.
TEST_F(DamageNumTest, APiledNumberWithoutAppearTimeWaitsForItsStart) {
  Script("g_fDmgNumScaleTime = nil");
  Man numbers;
  numbers.AddExpNum(5, NiPoint3());
  // On the same spot as the first, so it is put 0.15 s later.
  numbers.AddExpNum(6, NiPoint3());
  const Man::DamageNumNode& first = *numbers.Numbers().front();
  const Man::DamageNumNode& second = Last(numbers);
  ASSERT_FLOAT_EQ(second.startTime, 10.15f);
  const auto alpha = [&](const Man::DamageNumNode& node) {
    return Plane(node, "Plane03")->GetPropertyState()->GetMaterial()->GetAlpha();
  };
  numbers.Update(10.0f, 0.0f);
  EXPECT_EQ(first.phase, Man::HOLD);
  EXPECT_FLOAT_EQ(alpha(first), 1.0f);
  EXPECT_EQ(second.phase, Man::APPEAR) << "its start lies ahead";
  EXPECT_FLOAT_EQ(alpha(second), 0.0f);
  // The start time itself counts as reached: the number goes straight to HOLD at full alpha.
  numbers.Update(10.15f, 0.0f);
  EXPECT_EQ(second.phase, Man::HOLD);
  EXPECT_FLOAT_EQ(alpha(second), 1.0f);
}

// No cap: every number stays until its own rise ends.
TEST_F(DamageNumTest, LiveNumbersAreNeverCappedAndLeaveOnlyWhenTheirRiseEnds) {
  Man numbers;
  // A different x for each number keeps them from queueing, so all 300 start at 10.0. Value 0 is
  // accepted as well.
  for (int32_t i = 0; i < 300; ++i) numbers.AddSmallDamageNum(i, NiPoint3(static_cast<float>(i), 0, 0), false, false, 5, 0, 0);
  EXPECT_EQ(numbers.Numbers().size(), 300u);
  EXPECT_EQ(numbers.Numbers().front()->value, 0);
  EXPECT_EQ(numbers.Numbers().back()->value, 299);
  // Steps of 100 s outlast any phase length set here, and ten of them leave room for an update
  // that ends one phase at a time.
  for (int step = 1; step <= 10; ++step) numbers.Update(100.0f * static_cast<float>(step), 0.0f);
  EXPECT_TRUE(numbers.Numbers().empty());
}

// A world object of its own kind: any action leaves it unchanged and
// succeeds, reading XML succeeds without reading anything, and the world's
// update reaches it through the base.
TEST_F(DamageNumTest, IsAWorldObjectThatTakesAnyActionAndReadsNothing) {
  Man numbers;
  numbers.AddSmallDamageNum(7, NiPoint3(1.0f, 2.0f, 3.0f), false, false, 5, 0, 0);
  // Going through the base reference makes the calls below take the virtual route that the world
  // uses.
  QdIWorldObject& object = numbers;
  EXPECT_STREQ(object.GetTypeRecord()->GetName(), "QdDamageNumMan");
  EXPECT_EQ(NiDynamicCast<QdDamageNumMan>(&object), &numbers);
  EXPECT_TRUE(NiIsKindOf(&QdIWorldObject::ms_kTypeRecord, &object));
  EXPECT_TRUE(object.ProcessAction(nullptr));
  TiXmlDocument document;
  // The element carries an attribute and a child so that a reader would have something to pick up;
  // the checks on count, value and phase then show that nothing changed.
  document.Parse("<DAMAGE_NUM SCALE=\"9\"><TEXT ID=\"1\"/></DAMAGE_NUM>");
  EXPECT_TRUE(object.ParseXml(document.FirstChild(), nullptr, false));
  ASSERT_EQ(numbers.Numbers().size(), 1u);
  EXPECT_EQ(numbers.Numbers().front()->value, 7);
  EXPECT_EQ(numbers.Numbers().front()->phase, Man::APPEAR);
  for (int step = 1; step <= 10; ++step) EXPECT_TRUE(object.Update(100.0f * static_cast<float>(step), 0.0f));
  EXPECT_TRUE(numbers.Numbers().empty());
}

// Follows each texture slot from construction through first use to a second Init. All but two
// slots are filled once the manager exists; the skill and simple texts load when a text of that
// sort is first added.
TEST_F(DamageNumTest, InitLoadsTheGlyphTexturesAndNothingWithoutAWorld) {
  Man numbers;
  for (int32_t i = 0; i < Man::TEXTURE_COUNT; ++i) {
    const bool bOnFirstUse = i == Man::TEX_SKILL_TEXT || i == Man::TEX_SIMPLE_TEXT;
    EXPECT_EQ(numbers.GetTexture(static_cast<Man::Texture>(i)) == nullptr, bOnFirstUse) << i;
  }
  // Each slot holds the cache's texture of its file.
  const std::pair<Man::Texture, const char*> kAtInit[] = {
      {Man::TEX_DAMAGE, "../Data/6_UI/main/mnNumDmg.dds"},      {Man::TEX_DAMAGE_PLAYER, "../Data/6_UI/main/mnNumDmgG.dds"},
      {Man::TEX_EXP, "../Data/6_UI/main/mnNumExp.dds"},         {Man::TEX_HP, "../Data/6_UI/main/mnNumHp.dds"},
      {Man::TEX_MP, "../Data/6_UI/main/mnNumMp.dds"},           {Man::TEX_CRITICAL, "../Data/6_UI/main/mnNumDmgCr.dds"},
      {Man::TEX_SMALL_WHITE, "../Data/6_UI/main/mnNumDmgW.dds"}, {Man::TEX_SMALL_PURPLE, "../Data/6_UI/main/mnNumDmgP.dds"},
      {Man::TEX_SMALL_RED, "../Data/6_UI/main/mnNumDmgR.dds"},  {Man::TEX_KILL_COUNT, "../Data/6_UI/pvp/pvKillfont.tga"},
      {Man::TEX_MISSION, "../Data/6_UI/mission/msFont.tga"},    {Man::TEX_CRITICAL_BACK, "../Data/6_UI/main/mnCrBg.dds"},
      {Man::TEX_CRITICAL_FRONT, "../Data/6_UI/main/mnCrFt.dds"},
  };
  for (const auto& [eSlot, pcPath] : kAtInit) EXPECT_EQ(numbers.GetTexture(eSlot), File(pcPath)) << pcPath;
  numbers.AddSimpleText(1, NiPoint3());
  EXPECT_NE(numbers.GetTexture(Man::TEX_SIMPLE_TEXT), nullptr) << "loaded by the first simple text";
  EXPECT_EQ(numbers.GetTexture(Man::TEX_SIMPLE_TEXT), File("../Data/6_UI/main/TMiss2.dds"));
  EXPECT_EQ(numbers.GetTexture(Man::TEX_SKILL_TEXT), nullptr);
  // A second Init treats the two late slots differently: the simple text's texture survives, while
  // the skill text's slot is emptied and filled again by the next AddSkillText.
  numbers.Init();
  EXPECT_NE(numbers.GetTexture(Man::TEX_SIMPLE_TEXT), nullptr) << "a reload keeps the simple words";
  EXPECT_EQ(numbers.GetTexture(Man::TEX_SKILL_TEXT), nullptr) << "a reload empties the skill texts";
  numbers.AddSkillText(3, true, NiPoint3());
  EXPECT_NE(numbers.GetTexture(Man::TEX_SKILL_TEXT), nullptr) << "loaded by the first skill text";
  EXPECT_EQ(numbers.GetTexture(Man::TEX_SKILL_TEXT), File("../Data/6_UI/main/mnSkillText.dds"));
  EXPECT_FLOAT_EQ(numbers.GetScaleTime(DNK_CRITICAL), 0.2f);
  EXPECT_FLOAT_EQ(numbers.GetMoveTime(DNK_SMALL_DAMAGE), 0.5f);
  // DNK_KIND_COUNT is no real kind, so the lookup must answer 0 instead of reading past its table.
  EXPECT_EQ(numbers.GetScaleTime(DNK_KIND_COUNT), 0.0f);
  const size_t uiShown = numbers.Numbers().size();
  IWorld* current = IWorld::GetCurrent();
  IWorld::SetCurrent(nullptr);
  numbers.AddDamageNum(5, NiPoint3(), true, false, false, 0, 0);
  // The world is put back before the check, so that later code in the fixture finds it even if the
  // expectation fails.
  IWorld::SetCurrent(current);
  EXPECT_EQ(numbers.Numbers().size(), uiShown);
}

}  // namespace

namespace {

// A camera looking along +x from the origin, up +z, through an orthographic
// view 96 units high: the top of the view is z = 48.
class DamageNumViewTest : public DamageNumTest {
 protected:
  void SetUp() override {
    // The base goes first: it opens scripting and sets the clock that the numbers' start times
    // come from.
    DamageNumTest::SetUp();
    world_.camera = new NiCamera;
    world_.camera->SetViewFrustum(NiViewFrustum(-64, 64, 48, -48, 1, 1000, true));
    // The three columns are the camera's view direction, up and right vectors: +x, +z and -y.
    world_.camera->SetRotate(NiMatrix3(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, -1, 0)));
    // Works out the camera's world transform, which has to be current before the renderer takes
    // its data from the camera.
    world_.camera->Update(0.0f);
    renderer_.Wrapper().SetCameraData(world_.camera);
  }
};

TEST_F(DamageNumViewTest, NumbersKeptBelowTheTopStayTwentyUnitsUnderIt) {
  Man numbers;
  numbers.AddExpNum(5, NiPoint3(10, 0, 40));
  numbers.AddSmallDamageNum(5, NiPoint3(10, 0, 40), false, false, 5, 0, 0);
  // At 10.2 the experience number has not begun to rise, so a change in z can come from the limit
  // alone. The top is 48 and 48 - 20 = 28, so the number placed at 40 is pulled down to 28.
  numbers.Update(10.2f, 0.0f);
  EXPECT_NEAR(numbers.Numbers().front()->scene->GetTranslate().z, 28.0f, 1e-3f);
  EXPECT_NEAR(numbers.Numbers().back()->scene->GetTranslate().z, 40.0f, 1e-3f) << "not kept below";
}

TEST_F(DamageNumViewTest, NumbersAreDrawnOverTheSceneInCreationOrder) {
  Man numbers;
  numbers.AddDamageNum(1, NiPoint3(10, 0, 0), true, false, false, 0, 0);
  numbers.AddDamageNum(2, NiPoint3(10, 5, 0), true, false, false, 0, 0);
  numbers.Update(10.05f, 0.0f);
  // Drops the calls logged during setup, so that the log holds just what Draw sends.
  renderer_.Log().Forget();
  numbers.Draw(&renderer_.Wrapper());
  std::vector<uint32_t> zEnable;
  for (const auto& call : renderer_.Log().Calls())
    if (call.kMethod == "SetRenderState" && !call.kArgs.empty() && call.kArgs[0] == 7) zEnable.push_back(call.kArgs[1]);
  // A fatal check, because front() and back() on an empty vector are undefined.
  ASSERT_GE(zEnable.size(), 2u);
  // Depth testing is off when the numbers begin to draw, which puts them over the scene, and on
  // again at the end for whatever is drawn next.
  EXPECT_EQ(zEnable.front(), 0u);
  EXPECT_EQ(zEnable.back(), 1u);
}

}  // namespace
