// Animation-state files: the binary form read and written byte for byte,
// the header and version table, malformed files, the text form, and the
// editing operations.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/NiAnimationEventSound.h"
#include "engine/animation/NiAnimationEventTextKey.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"

namespace {

using Tool = NiKFMTool;

std::string KFMTestPath(const char* pcName) { return ::testing::TempDir() + pcName; }

// Opening the file discards what it held, so loops may reuse one name for every case. The stream
// closes on return, and the file is therefore complete when the caller loads it.
std::string WriteKFMFile(const char* pcName, const vtest::Bytes& kBytes) {
  const std::string kPath = KFMTestPath(pcName);
  std::ofstream kOut(kPath, std::ios::binary);
  kOut.write(reinterpret_cast<const char*>(kBytes.data()), static_cast<std::streamsize>(kBytes.size()));
  return kPath;
}

// Text goes through the binary writer so that each line end stays a single newline on every
// platform.
std::string WriteKFMText(const char* pcName, const std::string& kText) {
  return WriteKFMFile(pcName, vtest::Bytes(kText.begin(), kText.end()));
}

// A file that cannot be opened gives an empty vector, which then fails the comparison with the
// expected bytes.
vtest::Bytes ReadKFMFile(const std::string& kPath) {
  std::ifstream kIn(kPath, std::ios::binary);
  return vtest::Bytes(std::istreambuf_iterator<char>(kIn), std::istreambuf_iterator<char>());
}

// The header line up to the version. Callers append the version number, a letter for the form (a
// for text, b for binary) and a newline.
const char* const KFM_HEADER_TEXT = ";Deduduru KFM File Version ";

TEST(NiKFMTool, TheEmptyFileLoadsAndSavesTheSameBytes) {
  const vtest::Bytes kBytes = vtest::Fixture("engine/animation/tests/data/empty.kfm.hex");
  // Checking the size first makes a damaged fixture show up here and not as a loading error.
  ASSERT_EQ(kBytes.size(), 69u);
  NiPointer<Tool> spTool = new Tool;
  EXPECT_EQ(spTool->LoadFile(WriteKFMFile("empty.kfm", kBytes).c_str()), Tool::KFM_SUCCESS);
  EXPECT_EQ(spTool->GetSequenceCount(), 0u);
  const std::string kOut = KFMTestPath("empty_out.kfm");
  EXPECT_EQ(spTool->SaveFile(kOut.c_str()), Tool::KFM_SUCCESS);
  EXPECT_EQ(ReadKFMFile(kOut), kBytes);
}

TEST(NiKFMTool, ReadsAndWritesSequencesTransitionsEventsAndGroups) {
  const vtest::Bytes kBytes = vtest::Fixture("engine/animation/tests/data/two_sequences.kfm.hex");
  NiPointer<Tool> spTool = new Tool;
  ASSERT_EQ(spTool->LoadFile(WriteKFMFile("two.kfm", kBytes).c_str()), Tool::KFM_SUCCESS);
  EXPECT_STREQ(spTool->GetModelPath(), "char.nif");
  EXPECT_STREQ(spTool->GetModelRoot(), "Bip01");
  const Tool::Transition* pkBlend = spTool->GetTransition(0, 1);
  ASSERT_TRUE(pkBlend);
  EXPECT_EQ(pkBlend->m_eType, Tool::TYPE_BLEND);
  ASSERT_EQ(pkBlend->m_kTextKeyPairs.size(), 1u);
  EXPECT_STREQ(pkBlend->m_kTextKeyPairs[0].m_kTargetKey, "start");
  // Equal addresses, not just equal contents: the transition from 1 to 0 is the tool's shared
  // default object itself.
  EXPECT_EQ(spTool->GetTransition(1, 0), spTool->GetDefaultTransition(Tool::TYPE_DEFAULT_1));
  auto* pkSound =
      NiDynamicCast<NiAnimationEventSound>(spTool->FindAnimationEventSet(NiAnimationEvent::SOUND, 0)->GetEventAt(0));
  // The cast gives null for an event of another kind, so this also proves that the sound event was
  // created as its own class.
  ASSERT_TRUE(pkSound);
  EXPECT_EQ(pkSound->m_fMaxDistance, 1000.0f);
  EXPECT_EQ(pkSound->m_fMinDistance, 10.0f);
  EXPECT_STREQ(pkSound->GetKey()->GetText(), "foot");
  const Tool::SequenceGroup* pkGroup = spTool->GetSequenceGroup(7);
  ASSERT_TRUE(pkGroup && pkGroup->m_kLayers.size() == 1);
  EXPECT_EQ(pkGroup->m_kLayers[0].m_iPriority, 10);
  // NO_SEQUENCE marks a layer that is not synchronised with another sequence.
  EXPECT_EQ(pkGroup->m_kLayers[0].m_uiSynchronizeSequenceID, Tool::NO_SEQUENCE);

  const std::string kOut = KFMTestPath("two_out.kfm");
  ASSERT_EQ(spTool->SaveFile(kOut.c_str()), Tool::KFM_SUCCESS);
  // Equal bytes also fix the order in which sequences, transitions, events and groups are written,
  // which the getters above would not reveal.
  EXPECT_EQ(ReadKFMFile(kOut), kBytes);
  // Removing the sequence leaves the shared default alive.
  EXPECT_EQ(spTool->RemoveSequence(1), Tool::KFM_SUCCESS);
  // Sequence 1 used this default for its transition to 0. The object belongs to the tool, so
  // removing the sequence must not free it.
  EXPECT_EQ(spTool->GetDefaultTransition(Tool::TYPE_DEFAULT_1)->m_fDuration, 0.25f);
  // References from elsewhere go too: the transition from 0 towards 1 and the layer that played 1
  // are removed, while group 7 itself stays, now empty.
  EXPECT_EQ(spTool->GetTransition(0, 1), nullptr);
  EXPECT_TRUE(spTool->GetSequenceGroup(7)->m_kLayers.empty());
}

TEST(NiKFMTool, TheHeaderDecidesTheFormOrTheError) {
  struct HeaderCase {
    const char* pcHeader;
    uint32_t uiResult;
  };
  const std::string kDeduduru = KFM_HEADER_TEXT;
  const HeaderCase akCases[] = {
      {"2.2.0.3b", Tool::KFM_ERR_FILE_VERSION},
      {"2.2.0.2a", Tool::KFM_ERR_FILE_FORMAT},
      {"1.1.0.0a", Tool::KFM_SUCCESS},
      {"1.1.0.0b", Tool::KFM_SUCCESS},
      {"2.2.0.2.1.1.1.1.1b", Tool::KFM_ERR_FILE_VERSION},
  };
  for (const HeaderCase& kCase : akCases) {
    NiPointer<Tool> spTool = new Tool;
    const std::string kPath = WriteKFMText("header.kfm", kDeduduru + kCase.pcHeader + "\nEND_KFM_FILE\n");
    EXPECT_EQ(spTool->LoadFile(kPath.c_str()), kCase.uiResult) << kCase.pcHeader;
  }
  // The older header carries no letter. Version 0.9 is refused, and 2.1 loads even though nothing
  // follows its header line.
  const HeaderCase akOlder[] = {{"0.9", Tool::KFM_ERR_FILE_VERSION}, {"2.1", Tool::KFM_SUCCESS}};
  for (const HeaderCase& kCase : akOlder) {
    NiPointer<Tool> spTool = new Tool;
    const std::string kPath = WriteKFMText("older.kfm", std::string(";AnImmerse Version ") + kCase.pcHeader + "\n");
    EXPECT_EQ(spTool->LoadFile(kPath.c_str()), kCase.uiResult) << kCase.pcHeader;
  }
  NiPointer<Tool> spTool = new Tool;
  // A first line that fits neither header counts as an unsupported version, whereas a file that
  // cannot be opened is an input error.
  EXPECT_EQ(spTool->LoadFile(WriteKFMText("other.kfm", "hello\n").c_str()), Tool::KFM_ERR_FILE_VERSION);
  EXPECT_EQ(spTool->LoadFile(KFMTestPath("missing.kfm").c_str()), Tool::KFM_ERR_FILE_IO);
}

// Every cut of the file, a string of 5000 bytes and an event kind without
// events are refused, and nothing reads past the bytes.
TEST(NiKFMTool, RefusesTruncatedAndMalformedFiles) {
  const vtest::Bytes kBytes = vtest::Fixture("engine/animation/tests/data/two_sequences.kfm.hex");
  // The header line takes 36 bytes: 27 for the fixed text, eight for the version and one for the
  // newline. Shorter cuts would test the header and not the body. From there on, even the loss of
  // just the last byte must be noticed.
  for (size_t stCut = 36; stCut < kBytes.size(); ++stCut) {
    NiPointer<Tool> spTool = new Tool;
    const vtest::Bytes kCut(kBytes.begin(), kBytes.begin() + static_cast<std::ptrdiff_t>(stCut));
    EXPECT_EQ(spTool->LoadFile(WriteKFMFile("cut.kfm", kCut).c_str()), Tool::KFM_ERR_FILE_FORMAT) << stCut;
  }
  // Kept are the header line and the one byte after it, so the next field is the length of the
  // model path.
  vtest::Bytes kLong(kBytes.begin(), kBytes.begin() + 37);
  vtest::PutU32(kLong, 5000);
  // All 5000 bytes are really there, so the refusal is due to the length and not to the end of the
  // file.
  kLong.insert(kLong.end(), 5000, 'x');
  NiPointer<Tool> spTool = new Tool;
  EXPECT_EQ(spTool->LoadFile(WriteKFMFile("long.kfm", kLong).c_str()), Tool::KFM_ERR_FILE_FORMAT);

  vtest::Bytes kKind3(kBytes.begin(), kBytes.begin() + 37);
  // Empty path and root, the defaults, one sequence with one set of kind 3.
  for (uint32_t uiValue : {0u, 0u, 1u, 2u, 0x3E800000u, 0x3E800000u, 1u, 0u, 0u, 0u, 0u, 1u, 3u, 1u}) {
    // As a 32-bit float, 0x3E800000 is 0.25, the duration of both defaults. The last three values
    // say one event set, of kind 3, with one event in it.
    vtest::PutU32(kKind3, uiValue);
  }
  // More bytes follow so that a reader going on into the event would not simply run out of data;
  // the refusal is meant to come from the kind.
  for (int i = 0; i < 4; ++i) vtest::PutU32(kKind3, 0);
  NiPointer<Tool> spKind3 = new Tool;
  EXPECT_EQ(spKind3->LoadFile(WriteKFMFile("kind3.kfm", kKind3).c_str()), Tool::KFM_ERR_FILE_FORMAT);
}

TEST(NiKFMTool, ReadsTheTextForm) {
  // Fields are separated by '#', a list follows its own count, and a TRANSITION line belongs to
  // the ANIMATION line above it.
  const std::string kText =
      std::string(KFM_HEADER_TEXT) +
      "1.1.0.0a\n"
      "; a comment\n"
      "MODEL#char.nif#Bip01\n"
      "ANIMATION#EVENTCODE 0#x#idle.kf#INDEX 0\n"
      "\tTRANSITION#EVENTCODE 1#TYPE BLEND#DURATION 0.2#INTERMEDIATEANIMS 0#TEXTKEYPAIRS 1#end#start\n"
      "ANIMATION#EVENTCODE 1#x#run.kf#INDEX 2\n"
      "\tTRANSITION#EVENTCODE 0#TYPE MORPH#DURATION 0.5#INTERMEDIATEANIMS 0#TEXTKEYPAIRS 0\n"
      "ANIMATION#EVENTCODE 2#x#jump.kf#INDEX 0\n"
      "\tTRANSITION#EVENTCODE 1#TYPE BLEND#DURATION 0.2#INTERMEDIATEANIMS 1#0#TEXTKEYPAIRS 0\n"
      "LAYERGROUP#GROUPID 7#upper#LAYERS 1#1#10\n"
      "END_KFM_FILE\n";
  NiPointer<Tool> spTool = new Tool;
  ASSERT_EQ(spTool->LoadFile(WriteKFMText("text.kfm", kText).c_str()), Tool::KFM_SUCCESS);
  EXPECT_STREQ(spTool->GetModelRoot(), "Bip01");
  EXPECT_EQ(spTool->GetSequence(1)->m_iAnimIndex, 2);
  EXPECT_EQ(spTool->GetTransition(1, 0)->m_eType, Tool::TYPE_MORPH);
  // The chain's step through 0 goes on by a blend whose one pair starts at
  // "end": that step takes no time of its own.
  const Tool::Transition* pkChain = spTool->GetTransition(2, 1);
  ASSERT_TRUE(pkChain);
  // The line says BLEND, but its one intermediate step makes the transition a chain.
  EXPECT_EQ(pkChain->m_eType, Tool::TYPE_CHAIN);
  EXPECT_EQ(pkChain->m_kIntermediateAnims[0].m_fDuration, 0.0f);
  EXPECT_EQ(spTool->GetSequenceGroup(7)->m_kLayers[0].m_fWeight, 1.0f);

  const std::string kBad = std::string(KFM_HEADER_TEXT) +
                           "1.1.0.0a\nANIMATION#EVENTCODE 0#x#idle.kf#INDEX 0\n"
                           "\tTRANSITION#EVENTCODE 1#TYPE CROSSFADE#DURATION 0.2#INTERMEDIATEANIMS 0#TEXTKEYPAIRS 0\n";
  NiPointer<Tool> spBad = new Tool;
  EXPECT_EQ(spBad->LoadFile(WriteKFMText("bad.kfm", kBad).c_str()), Tool::KFM_ERR_FILE_FORMAT);
  // A failed load of the text form keeps what came before the bad line, here sequence 0. Callers
  // have to go by the result code, not by whether the tool holds sequences.
  EXPECT_TRUE(spBad->GetSequence(0));
}

// An intermediate step whose own expansion runs through the transition
// being read would loop: the text reader takes the step back, as adding it
// by hand does. 1 -> 1 through 1 keeps no step; 51 -> 38 through 38 and 51
// keeps 51 only. The steps kept are what the binary form then holds.
TEST(NiKFMTool, TheTextFormTakesBackStepsThatLoopThroughTheirOwnTransition) {
  // The lines go between the header and the end mark; kSteps lists the intermediate sequences
  // expected to be left once looping steps have been taken back.
  struct Case {
    const char* pcLines;
    uint32_t uiSource, uiDest;
    std::vector<uint32_t> kSteps;
  } akCases[] = {
      {"ANIMATION#EVENTCODE 1#x#a.kf#INDEX 0\n"
       "\tTRANSITION#EVENTCODE 1#TYPE BLEND#DURATION 0.5#INTERMEDIATEANIMS 1#1#TEXTKEYPAIRS 0\n",
       1, 1, {}},
      {"ANIMATION#EVENTCODE 51#x#a.kf#INDEX 0\n"
       "\tTRANSITION#EVENTCODE 38#TYPE BLEND#DURATION 0.5#INTERMEDIATEANIMS 2#38#51#TEXTKEYPAIRS 0\n",
       51, 38, {51}},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcLines);
    NiPointer<Tool> spTool = new Tool;
    const std::string kText = std::string(KFM_HEADER_TEXT) + "1.1.0.0a\n" + kCase.pcLines + "END_KFM_FILE\n";
    ASSERT_EQ(spTool->LoadFile(WriteKFMText("looping.kfm", kText).c_str()), Tool::KFM_SUCCESS);
    // The tool is a parameter so that one check serves both the loaded and the reloaded tool. A
    // null transition is reported and then skipped by the loop's condition, because ASSERT cannot
    // be used in a function that returns a value.
    const auto StepIDs = [&kCase](const Tool& kTool) {
      std::vector<uint32_t> kIDs;
      const Tool::Transition* pkChain = kTool.GetTransition(kCase.uiSource, kCase.uiDest);
      // The kind is checked apart from the steps: a chain that loses its last step stays a chain
      // with an empty list.
      EXPECT_TRUE(pkChain && pkChain->m_eType == Tool::TYPE_CHAIN);
      for (size_t i = 0; pkChain && i < pkChain->m_kIntermediateAnims.size(); ++i) {
        kIDs.push_back(pkChain->m_kIntermediateAnims[i].m_uiSequenceID);
      }
      return kIDs;
    };
    EXPECT_EQ(StepIDs(*spTool), kCase.kSteps);
    EXPECT_TRUE(spTool->IsValidChain(kCase.uiSource, kCase.uiDest, spTool->GetTransition(kCase.uiSource, kCase.uiDest)));
    const std::string kBinary = KFMTestPath("looping_out.kfm");
    ASSERT_EQ(spTool->SaveFile(kBinary.c_str()), Tool::KFM_SUCCESS);
    NiPointer<Tool> spReloaded = new Tool;
    ASSERT_EQ(spReloaded->LoadFile(kBinary.c_str()), Tool::KFM_SUCCESS);
    // The binary reader does not take steps back, so equal steps here mean that the saved file
    // held only those kept.
    EXPECT_EQ(StepIDs(*spReloaded), kCase.kSteps);
  }
}

