// The stream steps of the scene graph's bases: named objects with their
// extra data and controllers, extra data, controllers, spatial objects and
// nodes, over hand-made blocks of every layout and through whole files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiBinaryExtraData.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/scene/tests/PixelTestSupport.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/TempDir.h"

namespace {

using scenetest::CURRENT;
using scenetest::Named;
using scenetest::PutF32;
using scenetest::Ticker;

// The value is shared by two kinds of field: a link to no object, and in the current layout a
// string index with no string. That is why the tests also write it where a name would stand.
constexpr uint32_t NULL_LINK_ID = 0xFFFFFFFF;

// Overwrites four bytes in place, low byte first, and never grows the block, so stOffset + 4 must
// not exceed its size. Writing 1 at offset 0 gives 01 00 00 00.
void SetU32(vtest::Bytes& kBytes, size_t stOffset, uint32_t uiValue) {
  for (int i = 0; i < 4; ++i) kBytes[stOffset + i] = static_cast<uint8_t>(uiValue >> (8 * i));
}

// Writes the inline form of a string: a four-byte length, then the characters without a closing
// zero. "Lamp" takes 4 + 4 = 8 bytes.
void PutText(vtest::Bytes& kOut, const char* pcText) {
  vtest::PutU32(kOut, static_cast<uint32_t>(std::strlen(pcText)));
  for (const char* pc = pcText; *pc; ++pc) kOut.push_back(static_cast<uint8_t>(*pc));
}

// Loads a whole file; the stream keeps the error of a failed load.
bool LoadFile(NiNIFStream& kStream, const vtest::Bytes& kFile) {
  return kStream.Load(kFile.data(), static_cast<uint32_t>(kFile.size()));
}

// An extra data kind that lives only at run time.
class RunTimeTag : public NiExtraData {
 public:
  // Answering false keeps the entry out of a saved file. The round trip below attaches three
  // entries and expects two back.
  bool IsStreamable() const override { return false; }
};

// A controller that the chain does not save.
class Unsaved : public Ticker {
  NiDeclareTypeRecord

 public:
  // Concerns only the file: the controller still joins its target's chain in memory, so a saver
  // has to step over it and go on to the next one.
  bool IsSavedInChain() const override { return false; }
};
NiImplementTypeRecord(Unsaved, Ticker);

// A controller that changes its target's geometry data.
class Shaper : public Ticker {
  NiDeclareTypeRecord

 public:
  // This answer is what sets the class apart from a plain Ticker. Attaching it with SetTarget is
  // expected to turn STATIC geometry data VOLATILE.
  bool AnimatesGeometryData() const override { return true; }
};
NiImplementTypeRecord(Shaper, Ticker);

// Collision data of old files: records what the owner hands over and reads
// a four-byte volume when there is one.
class OldCollider : public scenetest::Collider {
  NiDeclareTypeRecord

 public:
  void LoadFromOldAVObject(const OldAVObjectRecord& kRecord) override {
    // The owner is handed over in the record rather than read from the stream, so the back link
    // has to be set here.
    SetSceneObject(kRecord.m_pkSceneObject);
    m_usMode = kRecord.m_usPropagationMode;
    // The volume's bytes are in the stream only when the flag is set. Reading them without it
    // would eat the fields that follow, and leaving them unread would shift all later reads by
    // four bytes.
    if (kRecord.m_bHasBoundingVolume) kRecord.m_pkStream->ReadValue(m_uiVolume);
  }
  // Keeps only the version, so that a test can tell that the conversion ran and which file version
  // it was given.
  void ConvertOldVersion(uint32_t uiVersion, uint32_t) override { m_uiConvertedFrom = uiVersion; }

  // Starts at a value that none of the tests expects as a mode, so a collider that was never given
  // a record cannot pass for one with mode 3 or 4.
  uint16_t m_usMode = 0xFFFF;
  uint32_t m_uiVolume = 0;
  uint32_t m_uiConvertedFrom = 0;
};
NiImplementTypeRecord(OldCollider, scenetest::Collider);

// Ties the class names written in the hand-made files to functions that create the objects. The
// loaders are members, and gtest builds a new fixture for each test, so every test in this suite
// starts with these four names registered.
class SceneGraphStream : public ::testing::Test {
 protected:
  pixeltest::ScopedLoader m_kNamed{"Named", []() -> NiObject* { return new Named; }};
  pixeltest::ScopedLoader m_kTicker{"Ticker", []() -> NiObject* { return new Ticker; }};
  pixeltest::ScopedLoader m_kUnsaved{"Unsaved", []() -> NiObject* { return new Unsaved; }};
  // Files name the light by its engine class, while the object made for it is the test's own
  // concrete light.
  pixeltest::ScopedLoader m_kLight{"NiLight", []() -> NiObject* { return new scenetest::TestLight; }};
};

// ---------------------------------------------------------------------------
// Named objects

// A map's scene path may name a folder: it is not opened as a file.
TEST_F(SceneGraphStream, AFolderIsNotOpenedAsASceneFile) {
  vtest::TempDir kDir;
  NiNIFStream kStream;
  EXPECT_FALSE(kStream.Load(kDir.Path().c_str()));
  // The error must say that opening failed, not that the contents were damaged: a folder is
  // refused before anything is parsed.
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::FILE_NOT_OPENED);
  EXPECT_STREQ(kStream.GetLastErrorMessage(), "Cannot open file.");
}

