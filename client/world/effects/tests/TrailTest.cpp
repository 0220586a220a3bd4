// Weapon trails: the sampling of lines, their expiry, the spline between
// samples, the fade alpha, the strip built from them and the removal of a
// finishing trail.
#include <gtest/gtest.h>

#include <cmath>

#include "client/world/effects/QdTrailNode.h"
#include "client/world/effects/QdTrailNodeMan.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace {

// Both points lie on the x axis, so the distance between two samples is just the difference of the
// x values.
TrailSample Pair(float fAx, float fBx) {
  TrailSample kSample;
  kSample.kA = NiPoint3(fAx, 0.0f, 0.0f);
  kSample.kB = NiPoint3(fBx, 0.0f, 0.0f);
  return kSample;
}

TEST(TrailMathTest, SplinePointsGrowWithDistanceUpToTen) {
  struct Case {
    float fDistance;
    int32_t iSteps;
  };
  // The expected steps are half the distance, held between 1 and 10: 6 gives 3, 20 just reaches
  // 10, and 30 would give 15 but is capped. No movement and NaN both give the minimum of 1, so a
  // bad position cannot produce a wild step count.
  const Case kCases[] = {{30.0f, 10}, {20.0f, 10}, {6.0f, 3}, {1.0f, 1}, {0.0f, 1}, {NAN, 1}};
  for (const Case& kCase : kCases) {
    EXPECT_EQ(QdTrailNode::SplineSteps(Pair(0.0f, 0.0f), Pair(kCase.fDistance, 0.0f)), kCase.iSteps)
        << kCase.fDistance;
  }
  // The larger of the two points' moves counts.
  EXPECT_EQ(QdTrailNode::SplineSteps(Pair(0.0f, 0.0f), Pair(2.0f, 8.0f)), 4);
}

TEST(TrailMathTest, AlphaFadesFromTheFadeTimeToTheLifeTime) {
  struct Case {
    float fTime;
    float fLife;
    float fFade;
    float fAlpha;
  };
  // Alpha is 1 up to the fade time, then falls in a straight line to 0 at the life time: at 0.75
  // with life 1 and fade 0.5 half the fade has passed, giving 0.5. The last three cases have no
  // fade span to divide by, as fade equals or exceeds life; there alpha drops from 1 to 0 without
  // a slope.
  const Case kCases[] = {{0.2f, 1.0f, 0.5f, 1.0f}, {0.5f, 1.0f, 0.5f, 1.0f}, {0.75f, 1.0f, 0.5f, 0.5f},
                         {2.0f, 1.0f, 0.5f, 0.0f}, {0.7f, 0.5f, 0.5f, 0.0f}, {0.7f, 0.5f, 0.9f, 1.0f},
                         {1.0f, 0.5f, 0.9f, 0.0f}};
  for (const Case& kCase : kCases) {
    const float fAlpha = QdTrailNode::SampleAlpha(0.0f, kCase.fTime, kCase.fLife, kCase.fFade);
    EXPECT_FALSE(std::isnan(fAlpha));
    EXPECT_FLOAT_EQ(fAlpha, kCase.fAlpha) << kCase.fTime << " " << kCase.fLife << " " << kCase.fFade;
  }
}

// A source with two named child nodes, the end 10 above the head. Moving the source carries both
// along, so each trail sample is an upright line of length 10.
class TrailTest : public ::testing::Test {
 protected:
  TrailTest() : m_spSource(new NiNode()), m_spHead(new NiNode()), m_spEnd(new NiNode()) {
    m_spHead->SetName("Trail_Head");
    m_spEnd->SetName("Trail_End");
    m_spEnd->SetTranslate(NiPoint3(0.0f, 0.0f, 10.0f));
    m_spSource->AttachChild(m_spHead);
    m_spSource->AttachChild(m_spEnd);
    m_spSource->Update(0.0f);
  }
  // The update after the move is needed to bring the children's world positions along. It takes no
  // sample; that is left to UpdateTrail.
  void MoveTo(float x, float fTime) {
    m_spSource->SetTranslate(NiPoint3(x, 0.0f, 0.0f));
    m_spSource->Update(fTime);
  }
  NiTriShapeData& Data(QdTrailNode& kTrail) { return *static_cast<NiTriShapeData*>(kTrail.GetGeometry()->GetModelData()); }

  NiPointer<NiNode> m_spSource;
  NiPointer<NiNode> m_spHead;
  NiPointer<NiNode> m_spEnd;
};