// The binary form holds what was written: a looping chain loads as stored,
// and the chain check reports it.
TEST(NiKFMTool, TheBinaryFormKeepsAStoredLoopingChain) {
  NiPointer<Tool> spTool = new Tool;
  ASSERT_EQ(spTool->LoadFile(WriteKFMFile("looping_chain.kfm",
                                          vtest::Fixture("engine/animation/tests/data/looping_chain.kfm.hex"))
                                 .c_str()),
            Tool::KFM_SUCCESS);
  const Tool::Transition* pkChain = spTool->GetTransition(1, 1);
  ASSERT_TRUE(pkChain);
  ASSERT_EQ(pkChain->m_kIntermediateAnims.size(), 1u);
  // The negative duration comes back exactly as stored and is not replaced by a computed one.
  EXPECT_EQ(pkChain->m_kIntermediateAnims[0].m_fDuration, -1.0f);
  // Loading succeeds all the same, so code that walks a chain from a binary file has to ask
  // IsValidChain first or it may not come to an end.
  EXPECT_FALSE(spTool->IsValidChain(1, 1, pkChain));
}

// A file written the other way round loads with every number swapped,
// unless the engine refuses to swap.
TEST(NiKFMTool, ReadsAFileOfTheOtherByteOrder) {
  const std::string kPath =
      WriteKFMFile("big_endian.kfm", vtest::Fixture("engine/animation/tests/data/big_endian.kfm.hex"));
  NiPointer<Tool> spTool = new Tool;
  ASSERT_EQ(spTool->LoadFile(kPath.c_str()), Tool::KFM_SUCCESS);
  EXPECT_STREQ(spTool->GetModelPath(), "a.nif");
  EXPECT_STREQ(spTool->GetModelRoot(), "R");
  // A float, a string length and an integer are each checked, since every one of them is misread
  // if its bytes are not turned round.
  EXPECT_EQ(spTool->GetDefaultTransition(Tool::TYPE_DEFAULT_2)->m_fDuration, 0.5f);
  ASSERT_TRUE(spTool->GetSequence(3));
  EXPECT_EQ(spTool->GetSequence(3)->m_iAnimIndex, 2);
  const Tool::Transition* pkBlend = spTool->GetTransition(3, 4);
  ASSERT_TRUE(pkBlend);
  EXPECT_EQ(pkBlend->m_eType, Tool::TYPE_BLEND);
  EXPECT_EQ(pkBlend->m_fDuration, 0.5f);

  // The switch is static and holds for the whole process. The result is therefore kept in a
  // variable and the switch turned back before anything is checked.
  NiFile::SetEndianSwapRefused(true);
  NiPointer<Tool> spRefusing = new Tool;
  const Tool::KFM_RC eRefused = spRefusing->LoadFile(kPath.c_str());
  NiFile::SetEndianSwapRefused(false);
  EXPECT_EQ(eRefused, Tool::KFM_ERR_ENDIAN_MISMATCH);
  // The refusal comes before any sequence is stored, so the tool is still empty.
  EXPECT_EQ(spRefusing->GetSequenceCount(), 0u);
}