// Each part compares the count returned by LoadSteps with the block's size, so a step that stops
// early fails as surely as one that reads too far.
TEST_F(SceneGraphStream, NamedObjectBlocksOfEveryLayout) {
  // 20.0.0.5: an inline name, a counted extra-data list, a controller link.
  vtest::Bytes kInline;
  PutText(kInline, "Lamp");
  // An empty list is just its count of 0. The block is then 8 bytes of name, 4 of count and 4 of
  // controller link, 16 in all.
  vtest::PutU32(kInline, 0);
  vtest::PutU32(kInline, NULL_LINK_ID);
  NiPointer<Named> spNamed = new Named;
  EXPECT_EQ(scenetest::LoadSteps(*spNamed, 0x14000005, kInline), kInline.size());
  EXPECT_STREQ(spNamed->GetName(), "Lamp");

  // 5.0.0.10: a group id, the name, one link to a chain of extra data.
  vtest::Bytes kChain = {0, 0, 0, 0};
  PutText(kChain, "Old");
  // In this layout a single link stands where the later ones have a count, so "no extra data" is
  // written as a null link and not as 0.
  vtest::PutU32(kChain, NULL_LINK_ID);
  vtest::PutU32(kChain, NULL_LINK_ID);
  spNamed = new Named;
  EXPECT_EQ(scenetest::LoadSteps(*spNamed, 0x0500000A, kChain), kChain.size());
  EXPECT_STREQ(spNamed->GetName(), "Old");

  // The current layout: a null string index; saving writes the same bytes.
  vtest::Bytes kCurrent;
  vtest::PutU32(kCurrent, NULL_LINK_ID);
  vtest::PutU32(kCurrent, 0);
  vtest::PutU32(kCurrent, NULL_LINK_ID);
  spNamed = new Named;
  // Starts as true, so that the check below passes only if LoadSteps really writes its result.
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spNamed, CURRENT, kCurrent, &bFailed), kCurrent.size());
  EXPECT_FALSE(bFailed);
  EXPECT_FALSE(spNamed->GetName().Exists());
  EXPECT_EQ(scenetest::SaveStep(*spNamed), kCurrent);
  // Checks the shared helper against bytes written by hand. Later tests build on it and patch its
  // last four bytes as the controller link, so its field order matters to them.
  EXPECT_EQ(kCurrent, scenetest::ObjectNETFields(CURRENT));
}

// Builds an owner with things that must be saved and things that must not, sends it through a file
// and checks that just the first kind comes back.
TEST_F(SceneGraphStream, NamedObjectsKeepNameStreamableExtraDataAndSavedControllers) {
  NiPointer<Named> spNamed = new Named;
  spNamed->SetName("Lamp");
  auto* pkInteger = new NiIntegerExtraData;
  pkInteger->SetValue(-7);
  spNamed->AddExtraData("Count", pkInteger);
  spNamed->AddExtraData("Colour", new NiStringExtraData(NiFixedString("red")));
  spNamed->AddExtraData("Tag", new RunTimeTag);
  auto* pkTicker = new Ticker;
  pkTicker->SetFrequency(2.0f);
  // SetTarget also links the controller into the target's chain. The Unsaved one attached next
  // goes in front, so the saved chain must begin with the second controller, not with the head.
  pkTicker->SetTarget(spNamed);
  (new Unsaved)->SetTarget(spNamed);  // heads the chain, left out of the file

  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spNamed);
  auto* pkLoaded = NiDynamicCast<Named>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_STREQ(pkLoaded->GetName(), "Lamp");
  // Two of the three entries are left, since the run-time tag is not streamable.
  ASSERT_EQ(pkLoaded->GetExtraDataSize(), 2u);
  auto* pkCount = NiDynamicCast<NiIntegerExtraData>(pkLoaded->GetExtraData("Count"));
  ASSERT_NE(pkCount, nullptr);
  EXPECT_EQ(pkCount->GetValue(), -7);
  EXPECT_NE(pkLoaded->GetExtraData("Colour"), nullptr);
  ASSERT_EQ(NiTimeController::CountChain(pkLoaded->GetControllers()), 1u);
  EXPECT_EQ(pkLoaded->GetControllers()->GetFrequency(), 2.0f);
  // The target must be the loaded copy. A link still leading to the source object would mean that
  // links were not resolved within the new file.
  EXPECT_EQ(pkLoaded->GetControllers()->GetTarget(), pkLoaded);

  // Removes the head of the source's chain, the Unsaved controller, so that both objects have one
  // controller before they are compared. The run-time tag stays on the source, and the two must
  // still count as equal.
  spNamed->RemoveController(spNamed->GetControllers());
  EXPECT_TRUE(pkLoaded->IsEqual(spNamed));
}

// Before 5.0.0.11 the extra data of an object form a chain; a plain entry
// with a payload becomes binary extra data and vertex weights are dropped.
TEST_F(SceneGraphStream, OldExtraDataChainsBecomeTheList) {
  const uint32_t uiVersion = 0x05000006;
  // Blocks of this version start with a four-byte group id, here 0. Links count the blocks from 0
  // in the order of the list given to NifFile, so the chain runs 1, 2, 3 and then ends.
  vtest::Bytes kOwner = {0, 0, 0, 0};
  PutText(kOwner, "Owner");
  vtest::PutU32(kOwner, 1);  // first extra data
  vtest::PutU32(kOwner, NULL_LINK_ID);
  vtest::Bytes kInteger = {0, 0, 0, 0};
  vtest::PutU32(kInteger, 2);  // next
  vtest::PutU32(kInteger, 4);  // payload size
  vtest::PutU32(kInteger, 42);
  vtest::Bytes kPlain = {0, 0, 0, 0};
  // The two equal values mean different things: the first is the link to block 3, the second the
  // payload size, which is the three letters that follow.
  vtest::PutU32(kPlain, 3);
  vtest::PutU32(kPlain, 3);
  kPlain.insert(kPlain.end(), {'a', 'b', 'c'});
  vtest::Bytes kWeights = {0, 0, 0, 0};
  vtest::PutU32(kWeights, NULL_LINK_ID);
  // The size covers the whole payload: four bytes for the count of weights and four for the single
  // float.
  vtest::PutU32(kWeights, 8);
  vtest::PutU32(kWeights, 1);  // one weight
  PutF32(kWeights, 0.5f);
  vtest::Bytes kFile = pixeltest::NifFile(uiVersion,
                                          {{"Named", kOwner},
                                           {"NiIntegerExtraData", kInteger},
                                           {"NiExtraData", kPlain},
                                           {"NiVertWeightsExtraData", kWeights}},
                                          {0});
  NiNIFStream kStream;
  ASSERT_TRUE(LoadFile(kStream, kFile)) << kStream.GetLastErrorMessage();
  auto* pkOwner = NiDynamicCast<Named>(kStream.GetObjectAt(0));
  ASSERT_NE(pkOwner, nullptr);
  EXPECT_STREQ(pkOwner->GetName(), "Owner");
  // Three entries are chained, but the vertex weights are dropped, so the list holds two.
  ASSERT_EQ(pkOwner->GetExtraDataSize(), 2u);
  // Entries of this layout carry no name, yet the list is searched by name. The loader has to make
  // one from the kind and a running number, 000 for the first entry and 001 for the second.
  auto* pkInteger = NiDynamicCast<NiIntegerExtraData>(pkOwner->GetExtraData("NiIntegerED000"));
  ASSERT_NE(pkInteger, nullptr);
  EXPECT_EQ(pkInteger->GetValue(), 42);
  auto* pkBinary = NiDynamicCast<NiBinaryExtraData>(pkOwner->GetExtraData("NiBinaryED001"));
  ASSERT_NE(pkBinary, nullptr);
  ASSERT_EQ(pkBinary->GetSize(), 3u);
  // The length is passed because the payload is three bare letters, with no closing zero to stop
  // at.
  EXPECT_EQ(std::string(pkBinary->GetData(), 3), "abc");
}

