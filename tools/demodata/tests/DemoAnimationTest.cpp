// Animation descriptions: the file the engine's animation tool loads back,
// and every broken description refused with its line.
#include <gtest/gtest.h>

#include "engine/animation/NiKFMTool.h"
#include "testing/TempDir.h"
#include "tools/demodata/DemoAnimation.h"
#include "tools/demodata/DemoFaults.h"

namespace demodata {
namespace {

TEST(DemoAnimationTest, TheToolLoadsBackTheModelAndItsRoot) {
  DemoFaults faults;
  Bytes animation;
  ASSERT_TRUE(BuildDemoAnimation("a.kfm.animation", "# the fighter\nmodel fighter.nif\nroot fighter\n", animation,
                                 faults));
  vtest::TempDir folder;
  const std::string path = folder / "a.kfm";
  vtest::WriteFile(path, std::string(animation.begin(), animation.end()));
  NiPointer<NiKFMTool> tool = new NiKFMTool;
  ASSERT_EQ(tool->LoadFile(path.c_str()), NiKFMTool::KFM_SUCCESS);
  EXPECT_STREQ(static_cast<const char*>(tool->GetModelPath()), "fighter.nif");
  EXPECT_STREQ(static_cast<const char*>(tool->GetModelRoot()), "fighter");
}

TEST(DemoAnimationTest, ABrokenDescriptionIsRefusedWithItsLine) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"model a.nif\n", "a.kfm.animation: an animation names its model and its root node"},
      {"model a.nif\nroot a\nroot b\n", "a.kfm.animation:3: a line is \"model FILE\" or \"root NODE\", each once"},
      {"model a.nif extra\nroot a\n", "a.kfm.animation:1: a line is \"model FILE\" or \"root NODE\", each once"},
      {"sequence 1 a.kf\n", "a.kfm.animation:1: a line is \"model FILE\" or \"root NODE\", each once"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.text);
    DemoFaults faults;
    Bytes animation;
    EXPECT_FALSE(BuildDemoAnimation("a.kfm.animation", entry.text, animation, faults));
    ASSERT_EQ(faults.All().size(), 1u);
    EXPECT_EQ(faults.All().front(), entry.fault);
  }
}

}  // namespace
}  // namespace demodata
