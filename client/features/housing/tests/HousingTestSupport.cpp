/*
 * Builds the client state the housing tests run on and writes server answers as hex text.
 * HousingTest::SetUp loads window layouts, numbered texts and town tables, then starts the script
 * state with the housing installed. A test fills in HouseBytes, turns it into bytes with Record or
 * HouseList and passes them to Dispatch, which hands them to the program's packet dispatcher; the
 * lookup helpers then find the resulting windows. The fixture's window manager holds the housing
 * windows, the program's own instance the yes/no boxes. Much of this state is process-wide, so
 * HousingTest::TearDown has to undo it before the next test.
 */
#include "client/features/housing/tests/HousingTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientWorldServices.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/dungeon_events/tests/ProgramRouting.h"
#include "client/features/housing/HousingInstall.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/item_processing/plus_upgrade/ServiceBenefit.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/world/QdWorld.h"
#include "client/world/home/QdHome.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace housingtest {

// Clears the couple manager before anything else, so a null or empty argument ends with no partner
// whatever an earlier call left. Otherwise it feeds the manager a complete answer through
// RecvCoupleAnswer, as a received one would be. The last six bytes are the partner's home address,
// here zero, so this partner has no house.
void SetCouplePartner(const char* byte) {
  QdClientCoupleMgr& couple = QdClientCoupleMgr::Instance();
  couple.Clear();
  if (byte == nullptr || *byte == '\0') return;
  // Answer 7: the partner, the name "B", and the record's other fields 0.
  Kt::Stream answer = friendtest::Packet("07 01 " + friendtest::Guid(byte) + "01 00 00 00 42 00 " + Zeros(4 + 4 + 4) +
                                         Zeros(1 + 1 + 4 + 4 + 8 + 4 + 4 + 8 + 1 + 1) + friendtest::Guid("00") +
                                         Zeros(6));
  couple.RecvCoupleAnswer(answer);
}

namespace {

// Goes into the program's manager, not the fixture's. YesNoBox finds an opened box under this ID
// with its type appended, such as OK_CANCEL_BOX_27, and the invitation notice TOOLTIP_FIX_POS is
// looked up in the same manager.
const char kYesNoBox[] = R"(<XUI><MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108">
  <FORM ID="FRM_MESSAGE" W="200" H="80"/><BUTTON ID="BTN_OK" W="40" H="20"/><BUTTON ID="BTN_CANCEL" W="40" H="20"/>
  </MSG_BOX><FORM ID="TOOLTIP_FIX_POS" W="100" H="20"/></XUI>)";