// Here the extra data is a counted list, not a chain, and the dropped entry comes first. The
// integer must still be read and end up alone in the list.
TEST_F(SceneGraphStream, VertexWeightsAreDroppedFromNewFilesToo) {
  vtest::Bytes kOwner;
  vtest::PutU32(kOwner, NULL_LINK_ID);
  vtest::PutU32(kOwner, 2);
  vtest::PutU32(kOwner, 1);  // the weights, whose block is empty
  vtest::PutU32(kOwner, 2);
  vtest::PutU32(kOwner, NULL_LINK_ID);
  vtest::Bytes kInteger = scenetest::ExtraDataFields(CURRENT);
  vtest::PutU32(kInteger, 8);
  NiNIFStream kStream;
  ASSERT_TRUE(LoadFile(kStream, pixeltest::NifFile(CURRENT,
                                                   {{"Named", kOwner},
                                                    {"NiVertWeightsExtraData", {}},
                                                    {"NiIntegerExtraData", kInteger}},
                                                   {0})))
      << kStream.GetLastErrorMessage();
  auto* pkOwner = NiDynamicCast<Named>(kStream.GetObjectAt(0));
  ASSERT_NE(pkOwner, nullptr);
  ASSERT_EQ(pkOwner->GetExtraDataSize(), 1u);
  // The entry that was second in the file is now at index 0, so dropping the weights leaves no
  // empty slot behind.
  EXPECT_TRUE(NiIsExactClass(&NiIntegerExtraData::ms_kTypeRecord, pkOwner->GetExtraDataAt(0)));
}

// The blocks in the first two files are well formed by themselves. What is wrong is the class a
// link leads to, which can be checked only when links are resolved against the loaded objects.
TEST_F(SceneGraphStream, LinksOfTheWrongClassOrTooManyExtraDataAreRefused) {
  vtest::Bytes kOwner;
  vtest::PutU32(kOwner, NULL_LINK_ID);
  vtest::PutU32(kOwner, 1);
  vtest::PutU32(kOwner, 1);  // extra data: the controller
  vtest::PutU32(kOwner, NULL_LINK_ID);
  vtest::Bytes kController = scenetest::ControllerFields(CURRENT);
  NiNIFStream kStream;
  EXPECT_FALSE(LoadFile(kStream, pixeltest::NifFile(CURRENT, {{"Named", kOwner}, {"Ticker", kController}}, {0})));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);

  vtest::Bytes kExtra = scenetest::ExtraDataFields(CURRENT);
  vtest::PutU32(kExtra, 5);
  kOwner = scenetest::ObjectNETFields(CURRENT);
  // The controller link is the last field of these 12 bytes, so it sits at offset 8. Block 1
  // exists, but it is extra data and no controller.
  SetU32(kOwner, kOwner.size() - 4, 1);  // controller: the extra data
  EXPECT_FALSE(
      LoadFile(kStream, pixeltest::NifFile(CURRENT, {{"Named", kOwner}, {"NiIntegerExtraData", kExtra}}, {0})));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);

  // A count beyond what an object can hold, though the file has the links.
  vtest::Bytes kMany;
  vtest::PutU32(kMany, NULL_LINK_ID);
  // 0x10000 is 65536, one more than a 16-bit count can hold.
  vtest::PutU32(kMany, 0x10000);
  // Adds four bytes for each of the 65536 links and four for the controller link, all 0xFF and so
  // all null. The block is as long as its count claims, so only a limit on the count itself can
  // refuse it.
  kMany.resize(kMany.size() + 0x10000 * 4 + 4, 0xFF);
  bool bFailed = false;
  NiPointer<Named> spNamed = new Named;
  scenetest::LoadSteps(*spNamed, CURRENT, kMany, &bFailed);
  EXPECT_TRUE(bFailed);
  // The refusal must come before the list is filled, so the object is left without entries.
  EXPECT_EQ(spNamed->GetExtraDataSize(), 0u);
}

// ---------------------------------------------------------------------------
// Extra data

