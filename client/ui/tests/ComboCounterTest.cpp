#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/ui/QdChainAttack.h"
#include "client/ui/tests/UISceneFixture.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiSystemClock.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/skills/CSkillDefMgr.h"
#include "testing/FreshRun.h"

namespace {

using Key = tagTBL_KEY<int>;
using Rect = NiScreenTexture::ScreenRect;

// The counter on a 1024 x 768 screen, its clock stepped by the test; skill
// 7 counts toward combos, skill 8 (ability 2091 of 0) does not.
class ComboCounterTest : public uitest::UISceneTest {
 protected:
  ComboCounterTest() : UISceneTest(false, 1024, 768) {}
  void SetUp() override {
    UISceneTest::SetUp();
    clock_.SetTick(100000);
    NiSystemSeconds();
    CSkillDefMgr::CONT_ROW rows;
    CSkillDefMgr::CONT_ABIL_ROW abils;
    for (int32_t skill : {7, 8}) {
      rows[Key(skill)].m0 = skill;
      rows[Key(skill)].abilRows[0] = skill;
      abils[Key(skill)] = AbilRowOf<tagTblDefSkillAbil>(skill, {{2091, skill == 7 ? 1 : 0}});
    }
    ASSERT_TRUE(Skills().Build(rows, abils));
    combo_.Init();
  }
  void TearDown() override {
    combo_.Terminate();
    Skills().Clear();
    UISceneTest::TearDown();
  }
  static CSkillDefMgr& Skills() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr(); }
  // The clock moved on by the milliseconds, then one update.
  void After(uint32_t ms) {
    clock_.SetTick(clock_.Tick() + ms);
    combo_.Update(NiSystemSeconds(), 0.0f);
  }
  const QdChainAttack::ComboNumNode& Newest() { return *combo_.Numbers().back(); }
  const Rect& Digit(uint32_t i) { return Newest().m_spNumber->GetScreenRect(i); }
  const Rect& Label() { return Newest().label->GetScreenRect(0); }

  Kt::ManualClock clock_;
  QdChainAttack combo_;
};

TEST_F(ComboCounterTest, LocalHitsAndTheServerCountAreReconciledPerSkill) {
  using Counts = std::map<int32_t, int32_t>;
  for (int i = 0; i < 3; ++i) combo_.AddLocalHit(7);
  EXPECT_EQ(combo_.GetCombo(), 3);
  EXPECT_EQ(combo_.PredictedHits(), (Counts{{7, -3}}));
  combo_.AddLocalHit(8);
  EXPECT_EQ(combo_.GetCombo(), 3) << "a skill that does not count";
  combo_.SyncServerCombo(5, 7);
  EXPECT_EQ(combo_.GetCombo(), 3);
  EXPECT_TRUE(combo_.PredictedHits().empty());
  EXPECT_EQ(combo_.SurplusHits(), (Counts{{7, 2}}));
  const struct {
    int32_t combo;
    Counts surplus, predicted;
  } hits[] = {{4, {{7, 1}}, {}}, {5, {}, {}}, {6, {}, {{7, -1}}}};
  for (const auto& hit : hits) {
    combo_.AddLocalHit(7);
    EXPECT_EQ(combo_.GetCombo(), hit.combo);
    EXPECT_EQ(combo_.SurplusHits(), hit.surplus) << hit.combo;
    EXPECT_EQ(combo_.PredictedHits(), hit.predicted) << hit.combo;
  }
  combo_.SetChain(6, 9);
  EXPECT_EQ(combo_.GetCombo(), 7) << "one more on the server is always one more";
  EXPECT_EQ(combo_.PredictedHits(), (Counts{{7, -1}}));
  combo_.SyncServerCombo(0, 7);
  EXPECT_EQ(combo_.GetCombo(), 0);
  EXPECT_TRUE(combo_.PredictedHits().empty());
  EXPECT_TRUE(combo_.SurplusHits().empty());
}

