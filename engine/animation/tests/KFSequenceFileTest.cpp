// Sequences from KF files: current files, old sequences and their
// conversion, and the stream helper of the oldest files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "StepStream.h"
#include "engine/animation/NiAlphaController.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiKeyframeManager.h"
#include "engine/animation/NiSequence.h"
#include "engine/animation/NiSequenceStreamHelper.h"
#include "engine/animation/NiTransformController.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

bool KFTestLoad(NiNIFStream& kStream, const char* pcFixture) {
  vtest::Bytes kBytes = vtest::Fixture(pcFixture);
  return kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size()));
}

TEST(KFSequenceFile, TheSmallestFileHoldsOneSequence) {
  NiNIFStream kStream;
  ASSERT_TRUE(KFTestLoad(kStream, "engine/animation/tests/data/minimal_sequence.kf.hex"))
      << kStream.GetLastErrorMessage();
  NiPointer<NiControllerSequence> spSequence = NiControllerSequence::LoadFromKF(kStream, 0);
  ASSERT_TRUE(spSequence);
  EXPECT_STREQ(spSequence->GetName(), "Idle");
  EXPECT_EQ(spSequence->GetBeginKeyTime(), 0.0f);
  EXPECT_EQ(spSequence->GetEndKeyTime(), 1.0f);
  EXPECT_FALSE(spSequence->GetAccumRootName().Exists());
}

TEST(KFSequenceFile, LoadsEverySequenceInFileOrder) {
  NiNIFStream kStream;
  ASSERT_TRUE(KFTestLoad(kStream, "engine/animation/tests/data/three_sequences.kf.hex"))
      << kStream.GetLastErrorMessage();
  std::vector<NiPointer<NiControllerSequence>> kSequences;
  ASSERT_TRUE(NiControllerSequence::LoadAllFromKF(kStream, kSequences));
  ASSERT_EQ(kSequences.size(), 3u);
  const char* apcNames[] = {"Idle", "Walk", "Run"};
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_STREQ(kSequences[i]->GetName(), apcNames[i]);
    EXPECT_EQ(kSequences[i]->GetEndKeyTime(), static_cast<float>(i + 1));
  }
  EXPECT_EQ(NiControllerSequence::LoadFromKF(kStream, 3), nullptr);
  EXPECT_EQ(NiControllerSequence::LoadFromKF("no/such/file.kf", 0), nullptr);
  // A file that cannot be read leaves no sequence of an earlier load behind.
  EXPECT_FALSE(NiControllerSequence::LoadAllFromKF("no/such/file.kf", kSequences));
  EXPECT_TRUE(kSequences.empty());
}

// A manager adds one sequence of a stream or file by index, or all of a
// file; the sequences take the manager's target as accumulation root.
TEST(KFSequenceFile, AManagerAddsSequencesFromAStreamAndFromAFile) {
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->SetName("Root");
  NiPointer<NiControllerManager> spManager = new NiControllerManager(spRoot, false);
  NiNIFStream kStream;
  ASSERT_TRUE(KFTestLoad(kStream, "engine/animation/tests/data/three_sequences.kf.hex"));
  NiPointer<NiControllerSequence> spWalk = spManager->AddSequenceFromFile(kStream, 1);
  ASSERT_TRUE(spWalk);
  EXPECT_EQ(spManager->GetSequenceByName(NiFixedString("Walk")), spWalk);
  EXPECT_STREQ(spWalk->GetAccumRootName(), "Root");
  EXPECT_EQ(spWalk->GetOwner(), spManager);
  EXPECT_FALSE(spManager->AddSequenceFromFile(kStream, 3));
  EXPECT_FALSE(spManager->AddSequenceFromFile("no/such/file.kf", 0));

  const vtest::TempDir kDir;
  const vtest::Bytes kBytes = vtest::Fixture("engine/animation/tests/data/three_sequences.kf.hex");
  vtest::WriteFile(kDir / "three.kf", std::string(kBytes.begin(), kBytes.end()));
  NiPointer<NiControllerManager> spAll = new NiControllerManager(spRoot, false);
  ASSERT_TRUE(spAll->AddAllSequencesFromFile((kDir / "three.kf").c_str()));
  ASSERT_EQ(spAll->GetSequenceCount(), 3u);
  EXPECT_TRUE(spAll->GetSequenceByName(NiFixedString("Run")));
  EXPECT_TRUE(spManager->AddSequenceFromFile((kDir / "three.kf").c_str(), 2, NiFixedString("Sprint")));
  EXPECT_TRUE(spManager->GetSequenceByName(NiFixedString("Sprint")));
  EXPECT_FALSE(spAll->AddAllSequencesFromFile((kDir / "none.kf").c_str()));
}

