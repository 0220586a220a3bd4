// The records the content-quest windows keep in custom data, against bytes
// written out by hand: the daily record (NPC, state, quest), the random
// record (type, state, quest) and the wanted record (item index, quest).
#include "client/features/contentquest/ContentQuestRecords.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"

namespace contentquest {
namespace {

// Integers in these records are stored low byte first: the 1F 0C at the end of the random record
// is expected as 3103 below.
constexpr const char* kDailyBytes = "67 45 23 01 AB 89 EF CD 01 23 45 67 89 AB CD EF F0 00 00 00 1D 0C 00 00";
constexpr const char* kRandomBytes = "0B 00 00 00 03 00 00 00 1F 0C 00 00";
constexpr const char* kWantedBytes = "02 00 00 00 21 0C 00 00";

// Returns the whole custom data, so the comparisons also fail on extra or missing bytes.
std::vector<uint8_t> CustomData(const XUI::CXUI_Wnd& kWnd) {
  std::vector<uint8_t> kBytes;
  kWnd.GetCustomDataVector(kBytes);
  return kBytes;
}

TEST(ContentQuestRecordsTest, TheDailyRecordIsTheNpcTheStateAndTheQuest) {
  xuitest::TestWnd kWnd;
  kWnd.SetCustomDataVector(vtest::HexBytes(kDailyBytes));
  const SDailyQuestRecord kRead = ContentQuestRecords::ReadDailyQuestRecord(&kWnd);
  EXPECT_EQ(kRead.kNpc, Kt::GUID(std::string("01234567-89AB-CDEF-0123-456789ABCDEF")));
  EXPECT_EQ(kRead.iState, 240);
  EXPECT_EQ(kRead.iQuestNo, 3101);
  // The record is written to a second, fresh window and compared with the fixed bytes. A read and
  // a write that shared the same wrong layout would pass a mere round trip on one window, but not
  // the field checks above.
  xuitest::TestWnd kOther;
  ContentQuestRecords::WriteDailyQuestRecord(&kOther, kRead);
  EXPECT_EQ(CustomData(kOther), vtest::HexBytes(kDailyBytes));
}

TEST(ContentQuestRecordsTest, TheRandomAndWantedRecordsReadAndWriteTheirFields) {
  xuitest::TestWnd kWnd;
  kWnd.SetCustomDataVector(vtest::HexBytes(kRandomBytes));
  const SRandomQuestRecord kRandom = ContentQuestRecords::ReadRandomQuestRecord(&kWnd);
  EXPECT_EQ(kRandom.iQuestType, 11);
  EXPECT_EQ(kRandom.iState, 3);
  EXPECT_EQ(kRandom.iQuestNo, 3103);
  // Writes over the record already held, so the bytes must be replaced and not appended.
  ContentQuestRecords::WriteRandomQuestRecord(&kWnd, {10, 240, 3104});
  EXPECT_EQ(CustomData(kWnd), vtest::HexBytes("0A 00 00 00 F0 00 00 00 20 0C 00 00"));

  kWnd.SetCustomDataVector(vtest::HexBytes(kWantedBytes));
  const SWantedQuestRecord kWanted = ContentQuestRecords::ReadWantedQuestRecord(&kWnd);
  EXPECT_EQ(kWanted.iItemIndex, 2);
  EXPECT_EQ(kWanted.iQuestNo, 3105);
  ContentQuestRecords::WriteWantedQuestRecord(&kWnd, {5, 3101});
  EXPECT_EQ(CustomData(kWnd), vtest::HexBytes("05 00 00 00 1D 0C 00 00"));
}

// Readers must check the size before they take any field, since a window may carry no data or that
// of another record.
TEST(ContentQuestRecordsTest, DataThatIsNoWholeRecordReadsAsZeros) {
  xuitest::TestWnd kEmpty;
  const SDailyQuestRecord kNone = ContentQuestRecords::ReadDailyQuestRecord(&kEmpty);
  EXPECT_TRUE(kNone.kNpc.IsNull());
  EXPECT_EQ(kNone.iQuestNo, 0);
  xuitest::TestWnd kShort;
  // Eleven bytes, one short of a random record. Even the fields that are complete must not be
  // used.
  kShort.SetCustomDataVector(vtest::HexBytes("0B 00 00 00 03 00 00 00 1F 0C 00"));
  EXPECT_EQ(ContentQuestRecords::ReadRandomQuestRecord(&kShort).iQuestNo, 0);
  // A random record read as a wanted one is the wrong size as well.
  kShort.SetCustomDataVector(vtest::HexBytes(kRandomBytes));
  EXPECT_EQ(ContentQuestRecords::ReadWantedQuestRecord(&kShort).iQuestNo, 0);
  // A null window counts as one without data. SendReqWantedQuestFunc relies on this, as it passes
  // on its control lookup unchecked.
  EXPECT_EQ(ContentQuestRecords::ReadWantedQuestRecord(nullptr).iQuestNo, 0);
}

}  // namespace
}  // namespace contentquest