TEST_F(SceneGraphStream, IntegerExtraDataBlocksOfEveryLayout) {
  struct Case {
    uint32_t uiVersion;
    vtest::Bytes kBase;
  };
  vtest::Bytes kInlineName;
  PutText(kInlineName, "n");
  vtest::Bytes kChained = {0, 0, 0, 0};
  vtest::PutU32(kChained, NULL_LINK_ID);
  vtest::PutU32(kChained, 4);  // payload size, read by the kind itself
  vtest::Bytes kIndexed;
  vtest::PutU32(kIndexed, NULL_LINK_ID);
  const Case akCases[] = {{0x14000005, kInlineName}, {0x05000006, kChained}, {CURRENT, kIndexed}};
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.uiVersion);
    vtest::Bytes kBytes = kCase.kBase;
    vtest::PutU32(kBytes, static_cast<uint32_t>(-5));
    NiPointer<NiIntegerExtraData> spData = new NiIntegerExtraData;
    bool bFailed = true;
    EXPECT_EQ(scenetest::LoadSteps(*spData, kCase.uiVersion, kBytes, &bFailed), kBytes.size());
    EXPECT_FALSE(bFailed);
    EXPECT_EQ(spData->GetValue(), -5);
    // Only this case stores a name: the chained layout has no field for one, and the current case
    // holds a null index.
    if (kCase.uiVersion == 0x14000005) {
      EXPECT_STREQ(spData->GetName(), "n");
    }
    // SaveStep takes no version and writes the current layout, so only this case can give back the
    // bytes it was loaded from.
    if (kCase.uiVersion == CURRENT) {
      EXPECT_EQ(scenetest::SaveStep(*spData), kBytes);
    }
  }
}

// Covers a kind with a value, the plain base class with nothing but a name, and an old block whose
// payload size is wrong.
TEST_F(SceneGraphStream, ExtraDataRoundTripAndOldPayloadsBeyondTheFile) {
  NiPointer<NiIntegerExtraData> spData = new NiIntegerExtraData;
  spData->SetName("Level");
  spData->SetValue(9);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spData);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_TRUE(spLoaded->IsEqual(spData));
  // The pointer is first turned into a plain NiObject and then cast down without a check, which
  // relies on the file having given back an extra data object.
  EXPECT_STREQ(static_cast<NiExtraData*>(static_cast<NiObject*>(spLoaded))->GetName(), "Level");

  NiPointer<NiExtraData> spNamedOnly = new NiExtraData(NiFixedString("Marker"));
  spLoaded = scenetest::RoundTrip(spNamedOnly);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_TRUE(spLoaded->IsEqual(spNamedOnly));

  vtest::Bytes kOld = {0, 0, 0, 0};
  vtest::PutU32(kOld, NULL_LINK_ID);
  // The block claims a payload of 1000 bytes, but only 16 follow. The load has to fail instead of
  // reading past the end.
  vtest::PutU32(kOld, 1000);
  kOld.resize(kOld.size() + 16, 0);
  NiPointer<NiExtraData> spPlain = new NiExtraData;
  bool bFailed = false;
  scenetest::LoadSteps(*spPlain, 0x05000006, kOld, &bFailed);
  EXPECT_TRUE(bFailed);
}

// ---------------------------------------------------------------------------
// Controllers

TEST_F(SceneGraphStream, ControllerBlockLoadsAndSavesTheSameBytes) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, NULL_LINK_ID);
  // 0x004A has bits 1, 3 and 6 set.
  vtest::PutU16(kBytes, 0x004A);  // reverse, active, loaded
  // The order is frequency, phase, low key time, high key time. Four different values make a
  // swapped pair show up in the checks below.
  for (float f : {2.0f, 0.5f, 1.0f, 3.0f}) PutF32(kBytes, f);
  vtest::PutU32(kBytes, NULL_LINK_ID);
  NiPointer<Ticker> spTicker = new Ticker;
  EXPECT_EQ(scenetest::LoadSteps(*spTicker, CURRENT, kBytes), kBytes.size());
  EXPECT_EQ(spTicker->GetCycleType(), NiTimeController::REVERSE);
  EXPECT_EQ(spTicker->GetFrequency(), 2.0f);
  EXPECT_EQ(spTicker->GetPhase(), 0.5f);
  EXPECT_EQ(spTicker->GetLoKeyTime(), 1.0f);
  EXPECT_EQ(spTicker->GetHiKeyTime(), 3.0f);
  EXPECT_EQ(scenetest::SaveStep(*spTicker), kBytes);
  // An untouched controller must save exactly what the helper writes, so tests that use
  // ControllerFields start from the engine's own defaults.
  NiPointer<Ticker> spDefault = new Ticker;
  EXPECT_EQ(scenetest::SaveStep(*spDefault), scenetest::ControllerFields(CURRENT));
}

// Each case gives the stored flags, the flags the controller should end up with and the flags the
// stream should keep. In all four results bit 6 is set, whatever the file held.
TEST_F(SceneGraphStream, ControllerFlagsOfOldFiles) {
  struct Case {
    uint32_t uiVersion;
    uint16_t usStored;
    int iBackwardsByte;  // -1: none
    uint16_t usLoaded;
    uint16_t usLegacy;
  };
  // First case: 0x0035 keeps its low 5, and 0x30 moves up to 0x60, so the stream keeps 0x0065. The
  // controller clears bit 5 and gets 0x0045. Second case: the extra byte adds 0x10 to 0x0005,
  // which gives 0x0015 for the stream and, with bit 6, 0x0055 for the controller. In the last two,
  // bit 7 of 0x00A5 is dropped.
  const Case akCases[] = {
      {0x0A000100, 0x0035, -1, 0x0045, 0x0065},  // bits from 4 up move up one
      {0x0A000101, 0x0005, 1, 0x0055, 0x0015},   // play backwards from its byte
      {0x0A000102, 0x00A5, -1, 0x0045, 0x1234},  // own flags; bit 5 cleared
      {0x0A01006D, 0x00A5, -1, 0x0065, 0x1234},  // bit 5 kept
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.uiVersion);
    vtest::Bytes kBytes = scenetest::BaseFields(kCase.uiVersion);
    vtest::PutU32(kBytes, NULL_LINK_ID);
    vtest::PutU16(kBytes, kCase.usStored);
    for (float f : {1.0f, 0.0f, 0.0f, 1.0f}) PutF32(kBytes, f);
    vtest::PutU32(kBytes, NULL_LINK_ID);
    // The byte stands at the very end, after the target link. -1 leaves it out, since a stored 0
    // would still take up a byte.
    if (kCase.iBackwardsByte >= 0) kBytes.push_back(static_cast<uint8_t>(kCase.iBackwardsByte));

    // The stream is set up by hand because the test needs to set its legacy flags before the load
    // and read them afterwards.
    NiNIFStream kStream;
    NiMemoryStream kInput(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
    kStream.SetInputStream(&kInput);
    kStream.SetFileVersion(kCase.uiVersion);
    kStream.SetLegacyFlags(0x1234);
    NiPointer<Ticker> spTicker = new Ticker;
    spTicker->LoadFromStream(kStream);
    EXPECT_EQ(kInput.GetPosition(), kBytes.size());
    EXPECT_EQ(spTicker->GetFlags(), kCase.usLoaded);
    EXPECT_EQ(kStream.GetLegacyFlags(), kCase.usLegacy);
    // kInput is declared later and so destroyed first. Taking it back keeps the stream from
    // holding a pointer to a dead object.
    kStream.SetInputStream(nullptr);
  }
  // The one byte of difference is the play-backwards byte, so the helper agrees with the blocks
  // built in the loop.
  EXPECT_EQ(scenetest::ControllerFields(0x0A000101).size(), scenetest::ControllerFields(0x0A000102).size() + 1);
}