TEST_F(ComboCounterTest, ANumberSlidesInToRestAgainstTheRightEdge) {
  // The engine's seconds are a float that loses its milliseconds as a long
  // run adds up the clocks' time; the values hold near its start.
  if (!vtest::InFreshRun()) return;
  combo_.SetCombo(1);
  After(10);
  EXPECT_TRUE(combo_.Numbers().empty()) << "a count of 1 shows nothing";
  combo_.SetCombo(2);
  After(0);
  ASSERT_EQ(combo_.Numbers().size(), 1u);
  // "2" is 35 wide, 70 % of it 24: rest at 1024 - 130 - 24 = 870, y 307,
  // sliding from 904.
  EXPECT_EQ(Newest().targetX, 870);
  EXPECT_EQ(Newest().targetY, 307);
  EXPECT_EQ(Digit(0).m_usTexLeft, 107);
  EXPECT_EQ(Digit(0).m_usTexTop, 0);
  EXPECT_EQ(Digit(0).m_sPixLeft, 904);
  EXPECT_FLOAT_EQ(Digit(0).m_kColor.a, 0.0f);
  // Float seconds of a long-running clock land a hair off: times away
  // from whole pixels.
  After(60);
  EXPECT_EQ(Digit(0).m_sPixLeft, 884);
  EXPECT_NEAR(Digit(0).m_kColor.a, 0.6f, 1e-3f);
  After(50);
  EXPECT_EQ(Newest().state, QdChainAttack::RESTING);
  EXPECT_EQ(Digit(0).m_sPixLeft, 870);
  EXPECT_EQ(Digit(0).m_usPixWidth, 35);
  EXPECT_EQ(Digit(0).m_sPixTop, 307);
  EXPECT_EQ(Label().m_sPixLeft, 894);
  EXPECT_EQ(Label().m_sPixTop, 317);
  EXPECT_EQ(Label().m_usPixWidth, 129) << "130 pixels clipped one short of the edge";
  EXPECT_FLOAT_EQ(Label().m_kColor.a, 1.0f);
}

TEST_F(ComboCounterTest, DigitsPastTheEdgeAreClipped) {
  combo_.SetCombo(1111111111);
  After(0);
  // Each "1" is 24 wide and advances 16 from 904: the seventh starts at
  // 1000 and is cut to 23, the eighth at 1016 to 7.
  EXPECT_EQ(Digit(5).m_usPixWidth, 24);
  EXPECT_EQ(Digit(6).m_sPixLeft, 1000);
  EXPECT_EQ(Digit(6).m_usPixWidth, 23);
  EXPECT_EQ(Digit(7).m_sPixLeft, 1016);
  EXPECT_EQ(Digit(7).m_usPixWidth, 7);
}

TEST_F(ComboCounterTest, ANewerNumberPushesTheOlderOneUpAndOut) {
  // The engine's seconds are a float that loses its milliseconds as a long
  // run adds up the clocks' time; the values hold near its start.
  if (!vtest::InFreshRun()) return;
  combo_.SetCombo(2);
  After(0);
  After(200);
  combo_.SetCombo(3);
  After(0);
  ASSERT_EQ(combo_.Numbers().size(), 2u);
  const QdChainAttack::ComboNumNode& older = *combo_.Numbers().front();
  EXPECT_EQ(older.state, QdChainAttack::FADING);
  After(150);
  EXPECT_EQ(older.m_spNumber->GetScreenRect(0).m_sPixTop, 270);
  EXPECT_EQ(older.label->GetScreenRect(0).m_sPixTop, 270) << "the label gives up its offset";
  EXPECT_NEAR(older.label->GetScreenRect(0).m_kColor.a, 0.25f, 1e-3f);
  After(60);
  EXPECT_EQ(combo_.Numbers().size(), 1u);
}

