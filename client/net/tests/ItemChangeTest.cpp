// The item-change notification: reading, the inventory events, the records
// beside the inventory and the refreshes after the last event.
#include <string>

#include "client/net/state/QdCharacterCardMgr.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "client/net/tests/ItemChangeBytes.h"
#include "rules/items/QdInventory.h"

namespace {

using nettest::EventBytes;
using nettest::FilledGuid;
using nettest::ItemBytes;
using nettest::ItemChangeBody;

// Gains and losses of this item are told with their count, as in "got I1000 x5", while those of
// the helm below are told without one.
constexpr int32_t kHerb = 1000;
constexpr int32_t kHelm = 2000;

// One GUID stands for the unit, the fake pilot and actor and the unit named in the packets, so the
// lookup by GUID finds the pilot. The static local is built on the first call and lives on, which
// keeps the returned reference valid.
const Kt::GUID& Me() {
  static const Kt::GUID guid = FilledGuid(0x01);
  return guid;
}

// Builds the payload of a record from u32 fields laid back to back. Records that end in a byte or
// go on with 64-bit fields get these appended by the test itself.
vtest::Bytes PayloadOf(std::initializer_list<uint32_t> values) {
  vtest::Bytes bytes;
  for (uint32_t value : values) vtest::PutU32(bytes, value);
  return bytes;
}

// Gives each test a pilot with unit, actor and player that is also the local player. The fakes
// write into the one log in ports, so an expected log fixes the order of calls across them as well
// as the calls themselves. Inventory results are read from unit_ and script calls from
// ScriptCalls().
class ItemChangeTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    ItemDefRows({{kHerb, 300, 0, 0, {{5014, 100000000}}}, {kHelm, 200, 2, 0, {{5002, 0x2}}}});
    // Gains and losses each have a text with a count and one without. A gain of five herbs comes
    // out as "got I1000 x5" through the first, a gained helm as "got I2000" through the second.
    Text(700043, L"got %s x%d");
    Text(700042, L"got %s");
    Text(700046, L"lost %s");
    Text(700047, L"lost %s x%d");
    Text(700041, L"off %s");
    Text(700040, L"on %s");
    // The links must stand before the first dispatch. The notification finds its pilot in
    // pilotObjects by the GUID in the packet, and the actor's calls and the chat lines of the
    // local player depend on playerGuid and the actor being Me()'s.
    unit_.SetID(Me());
    ports.playerGuid = Me();
    ports.playerPilot = &pilot_;
    ports.pilotObjects[Me()] = &pilot_;
    pilot_.actor = &actor_;
    pilot_.player = &player_;
    actor_.pilot = &pilot_;
    actor_.myActor = true;
    // The recorded calls come back from ScriptCalls() in the order made, joined by " | ". They are
    // kept apart from ports.Log(), so the order between a script call and a log entry is not
    // tested.
    RecordScripts({"CallNewInvItem", "CommonMsgBoxByTextTable", "UI_SKILLWND_Refresh_All_New", "RefreshRepairAlarmUI",
                   "ViewEquipIconInitialize", "SetCharAbilInfo", "CallSafeAdditionUI", "SetMyCharacterCard",
                   "ActivatePremiumUI", "PremiumReminAlram", "CallWantedQuestBtn", "CallRandomQuestBtn"});
  }

  // Sends one whole notification about Me(). Events passed together share one loop and the work
  // after it; separate calls of Change are separate notifications, so nothing is summed between
  // them, though log, script calls and inventory run on.
  bool Change(uint32_t cause, std::initializer_list<EventBytes> events) {
    return Dispatch(12348, ItemChangeBody(cause, Me(), events));
  }

  // Builds an event about an item. Without a before item the change starts from nothing, so the
  // whole count of the after item is a gain: four herbs with no before are told as x4. Tests of a
  // loss must therefore pass both sides.
  static EventBytes Event(uint32_t kind, uint64_t flags, const ItemBytes& after, const ItemBytes& before = {}) {
    EventBytes event;
    event.kind = kind;
    event.flags = flags;
    event.after = after;
    event.before = before;
    return event;
  }

  // Builds an event whose data lies in the payload. Flags and both items keep their defaults, so
  // what the test sees comes from the record and not from an item change.
  static EventBytes RecordEvent(uint32_t kind, const vtest::Bytes& payload) {
    EventBytes event;
    event.kind = kind;
    event.payload = payload;
    return event;
  }

  // Counts what the inventory holds at a position. GetItem returns 0 on success, and a failed
  // lookup gives 0 here, so an expected 0 means that nothing can be fetched from that position.
  int32_t CountAt(uint8_t kind, uint8_t slot) {
    QdBase_Item item;
    return unit_.GetInven()->GetItem(SItemPos(kind, slot), item) == 0 ? item.Count() : 0;
  }

  // Declared before the pilot, which takes its address on construction: members are built in this
  // order and destroyed in reverse, so the unit outlives the pilot.
  nettest::TestUnit unit_;
  nettest::FakePilot pilot_{ports.log, Me(), &unit_};
  nettest::FakeActor actor_{ports.log, "me", Me()};
  nettest::FakePlayer player_{ports.log};
};

