// The program's UI scene is the one made last that still exists: a scene
// made for a while and gone hands the part back to the one before it.
#include <gtest/gtest.h>

#include <memory>

#include "client/ui/QdUIScene.h"

namespace {

TEST(ProgramUISceneTest, IsTheSceneMadeLastThatStillExists) {
  QdUIScene& kFirst = TheUIScene();
  EXPECT_EQ(&TheUIScene(), &kFirst) << "made once";
  auto spSecond = std::make_unique<QdUIScene>();
  {
    QdUIScene kThird;
    EXPECT_EQ(&TheUIScene(), &kThird);
  }
  EXPECT_EQ(&TheUIScene(), spSecond.get());
  spSecond.reset();
  EXPECT_EQ(&TheUIScene(), &kFirst);
}

}  // namespace