TEST_F(ComboCounterTest, ThreeIdleSecondsFadeEverythingButKeepTheCount) {
  // The engine's seconds are a float that loses its milliseconds as a long
  // run adds up the clocks' time; the values hold near its start.
  if (!vtest::InFreshRun()) return;
  combo_.SetCombo(12);
  After(0);
  After(200);
  ASSERT_EQ(combo_.Stages().size(), 1u);
  After(2800);
  EXPECT_EQ(Newest().state, QdChainAttack::RESTING) << "3 s exactly is not yet a time-out";
  After(10);
  EXPECT_EQ(Newest().state, QdChainAttack::FADING);
  EXPECT_EQ(combo_.Stages().front()->state, QdChainAttack::FADING);
  After(100);
  // The stage text grows to 1.5 times its size about its centre.
  float left, top, width, height;
  static_cast<NiScreenElementsData*>(combo_.Stages().front()->stage->GetModelData())
      ->GetRectangle(0, left, top, width, height);
  EXPECT_NEAR(width, 108.0f * 1.5f / 1024.0f, 1e-4f);
  EXPECT_NEAR(left, (1024.0f - 108 - 20) / 1024.0f - 108.0f * 0.25f / 1024.0f, 1e-4f);
  After(110);
  EXPECT_TRUE(combo_.Numbers().empty());
  EXPECT_TRUE(combo_.Stages().empty());
  EXPECT_EQ(combo_.GetCombo(), 12);
  combo_.SetCombo(13);
  After(0);
  EXPECT_EQ(combo_.Numbers().size(), 1u) << "the next hit goes on counting";
}

TEST_F(ComboCounterTest, StageTextsEveryTenHitsWithBonusTextsFromTwenty) {
  const struct {
    int32_t count;
    size_t stages;
    bool bonus, carried;
    float bonusTop;  // texture v of the bonus cell
  } steps[] = {{10, 1, false, false, 0}, {15, 1, false, false, 0}, {20, 2, true, false, 0},
               {30, 3, true, true, 0},   {40, 4, true, false, 40 / 512.0f}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.count);
    combo_.AddStageNode(step.count);
    ASSERT_EQ(combo_.Stages().size(), step.stages);
    const QdChainAttack::StageNode& newest = *combo_.Stages().back();
    EXPECT_EQ(newest.bonus != nullptr, step.bonus);
    EXPECT_EQ(newest.bonusCarried, step.carried);
    if (newest.bonus) {
      NiPoint2 upperLeft, lowerLeft, lowerRight, upperRight;
      static_cast<NiScreenElementsData*>(newest.bonus->GetModelData())
          ->GetTextures(0, 0, upperLeft, lowerLeft, lowerRight, upperRight);
      EXPECT_FLOAT_EQ(upperLeft.y, step.bonusTop);
      EXPECT_FLOAT_EQ(lowerRight.x, 150 / 256.0f);
    }
  }
  EXPECT_EQ((*std::next(combo_.Stages().begin()))->bonus, nullptr) << "stage 1's bonus goes on in stage 2";
  combo_.AddStageNode(100);
  combo_.AddStageNode(250);
  EXPECT_EQ(combo_.Stages().size(), 5u) << "above 100 stays stage 9";
  EXPECT_EQ(combo_.Stages().back()->stageNo, 9);
}

TEST_F(ComboCounterTest, ACarriedBonusFadesInWithItsStageAtFullVertexAlpha) {
  const auto alphas = [](NiScreenElements* element) {
    float material = -1.0f;
    const NiAVObject::PropertyList& properties = element->GetPropertyList();
    for (auto pos = properties.GetHeadPos(); pos; pos = properties.GetNextPos(pos)) {
      if (auto* found = NiDynamicCast<NiMaterialProperty>(properties.Get(pos).operator->())) material = found->GetAlpha();
    }
    return std::make_pair(material, static_cast<NiScreenElementsData*>(element->GetModelData())->GetColors(0)[0].a);
  };
  combo_.AddStageNode(20);
  After(50);
  const QdChainAttack::StageNode& fresh = *combo_.Stages().back();
  ASSERT_NE(fresh.bonus, nullptr);
  ASSERT_FALSE(fresh.bonusCarried);
  EXPECT_LT(alphas(fresh.bonus).second, 1.0f) << "an uncarried bonus fades in whole";
  EXPECT_FLOAT_EQ(alphas(fresh.bonus).second, alphas(fresh.bonus).first);
  combo_.AddStageNode(30);
  const QdChainAttack::StageNode& carried = *combo_.Stages().back();
  ASSERT_TRUE(carried.bonusCarried);
  ASSERT_NE(carried.bonus, nullptr);
  After(50);
  const auto stage = alphas(carried.stage);
  const auto bonus = alphas(carried.bonus);
  EXPECT_GT(stage.first, 0.0f);
  EXPECT_LT(stage.first, 1.0f);
  EXPECT_FLOAT_EQ(bonus.first, stage.first) << "the material fades in with the stage";
  EXPECT_FLOAT_EQ(bonus.second, 1.0f) << "the vertex colours stay whole";
  EXPECT_FLOAT_EQ(stage.second, stage.first);
}

}  // namespace