// The next link is the first field, so it is patched at offset 0. The first file links 0 to 1 and
// 1 back to 0. A walk along such a chain that waits for a null link would never end, so the load
// has to refuse it.
TEST_F(SceneGraphStream, ControllerChainsMayNotCloseOnThemselves) {
  vtest::Bytes kFirst = scenetest::ControllerFields(CURRENT);
  SetU32(kFirst, 0, 1);
  vtest::Bytes kSecond = scenetest::ControllerFields(CURRENT);
  SetU32(kSecond, 0, 0);
  NiNIFStream kStream;
  EXPECT_FALSE(LoadFile(kStream, pixeltest::NifFile(CURRENT, {{"Ticker", kFirst}, {"Ticker", kSecond}}, {0})));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);

  SetU32(kFirst, 0, 0);  // its own successor
  EXPECT_FALSE(LoadFile(kStream, pixeltest::NifFile(CURRENT, {{"Ticker", kFirst}}, {0})));
}

TEST_F(SceneGraphStream, GeometryControllersMarkTheirTargetsDataVolatile) {
  NiPointer<NiTriShape> spShape = scenetest::Ball("ball", NiPoint3(0, 0, 0), 1.0f);
  ASSERT_NE(spShape->GetModelData(), nullptr);
  // Gives the data a known state other than the expected one, so that the change can only come
  // from attaching a controller.
  spShape->GetModelData()->SetConsistency(NiGeometryData::STATIC);
  (new Ticker)->SetTarget(spShape);
  // A controller that does not touch geometry must leave the setting as it was. This shows that
  // the change below comes from AnimatesGeometryData and not from SetTarget alone.
  EXPECT_EQ(spShape->GetModelData()->GetConsistency(), NiGeometryData::STATIC);
  (new Shaper)->SetTarget(spShape);
  EXPECT_EQ(spShape->GetModelData()->GetConsistency(), NiGeometryData::VOLATILE);
}

// ---------------------------------------------------------------------------
// Spatial objects and nodes

// A node's block: no name, flags 0x0010, translation (1, 2, 3), a quarter
// turn about z, scale 2, no properties, no collision object, no children,
// no effects.
vtest::Bytes TurnedNodeBlock() {
  // The finished block is 82 bytes: 12 for the named-object part, 2 for flags, 12 for translation,
  // 36 for rotation, 4 for scale and 16 for the four empty fields at the end.
  vtest::Bytes kBytes = scenetest::ObjectNETFields(CURRENT);
  vtest::PutU16(kBytes, 0x0010);
  for (float f : {1.0f, 2.0f, 3.0f}) PutF32(kBytes, f);
  // The matrix is written row by row, so the second float is entry (0, 1) and the fourth is entry
  // (1, 0).
  for (float f : {0.0f, -1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}) PutF32(kBytes, f);
  PutF32(kBytes, 2.0f);
  vtest::PutU32(kBytes, 0);
  // The collision object is a link, so "none" is the null id. The three fields around it are
  // counts, where "none" is 0.
  vtest::PutU32(kBytes, NULL_LINK_ID);
  vtest::PutU32(kBytes, 0);
  vtest::PutU32(kBytes, 0);
  return kBytes;
}

TEST_F(SceneGraphStream, NodeBlockLoadsAndSavesTheSameBytes) {
  const vtest::Bytes kBytes = TurnedNodeBlock();
  NiPointer<NiNode> spNode = new NiNode;
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spNode, CURRENT, kBytes, &bFailed), kBytes.size());
  EXPECT_FALSE(bFailed);
  EXPECT_EQ(spNode->GetTranslate(), NiPoint3(1, 2, 3));
  // These two entries have opposite signs, so a matrix read by columns instead of rows would fail
  // here.
  EXPECT_EQ(spNode->GetRotate().GetEntry(0, 1), -1.0f);
  EXPECT_EQ(spNode->GetRotate().GetEntry(1, 0), 1.0f);
  EXPECT_EQ(spNode->GetScale(), 2.0f);
  EXPECT_EQ(spNode->GetFlags(), 0x0010u);
  EXPECT_EQ(scenetest::SaveStep(*spNode), kBytes);
  NiPointer<NiNode> spDefault = new NiNode;
  // Ties the NodeFields helper to the engine's defaults, as the controller test does for its own
  // helper.
  EXPECT_EQ(scenetest::SaveStep(*spDefault), scenetest::NodeFields(CURRENT));
}