// Name, sequence value, text keys, pairs of target text and controller.
TEST(KFSequenceFile, ReadsAnOldSequenceRecord) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 4);
  kBytes.insert(kBytes.end(), {'W', 'a', 'l', 'k'});
  vtest::PutU32(kBytes, 7);           // sequence value
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // text keys
  vtest::PutU32(kBytes, 1);
  vtest::PutU32(kBytes, 3);
  kBytes.insert(kBytes.end(), {'H', 'i', 'p'});
  vtest::PutU32(kBytes, 0xFFFFFFFF);                 // controller
  animtest::StepReader kReader(kBytes, 0x04020200);  // 4.2.2.0
  NiPointer<NiSequence> spSequence = new NiSequence;
  spSequence->LoadFromStream(kReader.Stream());
  ASSERT_FALSE(kReader.Stream().LoadFailed());
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_STREQ(spSequence->GetName(), "Walk");
  EXPECT_EQ(spSequence->GetSequenceValue(), 7u);
  ASSERT_EQ(spSequence->GetPairCount(), 1u);
  EXPECT_STREQ(spSequence->GetTargetName(0), "Hip");
}

NiAlphaController* RangedAlpha(float fLo, float fHi, NiTimeController::CycleType eCycle) {
  auto* pkController = new NiAlphaController;
  pkController->SetInterpolator(new NiFloatInterpolator(0.5f));
  pkController->SetLoKeyTime(fLo);
  pkController->SetHiKeyTime(fHi);
  pkController->SetCycleType(eCycle);
  pkController->SetFrequency(2.0f);
  return pkController;
}

TEST(KFSequenceFile, ConvertsOldSequencesSkippingMissingControllers) {
  NiPointer<NiSequence> spOld = new NiSequence("Walk");
  spOld->AddNameControllerPair("Bone0", nullptr);
  spOld->AddNameControllerPair("Bone1\nPROP\nNiMaterialProperty", RangedAlpha(0.5f, 2.0f, NiTimeController::REVERSE));
  spOld->AddNameControllerPair("Bone2", RangedAlpha(0.0f, 1.0f, NiTimeController::CLAMP));
  NiPointer<NiControllerSequence> spSequence = NiControllerSequence::ConvertFromSequence(spOld);
  EXPECT_STREQ(spSequence->GetName(), "Walk");
  EXPECT_EQ(spSequence->GetCycleType(), NiControllerSequence::LOOP);
  EXPECT_EQ(spSequence->GetFrequency(), 2.0f);
  EXPECT_EQ(spSequence->GetBeginKeyTime(), 0.5f);
  EXPECT_EQ(spSequence->GetEndKeyTime(), 2.0f);
  ASSERT_EQ(spSequence->GetInterpolatorCount(), 2u);
  EXPECT_STREQ(spSequence->GetTag(0).m_kObjectName, "Bone1");
  EXPECT_STREQ(spSequence->GetTag(0).m_kPropertyType, "NiMaterialProperty");
  EXPECT_STREQ(spSequence->GetTag(0).m_kControllerType, "NiAlphaController");
  // The controllers take the sequence's cycle.
  EXPECT_EQ(spSequence->GetControllerAt(1)->GetCycleType(), NiTimeController::LOOP);
}

// The oldest files: the helper's text keys, then its names paired with its
// controllers in order; a chain shorter than the names ends the pairs.
NiSequenceStreamHelper* OldestHelper(bool bWithController) {
  auto* pkHelper = new NiSequenceStreamHelper;
  pkHelper->SetName("Run");
  pkHelper->AddExtraData(NiFixedString("Keys"), new NiTextKeyExtraData);
  pkHelper->AddExtraData(NiFixedString("Target"), new NiStringExtraData(NiFixedString("Bone0")));
  if (bWithController) pkHelper->PrependController(new NiTransformController);
  return pkHelper;
}