namespace {

struct Rgb {
  int r, g, b;
};

// The counter drawn by the OpenGL device over a blue screen: digits of a
// red texture, the label of a green one.
class ComboCounterPixelTest : public uitest::UISceneTest {
 protected:
  ComboCounterPixelTest() : UISceneTest(true, 1024, 768) {}
  void SetUp() override {
    UISceneTest::SetUp();
    clock_.SetTick(100000);
    NiSystemSeconds();
    const std::string red("\x00\x00\xFF\xFF", 4), green("\x00\xFF\x00\xFF", 4);
    std::string digits, label;
    for (int i = 0; i < 256 * 128; ++i) digits += red;
    for (int i = 0; i < 130 * 40; ++i) label += green;
    vtest::WriteFile(dir_ / "Data/6_UI/main/mnNumCom.dds", uitest::DdsBytes(256, 128, digits));
    vtest::WriteFile(dir_ / "Data/6_UI/main/combo.tga", vtest::TgaBytes(130, 40, label));
    combo_.Init();
  }
  void TearDown() override {
    combo_.Terminate();
    UISceneTest::TearDown();
  }
  void After(uint32_t ms) {
    clock_.SetTick(clock_.Tick() + ms);
    combo_.Update(NiSystemSeconds(), 0.0f);
  }
  void Draw() {
    BeginFrame();
    combo_.Draw(&renderer_.Wrapper());
    EndFrame();
  }
  void ExpectPixel(uint32_t x, uint32_t y, Rgb expected) {
    const uint32_t pixel = renderer_.Pixel(x, y);
    SCOPED_TRACE(::testing::Message() << "pixel (" << x << ", " << y << ") = " << std::hex << pixel);
    EXPECT_NEAR(int((pixel >> 16) & 0xFF), expected.r, 1);
    EXPECT_NEAR(int((pixel >> 8) & 0xFF), expected.g, 1);
    EXPECT_NEAR(int(pixel & 0xFF), expected.b, 1);
  }

  Kt::ManualClock clock_;
  QdChainAttack combo_;
};

TEST_F(ComboCounterPixelTest, ARestingNumberCoversItsCellsAndTheLabelFollows) {
  // The engine's seconds are a float that loses its milliseconds as a long
  // run adds up the clocks' time; the values hold near its start.
  if (!vtest::InFreshRun()) return;
  combo_.SetCombo(2);
  After(0);
  After(200);
  Draw();
  // Digit 870..904 x 307..353, label 894..1022 x 317..356 drawn over it.
  ExpectPixel(871, 308, {255, 0, 0});
  ExpectPixel(890, 352, {255, 0, 0});
  ExpectPixel(869, 330, {0, 0, 255});
  ExpectPixel(880, 354, {0, 0, 255});
  ExpectPixel(894, 317, {0, 255, 0});
  ExpectPixel(1022, 356, {0, 255, 0});
  // The label stops one pixel short of the edge; above it the digit shows.
  ExpectPixel(1023, 330, {0, 0, 255});
  ExpectPixel(900, 316, {255, 0, 0});

  // Three quarters into the fade: 37 pixels up, a quarter of the red.
  combo_.SetCombo(3);
  After(0);
  After(150);
  Draw();
  ExpectPixel(871, 271, {64, 0, 191});
}

}  // namespace