// The three entries sit on both sides of the limit: 5e-9 and -1e-8 become zero, 2e-8 stays. The
// negative one shows that the size counts and not the sign.
TEST_F(SceneGraphStream, RotationEntriesNearZeroAreSavedAsZero) {
  NiPointer<NiNode> spNode = new NiNode;
  NiMatrix3 kRotate = NiMatrix3::IDENTITY;
  kRotate.SetEntry(0, 1, 5e-9f);
  kRotate.SetEntry(2, 0, -1e-8f);
  kRotate.SetEntry(1, 2, 2e-8f);
  spNode->SetRotate(kRotate);
  vtest::Bytes kExpected = scenetest::ObjectNETFields(CURRENT);
  vtest::PutU16(kExpected, scenetest::DefaultAVObjectFlags(CURRENT));
  // Thirteen floats: three of translation, nine of rotation and the scale. The 2e-8 is entry (1,
  // 2), the sixth of the rotation.
  for (float f : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 2e-8f, 0.0f, 0.0f, 1.0f, 1.0f}) PutF32(kExpected, f);
  // The property count, the collision link, the child count and the effect count. The null link
  // among them is why this is not a plain run of zeros.
  for (uint32_t uiZero : {0u, NULL_LINK_ID, 0u, 0u}) vtest::PutU32(kExpected, uiZero);
  EXPECT_EQ(scenetest::SaveStep(*spNode), kExpected);
  // After the save the node itself holds the zeros too, not only the file, while the entry above
  // the limit keeps its exact value.
  EXPECT_EQ(spNode->GetRotate().GetEntry(0, 1), 0.0f);
  EXPECT_EQ(spNode->GetRotate().GetEntry(2, 0), 0.0f);
  EXPECT_EQ(spNode->GetRotate().GetEntry(1, 2), 2e-8f);
}

TEST_F(SceneGraphStream, SpatialFlagsOfOldFiles) {
  struct Case {
    uint32_t uiVersion;
    uint16_t usStored;
    uint16_t usLoaded;
  };
  // In the second case 0x0085 has bits 0, 2 and 7. Bit 0 stays, bit 2 belongs to the collision
  // mode and goes, and bit 7 moves down to bit 4, which gives 0x0011. In the third only bits 0 to
  // 5 are kept, so 0xFFFF becomes 0x003F.
  const Case akCases[] = {
      {0x04000002, 0x000F, 0x000F},  // 0x0017, 0x0177, 0x0277, 0x004F, bits 0 to 5
      {0x05000006, 0x0085, 0x0011},  // the collision mode leaves the low bits
      {0x0A000101, 0xFFFF, 0x003F},  // the rest stays with the stream
      {0x14000003, 0x00FF, 0x00BF},  // bit 6 is cleared
      {0x14000004, 0x00FF, 0x00FF},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.uiVersion);
    // The helper builds the whole block around the stored flags, so the byte count also checks the
    // rest of each version's layout.
    const vtest::Bytes kBytes = scenetest::AVObjectFields(kCase.uiVersion, kCase.usStored);
    NiPointer<scenetest::Leaf> spLeaf = new scenetest::Leaf;
    bool bFailed = true;
    EXPECT_EQ(scenetest::LoadSteps(*spLeaf, kCase.uiVersion, kBytes, &bFailed), kBytes.size());
    EXPECT_FALSE(bFailed);
    EXPECT_EQ(spLeaf->GetFlags(), kCase.usLoaded);
    EXPECT_EQ(spLeaf->GetCollisionObject(), nullptr);
  }
}

TEST_F(SceneGraphStream, OldCollisionSettingsBecomeCollisionData) {
  // 5.0.0.6: mode 3 in bits 1 to 3, a velocity, no properties, a volume.
  const uint32_t uiVersion = 0x05000006;
  vtest::Bytes kBytes = scenetest::ObjectNETFields(uiVersion);
  // 0x0006 is binary 0110, and its bits 1 to 3 give 3.
  vtest::PutU16(kBytes, 0x0006);
  for (float f : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f}) PutF32(kBytes, f);
  // The velocity is read past on the way to the property count. If it were left out, all the
  // fields after it would be read 12 bytes off.
  for (float f : {0.0f, 0.0f, 1.0f}) PutF32(kBytes, f);
  vtest::PutU32(kBytes, 0);
  // One byte that says a volume follows. The spatial object does not know the volume's size, so
  // the collision data has to read it.
  kBytes.push_back(1);
  vtest::PutU32(kBytes, 77);  // the volume, read by the collision data

  NiPointer<scenetest::Leaf> spLeaf = new scenetest::Leaf;
  bool bFailed = false;
  scenetest::LoadSteps(*spLeaf, uiVersion, kBytes, &bFailed);
  EXPECT_TRUE(bFailed);  // nobody can read the volume

  // Registered only now, because the load above must find no class for "NiCollisionData".
  pixeltest::ScopedLoader kLoader("NiCollisionData", []() -> NiObject* { return new OldCollider; });
  // Starts again with a new leaf, so nothing left by the failed load can affect the checks.
  // bFailed is still true from before, and the load must set it back.
  spLeaf = new scenetest::Leaf;
  EXPECT_EQ(scenetest::LoadSteps(*spLeaf, uiVersion, kBytes, &bFailed), kBytes.size());
  EXPECT_FALSE(bFailed);
  auto* pkCollider = NiDynamicCast<OldCollider>(spLeaf->GetCollisionObject());
  ASSERT_NE(pkCollider, nullptr);
  // Shows that the record handed to the collider named this leaf as its owner.
  EXPECT_EQ(pkCollider->GetSceneObject(), spLeaf);
  EXPECT_EQ(pkCollider->m_usMode, 3u);
  EXPECT_EQ(pkCollider->m_uiVolume, 77u);
  EXPECT_EQ(pkCollider->m_uiConvertedFrom, uiVersion);

  // An old collision switch whose bit 3 is clear propagates with mode 4.
  vtest::Bytes kSwitch = scenetest::NodeFields(uiVersion, 0x0006);
  NiNIFStream kStream;
  ASSERT_TRUE(LoadFile(kStream, pixeltest::NifFile(uiVersion, {{"NiCollisionSwitch", kSwitch}}, {0})))
      << kStream.GetLastErrorMessage();
  // The old class name has no class of its own here: the block comes back as an NiNode, and what
  // set it apart lives on in the collider's mode.
  auto* pkNode = NiDynamicCast<NiNode>(kStream.GetObjectAt(0));
  ASSERT_NE(pkNode, nullptr);
  pkCollider = NiDynamicCast<OldCollider>(pkNode->GetCollisionObject());
  ASSERT_NE(pkCollider, nullptr);
  EXPECT_EQ(pkCollider->m_usMode, 4u);
}