// The fixture brings five of item 1000 to slot 3 of inventory kind 2. It is checked from three
// sides: the stored count, the chat line of the gain and the script that marks a new item.
TEST_F(ItemChangeTest, HandMadeNotificationStoresTheItemAndTellsTheGain) {
  EXPECT_TRUE(Dispatch(12348, vtest::Fixture("client/net/tests/data/item_change_12348.hex")));
  EXPECT_EQ(CountAt(2, 3), 5);
  EXPECT_EQ(ports.Log(), "chat16(got I1000 x5|0,0,1,0,0) | help(ItemNo,1000) | world.visibility | me.itemcreated(77)")
      << "the player's actor shows an item a crafting request waits for";
  EXPECT_EQ(ScriptCalls(), "CallNewInvItem(2)");
}

// With no events the body ends in its event count, at bytes 20 to 23 after the u32 cause and the
// 16-byte GUID. FF FF FF 7F, low byte first, claims 2147483647 events. The zero bytes appended
// leave something to read but far too little for that number. The message still counts as handled.
TEST_F(ItemChangeTest, AnEventCountTheBytesCannotHoldIsRefusedWhole) {
  vtest::Bytes body = ItemChangeBody(3, Me(), {});
  body[20] = 0xFF;
  body[21] = 0xFF;
  body[22] = 0xFF;
  body[23] = 0x7F;
  body.resize(body.size() + 111, 0);
  EXPECT_TRUE(Dispatch(12348, body));
  EXPECT_EQ(ScriptCalls(), "") << "no event is applied";
}

