/*
 * Checks the extra data kinds that carry a plain value, an array or a set of texts, and the cache
 * kind that exists at run time only. Small helpers assemble byte blocks, which are loaded into an
 * object created by class name, compared with one built in code, and saved again in the current
 * form. Damaged blocks go the same way and have to report failure. The remaining tests cover
 * equality, bounds, setters, cloning and debug text. The cache tests add it to an owner and expect
 * neither the owner's clone nor its file to contain it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PixelTestSupport.h"
#include "SceneTestClasses.h"
#include "StreamSteps.h"
#include "engine/scene/NiBooleanExtraData.h"
#include "engine/scene/NiColorExtraData.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiFloatsExtraData.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiIntegersExtraData.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSCMExtraData.h"
#include "engine/scene/NiStringsExtraData.h"
#include "engine/scene/NiSwitchStringExtraData.h"
#include "engine/scene/NiVectorExtraData.h"
#include "engine/scene/tests/FileVersions.h"

namespace {

using scenetest::CURRENT;
using scenetest::PutF32;

vtest::Bytes F32s(std::initializer_list<float> kValues) {
  vtest::Bytes kOut;
  for (float fValue : kValues) PutF32(kOut, fValue);
  return kOut;
}

vtest::Bytes U32s(std::initializer_list<uint32_t> kValues) {
  vtest::Bytes kOut;
  for (uint32_t uiValue : kValues) vtest::PutU32(kOut, uiValue);
  return kOut;
}

// A text is stored as a 32-bit length followed by its characters, without a terminating zero:
// "red" becomes the count 3 and three bytes.
vtest::Bytes Text(const std::string& kText) {
  vtest::Bytes kOut = U32s({static_cast<uint32_t>(kText.size())});
  kOut.insert(kOut.end(), kText.begin(), kText.end());
  return kOut;
}

vtest::Bytes JoinParts(std::initializer_list<vtest::Bytes> kParts) {
  vtest::Bytes kOut;
  for (const vtest::Bytes& kPart : kParts) kOut.insert(kOut.end(), kPart.begin(), kPart.end());
  return kOut;
}

// The gap in the middle stands for a missing text, which has to survive loading, saving, comparing
// and printing as something distinct from a real one.
const char* const g_apcThree[] = {"red", nullptr, "blue"};

// One row of the load and save table: the bytes to read at a given version, the bytes expected
// back, and the object they should amount to.
struct BlockCase {
  const char* pcClass;
  uint32_t uiVersion;
  // The kind's own fields as the file holds them, and as a save writes them.
  vtest::Bytes kFileFields;
  // Differs from the fields read where loading normalises a value. A boolean byte of 2 is saved as
  // 1, and a three-part colour gains an alpha of 1.
  vtest::Bytes kSavedFields;
  // Returns a new object that nobody owns yet, so the caller has to put it into a smart pointer at
  // once.
  std::function<NiExtraData*()> fnExpected;
};

std::vector<BlockCase> BlockCases() {
  // The lambdas below run after this function has returned, so they capture these arrays by value;
  // a reference would dangle. For the texts only the pointers are copied, which is enough because
  // string literals last for the whole program.
  const float afFloats[] = {1.5f, -2.0f};
  const int32_t aiIntegers[] = {7, -1, 0x12345678};
  const char* const apcSwitch[] = {"off", "on"};
  return {
      {"NiFloatExtraData", CURRENT, F32s({1.5f}), F32s({1.5f}), [] { return new NiFloatExtraData(1.5f); }},
      {"NiBooleanExtraData", CURRENT, {2}, {1}, [] { return new NiBooleanExtraData(true); }},
      {"NiBooleanExtraData", CURRENT, {0}, {0}, [] { return new NiBooleanExtraData(false); }},
      {"NiColorExtraData", V5_0_0_13, F32s({0.25f, 0.5f, 0.75f}), F32s({0.25f, 0.5f, 0.75f, 1.0f}),
       [] { return new NiColorExtraData(0.25f, 0.5f, 0.75f); }},
      {"NiColorExtraData", V5_0_0_14, F32s({0.25f, 0.5f, 0.75f, 0.125f}), F32s({0.25f, 0.5f, 0.75f, 0.125f}),
       [] { return new NiColorExtraData(0.25f, 0.5f, 0.75f, 0.125f); }},
      {"NiVectorExtraData", V5_0_0_13, F32s({1, 2, 3}), F32s({1, 2, 3, 0}), [] { return new NiVectorExtraData(1, 2, 3); }},
      {"NiVectorExtraData", V5_0_0_14, F32s({1, 2, 3, 4}), F32s({1, 2, 3, 4}),
       [] { return new NiVectorExtraData(1, 2, 3, 4); }},
      {"NiFloatsExtraData", CURRENT, JoinParts({U32s({2}), F32s({1.5f, -2.0f})}), JoinParts({U32s({2}), F32s({1.5f, -2.0f})}),
       [afFloats] { return new NiFloatsExtraData(2, afFloats); }},
      {"NiFloatsExtraData", CURRENT, U32s({0}), U32s({0}), [] { return new NiFloatsExtraData; }},
      {"NiIntegersExtraData", CURRENT, U32s({3, 7, 0xFFFFFFFF, 0x12345678}), U32s({3, 7, 0xFFFFFFFF, 0x12345678}),
       [aiIntegers] { return new NiIntegersExtraData(3, aiIntegers); }},
      // Lengths 0 and "negative" both load as no text; a save writes 0.
      {"NiStringsExtraData", CURRENT, JoinParts({U32s({3}), Text("red"), U32s({0xFFFFFFFF}), Text("blue")}),
       JoinParts({U32s({3}), Text("red"), U32s({0}), Text("blue")}), [] { return new NiStringsExtraData(3, g_apcThree); }},
      {"NiSwitchStringExtraData", CURRENT, JoinParts({U32s({2}), Text("off"), Text("on"), U32s({1})}),
       JoinParts({U32s({2}), Text("off"), Text("on"), U32s({1})}),
       [apcSwitch] { return new NiSwitchStringExtraData(2, apcSwitch, 1); }},
  };
}

TEST(NiExtraDataKinds, ReadTheirBlocksAndSaveTheCurrentForm) {
  for (const BlockCase& kCase : BlockCases()) {
    SCOPED_TRACE(std::string(kCase.pcClass) + " version " + std::to_string(kCase.uiVersion));
    NiPointer<NiObject> spLoaded = NiNIFStream::CreateObjectByName(kCase.pcClass);
    ASSERT_NE(spLoaded, nullptr);
    // The fields shared by all extra data come first and differ by version, so they are built for
    // the version under test and not for the current one.
    vtest::Bytes kBlock = JoinParts({scenetest::ExtraDataFields(kCase.uiVersion), kCase.kFileFields});
    // Starts as true so that the check below passes only if the load really reports success.
    bool bFailed = true;
    // The returned count must equal the block's size: a kind that stops early or reads too far is
    // caught even if its values look right.
    EXPECT_EQ(scenetest::LoadSteps(*spLoaded, kCase.uiVersion, kBlock, &bFailed), kBlock.size());
    EXPECT_FALSE(bFailed);
    NiPointer<NiObject> spExpected = kCase.fnExpected();
    EXPECT_TRUE(spExpected->IsEqual(spLoaded));
    // Saving writes the current form whatever version was loaded, so a colour read with three
    // floats goes out with four.
    EXPECT_EQ(scenetest::SaveStep(*spLoaded), JoinParts({scenetest::ExtraDataFields(CURRENT), kCase.kSavedFields}));
  }
}

TEST(NiExtraDataKinds, RoundTripThroughWholeFiles) {
  // Values that a detour through text or a narrower type would easily damage: a very large float,
  // a negative zero and, below, both ends of the 32-bit integer range.
  const float afFloats[] = {0.5f, 1e30f, -0.0f};
  const int32_t aiIntegers[] = {INT32_MIN, 0, INT32_MAX};
  NiPointer<NiExtraData> akObjects[] = {
      new NiFloatExtraData(-3.25f),          new NiBooleanExtraData(true),
      new NiColorExtraData(0.1f, 0.2f, 0.3f, 0.4f), new NiVectorExtraData(-1, 0, 1, 2),
      new NiFloatsExtraData(3, afFloats),    new NiIntegersExtraData(3, aiIntegers),
      new NiStringsExtraData(3, g_apcThree), new NiSwitchStringExtraData(3, g_apcThree, 2),
      new NiStringsExtraData,
  };
  for (NiPointer<NiExtraData>& spObject : akObjects) {
    SCOPED_TRACE(spObject->GetTypeRecord()->GetName());
    NiPointer<NiExtraData> spLoaded = pixeltest::RoundTrip<NiExtraData>(spObject);
    ASSERT_NE(spLoaded, nullptr);
    // The loaded object must be of exactly the same kind. A switch string coming back as its plain
    // strings relative would fail here.
    EXPECT_EQ(spLoaded->GetTypeRecord(), spObject->GetTypeRecord());
  }
}

TEST(NiExtraDataKinds, RefuseCountsLargerThanTheirBlock) {
  struct Malformed {
    const char* pcClass;
    vtest::Bytes kFields;
  };
  // The counts are chosen to trip size arithmetic as well as simple checks: 0x40000000 floats of 4
  // bytes make 0x100000000, which is 0 in 32 bits. Other rows are cut short instead: three floats
  // announced but two present, a text of 50 characters with two left, a switch string without its
  // index, and a vector without its fourth float.
  const Malformed akCases[] = {
      {"NiFloatsExtraData", JoinParts({U32s({0x40000000}), F32s({1.0f})})},
      {"NiFloatsExtraData", U32s({0xFFFFFFFF})},
      {"NiFloatsExtraData", JoinParts({U32s({3}), F32s({1.0f, 2.0f})})},
      {"NiIntegersExtraData", U32s({2, 5})},
      {"NiStringsExtraData", U32s({0x20000000, 0})},
      {"NiStringsExtraData", JoinParts({U32s({2}), Text("ok"), U32s({50}), {'a', 'b'}})},
      {"NiSwitchStringExtraData", JoinParts({U32s({1}), Text("only")})},
      {"NiVectorExtraData", F32s({1, 2, 3})},
      {"NiFloatExtraData", {0, 0}},
  };
  for (const Malformed& kCase : akCases) {
    SCOPED_TRACE(kCase.pcClass);
    NiPointer<NiObject> spObject = NiNIFStream::CreateObjectByName(kCase.pcClass);
    ASSERT_NE(spObject, nullptr);
    // Starts as false here, the reverse of the loading test, so the failure has to be reported by
    // the load itself.
    bool bFailed = false;
    scenetest::LoadSteps(*spObject, CURRENT, JoinParts({scenetest::ExtraDataFields(CURRENT), kCase.kFields}), &bFailed);
    EXPECT_TRUE(bFailed);
  }
}

TEST(NiExtraDataKinds, EqualityComparesTheValueNotTheName) {
  NiPointer<NiFloatExtraData> spFirst = new NiFloatExtraData(2.0f);
  NiPointer<NiFloatExtraData> spSecond = new NiFloatExtraData(2.0f);
  spFirst->SetName("first");
  spSecond->SetName("second");
  // The names differ and the values agree, so equality here must ignore the name.
  EXPECT_TRUE(spFirst->IsEqual(spSecond));
  spSecond->SetValue(2.5f);
  EXPECT_FALSE(spFirst->IsEqual(spSecond));
  EXPECT_FALSE(spFirst->IsEqual(nullptr));
  NiPointer<NiBooleanExtraData> spBoolean = new NiBooleanExtraData;
  // Objects of different kinds are unequal, and the comparison must find that out before it reads
  // the other's value.
  EXPECT_FALSE(spBoolean->IsEqual(spFirst));

  // The first three components agree; the difference sits in the fourth, which a comparison of
  // three would miss. The vectors below repeat this.
  NiPointer<NiColorExtraData> spColor = new NiColorExtraData(1, 2, 3, 4);
  NiPointer<NiColorExtraData> spOtherAlpha = new NiColorExtraData(1, 2, 3, 5);
  EXPECT_FALSE(spColor->IsEqual(spOtherAlpha));
  NiPointer<NiVectorExtraData> spVector = new NiVectorExtraData(1, 2, 3, 4);
  NiPointer<NiVectorExtraData> spOtherW = new NiVectorExtraData(1, 2, 3, 5);
  EXPECT_FALSE(spVector->IsEqual(spOtherW));

  const int32_t aiA[] = {1, 2};
  const int32_t aiB[] = {1, 3};
  NiPointer<NiIntegersExtraData> spA = new NiIntegersExtraData(2, aiA);
  NiPointer<NiIntegersExtraData> spB = new NiIntegersExtraData(2, aiB);
  // Holds just the first element of aiA. The shared part is equal, so the sizes have to be
  // compared as well.
  NiPointer<NiIntegersExtraData> spShort = new NiIntegersExtraData(1, aiA);
  NiPointer<NiIntegersExtraData> spEmpty = new NiIntegersExtraData, spOtherEmpty = new NiIntegersExtraData;
  EXPECT_FALSE(spA->IsEqual(spB));
  EXPECT_FALSE(spA->IsEqual(spShort));
  EXPECT_FALSE(spA->IsEqual(spEmpty));
  EXPECT_TRUE(spEmpty->IsEqual(spOtherEmpty));

  const char* const apcOne[] = {"red", "green", "blue"};
  NiPointer<NiStringsExtraData> spTexts = new NiStringsExtraData(3, g_apcThree);
  NiPointer<NiStringsExtraData> spFilled = new NiStringsExtraData(3, apcOne);
  EXPECT_FALSE(spTexts->IsEqual(spFilled));
  // Tried in both directions, because the missing text can be on either side and must not be
  // handed to a string comparison.
  EXPECT_FALSE(spFilled->IsEqual(spTexts));
  // Setting null removes the text, which gives this array the same gap as the other.
  spFilled->SetValue(1, nullptr);
  EXPECT_TRUE(spTexts->IsEqual(spFilled));
  NiPointer<NiSwitchStringExtraData> spSwitch = new NiSwitchStringExtraData(3, g_apcThree, 0);
  NiPointer<NiSwitchStringExtraData> spOtherIndex = new NiSwitchStringExtraData(3, g_apcThree, 2);
  EXPECT_FALSE(spSwitch->IsEqual(spOtherIndex));
  // The texts are the same, but one object is a switch string and the other is not, so the kind
  // alone decides.
  EXPECT_FALSE(spTexts->IsEqual(spSwitch));
}

TEST(NiExtraDataKinds, ArrayElementsAreBoundChecked) {
  const float afValues[] = {1.0f, 2.0f};
  NiFloatsExtraData kFloats(2, afValues);
  EXPECT_EQ(kFloats.GetValue(1), 2.0f);
  // Reading past the end yields 0, which a stored value can be too. A caller that needs to know
  // the difference has to check the size.
  EXPECT_EQ(kFloats.GetValue(2), 0.0f);
  EXPECT_TRUE(kFloats.SetValue(1, 5.0f));
  EXPECT_FALSE(kFloats.SetValue(2, 5.0f));
  EXPECT_EQ(kFloats.GetValue(1), 5.0f);
  EXPECT_EQ(afValues[1], 2.0f);  // the values were copied
  // A count of 0 empties the array even when values are passed, and no allocation is left behind:
  // the pointer becomes null.
  kFloats.SetArray(0, afValues);
  EXPECT_EQ(kFloats.GetSize(), 0u);
  EXPECT_EQ(kFloats.GetValues(), nullptr);
  // A null source must not leave a size of 2 with nothing behind it, so the count is dropped.
  kFloats.SetArray(2, nullptr);
  EXPECT_EQ(kFloats.GetSize(), 0u);

  NiStringsExtraData kTexts(3, g_apcThree);
  EXPECT_STREQ(kTexts.GetValue(0), "red");
  EXPECT_EQ(kTexts.GetValue(1), nullptr);
  // Null is the answer both for an index past the end and for a missing text inside the array, as
  // at index 1.
  EXPECT_EQ(kTexts.GetValue(3), nullptr);
  EXPECT_FALSE(kTexts.SetValue(3, "x"));
  // An empty text counts as none. The call still succeeds, because the index is valid, but reading
  // gives null afterwards.
  EXPECT_TRUE(kTexts.SetValue(0, ""));
  EXPECT_EQ(kTexts.GetValue(0), nullptr);
  // An empty text in a new array is none too, as a file gives it back.
  const char* const apcEmpty[] = {"", "x"};
  NiPointer<NiStringsExtraData> spWithEmpty = new NiStringsExtraData(2, apcEmpty);
  EXPECT_EQ(spWithEmpty->GetValue(0), nullptr);
  pixeltest::RoundTrip<NiStringsExtraData>(spWithEmpty);
  // The count stays 3: cleared and missing texts keep their places as zero lengths, so "blue" is
  // still the third.
  EXPECT_EQ(scenetest::SaveStep(kTexts),
            JoinParts({scenetest::ExtraDataFields(CURRENT), U32s({3, 0, 0}), Text("blue")}));
}

TEST(NiExtraDataKinds, SwitchIndexMustSelectAText) {
  struct IndexCase {
    uint32_t uiCount;
    const char* const* ppcTexts;
    int32_t iIndex;
    int32_t iExpected;
  };
  // An index is kept if it lies within the texts actually held. With three texts 2 stays while 3
  // and -5 become -1; with a count of 0 or a null array there is nothing to select, so 0 and 1
  // become -1 too.
  const IndexCase akCases[] = {
      {3, g_apcThree, 2, 2}, {3, g_apcThree, 3, -1}, {3, g_apcThree, -5, -1}, {0, g_apcThree, 0, -1},
      {3, nullptr, 1, -1},
  };
  for (const IndexCase& kCase : akCases) {
    NiPointer<NiSwitchStringExtraData> spSwitch = new NiSwitchStringExtraData(kCase.uiCount, kCase.ppcTexts, kCase.iIndex);
    EXPECT_EQ(spSwitch->GetIndex(), kCase.iExpected) << kCase.iIndex;
    // The clone has to carry the index over, including the -1 that stands for no selection.
    NiPointer<NiObject> spClone = spSwitch->Clone();
    EXPECT_TRUE(spSwitch->IsEqual(spClone));
  }
}

TEST(NiExtraDataKinds, PartialSettersKeepTheFourthComponent) {
  NiColorExtraData kColor(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(kColor.GetValue().a, 1.0f);
  kColor.SetValue(0.1f, 0.2f, 0.3f, 0.4f);
  // The three-value setter leaves the alpha at 0.4 and does not put back the constructor's default
  // of 1.
  kColor.SetValue(1.0f, 1.0f, 1.0f);
  EXPECT_EQ(kColor.GetValue(), NiColorA(1.0f, 1.0f, 1.0f, 0.4f));
  EXPECT_EQ(NiColorExtraData().GetValue(), NiColorA(0.0f, 0.0f, 0.0f, 1.0f));

  NiVectorExtraData kVector(1, 2, 3, 4);
  kVector.SetValue(5, 6, 7);
  EXPECT_EQ(kVector.GetValue()[2], 7.0f);
  EXPECT_EQ(kVector.GetValue()[3], 4.0f);
  // The default fourth component of a vector is 0, unlike the colour's alpha, which is 1.
  EXPECT_EQ(NiVectorExtraData(1, 2, 3).GetValue()[3], 0.0f);
}

TEST(NiExtraDataKinds, ClonesCopyArraysDeeply) {
  NiPointer<NiStringsExtraData> spTexts = new NiStringsExtraData(3, g_apcThree);
  spTexts->SetName("colours");
  NiPointer<NiObject> spClone = spTexts->Clone();
  auto* pkClone = NiDynamicCast<NiStringsExtraData>(static_cast<NiObject*>(spClone));
  ASSERT_NE(pkClone, nullptr);
  EXPECT_EQ(pkClone->GetName(), spTexts->GetName());
  // Different addresses mean the clone has its own character storage. With shared storage,
  // changing or destroying one would damage the other.
  EXPECT_NE(pkClone->GetValue(0), spTexts->GetValue(0));
  pkClone->SetValue(0, "green");
  EXPECT_STREQ(spTexts->GetValue(0), "red");
}

TEST(NiExtraDataKinds, DebugLinesNameEveryElement) {
  const float afValues[] = {1.5f, 2.0f};
  std::vector<std::string> kFloats = scenetest::DebugLines(NiFloatsExtraData(2, afValues));
  std::vector<std::string> kExpected = {"--- NiFloatsExtraData ---", "m_uiSize = 2", "m_pfValue[0] = 1.5",
                                        "m_pfValue[1] = 2"};
  // Guards the step back from the end below. The lines of the base classes come first and are not
  // compared, so the total may well be larger than four.
  ASSERT_GE(kFloats.size(), kExpected.size());
  EXPECT_EQ(std::vector<std::string>(kFloats.end() - 4, kFloats.end()), kExpected);

  // The missing text is printed as NULL instead of being passed on as a string, and the index
  // follows the texts.
  std::vector<std::string> kSwitch = scenetest::DebugLines(NiSwitchStringExtraData(3, g_apcThree, 1));
  kExpected = {"--- NiSwitchStringExtraData ---", "m_uiSize = 3", "m_ppcValue[0] = red", "m_ppcValue[1] = NULL",
               "m_ppcValue[2] = blue", "m_iIndex = 1"};
  ASSERT_GE(kSwitch.size(), kExpected.size());
  EXPECT_EQ(std::vector<std::string>(kSwitch.end() - 6, kSwitch.end()), kExpected);

  EXPECT_EQ(scenetest::DebugLines(NiVectorExtraData(1, 2, 3, 4)).back(), "Vector = (1.000,2.000,3.000,4.000)");
  EXPECT_EQ(scenetest::DebugLines(NiColorExtraData(0.5f, 0.25f, 0)).back(), "Color = (0.500,0.250,0.000,1.000)");
  EXPECT_EQ(scenetest::DebugLines(NiBooleanExtraData(true)).back(), "m_bValue = true");
  EXPECT_EQ(scenetest::DebugLines(NiFloatExtraData(0.5f)).back(), "m_fValue = 0.5");
}

TEST(NiSCMExtraData, StaysWithItsOwnerOnlyAtRunTime) {
  // The two numbers are the capacities of two separate entry arrays. Here the first has room for
  // three and the second for none, so the second has no array at all.
  NiPointer<NiSCMExtraData> spCache = new NiSCMExtraData("__cache", 3, 0);
  EXPECT_FALSE(spCache->IsStreamable());
  EXPECT_FALSE(spCache->IsCloneable());
  EXPECT_EQ(spCache->GetCapacity(0), 3u);
  EXPECT_NE(spCache->GetEntries(0), nullptr);
  EXPECT_EQ(spCache->GetCapacity(1), 0u);
  EXPECT_EQ(spCache->GetEntries(1), nullptr);
  // The fill count is separate from the capacity: three places exist, and none is in use yet.
  EXPECT_EQ(spCache->GetFillCount(0), 0u);
  spCache->GetEntries(0)[0] = {0x10002, spCache};
  // Writing an entry does not count it; whoever fills the array sets the count afterwards.
  spCache->SetFillCount(0, 1);
  EXPECT_EQ(spCache->GetFillCount(0), 1u);
  EXPECT_STREQ(spCache->GetTypeRecord()->GetName(), "NiSCMExtraData");

  NiPointer<scenetest::Named> spOwner = new scenetest::Named;
  ASSERT_TRUE(spOwner->AddExtraData(spCache));
  ASSERT_TRUE(spOwner->AddExtraData("kept", new NiFloatExtraData(1.0f)));
  NiPointer<NiObject> spClone = spOwner->Clone();
  auto* pkClone = static_cast<scenetest::Named*>(static_cast<NiObject*>(spClone));
  // The clone silently lacks the cache, while the ordinary extra data next to it are carried over.
  EXPECT_EQ(pkClone->GetExtraData("__cache"), nullptr);
  EXPECT_NE(pkClone->GetExtraData("kept"), nullptr);
}

// The cache is left out of a file and the owner's other extra data keep
// their order: the file is the one of the owner without the cache.
TEST(NiSCMExtraData, AFileHoldsTheOwnerWithoutIt) {
  NiPointer<NiNode> spOwner = new NiNode;
  auto* pkCount = new NiIntegerExtraData;
  pkCount->SetValue(3);
  ASSERT_TRUE(spOwner->AddExtraData("count", pkCount));
  // Added under the name it was constructed with, whereas its neighbours get theirs from the call.
  ASSERT_TRUE(spOwner->AddExtraData(new NiSCMExtraData("__cache", 2, 1)));
  ASSERT_TRUE(spOwner->AddExtraData("weight", new NiFloatExtraData(0.5f)));

  vtest::Bytes kFile = pixeltest::SaveSingle(spOwner);
  NiPointer<NiObject> spLoaded = pixeltest::LoadSingle(kFile);
  auto* pkLoaded = NiDynamicCast<NiNode>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkLoaded, nullptr);
  // Extra data are kept in the order of their name handles, which the
  // shared string table places: the owner's order less the cache.
  std::vector<std::string> kExpected;
  for (uint32_t i = 0; i < spOwner->GetExtraDataSize(); ++i) {
    const char* pcName = spOwner->GetExtraDataAt(i)->GetName();
    if (std::string(pcName) != "__cache") kExpected.emplace_back(pcName);
  }
  // Two of the owner's three are expected. Checking the size first keeps the comparison of names
  // below from hiding a stray entry.
  ASSERT_EQ(pkLoaded->GetExtraDataSize(), 2u);
  std::vector<std::string> kLoaded;
  for (uint32_t i = 0; i < pkLoaded->GetExtraDataSize(); ++i) {
    kLoaded.emplace_back(static_cast<const char*>(pkLoaded->GetExtraDataAt(i)->GetName()));
  }
  EXPECT_EQ(kLoaded, kExpected);
  EXPECT_EQ(pkLoaded->GetExtraData("__cache"), nullptr);
  // The owner still has its cache at this point, so equality must pass over it; otherwise no
  // loaded object could equal such an owner.
  EXPECT_TRUE(pkLoaded->IsEqual(spOwner));

  ASSERT_TRUE(spOwner->RemoveExtraData("__cache"));
  // The bytes are identical with the cache removed, so leaving it out must not show up in a count,
  // a link or the string table.
  EXPECT_EQ(pixeltest::SaveSingle(spOwner), kFile);
}

}  // namespace
