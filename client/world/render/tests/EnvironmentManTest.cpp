// The environment manager: one for the program; clearing it drops its
// elements and its state.
#include <gtest/gtest.h>

#include <memory>

#include "client/world/render/QdEnvironmentMan.h"

namespace {

class CountingElements : public QdEnvironmentMan::Elements {
 public:
  explicit CountingElements(int& riCleared) : m_riCleared(riCleared) {}
  void Clear() override { ++m_riCleared; }
  void DrawFirst(QdRenderer*, NiCamera*, float) override {}
  void DrawSecond(QdRenderer*, NiCamera*, float) override {}

 private:
  int& m_riCleared;
};

TEST(EnvironmentManTest, ClearingDropsTheElementsAndTheState) {
  QdEnvironmentMan& kMan = QdEnvironmentMan::Instance();
  EXPECT_EQ(&QdEnvironmentMan::Instance(), &kMan);
  int iCleared = 0;
  kMan.SetElements(std::make_unique<CountingElements>(iCleared));
  kMan.SetState(4);
  kMan.Clear();
  EXPECT_EQ(kMan.GetState(), -1);
  EXPECT_EQ(iCleared, 1);
  kMan.SetElements(nullptr);
  // Without elements the drawings draw nothing.
  kMan.DrawFirst(nullptr, nullptr, 0.02f);
  kMan.DrawSecond(nullptr, nullptr, 0.02f);
}

}  // namespace
