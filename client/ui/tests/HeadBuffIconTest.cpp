#include <gtest/gtest.h>

#include <cmath>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/ui/QdHeadBuffIcon.h"
#include "client/ui/QdHeadBuffIconList.h"
#include "client/ui/QdHeadBuffIconListMgr.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "engine/scene/NiTriStrips.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"

namespace {

// Effects 101 to 106 show icons 7 to 12, the first six cells of a 4 x 4
// sheet of 32-texel cells; effect 200 has no icon.
class HeadBuffIconTest : public uitest::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    const std::string sheet = Image("6_UI/icon/buffs.tga", 128, 128);
    for (int32_t effect = 101; effect <= 106; ++effect) {
      AddEffect(effect, effect - 94);
      ASSERT_TRUE(scene_->AddIconRsc(effect - 94, std::wstring(sheet.begin(), sheet.end()), XUI::SUVInfo(4, 4, effect - 100)));
    }
    AddEffect(200, 0);
    ASSERT_TRUE(Defs().GetEffectDefMgr().Build(effects_, abils_));
  }
  void TearDown() override {
    Defs().GetEffectDefMgr().Clear();
    OverlayTest::TearDown();
  }
  static QdControlDefMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  void AddEffect(int32_t effect, int32_t icon) {
    tagTBL_DEF_EFFECT row;
    row.f1[0] = effect;
    row.abilRows[0] = effect;
    effects_[tagTBL_KEY<int>(effect)] = row;
    abils_[tagTBL_KEY<int>(effect)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(effect, {{50001, icon}});
  }
  // The row's offsets from the newest icon to the oldest, hidden as NAN.
  static std::vector<float> Offsets(const QdHeadBuffIconList& list) {
    std::vector<float> offsets;
    for (auto it = list.Icons().rbegin(); it != list.Icons().rend(); ++it)
      offsets.push_back((*it)->IsHidden() ? NAN : (*it)->GetXOffset());
    return offsets;
  }

  CEffectDefMgr::CONT_ROW effects_;
  CEffectDefMgr::CONT_ABIL_ROW abils_;
};

TEST_F(HeadBuffIconTest, TheFiveNewestStandCentredWithTheNewestLeftmost) {
  QdHeadBuffIconList list;
  list.AddIcon(101);
  EXPECT_EQ(Offsets(list), std::vector<float>{0.0f});
  list.AddIcon(102);
  EXPECT_EQ(Offsets(list), (std::vector<float>{-5.5f, 5.5f}));
  list.AddIcon(200);
  EXPECT_EQ(list.Icons().size(), 2u) << "an effect without icon gets none";
  for (int32_t effect = 103; effect <= 106; ++effect) list.AddIcon(effect);
  const std::vector<float> six = Offsets(list);
  ASSERT_EQ(six.size(), 6u);
  EXPECT_EQ(std::vector<float>(six.begin(), six.begin() + 5), (std::vector<float>{-22, -11, 0, 11, 22}));
  EXPECT_TRUE(std::isnan(six[5])) << "the oldest is hidden";

  // When a shown icon finishes, the hidden one comes back.
  world_.accumTime = 1.0f;
  list.RemoveIcon(104);
  world_.accumTime = 1.2f;
  list.Update(1.2f, 0.2f);
  const std::vector<float> five = Offsets(list);
  EXPECT_EQ(five, (std::vector<float>{-22, -11, 0, 11, 22}));
}

TEST_F(HeadBuffIconTest, FadesFollowAQuarterSineOverAFifthOfASecond) {
  QdHeadBuffIconList list;
  world_.accumTime = 0.0f;
  list.AddIcon(101);
  QdHeadBuffIcon& icon = *list.Icons().front();
  EXPECT_EQ(icon.GetState(), QdHeadBuffIcon::FADING_IN);
  ASSERT_NE(icon.Quad(), nullptr);
  list.Update(0.1f, 0.1f);
  EXPECT_NEAR(icon.GetValue(), std::sin(0.5f * 1.5707963f), 1e-5);
  EXPECT_NEAR(icon.Quad()->GetScale(), icon.GetValue(), 1e-6);
  list.Update(0.2f, 0.1f);
  EXPECT_EQ(icon.GetValue(), 1.0f);
  EXPECT_EQ(icon.GetState(), QdHeadBuffIcon::SHOWN);

  // Ended and started again within the fade: the same icon grows back from
  // where it was.
  world_.accumTime = 0.2f;
  list.RemoveIcon(101);
  list.Update(0.3f, 0.1f);
  const float halfOut = icon.GetValue();
  EXPECT_LT(halfOut, 1.0f);
  world_.accumTime = 0.3f;
  list.AddIcon(101);
  EXPECT_EQ(list.Icons().size(), 1u);
  EXPECT_EQ(icon.GetState(), QdHeadBuffIcon::FADING_IN);
  list.Update(0.4f, 0.1f);
  EXPECT_GT(icon.GetValue(), halfOut);
  list.RemoveIcon(999);
  EXPECT_EQ(icon.GetState(), QdHeadBuffIcon::FADING_IN) << "another effect changes nothing";
}