TEST(NiKFMTool, RefusesToWriteTheTextForm) {
  NiPointer<Tool> spTool = new Tool;
  const std::string kPath = KFMTestPath("never.kfm");
  // A file left by an earlier run would make the last check fail although nothing was written.
  std::remove(kPath.c_str());
  // The second argument asks for the text form. The refusal has to come before the file is opened,
  // or an empty file would be left behind.
  EXPECT_EQ(spTool->SaveFile(kPath.c_str(), false), Tool::KFM_ERR_FILE_FORMAT);
  EXPECT_FALSE(std::ifstream(kPath).good());
}

TEST(NiKFMTool, KeepsChainsFiniteAndFindsFreeIDs) {
  NiPointer<Tool> spTool = new Tool;
  for (uint32_t uiID : {0u, 1u, 3u}) spTool->AddSequence(uiID, NiFixedString("a.kf"), 0);
  // The lowest gap is returned: with 0, 1 and 3 taken it is 2, not 4.
  EXPECT_EQ(spTool->FindFreeSequenceID(), 2u);
  // Intermediate steps belong to chains, so the transition is made one before any step is added.
  spTool->SetTransition(0, 1, Tool::TYPE_CHAIN, 0.5f);
  EXPECT_EQ(spTool->AddIntermediateAnim(0, 1, 3, -1.0f), Tool::KFM_SUCCESS);
  EXPECT_EQ(spTool->AddIntermediateAnim(0, 1, 0, -1.0f), Tool::KFM_SUCCESS);
  // A step from 0 to 1 would run through this very chain again and again.
  EXPECT_EQ(spTool->AddIntermediateAnim(0, 1, 1, -1.0f), Tool::KFM_ERR_INFINITE_CHAIN);
  // The refused step has left no trace; the list still holds 3 and 0.
  EXPECT_EQ(spTool->GetTransition(0, 1)->m_kIntermediateAnims.size(), 2u);
  // The transition exists but is a chain, which takes no text key pairs. The next call fails
  // earlier, because its source sequence 5 does not exist.
  EXPECT_EQ(spTool->AddTextKeyPair(0, 1, NiFixedString("end"), NiFixedString()), Tool::KFM_ERR_TRANSITION_TYPE);
  EXPECT_EQ(spTool->AddTextKeyPair(5, 1, NiFixedString("end"), NiFixedString()), Tool::KFM_ERR_SEQUENCE);
}

