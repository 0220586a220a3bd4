// The back-to-front accumulator: depth along the camera's view direction,
// the sort, and drawing farthest first.
#include "engine/scene/NiBackToFrontAccumulator.h"
#include "engine/scene/NiNIFStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"

namespace {

using scenetest::Ball;
using scenetest::TestRenderer;

// Lets the tests see the sort arrays and queue an empty entry.
class InspectedAccumulator : public NiBackToFrontAccumulator {
 public:
  void QueueNothing() { m_kItems.AddTail(nullptr); }
  uint32_t GetQueued() const { return m_kItems.GetSize(); }
  uint32_t GetCapacity() const { return m_uiMaxItems; }
  uint32_t GetCurrentItem() const { return m_uiCurrItem; }
  // Lists the sort array from its start, nearest first, with "-" for an empty entry. It reflects
  // the queue only once Sort has filled the array.
  std::vector<std::string> SortedNames() const {
    std::vector<std::string> kNames;
    for (uint32_t i = 0; i < m_uiNumItems; ++i) kNames.emplace_back(m_apkItems[i] ? m_apkItems[i]->GetName() : "-");
    return kNames;
  }
};

// Balls named after their place along the view direction (+y); their x is
// across the view and does not count.
class NiBackToFrontAccumulatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NiMatrix3 kRotate;
    kRotate.SetRotationAboutZ(-1.57079632679f);  // first column (0, 1, 0)
    m_spCamera->SetRotate(kRotate);
    // Carries the new rotation into the camera's world transform before a test queues anything
    // against it.
    m_spCamera->Update(0.0f);
  }

  // Opens the accumulation and queues one ball for each depth, but draws nothing yet. m_kBalls
  // keeps the balls referenced until a later Drawn call, after the local array is gone.
  void Queue(const std::vector<int>& kDepths) {
    NiVisibleArray kVisible;
    for (int iDepth : kDepths) {
      // Since x falls as the depth rises (depth 1 gives x = 93, depth 5 gives x = 65), a sort that
      // used x by mistake would turn the order round.
      NiPointer<NiTriShape> spBall = Ball(std::to_string(iDepth).c_str(), NiPoint3(100.0f - iDepth * 7.0f, iDepth, 0), 1);
      spBall->Update(0.0f);
      m_kBalls.push_back(spBall);
      kVisible.Add(*spBall);
    }
    m_spAccumulator->OpenAccumulation(m_spCamera);
    m_spAccumulator->QueueVisibleArray(kVisible);
  }

  // Clears the recorded calls first, so the names returned belong to this close alone.
  std::vector<std::string> Drawn() {
    m_spRenderer->m_kCalls.clear();
    m_spAccumulator->CloseAccumulation();
    return m_spRenderer->DrawnNames();
  }

  NiPointer<TestRenderer> m_spRenderer{new TestRenderer};
  NiPointer<NiCamera> m_spCamera{scenetest::WideCamera()};
  std::vector<NiPointer<NiTriShape>> m_kBalls;
  NiPointer<InspectedAccumulator> m_spAccumulator{new InspectedAccumulator};
};

TEST_F(NiBackToFrontAccumulatorTest, TheFarthestIsDrawnFirst) {
  struct Case {
    std::vector<int> kDepths;
    std::vector<std::string> kDrawn;
  };
  // The cases cover mixed, rising and falling input, a run of equal depths, a single item and a
  // negative depth. The ball at -1 lies behind the camera, yet it is still drawn, after the one at
  // 0.
  const Case akCases[] = {
      {{5, 1, 3}, {"5", "3", "1"}},
      {{1, 2, 3, 4}, {"4", "3", "2", "1"}},
      {{4, 3, 2, 1}, {"4", "3", "2", "1"}},
      {{2, 9, 4, 7, -1, 8, 3, 6, 5, 0}, {"9", "8", "7", "6", "5", "4", "3", "2", "0", "-1"}},
      {{6, 6, 6, 6, 6, 1, 6}, {"6", "6", "6", "6", "6", "6", "1"}},
      {{7}, {"7"}},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.kDrawn.front());
    Queue(kCase.kDepths);
    EXPECT_EQ(Drawn(), kCase.kDrawn);
    // One accumulator serves all the cases, so each close has to leave the queue empty, the index
    // at 0 and the accumulation shut for the next.
    EXPECT_EQ(m_spAccumulator->GetQueued(), 0u);
    EXPECT_EQ(m_spAccumulator->GetCurrentItem(), 0u);
    EXPECT_FALSE(m_spAccumulator->IsAccumulating());
  }
}