// Builds a small graph with a gap between children, two properties and two effects that are also
// children, to show that positions, list order and shared objects all last through a file.
TEST_F(SceneGraphStream, NodesKeepChildrenSlotsPropertiesAndEffectsThroughAFile) {
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->SetName("Root");
  spRoot->SetTranslate(NiPoint3(1, 2, 3));
  spRoot->SetScale(0.5f);
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  spRoot->AttachProperty(new NiZBufferProperty);
  spRoot->AttachProperty(pkAlpha);
  auto* pkChild = new NiNode;
  pkChild->SetName("Child");
  spRoot->SetAt(2, pkChild);  // slots 0 and 1 stay empty
  auto* pkLight = new scenetest::TestLight;
  // The light hangs below the child but is attached to the root as an effect further down, so two
  // objects link to it and the file has to keep it as one.
  pkChild->AttachChild(pkLight);
  auto* pkOther = new scenetest::TestLight;
  // Slot 0 is filled after all, so slot 1 is the only empty one and must come back as null, not be
  // closed up.
  spRoot->SetAt(0, pkOther);
  spRoot->AttachEffect(pkLight);
  spRoot->AttachEffect(pkOther);

  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spRoot);
  auto* pkLoaded = NiDynamicCast<NiNode>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_TRUE(pkLoaded->IsEqual(spRoot));
  EXPECT_EQ(pkLoaded->GetArrayCount(), 3u);
  EXPECT_EQ(pkLoaded->GetAt(1), nullptr);
  EXPECT_EQ(pkLoaded->GetAt(2)->GetParent(), pkLoaded);
  const NiAVObject::PropertyList& kProperties = pkLoaded->GetPropertyList();
  // The alpha property was attached last and stands at the head, ahead of the depth property. The
  // loaded list must have the same order as the source's, not the reverse.
  EXPECT_EQ(kProperties.Get(kProperties.GetHeadPos())->GetPropertyType(), NiProperty::ALPHA);
  EXPECT_EQ(kProperties.Get(kProperties.GetTailPos())->GetPropertyType(), NiProperty::ZBUFFER);
  const NiNode::EffectList& kEffects = pkLoaded->GetEffectList();
  ASSERT_EQ(kEffects.GetSize(), 2u);
  NiDynamicEffect* pkFirst = kEffects.Get(kEffects.GetHeadPos());
  // Compares pointers: the effect and the child in slot 0 must be one object, not two equal
  // copies.
  EXPECT_EQ(pkFirst, pkLoaded->GetAt(0));
  // The tie runs both ways. The file's effect link must also enter the node in the light's own
  // list.
  EXPECT_NE(pkFirst->GetAffectedNodeList().FindPos(pkLoaded), nullptr);
}

// A stream whose object table the test fills, for the link steps of layouts
// that no readable file has.
class ObjectTableStream : public NiNIFStream {
 public:
  // Objects get link ids in the order they are added, starting at 0, so the order of the calls
  // must match the ids written in the block.
  void AddObject(NiObject* pkObject) { m_kObjects.emplace_back(pkObject); }
};

// A node block of the version with the given property and effect links.
vtest::Bytes NodeWithLinks(uint32_t uiVersion, std::vector<uint32_t> kProperties, std::vector<uint32_t> kEffects) {
  vtest::Bytes kNode = scenetest::AVObjectFields(uiVersion);
  // The property count stands before the collision link, or before the
  // one-byte volume flag of old files.
  const size_t stCount = kNode.size() - (uiVersion >= 0x05000013 ? 8 : 5);
  SetU32(kNode, stCount, static_cast<uint32_t>(kProperties.size()));
  vtest::Bytes kLinks;
  for (uint32_t uiLink : kProperties) vtest::PutU32(kLinks, uiLink);
  // The links go in straight after their count, which pushes the collision field behind them.
  // Appending them would put them after that field, where the children belong.
  kNode.insert(kNode.begin() + static_cast<std::ptrdiff_t>(stCount + 4), kLinks.begin(), kLinks.end());
  vtest::PutU32(kNode, 0);  // no children
  vtest::PutU32(kNode, static_cast<uint32_t>(kEffects.size()));
  for (uint32_t uiLink : kEffects) vtest::PutU32(kNode, uiLink);
  return kNode;
}