TEST(NiKFMTool, FindsAndRetimesEvents) {
  NiPointer<Tool> spTool = new Tool;
  spTool->AddSequence(0, NiFixedString("a.kf"), 0);
  // Three events with the same text, told apart by their time alone.
  for (float fTime : {0.1f, 0.2f, 0.3f}) {
    auto* pkEvent = new NiAnimationEventTextKey;
    pkEvent->SetKey(NiTextKey(fTime, NiFixedString("hit")));
    spTool->AddAnimationEvent(pkEvent, 0);
  }
  const NiTextKey kMiddle(0.2f, NiFixedString("hit"));
  // An event is found by kind, text and time together, so the one at 0.2 goes and its two
  // neighbours stay in order.
  EXPECT_EQ(spTool->RemoveAnimationEvent(NiAnimationEvent::TEXT_KEY, kMiddle, 0), Tool::KFM_SUCCESS);
  const NiAnimationEventSet* pkSet = spTool->FindAnimationEventSet(NiAnimationEvent::TEXT_KEY, 0);
  ASSERT_EQ(pkSet->GetEventCount(), 2u);
  EXPECT_EQ(pkSet->GetEventAt(1)->GetKey()->GetTime(), 0.3f);
  EXPECT_EQ(spTool->RemoveAnimationEvent(NiAnimationEvent::TEXT_KEY, kMiddle, 0), Tool::KFM_ERR_EVENT);
  // The old key picks the event and the last argument is its new time. The set found above is
  // still the live one, so the change shows through pkSet.
  EXPECT_EQ(spTool->SetAnimationEventTime(NiAnimationEvent::TEXT_KEY, NiTextKey(0.3f, NiFixedString("hit")), 0, 0.4f),
            Tool::KFM_SUCCESS);
  EXPECT_EQ(pkSet->GetEventAt(1)->GetKey()->GetTime(), 0.4f);
}

