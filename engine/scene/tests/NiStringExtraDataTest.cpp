/*
 * Tests extra data that holds one string: comparing, cloning, naming, debug output and streaming.
 * Equality depends on the value alone, so entries with different names can be equal, while the
 * name matters when the entry is attached to an object or cloned. The streaming test covers a
 * round trip in the current form and a hand-built older block that contains the text directly.
 */
#include "engine/scene/NiStringExtraData.h"

#include <gtest/gtest.h>

#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"

namespace {

using scenetest::DebugLines;
using scenetest::Named;

TEST(NiStringExtraData, EqualityComparesTheValueHandleOnly) {
  NiPointer<NiStringExtraData> spFirst(new NiStringExtraData(NiFixedString("red")));
  NiPointer<NiStringExtraData> spSecond(new NiStringExtraData(NiFixedString("red")));
  spFirst->SetName("first");
  spSecond->SetName("second");
  // The names differ but the values match, and that is enough.
  EXPECT_TRUE(spFirst->IsEqual(spSecond));

  // Only the case of one letter changes, so the comparison is case-sensitive.
  spSecond->SetValue("Red");
  EXPECT_FALSE(spFirst->IsEqual(spSecond));
  EXPECT_FALSE(spFirst->IsEqual(nullptr));
  // Another kind of extra data is unequal, whatever it holds.
  NiPointer<NiIntegerExtraData> spInteger(new NiIntegerExtraData);
  EXPECT_FALSE(spFirst->IsEqual(spInteger));
  NiPointer<NiStringExtraData> spEmpty(new NiStringExtraData), spOtherEmpty(new NiStringExtraData);
  EXPECT_TRUE(spEmpty->IsEqual(spOtherEmpty));
}

TEST(NiStringExtraData, CloneSharesTheValue) {
  NiFixedString kValue("tag");
  NiPointer<NiStringExtraData> spData(new NiStringExtraData(kValue));
  spData->SetName("label");
  NiPointer<NiObject> spClone(spData->Clone());
  auto* pkClone = NiDynamicCast<NiStringExtraData>(&*spClone);
  ASSERT_NE(pkClone, nullptr);
  EXPECT_EQ(pkClone->GetValue(), kValue);
  EXPECT_EQ(pkClone->GetName(), spData->GetName());
  EXPECT_TRUE(pkClone->IsEqual(spData));
}

TEST(NiStringExtraData, UnnamedEntryGetsAGeneratedName) {
  NiPointer<Named> spObject(new Named);
  NiPointer<NiStringExtraData> spData(new NiStringExtraData(NiFixedString("x")));
  // The name is missing until the entry is added; the object then supplies one made of a
  // class-specific prefix and a number.
  ASSERT_TRUE(spObject->AddExtraData(spData));
  EXPECT_STREQ(spData->GetName(), "NiStringED000");
}

TEST(NiStringExtraData, DebugLinesShowTheValueOrNull) {
  NiPointer<NiStringExtraData> spData(new NiStringExtraData(NiFixedString("blue")));
  std::vector<std::string> kLines = DebugLines(*spData);
  ASSERT_GE(kLines.size(), 2u);
  EXPECT_EQ(kLines[kLines.size() - 2], "--- NiStringExtraData ---");
  EXPECT_EQ(kLines.back(), "m_kString = blue");

  spData->SetValue(NiFixedString());
  // An unset value prints as NULL, so the line is present in either case.
  EXPECT_EQ(DebugLines(*spData).back(), "m_kString = NULL");
}

TEST(NiStringExtraData, StreamsItsValue) {
  NiPointer<NiStringExtraData> spData(new NiStringExtraData(NiFixedString("lamp")));
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spData);
  auto* pkLoaded = NiDynamicCast<NiStringExtraData>(&*spLoaded);
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_EQ(pkLoaded->GetValue(), NiFixedString("lamp"));

  // Files before 20.1.0.1 hold the text itself, after its length.
  const uint32_t uiVersion = 0x0A000100;
  vtest::Bytes kBytes = scenetest::ExtraDataFields(uiVersion);
  // The length counts the characters alone, without a terminator: 4 for "blue", so the value takes
  // 8 bytes in all.
  vtest::PutU32(kBytes, 4);
  kBytes.insert(kBytes.end(), {'b', 'l', 'u', 'e'});
  NiPointer<NiStringExtraData> spOld(new NiStringExtraData);
  // The full size is reached only if both the length and the text were read.
  EXPECT_EQ(scenetest::LoadSteps(*spOld, uiVersion, kBytes), kBytes.size());
  EXPECT_EQ(spOld->GetValue(), NiFixedString("blue"));
}

}  // namespace