TEST(KFSequenceFile, ConvertsTheStreamHelperOfTheOldestFiles) {
  NiPointer<NiSequenceStreamHelper> spHelper = OldestHelper(true);
  NiTimeController* pkTransform = spHelper->GetControllers();
  NiNIFStream kStream;
  kStream.InsertObject(spHelper);
  kStream.SetFileVersion(0x04000002);  // 4.0.0.2
  NiPointer<NiSequence> spSequence = NiSequence::ConvertSequence(kStream, 0, "Renamed");
  ASSERT_TRUE(spSequence);
  EXPECT_STREQ(spSequence->GetName(), "Renamed");
  EXPECT_TRUE(spSequence->GetTextKeys());
  ASSERT_EQ(spSequence->GetPairCount(), 1u);
  EXPECT_STREQ(spSequence->GetTargetName(0), "Bone0");
  EXPECT_EQ(spSequence->GetController(0), pkTransform);
  EXPECT_EQ(spHelper->GetExtraDataSize(), 0u);
  EXPECT_EQ(spHelper->GetControllers(), nullptr);
  kStream.SetFileVersion(0x04010003);
  EXPECT_EQ(NiSequence::ConvertSequence(kStream, 0), nullptr);

  NiNIFStream kShort;
  kShort.InsertObject(OldestHelper(false));
  kShort.SetFileVersion(0x04000002);
  NiPointer<NiSequence> spNone = NiSequence::ConvertSequence(kShort, 0);
  ASSERT_TRUE(spNone);
  EXPECT_EQ(spNone->GetPairCount(), 0u);
}

TEST(NiKeyframeManager, KeepsTheLaterSequenceOfOneName) {
  NiPointer<NiKeyframeManager> spManager = new NiKeyframeManager;
  NiPointer<NiSequence> spFirst = new NiSequence("Walk");
  NiPointer<NiSequence> spSecond = new NiSequence("Walk");
  spManager->InsertSequence(spFirst);
  spManager->InsertSequence(spSecond);
  EXPECT_EQ(spManager->GetSequenceCount(), 1u);
  EXPECT_EQ(spManager->GetSequence("Walk"), spSecond);
  EXPECT_FALSE(spManager->InsertSequenceFromFile("no/such/file.kf", "Run", 0));
}

// After the time controller part: the entry count, then per entry a flag
// byte and either a link or (flagged) a name, a KF file and an index. A
// file that cannot be read leaves its entry out and loading goes on.
TEST(NiKeyframeManager, ReadsLinkedAndFileEntries) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // next controller
  vtest::PutU16(kBytes, 0x0048);
  animtest::PutF32s(kBytes, {1, 0, 0, 1});
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // target
  vtest::PutU32(kBytes, 2);
  kBytes.push_back(1);
  vtest::PutU32(kBytes, 3);
  kBytes.insert(kBytes.end(), {'R', 'u', 'n'});
  vtest::PutU32(kBytes, 4);
  kBytes.insert(kBytes.end(), {'x', '.', 'k', 'f'});
  vtest::PutU32(kBytes, 0);  // index
  kBytes.push_back(0);
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // a sequence of this file: none
  animtest::StepReader kReader(kBytes, animtest::V20_0_0_5);
  NiPointer<NiKeyframeManager> spManager = new NiKeyframeManager;
  spManager->LoadFromStream(kReader.Stream());
  ASSERT_FALSE(kReader.Stream().LoadFailed());
  EXPECT_EQ(kReader.BytesRead(), kBytes.size());
  EXPECT_EQ(spManager->GetSequenceCount(), 0u);

  // What it writes, it reads: the count and one flag byte and link each.
  vtest::Bytes kWritten = animtest::WrittenBytes([&](NiNIFStream& kStream) { spManager->SaveToStream(kStream); });
  EXPECT_EQ(vtest::Bytes(kWritten.end() - 4, kWritten.end()), (vtest::Bytes{0, 0, 0, 0}));
}

