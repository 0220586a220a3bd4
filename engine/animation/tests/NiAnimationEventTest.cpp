// Animation events and event sets in animation-state records.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/animation/NiAnimationEventEffect.h"
#include "engine/animation/NiAnimationEventSet.h"
#include "engine/animation/NiAnimationEventSound.h"
#include "engine/animation/NiKFMStream.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"

namespace {

// Pushes hand-made bytes through a KFM stream to check how animation events and event sets load,
// save and refuse input. Each test builds a buffer, wraps it in a memory stream and then in a KFM
// stream, and loads with an explicit version, since the same event has different fields from one
// version to the next. The buffer has to outlive both streams, which read from it.
constexpr uint32_t EVENT_TEST_2_2_0_1 = 0x02020001;
constexpr uint32_t EVENT_TEST_2_2_0_2 = 0x02020002;

// Strings are a 32-bit length followed by the characters, with no terminator: "Hand" becomes 4 and
// then four bytes.
void PutEventString(vtest::Bytes& kBytes, const char* pcText) {
  vtest::PutU32(kBytes, static_cast<uint32_t>(std::strlen(pcText)));
  kBytes.insert(kBytes.end(), pcText, pcText + std::strlen(pcText));
}

// Copies the stream's buffer, so the result doesn't depend on the stream afterwards.
vtest::Bytes EventBytesOf(NiMemoryStream& kStream) {
  const auto* pcBuffer = static_cast<const uint8_t*>(kStream.GetBuffer());
  return vtest::Bytes(pcBuffer, pcBuffer + kStream.GetSize());
}

// An effect of 2.2.0.1: particle, node, key, scale, then the attach byte
// and one ignored byte. Written again, it has the fade fields instead.
TEST(NiAnimationEvent, OldEffectsAttachToTheirPointUntilWritten) {
  vtest::Bytes kBytes;
  PutEventString(kBytes, "Spark");
  PutEventString(kBytes, "Hand");
  PutEventString(kBytes, "hit");
  vtest::PutU32(kBytes, 0x3F000000);  // 0.5
  vtest::PutU32(kBytes, 0x40000000);  // scale 2
  kBytes.push_back(1);
  kBytes.push_back(0);
  NiMemoryStream kIn(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  NiKFMStream kReader(kIn, static_cast<uint32_t>(kBytes.size()));
  NiPointer<NiAnimationEventEffect> spEffect = new NiAnimationEventEffect;
  spEffect->LoadFromKFM(kReader, EVENT_TEST_2_2_0_1);
  ASSERT_FALSE(kReader.Failed());
  EXPECT_TRUE(spEffect->m_bAttachToPoint);
  EXPECT_EQ(spEffect->m_fScale, 2.0f);
  EXPECT_EQ(spEffect->m_fFadeInTime, 0.0f);
  EXPECT_STREQ(spEffect->m_kNodeName, "Hand");

  NiMemoryStream kOut;
  NiKFMStream kWriter(kOut);
  spEffect->SaveToKFM(kWriter);
  const vtest::Bytes kWritten = EventBytesOf(kOut);
  NiMemoryStream kAgain(kWritten.data(), static_cast<unsigned int>(kWritten.size()));
  NiKFMStream kReread(kAgain, static_cast<uint32_t>(kWritten.size()));
  NiPointer<NiAnimationEventEffect> spCopy = new NiAnimationEventEffect;
  // The saved form has to be read as 2.2.0.2. It has no attach byte, so the flag that was true
  // before saving comes back false, while the scale of 2 survives.
  spCopy->LoadFromKFM(kReread, EVENT_TEST_2_2_0_2);
  EXPECT_FALSE(kReread.Failed());
  EXPECT_FALSE(spCopy->m_bAttachToPoint);
  EXPECT_EQ(spCopy->m_fScale, 2.0f);
}

TEST(NiAnimationEvent, SetsOfNoEventsAndKindsWithoutEventsAreNone) {
  vtest::Bytes kEmpty;
  // The kind comes first, then the number of events.
  vtest::PutU32(kEmpty, NiAnimationEvent::SOUND);
  vtest::PutU32(kEmpty, 0);
  NiMemoryStream kIn(kEmpty.data(), static_cast<unsigned int>(kEmpty.size()));
  NiKFMStream kReader(kIn, static_cast<uint32_t>(kEmpty.size()));
  EXPECT_EQ(NiAnimationEventSet::ReadEventSet(kReader, EVENT_TEST_2_2_0_2), nullptr);

  // Even a set supplied by the caller is not handed back when the count is zero. The smart pointer
  // still holds it.
  NiPointer<NiAnimationEventSet> spGiven = new NiAnimationEventSet(NiAnimationEvent::SOUND);
  vtest::Bytes kZero;
  vtest::PutU32(kZero, 0);
  NiMemoryStream kZeroIn(kZero.data(), static_cast<unsigned int>(kZero.size()));
  NiKFMStream kZeroReader(kZeroIn, static_cast<uint32_t>(kZero.size()));
  EXPECT_EQ(NiAnimationEventSet::ReadEventsInto(kZeroReader, NiAnimationEvent::SOUND, spGiven, EVENT_TEST_2_2_0_2),
            nullptr);

  // Kinds 3 and 7 have no event class, so the factory gives null and callers must check for it.
  EXPECT_EQ(NiAnimationEvent::CreateAnimationEvent(3), nullptr);
  EXPECT_EQ(NiAnimationEvent::CreateAnimationEvent(7), nullptr);
}

}  // namespace