TEST_F(NiBackToFrontAccumulatorTest, TwoEqualDepthsSwapInTheSortAndDrawInQueueOrder) {
  NiVisibleArray kVisible;
  NiPointer<NiTriShape> spA = Ball("A", NiPoint3(0, 4, 0), 1), spB = Ball("B", NiPoint3(0, 4, 0), 1);
  for (NiTriShape* pkBall : {&*spA, &*spB}) {
    pkBall->Update(0.0f);
    kVisible.Add(*pkBall);
  }
  m_spAccumulator->OpenAccumulation(m_spCamera);
  m_spAccumulator->QueueVisibleArray(kVisible);
  m_spAccumulator->Sort();
  // Drawing walks the sorted array from its end, so B, A in the array comes out as A, B on the
  // screen.
  EXPECT_EQ(m_spAccumulator->SortedNames(), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(NiBackToFrontAccumulatorTest, AnEmptyEntryStopsTheNearerOnes) {
  Queue({9, -1});
  m_spAccumulator->QueueNothing();  // depth 0, between the two
  EXPECT_EQ(Drawn(), std::vector<std::string>{"9"});
  // Sorted by depth the array is -1, empty, 9. Drawing starts at index 2, meets the empty entry at
  // index 1 and stops there, so "-1" is not drawn. The queue is emptied all the same.
  EXPECT_EQ(m_spAccumulator->GetCurrentItem(), 1u);
  EXPECT_EQ(m_spAccumulator->GetQueued(), 0u);
}

TEST_F(NiBackToFrontAccumulatorTest, TheSortArraysOnlyGrow) {
  Queue({1, 2, 3});
  EXPECT_EQ(Drawn().size(), 3u);
  EXPECT_EQ(m_spAccumulator->GetCapacity(), 3u);
  Queue({4, 5});
  // Two items now use arrays with room for three. The draw has to go by the item count, or an
  // entry left from the first round would show up.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"5", "4"}));
  EXPECT_EQ(m_spAccumulator->GetCapacity(), 3u);
  Queue({1, 2, 3, 4, 5});
  EXPECT_EQ(Drawn().size(), 5u);
  EXPECT_EQ(m_spAccumulator->GetCapacity(), 5u);
}

TEST_F(NiBackToFrontAccumulatorTest, WithoutARendererTheQueueWaits) {
  // The accumulator is not handed a renderer anywhere in these tests, and dropping the fixture's
  // reference is enough to leave it without one.
  m_spRenderer = nullptr;
  Queue({1, 3});
  m_spAccumulator->CloseAccumulation();
  EXPECT_EQ(m_spAccumulator->GetQueued(), 2u);
  EXPECT_TRUE(m_spAccumulator->IsAccumulating());

  m_spRenderer = new TestRenderer;
  // Opening an accumulation that is still open keeps the two waiting items, so all three are
  // sorted and drawn together.
  Queue({2});
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"3", "2", "1"}));
}

TEST_F(NiBackToFrontAccumulatorTest, ACloneStartsEmpty) {
  Queue({1, 3});
  NiPointer<NiObject> spCopy = m_spAccumulator->Clone();
  auto* pkClone = NiDynamicCast<NiBackToFrontAccumulator>(&*spCopy);
  ASSERT_NE(pkClone, nullptr);
  // The original still has two balls queued at this point. The clone draws none of them, and the
  // original draws both afterwards, so the queue is neither copied nor taken over.
  pkClone->OpenAccumulation(m_spCamera);
  pkClone->CloseAccumulation();
  EXPECT_TRUE(m_spRenderer->m_kCalls.empty());
  EXPECT_EQ(Drawn().size(), 2u);

  // Nothing of it is saved but its kind. The core library registers no
  // loader for the class, so the test lends one for the round trip.
  NiNIFStream::RegisterLoader("NiBackToFrontAccumulator",
                              []() -> NiObject* { return new NiBackToFrontAccumulator; });
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(m_spAccumulator);
  // Taken out before the ASSERT below, which leaves the test on failure and would otherwise keep
  // the loader registered for later tests.
  NiNIFStream::UnregisterLoader("NiBackToFrontAccumulator");
  ASSERT_NE(spLoaded, nullptr);
  // InspectedAccumulator has no type record of its own, so it is saved under its base class's name
  // and comes back as the plain base class.
  EXPECT_EQ(spLoaded->GetTypeRecord(), &NiBackToFrontAccumulator::ms_kTypeRecord);
  EXPECT_TRUE(spLoaded->IsEqual(m_spAccumulator));
}

}  // namespace