// Before 4.1.0.8 properties and effects were added at the tail, so their
// file order is their list order; later they were added at the head.
TEST_F(SceneGraphStream, OldLayoutsAddPropertiesAndEffectsAtTheTail) {
  // The two versions lie directly on either side of the change, so the same links must give
  // opposite orders.
  for (uint32_t uiVersion : {0x04010007u, 0x04010008u}) {
    SCOPED_TRACE(uiVersion);
    NiPointer<NiNode> spNode = new NiNode;
    NiPointer<NiAlphaProperty> spFirstProperty = new NiAlphaProperty, spSecondProperty = new NiAlphaProperty;
    NiPointer<NiLight> spFirstLight = new scenetest::TestLight, spSecondLight = new scenetest::TestLight;
    const vtest::Bytes kBytes = NodeWithLinks(uiVersion, {1, 2}, {3, 4});
    ObjectTableStream kStream;
    // This order gives the node id 0, the properties 1 and 2 and the lights 3 and 4, which are the
    // ids in the block above.
    for (NiObject* pkObject : std::initializer_list<NiObject*>{spNode, spFirstProperty, spSecondProperty,
                                                                spFirstLight, spSecondLight}) {
      kStream.AddObject(pkObject);
    }
    NiMemoryStream kInput(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
    kStream.SetInputStream(&kInput);
    kStream.SetFileVersion(uiVersion);
    spNode->LoadFromStream(kStream);
    // Has to come after LoadFromStream, which reads the link ids from the bytes. This step looks
    // them up in the stream's object table.
    spNode->LinkFromStream(kStream);
    // Done before the assertion below, which leaves the test at once when it fails, so the stream
    // never outlives its input while still pointing to it.
    kStream.SetInputStream(nullptr);
    ASSERT_FALSE(kStream.LoadFailed()) << kStream.GetLastErrorMessage();
    EXPECT_EQ(kInput.GetPosition(), kBytes.size());

    const bool bTail = uiVersion < 0x04010008;
    const NiAVObject::PropertyList& kProperties = spNode->GetPropertyList();
    ASSERT_EQ(kProperties.GetSize(), 2u);
    // With links 1 and 2, adding at the tail leaves the first property at the head, and adding at
    // the head leaves the second one there.
    EXPECT_EQ(kProperties.Get(kProperties.GetHeadPos()), bTail ? spFirstProperty : spSecondProperty);
    const NiNode::EffectList& kEffects = spNode->GetEffectList();
    ASSERT_EQ(kEffects.GetSize(), 2u);
    EXPECT_EQ(kEffects.Get(kEffects.GetHeadPos()), bTail ? spFirstLight : spSecondLight);
    EXPECT_NE(spFirstLight->GetAffectedNodeList().FindPos(spNode), nullptr);
    // Node and lights are in each other's lists, so the tie is undone before the pointers to them
    // go.
    spNode->DetachEffect(spFirstLight);
    spNode->DetachEffect(spSecondLight);
  }
}

// The oldest readable files name each block's class before it.
TEST_F(SceneGraphStream, OldestFilesLoadNodesWithTheirProperties) {
  const uint32_t uiVersion = 0x04020100;
  // Flags of 1 switch blending on, and the single byte added next is the test reference, 30.
  vtest::Bytes kAlpha = scenetest::PropertyBaseFields(uiVersion, 0x0001);
  kAlpha.push_back(30);
  NiNIFStream kStream;
  // The node comes first and links to a block after it, so the property does not exist yet when
  // the link is read.
  ASSERT_TRUE(LoadFile(kStream, pixeltest::NifFile(uiVersion, {{"NiNode", NodeWithLinks(uiVersion, {1}, {})},
                                                               {"NiAlphaProperty", kAlpha}},
                                                   {0})))
      << kStream.GetLastErrorMessage();
  auto* pkNode = NiDynamicCast<NiNode>(kStream.GetObjectAt(0));
  ASSERT_NE(pkNode, nullptr);
  auto* pkAlpha = NiDynamicCast<NiAlphaProperty>(pkNode->FindProperty(NiProperty::ALPHA));
  ASSERT_NE(pkAlpha, nullptr);
  EXPECT_TRUE(pkAlpha->GetAlphaBlending());
  EXPECT_EQ(pkAlpha->GetTestRef(), 30u);
}

TEST_F(SceneGraphStream, MalformedNodeLinksAreRefused) {
  // The child count follows directly after the spatial fields, so their size is the offset at
  // which the count can be patched.
  const size_t stChildren = scenetest::AVObjectFields(CURRENT).size();
  auto fnNode = [&](std::vector<uint32_t> kChildren) {
    vtest::Bytes kBytes = scenetest::AVObjectFields(CURRENT);
    vtest::PutU32(kBytes, static_cast<uint32_t>(kChildren.size()));
    for (uint32_t uiLink : kChildren) vtest::PutU32(kBytes, uiLink);
    vtest::PutU32(kBytes, 0);
    return kBytes;
  };
  struct Case {
    const char* pcWhat;
    std::vector<pixeltest::NifBlock> kBlocks;
  };
  vtest::Bytes kBadCount = fnNode({});
  // Claims 1000 children while only the four bytes of the effect count follow. 1000 is far below
  // the limit tested at the end, so it has to be refused for the file's length.
  SetU32(kBadCount, stChildren, 1000);
  // Link 7 has no block to lead to, since that file holds only block 0. In the last two cases the
  // links are valid and of the right class, and only the loop they form is wrong: 0 to 0, and 0 to
  // 1 to 0.
  const Case akCases[] = {
      {"link id out of range", {{"NiNode", fnNode({7})}}},
      {"child of the wrong class", {{"NiNode", fnNode({1})}, {"NiAlphaProperty", scenetest::PropertyBaseFields(CURRENT)}}},
      {"child count beyond the file", {{"NiNode", kBadCount}}},
      {"node as its own child", {{"NiNode", fnNode({0})}}},
      {"two nodes as each other's child", {{"NiNode", fnNode({1})}, {"NiNode", fnNode({0})}}},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcWhat);
    // Each case gets a new stream, so the error that is checked cannot be left over from the case
    // before.
    NiNIFStream kStream;
    EXPECT_FALSE(LoadFile(kStream, pixeltest::NifFile(CURRENT, kCase.kBlocks, {0})));
    EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
  }

  // More children than a node can hold, though the file has their links.
  vtest::Bytes kMany = scenetest::AVObjectFields(CURRENT);
  vtest::PutU32(kMany, 0x10000);
  // Each link is four bytes of 0xFF, a null child, which is valid by itself. As with the extra
  // data, 65536 is refused for the count alone, not for missing bytes.
  kMany.resize(kMany.size() + 0x10000 * 4, 0xFF);
  vtest::PutU32(kMany, 0);
  NiPointer<NiNode> spNode = new NiNode;
  bool bFailed = false;
  scenetest::LoadSteps(*spNode, CURRENT, kMany, &bFailed);
  EXPECT_TRUE(bFailed);
}

}  // namespace