TEST(NiKFMTool, ChangingASequenceIDRewritesEveryReference) {
  NiPointer<Tool> spTool = new Tool;
  for (uint32_t uiID : {0u, 1u, 2u}) spTool->AddSequence(uiID, NiFixedString("a.kf"), 0);
  // Sequence 2 is put into every role checked below: a step of this chain, the source of one
  // transition and the destination of another, a layer's sequence and its synchronisation partner,
  // and the owner of an event.
  spTool->SetTransition(0, 1, Tool::TYPE_CHAIN, 0.5f);
  spTool->AddIntermediateAnim(0, 1, 2, -1.0f);
  spTool->SetTransition(2, 0, Tool::TYPE_BLEND, 0.25f);
  spTool->SetTransition(1, 2, Tool::TYPE_MORPH, 0.75f);
  spTool->AddSequenceGroup(4, NiFixedString("upper"));
  spTool->AddLayer(4, 2, 1, 1.0f, 0.1f, 0.2f, 2);
  auto* pkEvent = new NiAnimationEventTextKey;
  pkEvent->SetKey(NiTextKey(0.5f, NiFixedString("step")));
  spTool->AddAnimationEvent(pkEvent, 2);

  EXPECT_EQ(spTool->ChangeSequenceID(2, 0), Tool::KFM_ERR_SEQUENCE);  // 0 is taken
  // An unknown old ID and a new ID already in use give the same error, so the code alone does not
  // tell them apart.
  EXPECT_EQ(spTool->ChangeSequenceID(9, 7), Tool::KFM_ERR_SEQUENCE);
  ASSERT_EQ(spTool->ChangeSequenceID(2, 7), Tool::KFM_SUCCESS);
  EXPECT_EQ(spTool->GetSequence(2), nullptr);
  ASSERT_NE(spTool->GetSequence(7), nullptr);
  // The ID is held twice, as the key and inside the sequence, and both have to change together.
  EXPECT_EQ(spTool->GetSequence(7)->m_uiSequenceID, 7u);
  EXPECT_EQ(spTool->GetTransition(0, 1)->m_kIntermediateAnims[0].m_uiSequenceID, 7u);
  ASSERT_NE(spTool->GetTransition(7, 0), nullptr);
  EXPECT_EQ(spTool->GetTransition(7, 0)->m_fDuration, 0.25f);
  // The transition is moved to the new key and not copied, so nothing may be found under the old
  // destination.
  EXPECT_EQ(spTool->GetTransition(1, 2), nullptr);
  ASSERT_NE(spTool->GetTransition(1, 7), nullptr);
  EXPECT_EQ(spTool->GetTransition(1, 7)->m_eType, Tool::TYPE_MORPH);
  const Tool::Layer& kLayer = spTool->GetSequenceGroup(4)->m_kLayers[0];
  EXPECT_EQ(kLayer.m_uiSequenceID, 7u);
  EXPECT_EQ(kLayer.m_uiSynchronizeSequenceID, 7u);
  // Event sets are found by sequence ID as well; one left under 2 would be lost to sequence 7.
  EXPECT_EQ(spTool->FindAnimationEventSet(NiAnimationEvent::TEXT_KEY, 2), nullptr);
  EXPECT_NE(spTool->FindAnimationEventSet(NiAnimationEvent::TEXT_KEY, 7), nullptr);

  EXPECT_EQ(spTool->SetSequenceFile(7, "b.kf", 3), Tool::KFM_SUCCESS);
  EXPECT_STREQ(static_cast<const char*>(spTool->GetSequence(7)->m_kFilename), "b.kf");
  EXPECT_EQ(spTool->GetSequence(7)->m_iAnimIndex, 3);
  // The old ID is free after the change, and using it is an error rather than a way to create a
  // sequence.
  EXPECT_EQ(spTool->SetSequenceFile(2, "b.kf", 0), Tool::KFM_ERR_SEQUENCE);
}

