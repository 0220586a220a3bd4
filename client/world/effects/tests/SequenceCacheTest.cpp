/*
 * Checks that a sequence cache reads a file once and afterwards builds a new sequence from the
 * kept contents at each request. Deleting the file between two requests proves it, and failed
 * requests must return null without adding to the cache.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "client/world/effects/QdControllerSequenceManager.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/system/tests/EngineLogCapture.h"

TEST(SequenceCacheTest, EachFileIsReadOnceAndSequencesAreBuiltFromItsImage) {
  effecttest::EffectFolder kFolder;
  NiPointer<NiControllerSequence> spIdle = new NiControllerSequence(NiFixedString("Idle"), 0, 1);
  kFolder.SaveScene("Idle.kf", spIdle);
  QdControllerSequenceManager kCache;
  NiPointer<NiControllerSequence> spFirst = kCache.GetSequence("Idle.kf", 0);
  ASSERT_NE(spFirst, nullptr);
  EXPECT_STREQ(spFirst->GetName(), "Idle");
  EXPECT_EQ(kCache.GetCachedFileCount(), 1u);
  // The name is relative, so the test folder has to be the current directory here. From now on
  // "Idle.kf" can come only from the cache.
  std::remove("Idle.kf");
  NiPointer<NiControllerSequence> spSecond = kCache.GetSequence("Idle.kf", 0);
  ASSERT_NE(spSecond, nullptr);
  EXPECT_NE(spSecond, spFirst);

  EngineLogCapture kLines(0);
  // The file holds one sequence, at index 0.
  EXPECT_EQ(kCache.GetSequence("Idle.kf", 1), nullptr);
  EXPECT_TRUE(kLines.Saw("QdControllerSequenceManager: Failed to add sequence at index 1 in Idle.kf\n"));
  EXPECT_EQ(kCache.GetSequence("Missing.kf", 0), nullptr);
  kFolder.WriteText("Damaged.kf", "not a scene file");
  EXPECT_EQ(kCache.GetSequence("Damaged.kf", 0), nullptr);
  EXPECT_TRUE(kLines.Saw("QdControllerSequenceManager: Failed to load KF File: Damaged.kf\n"));
  // Neither the missing nor the damaged file was kept.
  EXPECT_EQ(kCache.GetCachedFileCount(), 1u);

  NiKFMTool kTool;
  // The tool maps id 7 to a file and an index in it; id 8 was never added.
  kTool.AddSequence(7, NiFixedString("Idle.kf"), 0);
  EXPECT_NE(kCache.GetSequence(kTool, 7), nullptr);
  EXPECT_EQ(kCache.GetSequence(kTool, 8), nullptr);
}