// The visit history and the invitation windows.
const char kVisitLayout[] = R"(<XUI>
  <FORM ID="SFRM_VISIT_HISTORY" W="300" H="200">
    <FORM ID="FRM_ITEM_SLOT" W="280" H="20"><FORM ID="SFRM_NAME" W="9" H="9"/><FORM ID="SFRM_TIME" W="9" H="9"/>
      <FORM ID="FRM_ITEM_SELECT" W="9" H="9"/><FORM ID="SFRM_HOME" W="9" H="9"><BUTTON ID="BTN_VIEW_TO_GO" W="9" H="9"/>
      </FORM></FORM>
    <BUILD ID="BLD_ITEM" TARGET_ID="FRM_ITEM_SLOT" X_COUNT="1" Y_COUNT="3" Y_GAB="20"/>
    <BUTTON ID="BTN_DELETE" Y="150" W="20" H="20"/><BUTTON ID="BTN_FRIEND" Y="170" W="20" H="20"/></FORM>
  <FORM ID="SFRM_RECV_HOME_INVITE_LETTER" W="300" H="300">
    <FORM ID="FRM_ITEM_SLOT" W="280" H="20"><FORM ID="SFRM_NAME" W="9" H="9"/><FORM ID="SFRM_ADDR" W="9" H="9"/>
      <FORM ID="SFRM_TIME" W="9" H="9"/><FORM ID="FRM_GO" W="9" H="9"><BUTTON ID="BTN_GO" W="9" H="9"/></FORM></FORM>
    <BUILD ID="BLD_ITEM" TARGET_ID="FRM_ITEM_SLOT" X_COUNT="1" Y_COUNT="8" Y_GAB="20"/>
    <FORM ID="FRM_PAGE" Y="250" W="300" H="20"><CHECK_BUTTON ID="CBTN_NUM" W="20" H="20"/>
      <BUILD ID="BLD_PAGENUM" TARGET_ID="CBTN_NUM" X_COUNT="5" Y_COUNT="1" X_GAB="30"/></FORM></FORM>
  <FORM ID="FRM_INVITE" W="200" H="50"><EDIT ID="EDT_INVITE_USER_NAME" W="100" H="20"/></FORM>
  <FORM ID="FRM_INVITE_NOTICE" W="200" H="20"/>
  <FORM ID="FRM_MINIMAP" W="100" H="100"><BUTTON ID="BTN_HOME_INVITE_LIST" W="20" H="20"/></FORM>
  <FORM ID="FRM_MYHOME_OWNER" W="200" H="100"><FORM ID="SFRM_NAME" W="9" H="9"/>
    <FORM ID="SFRM_VISIT_INFO" W="90" H="20"><FORM ID="FRM_TODAY_NUM" W="9" H="9"/><FORM ID="FRM_TOTAL_NUM" W="9" H="9"/>
    </FORM><BUTTON ID="BTN_GO_MYHOME" W="20" H="20"/></FORM>
  <FORM ID="SFRM_HOME_TAX_PAYMENT" W="200" H="100"><FORM ID="FRM_UI" W="90" H="20"><FORM ID="FRM_NOTICE2" W="9" H="9"/>
    </FORM><FORM ID="FRM_DAY_PAYMENT_VALUE" W="9" H="9"/><FORM ID="FRM_DELAY_VALUE" W="9" H="9"/>
    <FORM ID="FRM_COIN1" W="9" H="9"/><FORM ID="FRM_COIN2" W="9" H="9"/><FORM ID="FRM_COIN3" W="9" H="9"/>
    <FORM ID="FRM_LIMIT_PAYMENT_VALUE" W="9" H="9"/></FORM>
  <FORM ID="SFRM_HOME_TAX_INFO" W="200" H="100"><FORM ID="FRM_UI" W="90" H="20"><FORM ID="FRM_NOTICE" W="9" H="9"/>
    </FORM><FORM ID="FRM_COIN1" W="9" H="9"/><FORM ID="FRM_COIN2" W="9" H="9"/><FORM ID="FRM_COIN3" W="9" H="9"/></FORM>
  <FORM ID="SFRM_HOME_MAN_OPTION" W="200" H="100"><CHECK_BUTTON ID="CBTN_PUBLIC_HOME_ON" W="9" H="9"/>
    <CHECK_BUTTON ID="CBTN_PUBLIC_FRIEND_ON" W="9" H="9"/><CHECK_BUTTON ID="CBTN_PUBLIC_COUPLE_ON" W="9" H="9"/>
    <CHECK_BUTTON ID="CBTN_PUBLIC_GUILD_ON" W="9" H="9"/></FORM>
  <FORM ID="ROW_TOWN" W="100" H="12"><FORM ID="SFRM_TOWN_SELECT_ITEM" W="9" H="9"/><BUTTON ID="BTN_REG" W="9" H="9"/>
  </FORM><FORM ID="SFRM_SELECT_HOMETOWN" W="100" H="100"><LIST ID="LST_TOWN" W="100" H="90" ELEMENT_ID="ROW_TOWN"/>
  </FORM>
  <FORM ID="SFRM_SIDE_JOB_BOARD" W="400" H="300"><FORM ID="SFRM_TOWN_ADDR" W="50" H="10"/>
    <FORM ID="SFRM_ALIGN_CATE" W="50" H="10"/>
    <FORM ID="FRM_ITEM_SLOT" W="300" H="20"><FORM ID="SFRM_TOWN" W="9" H="9"/><FORM ID="SFRM_ADDRESS" W="9" H="9"/>
      <FORM ID="SFRM_SIDE_JOB" W="9" H="9"/><FORM ID="SFRM_DISCOUNT_RATE" W="9" H="9"/><BUTTON ID="BTN_MOVE" W="9" H="9"/>
    </FORM><BUILD ID="BLD_ITEM_SLOT" Y="20" TARGET_ID="FRM_ITEM_SLOT" X_COUNT="1" Y_COUNT="4" Y_GAB="20"/>
    <FORM ID="FRM_PAGE" Y="250" W="300" H="20"><CHECK_BUTTON ID="CBTN_NUM" W="20" H="20"/>
      <BUILD ID="BLD_PAGENUM" TARGET_ID="CBTN_NUM" X_COUNT="5" Y_COUNT="1" X_GAB="30"/></FORM></FORM>
  <FORM ID="FRM_SIDE_JOB_BOARD_TOWN_SELECT" W="80" H="10"><FORM ID="SFRM_BORDER" W="80" H="10"/>
    <LIST ID="LST_DROP" W="80" H="10" ELEMENT_ID="ROW_DROP"/></FORM>
  <FORM ID="FRM_SIDE_JOB_BOARD_SORT_SELECT" W="80" H="10"><FORM ID="SFRM_BORDER" W="80" H="10"/>
    <LIST ID="LST_DROP" W="80" H="10" ELEMENT_ID="ROW_DROP"/></FORM>
  <FORM ID="SFRM_MYHOME_MENU" W="50" H="50"/><FORM ID="Bg_XP_Bar" W="50" H="5"/><FORM ID="FormHero" W="50" H="50"/>