// An event whose payload count is missing or counts past the bytes left
// reads on with an empty payload: its item change is applied all the same,
// and so is every event before it.
TEST_F(ItemChangeTest, AnEventCutInItsPayloadIsStillApplied) {
  // The cases build on each other because unit and script record are not reset between them. The
  // first file applies one event and leaves slot 4 empty. The second adds two calls, three in all,
  // and brings four items to slot 4. Swapping the rows would break both the counts and the calls.
  const struct {
    const char* fixture;
    int32_t countAt24;
    const char* calls;  // the script calls so far
  } cases[] = {
      {"packet_12348_payload_past_the_bytes.hex", 0, "CallNewInvItem(2)"},
      {"packet_12348_payload_count_missing.hex", 4, "CallNewInvItem(2) | CallNewInvItem(2) | CallNewInvItem(2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    EXPECT_TRUE(DispatchFixture(c.fixture));
    EXPECT_EQ(CountAt(2, 3), 5);
    EXPECT_EQ(CountAt(2, 4), c.countAt24);
    EXPECT_EQ(ScriptCalls(), c.calls);
  }
}

// Kinds 4, 6, 7 and 9 must leave inventory and scripts alone, while 0, 5 and 110 are applied as
// item changes. The same flag and cause are used throughout, so the kind alone makes the
// difference.
TEST_F(ItemChangeTest, IgnoredKindsReadNothingAndUnlistedKindsTakeTheBody) {
  const ItemBytes herb{FilledGuid(0x77), kHerb, 1, 2, 3};
  // All four events would put the same herb into slot 3, so a single one applied by mistake shows
  // as a count of 1 and as a script call.
  Change(7, {Event(4, 0x20, herb), Event(6, 0x20, herb), Event(7, 0x20, herb), Event(9, 0x20, herb)});
  EXPECT_EQ(ScriptCalls(), "");
  EXPECT_EQ(CountAt(2, 3), 0);
  // Each event has its own GUID, slot and count, so none can hide another. The count is checked
  // for the last of them, and the three script calls vouch for the rest.
  Change(7, {Event(0, 0x20, herb), Event(5, 0x20, {FilledGuid(0x78), kHerb, 2, 2, 4}),
             Event(110, 0x20, {FilledGuid(0x79), kHerb, 3, 2, 5})});
  EXPECT_EQ(CountAt(2, 5), 3);
  EXPECT_EQ(ScriptCalls(), "CallNewInvItem(2) | CallNewInvItem(2) | CallNewInvItem(2)");
}

// The loss line waits until the loop is over, so the gain in the middle is told first although a
// loss came before it.
TEST_F(ItemChangeTest, LossesOfOneItemAreSummedAfterTheLoopAndGainsToldAtOnce) {
  unit_.GetInven()->ApplyItem(SItemPos(2, 1), nullptr);
  const ItemBytes before{FilledGuid(0x77), kHerb, 9, 2, 1};
  // The first event takes 77 from 9 to 7, a loss of 2, and the third from 7 to 4, a loss of 3,
  // told together as x5. The second has no before item and is a gain of 4. The actor still hears
  // of each event separately, so 77 appears twice.
  Change(7, {Event(2, 0x8, {FilledGuid(0x77), kHerb, 7, 2, 1}, before),
             Event(2, 0x8, {FilledGuid(0x78), kHerb, 4, 2, 2}),
             Event(2, 0x8, {FilledGuid(0x77), kHerb, 4, 2, 1}, {FilledGuid(0x77), kHerb, 7, 2, 1})});
  EXPECT_EQ(ports.Log(), "chat16(got I1000 x4|0,0,1,0,0) | help(ItemNo,1000) | world.visibility | "
                         "chat16(lost I1000 x5|0,0,1,0,0) | me.itemcreated(77) | me.itemcreated(78) | me.itemcreated(77)");
}

// The same helm leaves the same slot twice, first with kind 3 and then as an expired item with
// kind 2. Comparing the two logs shows which lines belong to the message and which to the
// equipment change.
TEST_F(ItemChangeTest, TakingOffIntoTheBagsTellsBothAndAnExpiredItemHasNoOwnLine) {
  const ItemBytes helm{FilledGuid(0x55), kHelm, 1, 7, 1};
  // An after item with a null GUID, number 0 and count 0 at position (7,1) empties the slot, and
  // the before item tells what was there. The log then needs both lines: "off" for the body slot
  // and "lost" for the item.
  Change(7, {Event(3, 0x10, {Kt::GUID(), 0, 0, 7, 1}, helm)});
  EXPECT_EQ(ports.Log(), "me.unequip(7,1,2000,2,0,1) | uisound(Com_Item_TakeOff) | chat12(off I2000|0,0,1,0,0) | "
                         "chat16(lost I2000|0,0,1,0,0) | me.name() | world.visibility | charinfo | skilltree.reset | "
                         "skilltree.reanalyse");
  ports.log.clear();
  ItemBytes expired = helm;
  expired.timeLimited = true;
  // Both chat lines fall away, but unequipping, its sound and the refresh of name, character info
  // and skill tree stay: the worn item is gone whether or not it is told.
  Change(7, {Event(2, 0x2, {Kt::GUID(), 0, 0, 7, 1}, expired)});
  EXPECT_EQ(ports.Log(), "me.unequip(7,1,2000,2,0,1) | uisound(Com_Item_TakeOff) | me.name() | "
                         "world.visibility | charinfo | skilltree.reset | skilltree.reanalyse")
      << "message kind 0 leaves the line to the cause";
}

// For another unit a worn item's durability takes the equipment refresh
// back: the flag follows the last event that sets it.
TEST_F(ItemChangeTest, AnotherUnitsWornDurabilityClearsTheEquipmentRefresh) {
  // The notifications still name Me(), whose pilot stays registered, but the local player is now
  // someone else. That makes Me() the other unit of this test.
  ports.playerGuid = FilledGuid(0x02);
  const ItemBytes worn{FilledGuid(0x56), kHelm, 2, 7, 1};
  // Run first as a control. Without it, the missing "charinfo" below could also mean that this
  // kind of event never asks for the refresh.
  Change(7, {Event(2, 0x8, worn, {Kt::GUID(), 0, 0, 7, 1})});
  EXPECT_NE(ports.Log().find("charinfo"), std::string::npos) << "equipping alone refreshes: " << ports.Log();
  ports.log.clear();
  ItemBytes wornDown = worn;  // worn down as it went from the body to a bag
  wornDown.count = 1;
  wornDown.kind = 1;
  wornDown.slot = 5;
  // The order is the point: the first event sets the flag and the second, whose before item is the
  // worn one, clears it. No refresh may be left when the loop ends.
  Change(7, {Event(2, 0x8, worn, {Kt::GUID(), 0, 0, 7, 1}), Event(2, 0x2, wornDown, worn)});
  EXPECT_EQ(ports.Log().find("charinfo"), std::string::npos) << ports.Log();
}

// A count of 5 on the helm is not told as five helms: the line reads "got I2000" without a number.
// The log runs over both notifications; its first four entries belong to the gain and the others
// to the equipping, which adds no second gain line.
TEST_F(ItemChangeTest, EquipmentCountsChangeByOneAndEquippingIsTold) {
  Change(7, {Event(1, 0x8, {FilledGuid(0x56), kHelm, 5, 1, 2})});
  Change(7, {Event(2, 0x8, {FilledGuid(0x56), kHelm, 1, 7, 1}, {Kt::GUID(), 0, 0, 7, 1})});
  EXPECT_EQ(ports.Log(), "chat16(got I2000|0,0,1,0,0) | help(Class_Item,0) | world.visibility | me.itemcreated(56) | "
                         "me.equip(7,1,1) | uisound(Com_Item_Equipment) | chat12(on I2000|0,0,1,0,0) | me.name() | "
                         "world.visibility | charinfo | skilltree.reset | skilltree.reanalyse | me.itemcreated(56)")
      << "a helm of no class is no class's; the equipment change rebuilds the skill tree";
}

// Two achievements are taken away, and just one of them has a title to put into the text. The one
// without must neither stop its own removal nor the events that follow.
TEST_F(ItemChangeTest, AFailedTitleLeavesOutOnlyItsLine) {
  Text(2805, L"lost title #TITLE#");
  // Both are achieved at the start, so both are cleared, but number 40 is given no title. That is
  // why 40 has its clearachieved entry and no chat line.
  player_.achieved = {40, 41};
  ports.state.achievementTitles[41] = L"Hero";
  vtest::Bytes first = PayloadOf({40});
  first.push_back(0);
  vtest::Bytes second = PayloadOf({41});
  second.push_back(0);
  Change(7, {RecordEvent(24, first), RecordEvent(24, second), Event(0, 0x20, {FilledGuid(0x77), kHerb, 1, 2, 3})});
  EXPECT_EQ(ports.Log(), "player.clearachieved(40) | player.clearachieved(41) | chat11(lost title Hero|1,1,1,0,0)");
  EXPECT_EQ(CountAt(2, 3), 1) << "the events after a failed title are applied";
  EXPECT_EQ(ScriptCalls(), "CallNewInvItem(2)");
}

// The box reports on the message and not on its success: inventory kind 1 shows it for counts 255,
// 0 and 1 alike. Event kind 55 also shows it for inventory kind 5, where 38 stays silent, and
// inventory kind 6 shows nothing.
TEST_F(ItemChangeTest, SlotChangesShowTheirBoxEvenWhenRefused) {
  const struct {
    uint8_t eventKind;
    uint32_t inventoryKind;
    uint8_t count;
    const char* calls;
  } cases[] = {
      {55, 1, 255, "CommonMsgBoxByTextTable(406105,true)"},  // beyond the capacity
      {55, 1, 0, "CommonMsgBoxByTextTable(406105,true)"},
      {55, 1, 1, "CommonMsgBoxByTextTable(406105,true)"},
      {38, 1, 200, "CommonMsgBoxByTextTable(406105,true)"},  // fewer slots locked
      {55, 5, 255, "CommonMsgBoxByTextTable(406105,true)"},
      {38, 5, 1, ""},
      {55, 6, 1, ""},
  };
  // The unit keeps its slots from case to case, so later rows start from what earlier ones left.
  // The trace names event kind and inventory kind without the count, so the first three rows share
  // the label 55/1.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.eventKind) + "/" + std::to_string(c.inventoryKind));
    // Empties the script record so that each case is compared with its own calls. The recording
    // functions stay in place.
    RunScript("scriptCalls = {}");
    vtest::Bytes payload = PayloadOf({c.inventoryKind});
    payload.push_back(c.count);
    Change(7, {RecordEvent(c.eventKind, payload)});
    EXPECT_EQ(ScriptCalls(), c.calls);
  }
}