TEST_F(HeadBuffIconTest, IconsFacingTheCameraAreTenUnitsSquare) {
  QdHeadBuffIconList list;
  list.AddIcon(101);
  list.AddIcon(102);
  list.SetPosition(NiPoint3(50, 20, 0));
  BeginFrame();
  renderer_.Log().Forget();
  list.Draw(renderer_.Renderer(), world_.camera);
  EXPECT_EQ(renderer_.Log().Draws().size(), 2u);
  EndFrame();
  // The camera's right is -y and its up +z.
  NiTriStrips* newest = list.Icons().back()->Quad();
  EXPECT_EQ(newest->GetTranslate(), NiPoint3(50, 25.5f, 0));
  EXPECT_EQ(newest->GetModelData()->GetVertices()[0], NiPoint3(0, 5, 5));
  EXPECT_EQ(newest->GetModelData()->GetVertices()[3], NiPoint3(0, -5, -5));
  // Icon 8 is the second cell of the sheet's first row.
  EXPECT_EQ(newest->GetModelData()->GetTextures()[0], NiPoint2(0.25f, 0.0f));
  EXPECT_EQ(newest->GetModelData()->GetTextures()[3], NiPoint2(0.5f, 0.25f));
}

TEST_F(HeadBuffIconTest, TheManagerOwnsTheRowsAndStopsAddingWhenCleared) {
  QdHeadBuffIconListMgr manager;
  QdHeadBuffIconList* row = manager.CreateList();
  row->AddIcon(101);
  manager.RemoveList(nullptr);
  EXPECT_EQ(manager.Count(), 1u);
  world_.accumTime = 0.5f;
  manager.Update(0.5f, 0.5f);
  EXPECT_EQ(row->Icons().front()->GetState(), QdHeadBuffIcon::SHOWN);
  EXPECT_TRUE(manager.IsEnabled());
  manager.Clear();
  EXPECT_EQ(manager.Count(), 0u);
  EXPECT_FALSE(manager.IsEnabled());
  manager.SetEnabled();
  EXPECT_TRUE(manager.IsEnabled());
}

// The whole path: the actor takes its row from the program's manager when
// it comes into use, hands it its effects and draws it over itself.
TEST_F(HeadBuffIconTest, AnActorsRowShowsItsFiveNewestEffectsOverItAndGoesAtCleanUp) {
  QdHeadBuffIconListMgr& manager = QdHeadBuffIconListMgr::Instance();
  manager.SetEnabled();
  const size_t rowsBefore = manager.Count();
  NiPointer<QdActor> actor = new QdActor;
  actor->NiAVObject::SetTranslate(NiPoint3(50, 20, 0));
  actor->NiAVObject::Update(0.0f);
  ASSERT_TRUE(actor->BeforeUse());
  ASSERT_EQ(manager.Count(), rowsBefore + 1);
  auto* row = static_cast<QdHeadBuffIconList*>(actor->GetHeadBuffIconList());
  ASSERT_NE(row, nullptr);

  world_.accumTime = 0.0f;
  for (int32_t effect = 101; effect <= 106; ++effect) actor->AddHeadBuffIcon(effect);
  const std::vector<float> six = Offsets(*row);
  ASSERT_EQ(six.size(), 6u);
  EXPECT_EQ(std::vector<float>(six.begin(), six.begin() + 5), (std::vector<float>{-22, -11, 0, 11, 22}));
  EXPECT_TRUE(std::isnan(six[5]));
  manager.Update(0.2f, 0.2f);
  EXPECT_EQ(row->Icons().back()->GetValue(), 1.0f) << "full exactly 0.2 s after the effect started";

  // Without a name node the row stands at the actor; the camera's right is
  // -y, so the newest icon (offset -22) is at y 20 + 22.
  BeginFrame();
  renderer_.Log().Forget();
  actor->DrawImmediate(renderer_.Renderer(), world_.camera, 0);
  EXPECT_EQ(renderer_.Log().Draws().size(), 5u) << "the oldest stays hidden";
  EndFrame();
  EXPECT_EQ(row->Icons().back()->Quad()->GetTranslate(), NiPoint3(50, 42, 0));
  EXPECT_EQ(row->Icons()[3]->Quad()->GetTranslate(), NiPoint3(50, 20, 0)) << "the middle one at the actor";
  EXPECT_EQ(row->Icons().front()->Quad()->GetTranslate(), NiPoint3(0, 0, 0)) << "the hidden one is not placed";

  actor->RemoveAllHeadBuffIcons();
  for (const auto& icon : row->Icons()) EXPECT_EQ(icon->GetState(), QdHeadBuffIcon::FADING_OUT);
  actor->BeforeCleanUp();
  EXPECT_EQ(manager.Count(), rowsBefore);
  EXPECT_EQ(actor->GetHeadBuffIconList(), nullptr);
}

}  // namespace