</XUI>)";

// Puts the auction board's layout together from two repeated pieces. It also defines ROW_DROP, the
// list row that the drop lists in kVisitLayout name without defining it themselves.
std::string BoardLayout() {
  std::string slot =
      "<FORM ID=\"FRM_ITEM_SLOT\" W=\"300\" H=\"20\"><FORM ID=\"SFRM_LEVEL\" W=\"9\" H=\"9\"/>"
      "<FORM ID=\"SFRM_LOC\" W=\"9\" H=\"9\"/><FORM ID=\"SFRM_OWNER\" W=\"9\" H=\"9\"/>"
      "<FORM ID=\"SFRM_STATE\" W=\"9\" H=\"9\"/><BUTTON ID=\"BTN_BIDDING\" W=\"9\" H=\"9\"/>"
      "<FORM ID=\"SFRM_COST\" W=\"9\" H=\"9\"/><FORM ID=\"SFRM_CLOSE\" W=\"9\" H=\"9\"/></FORM>";
  // Starts in the middle of a tag: each use first writes the opening FORM with its ID, and this
  // text supplies the size, the contents and the closing tag. All three selection popups therefore
  // have the same inside.
  std::string popup =
      "W=\"80\" H=\"10\"><FORM ID=\"SFRM_BORDER\" W=\"80\" H=\"10\"/>"
      "<LIST ID=\"LST_DROP\" W=\"80\" H=\"10\" ELEMENT_ID=\"ROW_DROP\"/></FORM>";
  // The slot is written once and repeated by BLD_ITEM_SLOT, which makes 15 rows named
  // FRM_ITEM_SLOT0 to FRM_ITEM_SLOT14; the page buttons CBTN_NUM0 to CBTN_NUM4 come about the same
  // way. HousingTest::Slot depends on this numbering from 0.
  return "<XUI><FORM ID=\"ROW_DROP\" W=\"80\" H=\"12\"/>"
         "<FORM ID=\"FRM_HOME_TOWN_BOARD\" W=\"400\" H=\"400\">"
         "<FORM ID=\"SFRM_TOWN_ADDR\" W=\"50\" H=\"10\"/><FORM ID=\"SFRM_ALIGN_CATE\" W=\"50\" H=\"10\"/>" +
         slot +
         "<BUILD ID=\"BLD_ITEM_SLOT\" Y=\"20\" TARGET_ID=\"FRM_ITEM_SLOT\" X_COUNT=\"1\" Y_COUNT=\"15\" Y_GAB=\"20\"/>"
         "<FORM ID=\"FRM_PAGE\" Y=\"350\" W=\"300\" H=\"20\"><CHECK_BUTTON ID=\"CBTN_NUM\" W=\"20\" H=\"20\"/>"
         "<BUILD ID=\"BLD_PAGENUM\" TARGET_ID=\"CBTN_NUM\" X_COUNT=\"5\" Y_COUNT=\"1\" X_GAB=\"30\"/></FORM></FORM>"
         "<FORM ID=\"FRM_TOWN_NUMBER_SELECT\" " +
         popup + "<FORM ID=\"FRM_TOWN_HOME_STATE_SELECT\" " + popup + "<FORM ID=\"FRM_TOWN_AUCTION_REG_TIME_TYPE\" " +
         popup +
         "<FORM ID=\"SFRM_HOME_AUCTION_BIDDING\" W=\"200\" H=\"100\"><FORM ID=\"SFRM_HOME_ADDRESS\" W=\"90\" H=\"10\">"
         "<FORM ID=\"SFRM_NOW_BIDDING_COST\" W=\"40\" H=\"10\"/></FORM>"
         "<FORM ID=\"FRM_MINIMUM_BIDDING_COST\" W=\"90\" H=\"10\"/><EDIT ID=\"EDT_BIDDING_MONEY\" W=\"90\" H=\"10\"/>"
         "</FORM><FORM ID=\"SFRM_HOME_AUCTION_REGIST\" W=\"200\" H=\"100\">"
         "<FORM ID=\"FRM_SALE_DAY\" W=\"90\" H=\"10\"/><EDIT ID=\"EDT_START_MONEY\" W=\"90\" H=\"10\"/></FORM>"
         "<FORM ID=\"SFRM_MYHOME_REG_INFO\" W=\"200\" H=\"100\"><FORM ID=\"FRM_ADDRESS_VALUE\" W=\"9\" H=\"9\"/>"
         "<FORM ID=\"FRM_TIME_VALUE\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_STARTCOST_VALUE\" W=\"9\" H=\"9\"/>"
         "<FORM ID=\"FRM_NOWCOST_VALUE\" W=\"9\" H=\"9\"/></FORM>"
         "<FORM ID=\"SFRM_HOME_AUCTION_INFO\" W=\"200\" H=\"100\"><FORM ID=\"FRM_BIDDING_VALUE\" W=\"9\" H=\"9\"/>"
         "<FORM ID=\"FRM_ADRESS_VALUE\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_LIMIT_TIME_VALUE\" W=\"9\" H=\"9\"/></FORM>"
         "</XUI>";
}

}  // namespace