TEST_F(ItemChangeTest, GuildLossDropsTheGuildSkillsAndRebuildsTheTreeAfterTheLoop) {
  // The guild's skills are those of divide type 3, whatever group their type
  // puts them in; the couple's (divide type 4) stay.
  SkillDefRows({{300101, 0, "", 3, 3}, {100101, 0, "", 1, 3}, {100201, 0, "", 1, 1}, {400101, 0, "", 4, 4}});
  // In the rows above, the value before the last is the group and the last is the divide type.
  // 300101 and 100101 both have divide type 3, in groups 3 and 1, and go. 100201 shares group 1
  // with the second but has divide type 1, so removing by group would wrongly take it.
  for (int32_t skillNo : {300101, 100101, 100201, 400101}) unit_.GetMySkill().AddSkill(skillNo, 0);
  // A leading 0 addresses the guild, and the 16 zero bytes are a null GUID, which means the guild
  // is lost.
  vtest::Bytes payload = PayloadOf({0});
  payload.insert(payload.end(), 16, 0);
  Change(7, {RecordEvent(13, payload)});
  // A leading 2 addresses the partner. This notification runs without rebuilding the skill tree,
  // so "skilltree.reanalyse" and the refresh script appear once in total, from the guild loss.
  vtest::Bytes partner = PayloadOf({2});
  nettest::PutGuid(partner, FilledGuid(0x33));
  Change(7, {RecordEvent(13, partner)});
  EXPECT_EQ(ports.Log(), "player.guild(00) | me.name() | skilltree.reanalyse | player.partner(33) | me.name()");
  EXPECT_TRUE(unit_.GetMySkill().GetGroup(3)->empty());
  EXPECT_FALSE(unit_.GetMySkill().IsExist(100101, false)) << "a guild skill in another group goes too";
  EXPECT_TRUE(unit_.GetMySkill().IsExist(100201, false)) << "other divide types stay";
  EXPECT_TRUE(unit_.GetMySkill().IsExist(400101, false));
  EXPECT_EQ(ScriptCalls(), "UI_SKILLWND_Refresh_All_New()");
}

