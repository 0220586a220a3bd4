/*
 * Builds and removes the surroundings that the constellation tests run in. SetUp loads the windows
 * and texts, then points the manager and the ports at the fixture's own fakes, sets a Monday and
 * fills the shared definition tables; TearDown takes all that back. The helpers then change one
 * thing at a time: the document, the day, the bag or the party. Read feeds the fixture's own mgr,
 * while the clock, party and table helpers work on singletons that the code under test reads.
 */
#include "client/features/constellation/tests/ConstellationTestSupport.h"

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"

namespace constellationtest {

// These sets answer whether a number exists when a document is read. They are separate from the
// item definitions filled in SetUp, which cover 500, 600 and 601 but not 700.
const NumberTable kItems{500, 600, 601, 700};
const NumberTable kMonsters{1001, 1002};
const NumberTable kQuests{77};

namespace {

// LIST and BUILD elements refer to a template by its ID, as LST_PARTY does to PARTY_LINE, and each
// template stands before its user. ICN_ITEM occurs under several parents, so it names one icon
// only within its panel. An ID changed here must also change wherever a control is looked up by
// that string.
constexpr const char* kConstellationLayout = R"(<XUI>
  <FORM ID="MISSION_LINE" W="200" H="16"><FORM ID="FRM_CLEAR" W="16" H="16" U="3" V="1"/></FORM>
  <FORM ID="SFRM_CONSTELLATION_MISSION" W="210" H="40"><LIST ID="LST_MISSION" W="200" H="200" ELEMENT_ID="MISSION_LINE"/></FORM>
  <FORM ID="FRM_CONSTELLATION_CLEAR" W="10" H="10"/>
  <FORM ID="FRM_CONSTELLATION_FAILED" W="10" H="10"/>
  <FORM ID="PARTY_LINE" W="200" H="16">
    <FORM ID="SFRM_PARTY_MISSION" W="190" H="16"/><FORM ID="SFRM_PARTY_NAME" W="190" H="16"/>
    <FORM ID="SFRM_PARTY_PEOPLE" W="60" H="16"/><FORM ID="SFRM_SELECT" W="10" H="10"/>
  </FORM>
  <FORM ID="FRM_CONSTELLATION_DUNGEON" W="400" H="400">
    <FORM ID="FRM_DUNGEON_NAME" W="100" H="16"/>
    <FORM ID="SFRM_DUNGEON_INFO" W="300" H="300">
      <FORM ID="SFRM_BOX_INFO" W="10" H="10"/><FORM ID="FRM_TEXT_NOT_OPEN" W="10" H="10"/>
      <FORM ID="SFRM_DAY" W="100" H="16"><FORM ID="FRM_TEXT" W="100" H="16"/></FORM>
      <FORM ID="SFRM_KEY_ITEM" W="40" H="40"><ICON ID="ICN_ITEM" W="32" H="32"/></FORM>
      <FORM ID="SFRM_CASH_KEY_ITEM" W="40" H="40"><ICON ID="ICN_ITEM" W="32" H="32"/></FORM>
      <BUTTON ID="BTN_REG" W="20" H="10"/><BUTTON ID="BTN_DEREG" W="20" H="10"/>
      <FORM ID="FRM_TEXT_CASH_ITEM" W="100" H="16"/>
      <FORM ID="FRM_REWARD" W="40" H="40"><FORM ID="SFRM_REWARD_ITEM" W="40" H="40"><ICON ID="ICN_ITEM" W="32" H="32"/></FORM></FORM>
    </FORM>
    <FORM ID="FRM_CONSTELLATION_PARTY" W="300" H="100">
      <BUTTON ID="BTN_REFRESH" W="20" H="10"/><FORM ID="FRM_LOADING" W="20" H="10"/>
      <LIST ID="LST_PARTY" W="200" H="100" ELEMENT_ID="PARTY_LINE"/>
    </FORM>
  </FORM>
  <FORM ID="FRM_CONSTELLATION_RESULT" W="400" H="300">
    <ICON ID="ICON_BONUS_ITEM" W="32" H="32"/><FORM ID="FRM_ARROW" W="10" H="10"/>
    <FORM ID="FRM_NEED" W="60" H="16"/><FORM ID="FRM_HAVE" W="60" H="16"/><BUTTON ID="BTN_CANCLE" W="20" H="10"/>
    <FORM ID="FRM_C_RESULT_SLOT" W="32" H="32"><FORM ID="IMG_SELECT_ANI" W="32" H="32"/></FORM>
    <BUILD ID="BLD_SLOT" TARGET_ID="FRM_C_RESULT_SLOT" X_COUNT="10" Y_COUNT="1" X_GAB="34"/>
    <ICON ID="ICON_SECLECT_ITEM" W="32" H="32"/>
    <BUILD ID="BLD_SECLECT_ICON" TARGET_ID="ICON_SECLECT_ITEM" X_COUNT="10" Y_COUNT="1" X_GAB="34"/>
    <ICON ID="ICON_MY_ITEM" W="32" H="32"/>
    <BUILD ID="BLD_MY_ICON" TARGET_ID="ICON_MY_ITEM" X_COUNT="4" Y_COUNT="1" X_GAB="34"/>
    <ICON ID="ICON_ITEM_PARTY_MEMBER0" W="32" H="32"/>
    <BUILD ID="BLD_PARTY_ICON1" TARGET_ID="ICON_ITEM_PARTY_MEMBER0" X_COUNT="3" Y_COUNT="1" X_GAB="34"/>
    <FORM ID="FRM_MY_ID" W="60" H="16"/><FORM ID="FRM_MY_PARTY_MEMBER0" W="60" H="16"/>
    <FORM ID="FRM_MY_PARTY_MEMBER1" W="60" H="16"/>
  </FORM>
</XUI>)";

}  // namespace

