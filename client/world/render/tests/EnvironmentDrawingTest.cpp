// The environment drawing: one for the program; clearing it drops the
// manager's elements.
#include <gtest/gtest.h>

#include <memory>

#include "client/world/render/QdEnvironmentDrawing.h"

namespace {

class CountingElements : public QdEnvironmentDrawing::Elements {
 public:
  explicit CountingElements(int& riCleared) : m_riCleared(riCleared) {}
  void Clear() override { ++m_riCleared; }
  void DrawFirst(QdRenderer*, NiCamera*, float) override {}
  void DrawSecond(QdRenderer*, NiCamera*, float) override {}

 private:
  int& m_riCleared;
};

TEST(EnvironmentDrawingTest, ClearingDropsTheElements) {
  QdEnvironmentDrawing& kDrawing = QdEnvironmentDrawing::Instance();
  EXPECT_EQ(&QdEnvironmentDrawing::Instance(), &kDrawing);
  int iCleared = 0;
  kDrawing.SetElements(std::make_unique<CountingElements>(iCleared));
  kDrawing.Clear();
  EXPECT_EQ(iCleared, 1);
  kDrawing.SetElements(nullptr);
  // Without elements the drawings draw nothing.
  kDrawing.DrawFirst(nullptr, nullptr, 0.02f);
  kDrawing.DrawSecond(nullptr, nullptr, 0.02f);
}

}  // namespace