// The record holds the ability number, the new total, the gain and the bonus, the last three as
// u64. Values above 4294967295 would lose their upper half in 32 bits.
TEST_F(ItemChangeTest, ExperienceGainsAreToldInSixtyFourBitsAndSilentWithoutGain) {
  Text(799022, L"exp %I64d bonus %I64d");
  vtest::Bytes gain = PayloadOf({512});
  vtest::PutU64(gain, 9000000000ull);
  vtest::PutU64(gain, 5000000000ull);
  vtest::PutU64(gain, 7);
  vtest::Bytes silent = PayloadOf({512});
  vtest::PutU64(silent, 9000000001ull);
  vtest::PutU64(silent, 0);
  vtest::PutU64(silent, 0);
  // The total ends at the second record's 9000000001, which was stored without a line because gain
  // and bonus are 0. The actor's own figure is 32 bits wide: 5000000000 + 7 - 4294967296 =
  // 705032711, so that number in the log is the wrapped sum and not a typing error.
  Change(7, {RecordEvent(74, gain), RecordEvent(74, silent)});
  EXPECT_EQ(unit_.GetAbil64(512), 9000000001ll);
  EXPECT_EQ(ports.Log(), "chat31(exp 5000000000 bonus 7|0,0,1,0,0) | me.exp(705032711)");
}