// Sequences stored beside their manager load in link order and are written
// back in it: the file saves byte for byte as it was.
TEST(NiKeyframeManager, AFileOfStoredSequencesSavesAsItWas) {
  const vtest::Bytes kBytes = vtest::Fixture("engine/animation/tests/data/keyframe_manager_20.2.0.8.nif.hex");
  NiNIFStream kStream;
  ASSERT_TRUE(kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size()))) << kStream.GetLastErrorMessage();
  auto* pkManager = NiDynamicCast<NiKeyframeManager>(kStream.GetObjectAt(0));
  ASSERT_NE(pkManager, nullptr);
  ASSERT_EQ(pkManager->GetSequenceCount(), 2u);
  NiSequence* pkWalk = pkManager->GetSequence("Walk");
  ASSERT_NE(pkWalk, nullptr);
  ASSERT_EQ(pkWalk->GetPairCount(), 1u);
  EXPECT_STREQ(pkWalk->GetTargetName(0), "Bip01");
  ASSERT_NE(pkManager->GetSequence("Run"), nullptr);
  EXPECT_EQ(pkManager->GetSequence("Run")->GetSequenceValue(), 7u);

  char* pcSaved = nullptr;
  uint32_t uiSaved = 0;
  ASSERT_TRUE(kStream.Save(pcSaved, uiSaved));
  const vtest::Bytes kSaved(pcSaved, pcSaved + uiSaved);
  NiMemFree(pcSaved);
  EXPECT_EQ(kSaved, kBytes);
}

// A current file of one keyframe manager whose one entry names the KF file
// at kPath: header, class table, block size, string table, the manager.
vtest::Bytes KFTestManagerFile(const std::string& kPath) {
  vtest::Bytes kBytes = vtest::TextBytes("Deduduru File Format, Version 20.2.0.8\n");
  vtest::PutU32(kBytes, 0x14020008);
  kBytes.push_back(1);  // little-endian
  vtest::PutU32(kBytes, 0);  // user version
  vtest::PutU32(kBytes, 1);  // objects
  vtest::PutU16(kBytes, 1);  // classes
  vtest::PutU32(kBytes, 17);
  const vtest::Bytes kClass = vtest::TextBytes("NiKeyframeManager");
  kBytes.insert(kBytes.end(), kClass.begin(), kClass.end());
  vtest::PutU16(kBytes, 0);   // object 0 is of class 0
  vtest::PutU32(kBytes, 43);  // block size
  vtest::PutU32(kBytes, 2);   // strings
  vtest::PutU32(kBytes, static_cast<uint32_t>(std::max<size_t>(3, kPath.size())));
  vtest::PutU32(kBytes, 3);
  kBytes.insert(kBytes.end(), {'R', 'u', 'n'});
  vtest::PutU32(kBytes, static_cast<uint32_t>(kPath.size()));
  kBytes.insert(kBytes.end(), kPath.begin(), kPath.end());
  vtest::PutU32(kBytes, 0);           // groups
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // next controller
  vtest::PutU16(kBytes, 0x0048);
  animtest::PutF32s(kBytes, {1, 0, 0, 1});
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // target
  vtest::PutU32(kBytes, 1);           // entries
  kBytes.push_back(1);                // from a file
  vtest::PutU32(kBytes, 0);           // name: string 0
  vtest::PutU32(kBytes, 1);           // file: string 1
  vtest::PutU32(kBytes, 0);           // index
  vtest::PutU32(kBytes, 1);           // top-level objects
  vtest::PutU32(kBytes, 0);
  return kBytes;
}

// A file whose manager names the file itself must not load without end.
TEST(NiKeyframeManager, AFileNamingItselfEndsLoading) {
  const std::string kPath = ::testing::TempDir() + "kf_names_itself.kf";
  const vtest::Bytes kBytes = KFTestManagerFile(kPath);
  std::ofstream(kPath, std::ios::binary).write(reinterpret_cast<const char*>(kBytes.data()),
                                               static_cast<std::streamsize>(kBytes.size()));
  NiNIFStream kStream;
  ASSERT_TRUE(kStream.Load(kPath.c_str())) << kStream.GetLastErrorMessage();
  auto* pkManager = NiDynamicCast<NiKeyframeManager>(kStream.GetObjectAt(0));
  ASSERT_NE(pkManager, nullptr);
  EXPECT_EQ(pkManager->GetSequenceCount(), 0u);
  std::remove(kPath.c_str());
}

}  // namespace