// Each byte brings its own trailing space, so the next field can be appended directly: Zeros(2)
// gives "00 00 ". Zero or a negative count gives an empty string.
std::string Zeros(int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += "00 ";
  return out;
}

// The fields are joined in the order the client reads them, so a field of the wrong length shifts
// everything behind it. With the default values the record is 172 bytes long; a longer ownerName
// or a filled sideJobs adds to that. Fields that default to Zeros already end in a space, which
// leaves double spaces in the text.
std::string HouseBytes::Record() const {
  // Values 3 to 8, then the level and its bound; the price; the close time
  // and sale state; value 14, the house GUID and GUID 16; the owner and
  // name; the visit flags and GUID 20; start and current price; tax date
  // and time 24; text 25; the side-job base, values 27 to 29, side jobs.
  return town + " " + house + " " + Zeros(24) + level + " " + Zeros(4) + housePrice + " " + auctionClose + " " + sale +
         " " + Zeros(4) + houseGuid + " " + Zeros(16) + owner + " " + ownerName + " " + visit + " " + Zeros(16) +
         startPrice + " " + currentPrice + " " + taxDate + " " + Zeros(4) + "00 00 00 00 " + sideJobBase + " " + Zeros(12) +
         sideJobs;
}

// The type and kind are one hex byte each, widened here with three zero bytes to a 32-bit
// little-endian value: "02" becomes "02 00 00 00".
std::string SideJob(const char* type, const char* kind, const char* rate) {
  return std::string(type) + " 00 00 00 " + kind + " 00 00 00 " + rate + " 00 00 " + Zeros(12);
}