TEST(NiKFMTool, ChangesTransitionKindsBetweenOwnedAndSharedDefaults) {
  NiPointer<Tool> spTool = new Tool;
  spTool->AddSequence(0, NiFixedString("a.kf"), 0);
  spTool->AddSequence(1, NiFixedString("a.kf"), 1);
  spTool->SetTransition(0, 1, Tool::TYPE_BLEND, 0.5f);
  spTool->AddTextKeyPair(0, 1, NiFixedString("end"), NiFixedString("start"));
  // A change between two kinds with their own data keeps the object's text key pairs and takes the
  // new duration.
  EXPECT_EQ(spTool->ChangeTransitionType(0, 1, Tool::TYPE_MORPH, 0.8f), Tool::KFM_SUCCESS);
  EXPECT_EQ(spTool->GetTransition(0, 1)->m_eType, Tool::TYPE_MORPH);
  EXPECT_EQ(spTool->GetTransition(0, 1)->m_fDuration, 0.8f);
  EXPECT_EQ(spTool->GetTransition(0, 1)->m_kTextKeyPairs.size(), 1u);

  // The duration 9 is ignored: the pair now points at the shared default, and writing to it would
  // retime every transition that uses it.
  ASSERT_EQ(spTool->ChangeTransitionType(0, 1, Tool::TYPE_DEFAULT_2, 9.0f), Tool::KFM_SUCCESS);
  Tool::Transition* pkShared = spTool->GetDefaultTransition(Tool::TYPE_DEFAULT_2);
  EXPECT_EQ(spTool->GetTransition(0, 1), pkShared);
  const float fSharedDuration = pkShared->m_fDuration;
  EXPECT_NE(fSharedDuration, 9.0f);

  // Leaving the shared default makes a transition of its own; the default
  // itself keeps its kind and duration.
  const uint32_t uiSharedType = pkShared->m_eType;
  ASSERT_EQ(spTool->ChangeTransitionType(0, 1, Tool::TYPE_CROSSFADE, 0.3f), Tool::KFM_SUCCESS);
  Tool::Transition* pkOwned = spTool->GetTransition(0, 1);
  EXPECT_NE(pkOwned, pkShared);
  EXPECT_EQ(pkOwned->m_eType, Tool::TYPE_CROSSFADE);
  // The tag tells a transition that belongs to one pair from a shared default.
  EXPECT_EQ(pkOwned->m_eTag, Tool::TAG_OWNED);
  EXPECT_EQ(pkOwned->m_fDuration, 0.3f);
  EXPECT_EQ(pkShared->m_eType, uiSharedType);
  EXPECT_EQ(pkShared->m_fDuration, fSharedDuration);

  // Changing the kind never creates a transition: sequence 1 exists but has none to 0. An unknown
  // source is reported as a sequence error instead.
  EXPECT_EQ(spTool->ChangeTransitionType(1, 0, Tool::TYPE_MORPH, 1.0f), Tool::KFM_ERR_TRANSITION);
  EXPECT_EQ(spTool->ChangeTransitionType(5, 0, Tool::TYPE_MORPH, 1.0f), Tool::KFM_ERR_SEQUENCE);
}