// The base fixture goes first because the steps below use what it provides. A failed ASSERT leaves
// SetUp early and skips the test body, but TearDown still runs.
void ConstellationTest::SetUp() {
  PartyTest::SetUp();
  ASSERT_TRUE(Load(kConstellationLayout));
  // Each text spells its own number, 798900 becoming T798900, so an expected line shows which text
  // was chosen.
  for (int32_t number : {798900, 798901, 20001, 20002, 89999, 401251, 798813, 798814, 798815, 401272, 401273}) {
    texts.SetText(number, L"T" + std::to_wstring(number));
  }
  for (int32_t day = 0; day < 7; ++day) texts.SetText(11010 + day, L"D" + std::to_wstring(day));
  // These two replace the plain texts the loop has just set, so they must come after it; their
  // placeholders let a test see the filled-in values.
  texts.SetText(401273, L"ch#NO# ");
  texts.SetText(401272, L"#NOW#/#MAX#");
  texts.SetText(798800, L"P1");
  texts.SetText(798804, L"P5");
  // The manager and the ports receive plain pointers to members of this fixture, so TearDown has
  // to reset both before the fixture is destroyed.
  QdConstellationEnterUIMgr::SetWorld(&world);
  Ports().report = &report;
  SetDay(11);
  dungeontest::ItemDefs defs;
  DefTables tables;
  for (int32_t itemNo : {500, 600, 601}) {
    defs.Add(itemNo, {});
    tagTblDefItem row;
    // The number is stored in the row as well as in the key, and the two must agree.
    row.m0[0] = itemNo;
    tabletest::At<11>(tables).emplace(tagTBL_KEY<int>(itemNo), row);
  }
  // The definitions are built once, after the loop has added every item.
  defs.Build();
  tagTblDefQuestReward quest;
  quest.f2 = 77;
  tabletest::At<tablepos::kDefQuestReward>(tables).emplace(tagTBL_KEY<int>(77), quest);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
}

// The borrowed pointers go first, then the contents of the singletons, and the base fixture last,
// the reverse of SetUp. The Instance() cleared here is a different object from the member mgr,
// which ends with the fixture.
void ConstellationTest::TearDown() {
  QdConstellationEnterUIMgr::SetWorld(nullptr);
  Ports().report = nullptr;
  QdConstellationEnterUIMgr::Instance().Clear();
  QdConstellationEnterUIMgr::Instance().ReleaseEntranceCashItem();
  // Building from empty lists leaves no item definitions behind for the next test.
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  PartyTest::TearDown();
}

// The added root lets a body hold several elements side by side, such as a WORLD followed by a
// cash item entry. The three number sets decide which references are known: item 999 is in none of
// them and reads as 0.
void ConstellationTest::Read(const std::string& body) {
  TiXmlDocument document;
  document.Parse(("<CONSTELLATION>" + body + "</CONSTELLATION>").c_str());
  mgr.ReadDocument(document, kItems, kMonsters, kQuests);
}

// Only the day of March 2024 varies, and noon keeps the time well away from a change of date.
// Setting the manual clock is not enough, so the game clock singleton is started again from that
// same moment.
void ConstellationTest::SetDay(uint16_t day) {
  clock.SetLocalTime(2024, 3, day, 12, 0, 0);
  const win32::SYSTEMTIME now = clock.LocalTime();
  Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now);
}

void ConstellationTest::Give(int32_t itemNo, uint8_t slot) { dungeontest::GiveItem(me->unit, itemNo, 2, slot); }

void ConstellationTest::JoinParty(const char* master, bool three) {
  using partytest::GuidHex;
  using partytest::MemberHex;
  // The leading byte is the member count and must match the number of member blocks that follow,
  // 03 for three and 02 for two.
  const std::string members = three ? "03 " + MemberHex("11", "Me") + MemberHex("22", "Bryn") + MemberHex("33", "Cai")
                                    : "02 " + MemberHex("11", "Me") + MemberHex("22", "Bryn");
  // The master's GUID comes after the members and decides who leads: 11 makes it Me, 22 makes it
  // Bryn.
  Kt::Stream packet = friendtest::Packet(GuidHex("77") + "01 00 00 00 " + members + "01 00 00 00 50 00 " +
                                         GuidHex(master) + partytest::DefaultOptionHex());
  // The party is joined through the real packet path, so the player's unit gets its party GUID
  // too, as the next line confirms. A failed ASSERT leaves only this helper, and the calling test
  // carries on, marked as failed.
  ASSERT_TRUE(QdClientPartyMgr::Instance().ProcessPacket(15006, packet));
  ASSERT_TRUE(me->unit.GetPartyGuid().IsNotNull());
}

// The manager's answer is passed on unchecked, so a test can expect a refusal as well as an
// acceptance.
bool ConstellationTest::Offer(uint16_t type, const std::string& hex) {
  Kt::Stream packet = friendtest::Packet(hex);
  return mgr.ProcessPacket(type, packet);
}

}  // namespace constellationtest