// Entry repeats the address in front of each record, so every house's town and number appear twice
// in the body. An empty vector gives a zero count followed directly by the kind byte.
std::string HouseList(const std::vector<HouseBytes>& houses, const char* kind) {
  char count[16];
  // The count is 32-bit little-endian with its upper two bytes fixed at zero, so it holds up to
  // 65535 houses. Eleven houses give "0B 00 00 00 " and 300 give "2C 01 00 00 ". The shift binds
  // tighter than the mask, so the second byte is (size >> 8) & 0xFF.
  std::snprintf(count, sizeof(count), "%02X %02X 00 00 ", static_cast<unsigned>(houses.size() & 0xFF),
                static_cast<unsigned>(houses.size() >> 8 & 0xFF));
  std::string out = count;
  for (const HouseBytes& house : houses) out += house.Entry() + " ";
  return out + kind;
}

// The base set-up comes first because the layouts, texts and manager used below belong to it.
// After that the order is layouts, texts, tables, home list, routing and finally the script state
// with its message box recorder.
void HousingTest::SetUp() {
  PartyTest::SetUp();
  ASSERT_TRUE(Load(BoardLayout()));
  ASSERT_TRUE(Load(kVisitLayout));
  // The program's manager, made here for its boxes, takes the library's
  // globals; the fixture's keeps them.
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(kYesNoBox));
  // From here on, code that reaches the windows through the library's globals finds the fixture's
  // manager. The program's instance is still reached by name, which is why YesNoBox and Window
  // search in different places.
  XUI::Globals().manager = manager.get();
  // Texts without placeholders are set to "T" and their own number, so an expectation such as
  // "T201014" shows exactly which text was chosen. The texts with placeholders below keep short,
  // distinct wordings, so the filled-in values can be checked too.
  for (int32_t number : {201002, 201032, 201012, 201013, 201014, 201015, 201016, 224, 201695, 201713, 201726}) {
    texts.SetText(number, L"T" + std::to_wstring(number));
  }
  texts.SetText(201004, L"No.%d");
  texts.SetText(201019, L"%s house %d");
  texts.SetText(201022, L"min %I64d");
  texts.SetText(201028, L"%d hours");
  texts.SetText(201029, L"%d days");
  texts.SetText(405126, L"%s at %d");
  texts.SetText(405128, L"%d/%d %d:%d");
  texts.SetText(405129, L"yours: %s %d");
  texts.SetText(201056, L"%s %d %d%s %I64d");
  texts.SetText(311, L"%dY");
  texts.SetText(312, L"%dM");
  texts.SetText(201079, L"invited %s");
  texts.SetText(201078, L"house of %s");
  texts.SetText(405109, L"%d/%d %d:%d");
  texts.SetText(405111, L"late %I64d");
  texts.SetText(405112, L"tax %s %d");
  texts.SetText(405118, L"chat tax %s %d");
  texts.SetText(201816, L"apt late %I64d");
  texts.SetText(201817, L"chat apt late %I64d");
  texts.SetText(201645, L"go #MARK1# #MARK2# for #MARK3#");
  for (int32_t number : {201638, 201639, 201640, 201641, 201642, 201643, 201644, 201602, 201646}) {
    texts.SetText(number, L"T" + std::to_wstring(number));
  }
  for (int32_t number : {405108, 201810, 405116, 400084, 2200, 2201, 201120, 201209})
    texts.SetText(number, L"T" + std::to_wstring(number));
  texts.SetText(201108, L"%s invites you");
  for (int32_t number : {201057, 201058, 420012, 201818, 201109, 201119, 720048}) {
    texts.SetText(number, L"T" + std::to_wstring(number));
  }
  texts.SetText(313, L"%dd");
  texts.SetText(314, L"%dh");
  texts.SetText(315, L"%dm");
  DefTables tables;
  tagTblDefTable172 town;
  // The value m8 tells the two sorts of town apart in these tests: 1 for the ordinary towns 1 and
  // 2, 0 for the apartment town 9. The one row object is reused, as each assignment into the table
  // copies it.
  town.m8 = 1;
  tabletest::At<172>(tables)[1] = town;
  tabletest::At<172>(tables)[2] = town;
  town.m8 = 0;
  tabletest::At<172>(tables)[9] = town;
  // The apartments' map holds town 5 (not apartments) and town 9.
  tagTblDefTable173Elem mapTown;
  // Town 5 is listed before town 9 on purpose of order: a search for the map's first apartment
  // town has to pass over it. The purchase test expects town 9 in the request, which would fail if
  // the first entry were simply taken.
  mapTown.value[0] = 5;
  mapTown.value[2] = 1;
  tabletest::At<173>(tables)[9018100].elems.push_back(mapTown);
  mapTown.value[0] = 9;
  mapTown.value[2] = 0;
  tabletest::At<173>(tables)[9018100].elems.push_back(mapTown);
  // Towns 1 and 2 stand on map 9001.
  for (const int32_t iTown : {1, 2}) {
    mapTown.value[0] = iTown;
    mapTown.value[2] = 1;
    tabletest::At<173>(tables)[9001].elems.push_back(mapTown);
  }
  // The rows were collected in a local set of tables; this moves their contents into the table
  // manager the program reads, so it has to come before the code under test looks up a town.
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  QdHomeListMgr::Instance().Init();
  ASSERT_TRUE(ProgramRouting());
  QdScripting::Configure(QdScriptSettings());
  InstallUIScriptLibrary();
  InstallHousing();
  ASSERT_TRUE(QdScripting::Init());
  // Replaces the script's message box function with one that appends "number,kind " to the global
  // boxes, so box 201716 of kind 1 is recorded as "201716,1 ". It needs the script state to be
  // running, hence its place after Init. An empty result from Run means the script raised no
  // error.
  ASSERT_EQ(Run("boxes = '' function CommonMsgBoxByTextTable(n, k) boxes = boxes .. n .. ',' .. k .. ' ' end"), "");
}