// The record is a u8 row and a u32 number. Number 159 falls into byte 159 / 8 = 19, bit 7, hence
// 0x80. Number 160 would need byte 20; it is dropped without an entry, so the player is told once.
TEST_F(ItemChangeTest, EmotionNumbersUpTo159SetTheirBit) {
  vtest::Bytes last{1};
  vtest::PutU32(last, 159);
  vtest::Bytes beyond{1};
  vtest::PutU32(beyond, 160);
  Change(7, {RecordEvent(48, last), RecordEvent(48, beyond)});
  EXPECT_EQ(player_.emotions[1][19], 0x80);
  EXPECT_EQ(ports.Log(), "player.emotions(1)");
}

// The pet's GUID has no entry in pilotObjects, so its abilities are packed and buffered under that
// GUID. The 301 records split into 300 of ability 7000 and one of 512, which travels in a packet
// type of its own.
TEST_F(ItemChangeTest, AbsentPetGetsItsAbilitiesInPacketsOfAtMost255Records) {
  unit_.GetInven()->SetOwnerGuid(Me());
  vtest::Bytes payload;
  vtest::PutU32(payload, 301);
  for (int i = 0; i < 300; ++i) {
    vtest::PutU16(payload, 7000);
    vtest::PutU64(payload, static_cast<uint64_t>(i));
  }
  vtest::PutU16(payload, 512);
  vtest::PutU64(payload, 99);
  EventBytes pet = RecordEvent(52, payload);
  // The pet is known from the event's after item, whose GUID 9E is the one the packets are
  // buffered under.
  pet.after = {FilledGuid(0x9E), 3000, 1, 7, 26};
  Change(7, {pet});
  // The count is a single byte, so 300 records need two packets, 255 and 45. Their header takes 2
  // + 16 + 1 + 1 = 20 bytes, and each record takes six bytes where the incoming ones took ten.
  ASSERT_EQ(ports.buffered.size(), 3u);
  EXPECT_EQ(ports.buffered[0].Data()[19], 255) << "12419: type, GUID, flag 1, then the count";
  EXPECT_EQ(ports.buffered[0].Size(), 20u + 255 * 6);
  EXPECT_EQ(ports.buffered[1].Data()[19], 45);
  EXPECT_EQ(ports.buffered[1].Size(), 20u + 45 * 6);
  EXPECT_EQ(ports.buffered[2].Data()[18], 1) << "12441: type, GUID, then the count";
  // Position 0 demands that the log begins with the three packets in this order; what follows them
  // is left open.
  EXPECT_EQ(ports.Log().find("buffer(9E,12419) | buffer(9E,12419) | buffer(9E,12441)"), 0u);
}

// Before and after are equal, so no gain, loss or equipping mixes in, and the repair effect comes
// from cause and flag. The search text joins sound and particle, so they must be neighbours in the
// log.
TEST_F(ItemChangeTest, RepairShowsOnceAfterTheLoop) {
  Texts({1227});
  Change(81, {Event(2, 0x40000, {FilledGuid(0x56), kHelm, 1, 7, 1}, {FilledGuid(0x56), kHelm, 1, 7, 1})});
  EXPECT_NE(ports.Log().find("uisound(Item_Repair) | me.particle(ef_repair_item,8386,char_root,10)"),
            std::string::npos)
      << ports.Log();
  EXPECT_NE(ScriptCalls().find("CommonMsgBoxByTextTable(1227,true)"), std::string::npos);
}