TEST_F(TrailTest, TwoSamplesThirtyApartMakeTenSplinePointsAndTheStrip) {
  NiPointer<QdTrailNode> spTrail = new QdTrailNode();
  spTrail->Init(m_spSource, "trail.dds", 1.0f, 0.5f);
  ASSERT_EQ(spTrail->GetLines().size(), 1u);
  // The vertex count is the room reserved by Init; how much of it is drawn shows in the active
  // triangle count.
  EXPECT_EQ(Data(*spTrail).GetVertexCount(), 1000u);
  // A single sample spans no area, so there is no strip yet.
  EXPECT_TRUE(spTrail->UpdateTrail(0.0f) == false);
  MoveTo(30.0f, 0.1f);
  ASSERT_TRUE(spTrail->UpdateTrail(0.1f));
  const stTrailRibbonLine& kLine = *spTrail->GetLines()[0];
  EXPECT_EQ(kLine.kRaw.size(), 2u);
  // A distance of 30 gives ten steps, plus the starting sample.
  ASSERT_EQ(kLine.kSmoothed.size(), 11u);
  // The spline of a straight, evenly spaced run is the straight line.
  EXPECT_NEAR(kLine.kSmoothed[1]->kA.x, 3.0f, 1e-5f);
  // Time is interpolated like position: a tenth of the way from 0 to 0.1.
  EXPECT_NEAR(kLine.kSmoothed[1]->fTime, 0.01f, 1e-6f);
  NiTriShapeData& kData = Data(*spTrail);
  // Eleven samples of two vertices make 22, and a strip of 22 vertices has 20 triangles.
  EXPECT_EQ(kData.GetActiveTriangleCount(), 20u);
  // B then A per sample; B is the end node, 10 up.
  EXPECT_EQ(kData.GetVertices()[0], NiPoint3(0.0f, 0.0f, 10.0f));
  EXPECT_EQ(kData.GetVertices()[1], NiPoint3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(kData.GetTextures()[0], NiPoint2(0.0f, 1.0f));
  // Vertex 21 is A of the newest sample: u runs from 0 at the oldest to 1 at the newest, v is 1 on
  // B's side and 0 on A's.
  EXPECT_EQ(kData.GetTextures()[21], NiPoint2(1.0f, 0.0f));
  EXPECT_EQ(kData.GetColors()[21].a, 1.0f);
  // In a strip triangle n starts at vertex n, so the last of the 20 starts at 19.
  EXPECT_EQ(kData.GetTriList()[3 * 19], 19u);
  EXPECT_FLOAT_EQ(spTrail->GetWorldBound().m_kCenter.x, 15.0f);
}

TEST_F(TrailTest, SamplesOlderThanTheLifeTimeGoButTheLastOldOneStays) {
  NiPointer<QdTrailNode> spTrail = new QdTrailNode();
  spTrail->Init(m_spSource, "trail.dds", 0.5f, 0.25f);
  for (int i = 0; i <= 10; ++i) {
    MoveTo(static_cast<float>(i), static_cast<float>(i) * 0.1f);
    spTrail->UpdateTrail(static_cast<float>(i) * 0.1f);
  }
  const stTrailRibbonLine& kLine = *spTrail->GetLines()[0];
  // Samples were taken at 0.0 to 1.0 in steps of 0.1. With a life of 0.5 those from 0.5 to 1.0 are
  // left, six in all, the first of them just at the limit.
  ASSERT_EQ(kLine.kRaw.size(), 6u);
  EXPECT_NEAR(kLine.kRaw[0]->fTime, 0.5f, 1e-6f);
}

TEST_F(TrailTest, ASingleNodeLineOnAStillObjectStandsUpright) {
  NiPointer<QdTrailNode> spTrail = new QdTrailNode();
  spTrail->Init(m_spSource, "Trail_Head", "trail.dds", 1.0f, 0.5f, 8.0f);
  // No move between the updates, so there is no direction of travel to lay the line along, and it
  // falls back to the vertical with the given length of 8.
  spTrail->UpdateTrail(0.0f);
  spTrail->UpdateTrail(0.1f);
  const stTrailRibbonLine& kLine = *spTrail->GetLines()[0];
  ASSERT_EQ(kLine.kRaw.size(), 2u);
  for (const TrailSample* pkSample : kLine.kRaw) {
    // A is above B here, the reverse of the two-node line, where B is the upper end node.
    EXPECT_EQ(pkSample->kA - pkSample->kB, NiPoint3(0.0f, 0.0f, 8.0f));
  }
}

TEST_F(TrailTest, AFinishingTrailIsLetGoOnceItsSamplesAgedOut) {
  NiPointer<QdTrailNodeMan> spMan = new QdTrailNodeMan();
  QdTrailNode* pkTrail = spMan->AddTrail(m_spSource, "trail.dds", 0.3f, 0.1f);
  ASSERT_NE(pkTrail, nullptr);
  // A missing source is refused without adding a child, which the count of 1 below confirms.
  EXPECT_EQ(spMan->AddTrail(nullptr, "trail.dds", 0.3f, 0.1f), nullptr);
  spMan->Update(0.0f);
  MoveTo(5.0f, 0.1f);
  spMan->Update(0.1f);
  spMan->RemoveTrail(pkTrail, false);
  // The samples from 0 and 0.1 are still younger than the life of 0.3, so the removed trail stays
  // attached.
  spMan->Update(0.2f);
  EXPECT_EQ(spMan->GetChildCount(), 1u);
  // Both samples are now past their life. The count is read only after a second update, so the
  // test does not fix which of the two lets the trail go; pkTrail must not be used afterwards.
  spMan->Update(0.45f);
  spMan->Update(0.5f);
  EXPECT_EQ(spMan->GetChildCount(), 0u);
}

}  // namespace