// Undoes the set-up from the outside in: routing and services first, then windows, managers and
// tables, then the script state, and the base fixture last because the earlier steps still run
// within its surroundings.
void HousingTest::TearDown() {
  // What InstallHousing put in the program goes with the test.
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::HomeTownBoard, nullptr);
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::HomeRenew, nullptr);
  // The saved copies are member initializers, taken when the fixture is constructed and so before
  // SetUp installs anything. They are valid even if SetUp stopped at a failed assertion.
  HomeServices::Get() = savedHomeServices;
  QdClientWorldServices::InstallHouseUIRefresh(nullptr);
  ServiceBenefit::SetRate(nullptr);
  HomeTownServices::Get() = savedTownServices;
  ChatSeams::Get() = savedChatSeams;
  // Removes the boxes parsed into the program's manager, which outlives the fixture; the next
  // test's SetUp parses them again.
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
  // Assigning a newly constructed manager resets all of its members at once, so lists and pages
  // received in one test can't show up in the next.
  QdHomeListMgr::Instance() = QdHomeListMgr();
  QdHomeRenew::Instance() = QdHomeRenew();
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  QdScripting::Terminate();
  PartyTest::TearDown();
}

// The hex is the body alone; the type is given separately and isn't part of the stream. An empty
// string gives an empty body, which tests use for an answer that is too short. The result is the
// dispatcher's own.
bool HousingTest::Dispatch(uint16_t type, const std::string& hex) {
  Kt::Stream packet = friendtest::Packet(hex);
  return QdPacketDispatcher::Instance().Handle(type, packet);
}

