// Units leaving the view, drop-box pick-ups and shine stones.
#include <string>
#include <vector>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "client/net/state/PetInventory.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "rules/items/QdInventory.h"
#include "testing/LogCapture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using nettest::FilledGuid;
using nettest::PutGuid;

// The count is given apart from the GUIDs, so a test can announce more or fewer than the body
// holds.
vtest::Bytes GuidList(uint32_t count, std::initializer_list<uint8_t> guids) {
  vtest::Bytes body;
  vtest::PutU32(body, count);
  for (uint8_t value : guids) PutGuid(body, FilledGuid(value));
  return body;
}

class UnitRemovalTest : public nettest::DispatchTest {
 protected:
  // GUID 2 is the one other unit with a pilot, so its removal goes through the world. A GUID
  // without a pilot, such as 3, takes the removereserved path instead. The pilot has no actor
  // until a test gives it one.
  void SetUp() override {
    DispatchTest::SetUp();
    ports.playerGuid = FilledGuid(1);
    other_.SetID(FilledGuid(2));
    ports.pilotObjects[FilledGuid(2)] = &otherPilot_;
  }

  nettest::TestUnit other_{UT_MONSTER};
  nettest::FakePilot otherPilot_{ports.log, FilledGuid(2), &other_};
};

// A round past the packet's end reads the null GUID, which has no pilot;
// one such round stands for all of them.
TEST_F(UnitRemovalTest, ACountPastTheGuidsEndsWithOneRoundOfTheNullGuid) {
  // Both counts exceed the two GUIDs sent and must give the same three entries. The fake world
  // only logs a removal, so GUID 2 still has its pilot on the second pass.
  for (uint32_t count : {3u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(count);
    ports.log.clear();
    EXPECT_TRUE(Dispatch(12335, GuidList(count, {2, 3})));
    EXPECT_EQ(ports.Log(), "world.removenext(02) | removereserved(03,Recv_PT_M_C_NFY_REMOVE_CHARACTER) | "
                           "removereserved(00,Recv_PT_M_C_NFY_REMOVE_CHARACTER)");
  }
  ports.log.clear();
  EXPECT_TRUE(Dispatch(12335, GuidList(1, {2, 3})));
  EXPECT_EQ(ports.Log(), "world.removenext(02)") << "the count ends the list";
}

// Each round's log record carries the packet's count still to run, the
// one null round past the packet's end included; no round follows it.
TEST_F(UnitRemovalTest, EachRemovalLogsTheCountStillToRun) {
  constexpr uint32_t kRemovalLogId = 3;
  const struct {
    const char* fixture;
    const wchar_t* type;
    // Counts as logged, one per round, beginning with the packet's full count before anything is
    // taken off. The second case starts at 4294967295, which shows that the count is printed
    // unsigned.
    std::vector<const wchar_t*> counts;
  } cases[] = {
      {"packet_12335_count_past_guids.hex", L"1", {L"5", L"4", L"3"}},
      {"packet_12336_count_of_all_bits.hex", L"0", {L"4294967295", L"4294967294", L"4294967293"}},
  };
  // The first GUID has a different value in each byte, so a swapped byte order would show. The log
  // of the ports shortens it to its first two digits, 13.
  const wchar_t* const guids[] = {L"13121110-1514-1716-1819-1A1B1C1D1E1F", L"02020202-0202-0202-0202-020202020202",
                                  L"00000000-0000-0000-0000-000000000000"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    // Set up before the dispatch so that the packet's records are caught, and anew for each case
    // so that the lines of one are not counted in the next.
    vtest::LogCapture log({kRemovalLogId});
    ports.log.clear();
    EXPECT_TRUE(DispatchFixture(c.fixture));
    EXPECT_EQ(ports.Log(), "removereserved(13,Recv_PT_M_C_NFY_REMOVE_CHARACTER) | world.removenext(02) | "
                           "removereserved(00,Recv_PT_M_C_NFY_REMOVE_CHARACTER)");
    // Written after every record of the packet.
    const std::wstring marker = std::wstring(L"removal test end ") + c.type;
    Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Post(tagDebugLogMessage(kRemovalLogId, 0, marker));
    // Seeing the marker means that the records posted before it have arrived, so the lines can be
    // collected now. The marker ends in the case's type, which keeps the two cases apart.
    ASSERT_TRUE(log.Saw(marker));
    const std::vector<std::wstring> lines = log.Lines(L"REMOVE USER1 [");
    // The loop below indexes the counts and GUIDs by line, so the sizes must agree first. Exactly
    // three lines also shows that the list stops after the null round.
    ASSERT_EQ(lines.size(), c.counts.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::wstring expected = std::wstring(L"REMOVE USER1 [") + guids[i] + L"], Count[" + c.counts[i] +
                                    L"], Type[" + c.type + L"]";
      EXPECT_NE(lines[i].find(expected), std::wstring::npos) << i;
    }
  }
}

TEST_F(UnitRemovalTest, TheLocalPlayerIsNeverRemovedAndNoWorldOnlyLogs) {
  // GUID 1 has no pilot here, so without a check for the player it would be logged as
  // removereserved, as GUID 3 is above.
  Dispatch(12336, GuidList(1, {1}));
  EXPECT_EQ(ports.Log(), "");
  ports.hasWorld = false;
  Dispatch(12336, GuidList(1, {2}));
  EXPECT_EQ(ports.Log(), "");
}

TEST_F(UnitRemovalTest, TheActivePetLeavesItsInventoryBehindForThePetWindows) {
  nettest::TestUnit player;
  nettest::FakePilot playerPilot(ports.log, FilledGuid(1), &player);
  ports.playerPilot = &playerPilot;
  QdBase_Item petItem;
  // The item in the player's inventory and the pet's unit below share GUID 9, the one the packet
  // removes.
  petItem.Guid(FilledGuid(9));
  petItem.SetItemNo(3000);
  petItem.SetCount(1);
  ASSERT_EQ(player.GetInven()->SetItemDirect(petItem, SItemPos(7, 26)), 0);
  nettest::TestUnit pet(UT_PET);
  pet.SetID(FilledGuid(9));
  pet.GetInven()->SetOwnerGuid(FilledGuid(9));
  pet.GetInven()->SetOwnerName(L"Rex");
  nettest::FakePilot petPilot(ports.log, FilledGuid(9), &pet);
  ports.pilotObjects[FilledGuid(9)] = &petPilot;
  XUI::CXUI_Manager::Instance().Activate(L"CharInfo", false, std::wstring());
  // With the filling made to fail, the log runs on from fillpetinfo to nopetcover(1).
  ports.state.fillPetInfoFails = true;
  Dispatch(12335, GuidList(1, {9}));
  ASSERT_NE(GetPetInven(), nullptr);
  // The owner's name was set on the pet unit's own inventory, so finding it here shows that the
  // contents outlast the removal.
  EXPECT_EQ(GetPetInven()->GetOwnerName(), L"Rex");
  EXPECT_EQ(ports.Log(), "world.removenext(09) | initactorview(PetActor) | fillpetinfo(FRM_PET_INFO,09) | nopetcover(1)");
}

TEST_F(UnitRemovalTest, PickUpsPlayTheOpeningOrRemoveTheBox) {
  nettest::TestUnit box(UT_GROUNDBOX);
  nettest::FakePilot boxPilot(ports.log, FilledGuid(5), &box);
  nettest::FakeDropBox dropBox(ports.log);
  boxPilot.dropBox = &dropBox;
  ports.pilotObjects[FilledGuid(5)] = &boxPilot;
  nettest::FakeActor looter(ports.log, "looter", FilledGuid(2));
  otherPilot_.actor = &looter;
  vtest::Bytes body;
  // The one who picks up comes first and the box second; swapping them would look for the box
  // under GUID 2.
  PutGuid(body, FilledGuid(2));
  PutGuid(body, FilledGuid(5));
  Dispatch(12369, body);
  vtest::Bytes absent;
  // GUID 4 has no pilot, so nobody can play the opening and box 5 is removed from the world at
  // once.
  PutGuid(absent, FilledGuid(4));
  PutGuid(absent, FilledGuid(5));
  Dispatch(12369, absent);
  vtest::Bytes unknownBox;
  PutGuid(unknownBox, FilledGuid(2));
  // Box 6 has no pilot, so it takes the removereserved path although the one picking it up is
  // present.
  PutGuid(unknownBox, FilledGuid(6));
  Dispatch(12369, unknownBox);
  EXPECT_EQ(ports.Log(), "box.picker(02) | box.open(02) | looter.sound(box_sound,1,80,100) | world.removenext(05) | "
                         "removereserved(06,Recv_PT_M_C_ANS_PICKUPGBOX)");
}

TEST_F(UnitRemovalTest, ShineStonesOfTheWorldTakeTheirItem) {
  ports.world.shineStones.insert(FilledGuid(8));
  vtest::Bytes body;
  PutGuid(body, FilledGuid(8));
  vtest::PutU32(body, 4400);
  Dispatch(14301, body);
  vtest::Bytes missing;
  PutGuid(missing, FilledGuid(9));
  vtest::PutU32(missing, 4400);
  // GUID 9 is not among the world's stones, so this packet adds nothing to the log.
  Dispatch(14301, missing);
  // Cut short after the stone: the item reads 0.
  vtest::Bytes cut;
  PutGuid(cut, FilledGuid(8));
  // Two of the item's four bytes are sent, holding 1, so a partial read would show up as 1 instead
  // of 0.
  vtest::PutU16(cut, 1);
  Dispatch(14301, cut);
  EXPECT_EQ(ports.Log(), "world.shinestone(08,4400) | world.shinestone(08,0)");
  // Without a world nothing happens.
  ports.hasWorld = false;
  ports.log.clear();
  Dispatch(14301, missing);
  EXPECT_EQ(ports.Log(), "");
}

}  // namespace
