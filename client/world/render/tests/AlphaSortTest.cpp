#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/render/QdAlphaAccumulator.h"
#include "client/world/render/QdBatchRender.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

struct SortedShape {
  const char* pcName;
  float fDepth;  // along the camera's view direction (+x)
  int32_t iKey;  // the alpha property's extra value
};

// Blended shapes at their depths, each with its own alpha property.
class AlphaSortScene {
 public:
  explicit AlphaSortScene(const std::vector<SortedShape>& kShapes) {
    m_spCamera = new NiCamera;
    m_spCamera->Update(0.0f);
    for (const SortedShape& kShape : kShapes) {
      NiPointer<NiTriShape> spShape = rendertest::Triangle(kShape.pcName, NiPoint3(kShape.fDepth, 0, 0));
      NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
      spAlpha->SetAlphaBlending(true);
      spAlpha->SetExtraValue(kShape.iKey);
      spShape->AttachProperty(spAlpha);
      spShape->UpdateProperties();
      spShape->Update(0.0f);
      m_kShapes.push_back(spShape);
      m_kArray.Add(*spShape);
    }
  }

  // The names in sorted order, first to last (drawn last to first).
  std::vector<std::string> Sorted(QdAlphaAccumulator& kAccumulator) {
    kAccumulator.OpenAccumulation(m_spCamera);
    kAccumulator.QueueVisibleArray(m_kArray);
    kAccumulator.Sort();
    std::vector<std::string> kNames;
    for (uint32_t i = 0; i < kAccumulator.GetSortedCount(); ++i)
      kNames.emplace_back(kAccumulator.GetSortedItem(i)->GetName());
    kAccumulator.CloseAccumulation();
    return kNames;
  }

  NiPointer<NiCamera> m_spCamera;
  std::vector<NiPointer<NiTriShape>> m_kShapes;
  NiVisibleArray m_kArray;
};

}  // namespace

TEST(AlphaSortTest, BlendedGeometryIsOrderedByKeyThenDepth) {
  struct {
    bool bGrouping;
    std::vector<SortedShape> kShapes;
    std::vector<std::string> kSorted;
  } const kCases[] = {
      // The key-1 object at depth 5 draws (from the end) before the key-0
      // object at depth 10.
      {true, {{"near1", 5, 1}, {"far0", 10, 0}}, {"far0", "near1"}},
      {false, {{"near1", 5, 1}, {"far0", 10, 0}}, {"near1", "far0"}},
      // Keys compare signed: a map's -5 draws after key 0.
      {true, {{"minus", 1, -5}, {"zero", 2, 0}, {"five", 3, 5}}, {"minus", "zero", "five"}},
      // Within one key, depth order.
      {true, {{"c", 30, 2}, {"a", 10, 2}, {"b", 20, 2}, {"z", 5, 0}}, {"z", "a", "b", "c"}},
  };
  for (const auto& kCase : kCases) {
    QdAlphaAccumulator::SetUseAlphaGroup(kCase.bGrouping);
    QdAlphaAccumulator kAccumulator;
    AlphaSortScene kScene(kCase.kShapes);
    EXPECT_EQ(kScene.Sorted(kAccumulator), kCase.kSorted);
  }
  QdAlphaAccumulator::SetUseAlphaGroup(true);
}

TEST(AlphaSortTest, UnsortedGeometryGoesToTheBatchRendererWhileOneIsSet) {
  AlphaSortScene kScene({{"blended", 5, 0}, {"opaque", 6, 0}, {"flagged", 7, 0}, {"nosort", 8, 0}});
  static_cast<NiAlphaProperty*>(kScene.m_kShapes[1]->FindProperty(NiProperty::ALPHA))->SetAlphaBlending(false);
  kScene.m_kShapes[2]->SetFlags(kScene.m_kShapes[2]->GetFlags() | 0x40);
  static_cast<NiAlphaProperty*>(kScene.m_kShapes[3]->FindProperty(NiProperty::ALPHA))->SetNoSorterFlag(true);
  QdBatchRender kBatch;
  QdAlphaAccumulator kAccumulator;
  kAccumulator.SetBatchRender(&kBatch);
  EXPECT_EQ(kScene.Sorted(kAccumulator), std::vector<std::string>{"blended"});
  // Without a texturing property none can share a group: three groups.
  EXPECT_EQ(kBatch.GetUsedGroups().size(), 3u);
  QdAlphaAccumulator kIgnoringHint;
  kIgnoringHint.SetObserveNoSortHint(false);
  EXPECT_EQ(kScene.Sorted(kIgnoringHint), (std::vector<std::string>{"blended", "nosort"}));
}

TEST(AlphaSortTest, TheSortedListIsWrittenOncePerRequest) {
  EngineLogCapture kLines(19);
  QdAlphaAccumulator kAccumulator;
  AlphaSortScene kScene({{"first", 5, 1}, {"second", 10, 0}});
  // The depth sort alone (grouping off) writes nothing.
  QdAlphaAccumulator kDepthOnly;
  kDepthOnly.SetDumpOnce(true);
  QdAlphaAccumulator::SetUseAlphaGroup(false);
  kScene.Sorted(kDepthOnly);
  QdAlphaAccumulator::SetUseAlphaGroup(true);
  EXPECT_EQ(kLines.Text(), "");
  kAccumulator.SetDumpOnce(true);
  kScene.Sorted(kAccumulator);
  kScene.Sorted(kAccumulator);
  EXPECT_EQ(kLines.Text(),
            "[QdAlphaAccumulator] second(NiTriShape)(parent )(10.000000, 0) 0 node\n"
            "[QdAlphaAccumulator] first(NiTriShape)(parent )(5.000000, 1) 1 node\n");
}