// A window that is found but already closed counts as absent, so a null result means the player
// sees no board.
XUI::CXUI_Wnd* HousingTest::Board() const {
  XUI::CXUI_Wnd* board = manager->FindActive(L"FRM_HOME_TOWN_BOARD");
  return board != nullptr && !board->IsClosed() ? board : nullptr;
}

// Index 0 is the first row of the page on show, not the first house of the list. The result is
// null while the board is closed.
XUI::CXUI_Wnd* HousingTest::Slot(int index) const {
  XUI::CXUI_Wnd* board = Board();
  return board != nullptr ? board->GetControl(L"FRM_ITEM_SLOT" + std::to_wstring(index)) : nullptr;
}

// Passes a null parent on as null, so lookups can be nested and a closed window comes out as a
// null result at the end of the chain.
XUI::CXUI_Wnd* HousingTest::Child(XUI::CXUI_Wnd* parent, const wchar_t* id) const {
  return parent != nullptr ? parent->GetControl(id) : nullptr;
}

XUI::CXUI_Wnd* HousingTest::Window(const wchar_t* id) const {
  XUI::CXUI_Wnd* window = manager->FindActive(id);
  return window != nullptr && !window->IsClosed() ? window : nullptr;
}

// A closed window, a missing control and a control of another kind all end as null after the cast,
// so the one assertion covers them. Being fatal, it leaves this method but not the calling test.
void HousingTest::Type(XUI::CXUI_Wnd* window, const wchar_t* edit, const wchar_t* text) {
  auto* field = dynamic_cast<XUI::CXUI_Edit*>(Child(window, edit));
  ASSERT_NE(field, nullptr);
  field->SetEditText(text, false);
}

// Searches the program's manager, unlike Window, since that is where the boxes were parsed. The
// type is part of the window's ID, so boxes of other types are not found.
XUI::CXUI_Wnd* HousingTest::YesNoBox(int type) {
  XUI::CXUI_Wnd* box = XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_" + std::to_wstring(type));
  return box != nullptr && !box->IsClosed() ? box : nullptr;
}

// The house unit is a member of the fixture and is only lent to the home map by pointer. Its owner
// is GUID 11..., the player, so a test about someone else's house has to change the owner itself.
void HouseMapTest::SetUp() {
  HousingTest::SetUp();
  world = std::make_unique<QdWorld>();
  home = world->CreateHome();
  ASSERT_NE(home, nullptr);
  house.SetOwnerGuid(friendtest::GuidOf(L'1'));
  home->SetMyHome(&house);
  SHomeAddr address;
  // Town 2 is an ordinary town, so at the start the player's own home is not an apartment; tests
  // that need one set another address.
  address.Town = 2;
  address.House = 7;
  me->unit.SetHomeAddress(address);
}

// Takes the borrowed house away from the map while the world, through which home was created,
// still exists. The check covers a SetUp that ended before there was a home.
void HouseMapTest::TearDown() {
  if (home != nullptr) home->SetMyHome(nullptr);
  world.reset();
  HousingTest::TearDown();
}

// Goes straight to the bag without a packet, so no answer handling runs. The bag is asked for
// first, and a refused container or slot fails the test through the nonzero result.
void HouseMapTest::PutInHouse(int32_t itemNo, uint8_t slot) {
  QdBaseItemContainer* bag = nullptr;
  ASSERT_EQ(house.GetInven()->GetContainer(8, bag), 0);
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  // Each item gets a newly created GUID, so two items of the same number can still be told apart.
  item.Guid(Kt::GUID::Create());
  ASSERT_EQ(bag->AddItemDirect(item, SItemPos(8, slot)), 0);
}

// The body is four zero bytes, the kind and the bare record, without the extra address that Entry
// writes for lists. The parameter hides the fixture's member of the same name; the method is
// static and doesn't touch that unit.
bool HouseMapTest::Answer(const char* kind, const HouseBytes& house) {
  return Dispatch(17211, std::string("00 00 00 00 ") + kind + " " + house.Record());
}

}  // namespace housingtest