TEST(NiKFMTool, RemovesAllPairsStepsAndLayersAndReKeysGroups) {
  NiPointer<Tool> spTool = new Tool;
  for (uint32_t uiID : {0u, 1u, 2u}) spTool->AddSequence(uiID, NiFixedString("a.kf"), 0);
  spTool->SetTransition(0, 1, Tool::TYPE_BLEND, 0.5f);
  spTool->AddTextKeyPair(0, 1, NiFixedString("a"), NiFixedString("b"));
  spTool->AddTextKeyPair(0, 1, NiFixedString("c"), NiFixedString("d"));
  // Only the list is emptied; the transition stays, which the next line relies on when it reads
  // through it.
  EXPECT_EQ(spTool->RemoveAllTextKeyPairs(0, 1), Tool::KFM_SUCCESS);
  EXPECT_TRUE(spTool->GetTransition(0, 1)->m_kTextKeyPairs.empty());
  EXPECT_EQ(spTool->RemoveAllTextKeyPairs(0, 2), Tool::KFM_ERR_TRANSITION);
  EXPECT_EQ(spTool->RemoveAllTextKeyPairs(8, 1), Tool::KFM_ERR_SEQUENCE);

  spTool->SetTransition(0, 2, Tool::TYPE_CHAIN, 0.5f);
  spTool->AddIntermediateAnim(0, 2, 1, -1.0f);
  // The chain likewise survives without steps and can be filled again.
  EXPECT_EQ(spTool->RemoveAllIntermediateAnims(0, 2), Tool::KFM_SUCCESS);
  EXPECT_TRUE(spTool->GetTransition(0, 2)->m_kIntermediateAnims.empty());
  EXPECT_EQ(spTool->RemoveAllIntermediateAnims(1, 0), Tool::KFM_ERR_TRANSITION);

  // Group 3 is added before group 1, so the sorted list {1, 5} below cannot come from the order of
  // adding.
  spTool->AddSequenceGroup(3, NiFixedString("legs"));
  spTool->AddSequenceGroup(1, NiFixedString("arms"));
  spTool->AddLayer(3, 0, 1, 1.0f, 0.0f, 0.0f, Tool::NO_SEQUENCE);
  spTool->AddLayer(3, 1, 2, 1.0f, 0.0f, 0.0f, Tool::NO_SEQUENCE);
  EXPECT_EQ(spTool->ChangeSequenceGroupID(3, 1), Tool::KFM_ERR_SEQUENCE_GROUP);  // 1 is taken
  EXPECT_EQ(spTool->ChangeSequenceGroupID(6, 5), Tool::KFM_ERR_SEQUENCE_GROUP);
  ASSERT_EQ(spTool->ChangeSequenceGroupID(3, 5), Tool::KFM_SUCCESS);
  EXPECT_EQ(spTool->GetSequenceGroupIDs(), (std::vector<uint32_t>{1, 5}));
  // As with sequences, the group's own ID field has to follow its key; the two layers move along
  // with it.
  EXPECT_EQ(spTool->GetSequenceGroup(5)->m_uiGroupID, 5u);
  EXPECT_EQ(spTool->GetSequenceGroup(5)->m_kLayers.size(), 2u);
  EXPECT_EQ(spTool->RemoveAllLayers(5), Tool::KFM_SUCCESS);
  EXPECT_TRUE(spTool->GetSequenceGroup(5)->m_kLayers.empty());
  // The old ID no longer names a group after the change to 5, so there is nothing to empty.
  EXPECT_EQ(spTool->RemoveAllLayers(3), Tool::KFM_ERR_SEQUENCE_GROUP);
}

}  // namespace