// The item of the kind 2 event is passed first, as the consumed one, and that of the kind 1 event
// second, as the created one. Neither has a before item, so the counts do not say which is which.
TEST_F(ItemChangeTest, JobSkillCreationShowsTheConsumedAndTheCreatedItem) {
  Change(86, {Event(2, 0x20, {FilledGuid(0xC0), kHerb, 1, 2, 1}), Event(1, 0x20, {FilledGuid(0xC1), kHerb, 1, 2, 2})});
  EXPECT_NE(ports.Log().find("me.jobskillresult(C0,C1) | jobskillcreateslots"), std::string::npos) << ports.Log();
}

// The card is looked up in a singleton, not in the fixture, so its values outlive this test.
// Comment and background number lie on both sides of four single bytes; reading both correctly
// shows that the fields between them were read at their right widths.
TEST_F(ItemChangeTest, CardAndPremiumRecordsOfTheLocalPlayer) {
  vtest::Bytes card{30, 1};
  vtest::PutU32(card, 5);
  nettest::PutText(card, u"hi");
  card.insert(card.end(), {2, 3, 4, 5});
  vtest::PutU32(card, 9);
  Change(7, {RecordEvent(41, card)});
  EXPECT_EQ(QdCharacterCardMgr::Instance().Card().Comment, L"hi");
  EXPECT_EQ(QdCharacterCardMgr::Instance().Card().BgNo, 9);
  vtest::Bytes premium = PayloadOf({3});
  premium.insert(premium.end(), 32, 0);
  vtest::PutU32(premium, 2);
  premium.insert(premium.end(), {7, 8});
  // The remaining time comes from the player and not from the record: this 60 is the argument of
  // the reminder script.
  player_.premiumRemain = 60;
  Change(7, {RecordEvent(106, premium)});
  EXPECT_EQ(ports.Log(), "player.premium(3,2) | player.premiumstart(0) | player.premiumend(0) | premiuminfo | "
                         "uisound(premium_crown)");
  EXPECT_EQ(ScriptCalls(), "SetMyCharacterCard() | ActivatePremiumUI() | PremiumReminAlram(60)");
}

// The title takes two steps, quest 500 to text 77 and text 77 to "Wolves", which replaces #TITLE#.
// Event 9 is kept as pending and not run. The expected log also fixes that the quest is added
// before it is tracked.
TEST_F(ItemChangeTest, AcceptedQuestTellsItsTitleTracksItAndKeepsItsEventScript) {
  Text(19995, L"accepted #TITLE#");
  Text(77, L"Wolves");
  ports.questTitles[500] = 77;
  ports.quests[500] = QdQuestInfo();
  ports.acceptEvents[500] = 9;
  Change(7, {RecordEvent(10, PayloadOf({500, 1}))});
  EXPECT_EQ(ports.Log(), "player.questresult(10,8) | chat11(accepted Wolves|1,0,1,0,0) | newquest(500) | track(500) | "
                         "me.sound(QUEST_Accept,0,80,180) | pendingevent(9) | world.visibility | "
                         "compareprogress(0,0) | myquestlist | world.texts");
}

TEST_F(ItemChangeTest, NoPilotNoUnitReadsAndAppliesNothing) {
  // The playerPilot port stays set, so the test shows that the lookup by the packet's GUID
  // decides. Without a hit there, even a gain for the local player leaves no trace.
  ports.pilotObjects.clear();
  Change(7, {Event(1, 0x8, {FilledGuid(0x77), kHerb, 5, 2, 3})});
  EXPECT_EQ(ports.Log(), "");
  EXPECT_EQ(CountAt(2, 3), 0);
}

}  // namespace
