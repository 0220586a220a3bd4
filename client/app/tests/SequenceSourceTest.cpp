/*
 * Saves one sequence to a KF file, lists that file in a KFM tool under id 7 and asks the installed
 * source for ids 7 and 8, so that the first must come from the file and the second be null.
 */
#include <gtest/gtest.h>

#include "client/app/QdClientSequenceSource.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/scene/NiNIFStream.h"
#include "testing/TempDir.h"

// The program's source builds on-demand sequences from the KF file cache
// while it is registered.
TEST(SequenceSourceTest, OnDemandSequencesComeFromTheKFCacheWhileRegistered) {
  vtest::TempDir kDir;
  const std::string kFile = kDir / "Idle.kf";
  NiNIFStream kStream;
  kStream.InsertObject(new NiControllerSequence(NiFixedString("Idle"), 0, 1));
  ASSERT_TRUE(kStream.Save(kFile.c_str()));
  NiKFMTool kTool;
  kTool.AddSequence(7, NiFixedString(kFile.c_str()), 0);

  // The source goes back however the test ends.
  struct SKept {
    // Read here, before Install replaces the current source, and put back by the destructor even
    // after a failed ASSERT.
    IControllerSequenceSource* pkSource = IControllerSequenceSource::GetCurrent();
    ~SKept() { IControllerSequenceSource::SetCurrent(pkSource); }
  } kKept;
  QdClientSequenceSource::Install();
  IControllerSequenceSource* pkSource = IControllerSequenceSource::GetCurrent();
  ASSERT_NE(pkSource, nullptr);
  NiPointer<NiControllerSequence> spIdle = pkSource->GetSequence(kTool, 7);
  ASSERT_NE(spIdle, nullptr);
  EXPECT_STREQ(spIdle->GetName(), "Idle");
  EXPECT_EQ(pkSource->GetSequence(kTool, 8), nullptr) << "the tool has no sequence 8";
  QdClientSequenceSource::Withdraw();
  // Withdrawing leaves no source at all rather than the one from before Install, which is why
  // kKept is needed.
  EXPECT_EQ(IControllerSequenceSource::GetCurrent(), nullptr);
}
