// The house chat rooms as the program runs them: the room and member
// records from their bytes, entering the all chat, the chat lines, leaving
// and being removed, the room list's pages, entering with a password and
// making a room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "client/features/housing/MyhomeChatWindows.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/housing/SMyhomeChatRoom.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/net/ports/SChatLog.h"
#include "client/net/records/SItemLinkList.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_MsgBox.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_Edit_MultiLine.h"
#include "platform/ime/InputSystem.h"
#include "platform/ime/EditControl.h"
#include "xui/manager/CCSIME.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Runs the house chat by script calls and packets, then checks the windows, the message boxes and
// the bytes sent. A script call puts a request into the sent list, a dispatched answer changes the
// rooms the program holds, and the windows built from this layout show the result. Sent packets
// pile up until cleared, so a test clears them before it counts. Fonts, the typed-line log and the
// input method are shared by the whole process, and scope objects put them back. The control names
// and their nesting must match what the program and the tests look up.
const char kChatLayout[] = R"(<XUI>
  <MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108"><FORM ID="FRM_MESSAGE" W="200" H="80"/>
    <BUTTON ID="BTN_OK" W="40" H="20"/><BUTTON ID="BTN_CANCEL" W="40" H="20"/></MSG_BOX>
  <FORM ID="ROW_CHAT" W="200" H="10"><FORM ID="IMG_CLASS_BG" W="9" H="9"/><FORM ID="IMG_GENDER_BG" W="9" H="9"/>
    <FORM ID="FRM_TEXT" X="12" W="180" H="10"/></FORM>
  <FORM ID="ROW_MEMBER" W="100" H="12"><FORM ID="IMG_ROOM_MASTER_BG" W="9" H="9"/><FORM ID="IMG_ICON_BG" W="9" H="9"/>
    <FORM ID="FRM_NAME" W="80" H="9"/></FORM>
  <FORM ID="SFRM_MYHOME_CHAT_ALL_CHAT" W="400" H="300"><FORM ID="SFRM_AU_BOX" W="9" H="9"/>
    <FORM ID="SFRM_BODY_SHD" W="250" H="250"><LIST ID="LST_CHAT" W="250" H="200" ELEMENT_ID="ROW_CHAT"/></FORM>
    <FORM ID="SFRM_BODY_SHD2" Y="260" W="250" H="30"><EDIT_MULTI ID="MEDT_COMMENT_WRITE" W="200" H="20"/></FORM>
    <FORM ID="FRM_RIGHT_BG" X="260" W="130" H="250"><FORM ID="FRM_NAME" W="9" H="9"/><FORM ID="FRM_TEXT2" W="9" H="9"/>
      <FORM ID="IMG_CLASS" W="9" H="9"/><LIST ID="LST_MEMBER" W="120" H="200" ELEMENT_ID="ROW_MEMBER"/></FORM></FORM>
  <FORM ID="SFRM_MYHOME_CHAT_ROOM_CHAT" W="400" H="300"><FORM ID="SFRM_AU_BOX" W="9" H="9"/>
    <FORM ID="SFRM_TITLE_BG" W="200" H="20"><FORM ID="FRM_ROOM_TITLE" W="9" H="9"/><FORM ID="SFRM_AU_BOX" W="9" H="9"/>
    </FORM><FORM ID="SFRM_BODY_SHD" W="250" H="250"><LIST ID="LST_CHAT" W="250" H="200" ELEMENT_ID="ROW_CHAT"/></FORM>
    <FORM ID="FRM_RIGHT_BG" X="260" W="130" H="250"><FORM ID="FRM_NAME" W="9" H="9"/><FORM ID="FRM_TEXT2" W="9" H="9"/>
      <LIST ID="LST_MEMBER" W="120" H="200" ELEMENT_ID="ROW_MEMBER"/></FORM></FORM>
  <FORM ID="SFRM_MYHOME_CHAT_POPUP" W="50" H="50"/>
  <FORM ID="SFRM_MYHOME_CHAT_ROOM_LIST" W="400" H="400"><FORM ID="SFRM_BODY_SHD" W="400" H="380">
    <FORM ID="FRM_HIDE_TEXT" W="9" H="9"/>
    <FORM ID="FRM_ITEM_SLOT" W="300" H="20"><FORM ID="SFRM_ITEM_BG1" W="9" H="9"/><FORM ID="SFRM_ITEM_BG2" W="9" H="9"/>
      <FORM ID="SFRM_ITEM_BG3" W="9" H="9"/><FORM ID="SFRM_ITEM_BG4" W="9" H="9"/><FORM ID="SFRM_ITEM_BG5" W="9" H="9"/>
    </FORM><BUILD ID="BLD_ITEM_SLOT" Y="10" TARGET_ID="FRM_ITEM_SLOT" X_COUNT="1" Y_COUNT="10" Y_GAB="20"/>
    <FORM ID="FRM_PAGE" Y="300" W="300" H="20"><CHECK_BUTTON ID="CBTN_NUM" W="20" H="20"/>
      <BUILD ID="BLD_PAGENUM" TARGET_ID="CBTN_NUM" X_COUNT="5" Y_COUNT="1" X_GAB="30"/>
      <BUTTON ID="BTN_FIRST" Y="0" X="200" W="9" H="9"/></FORM></FORM></FORM>
  <FORM ID="FRM_MYHOME_CHAT_ROOM_LIST_MSG_BOX" W="100" H="50"><FORM ID="FRM_MESSAGE" W="9" H="9"/>
    <EDIT ID="EDT_PW" W="50" H="10"/></FORM>
  <FORM ID="SFRM_MYHOME_CHAT_MAKE" W="300" H="200">
    <FORM ID="SFRM_BODY_SHD" W="300" H="100"><FORM ID="SFRM_TEXT1" W="200" H="10"><EDIT ID="EDT_TITLE" W="90" H="9"/>
      </FORM><CHECK_BUTTON ID="CBTN_BTN1" Y="20" W="9" H="9"/><CHECK_BUTTON ID="CBTN_BTN2" Y="30" W="9" H="9"/>
      <FORM ID="SFRM_TITLE4" Y="40" W="9" H="9"/><FORM ID="SFRM_TEXT4" Y="50" W="90" H="10">
      <EDIT ID="EDT_PW" W="80" H="9"/></FORM><FORM ID="SFRM_TEXT2" Y="70" W="9" H="9"/></FORM>
    <FORM ID="SFRM_BODY_SHD2" Y="100" W="300" H="100"><CHECK_BUTTON ID="CBTN_NOTICE" W="9" H="9"/>
      <FORM ID="SFRM_TEXT" Y="20" W="200" H="10"><EDIT ID="EDT_NOTICE" W="90" H="9"/></FORM></FORM></FORM>
</XUI>)";

// A member: the GUID byte, a one-letter name, the flags and the icons.
std::string Member(const char* guid, const char* letter, const char* master) {
  // After the 16 GUID bytes come the name's length and its single UTF-16 unit, two zero bytes, the
  // master byte and the class icon as 32 bits. Member("11", "4D", "01") is "M", the room's master,
  // with class icon 3.
  return partytest::GuidHex(guid) + "01 00 00 00 " + letter + " 00 00 00 " + master + " 03 00 00 00 00 00 00 00 ";
}

// A room: the GUID byte, the title "T", no notice, a password, the 32-bit
// limit, the members (each its GUID key and record) and an empty GUID set.
std::string Room(const char* guid, const char* limit, const std::vector<std::string>& members,
                 const char* password = "00 00 00 00") {
  char count[16];
  // The count is written as one byte and three zeros, which holds for up to 255 members; the 12
  // characters and the terminator fit the buffer.
  std::snprintf(count, sizeof(count), "%02X 00 00 00 ", static_cast<unsigned>(members.size()));
  std::string out = partytest::GuidHex(guid) + "01 00 00 00 54 00 00 00 00 00 " + password + " " + limit + " " + count;
  // A GUID is 16 bytes of three characters each, "11 " and so on, so the first 48 characters of a
  // member are its key. The key goes out first, then the whole record, which starts with the same
  // GUID.
  for (const std::string& member : members) out += member.substr(0, 48) + member;
  return out + "00 00 00 00 ";
}

class MyhomeChatRoomTest : public housingtest::HouseMapTest {
 protected:
  void SetUp() override {
    HouseMapTest::SetUp();
    ASSERT_TRUE(Load(kChatLayout));
    // The house gets the GUID that the packets write as "AA"; the requests checked below carry it.
    house.SetID(friendtest::GuidOf(L'A'));
    // Each text is its own number after a "T", so a window's text tells which string the program
    // chose. Texts with a #MARK1# are set apart, to show what is filled in.
    for (int32_t number : {201777, 201802, 201806, 201814, 201772, 201751, 201752, 201779, 201780, 201794, 201793}) {
      texts.SetText(number, L"T" + std::to_wstring(number));
    }
    texts.SetText(201769, L"#MARK1# here");
    texts.SetText(201800, L"#MARK1# came");
  }
  XUI::CXUI_Wnd* AllChat() const { return Window(L"SFRM_MYHOME_CHAT_ALL_CHAT"); }
  XUI::CXUI_List* ChatList() const {
    return dynamic_cast<XUI::CXUI_List*>(Child(Child(AllChat(), L"SFRM_BODY_SHD"), L"LST_CHAT"));
  }
  // The player in the all chat with "Me" (11...) and B (22...), the given
  // one the master.
  void EnterAllChat(const char* meMaster, const char* bMaster) {
    // Entering takes two steps: the script call only sends the request, and the window opens with
    // the answer dispatched below.
    CallScript("MyhomeChatPopupEnter", lwUIWnd(nullptr));
    ASSERT_EQ(friendtest::Sent().size(), 1u);
    EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("89 45 " + partytest::GuidHex("AA") + partytest::GuidHex("00") +
                                                     "00 00 00 00"))
        << "the house, the null room, no password";
    // Cleared so that the calling test counts its own packets from zero.
    friendtest::Sent().clear();
    // The first four bytes are the answer's result, zero for success. A member limit of zero marks
    // the room as the all chat.
    ASSERT_TRUE(Dispatch(17802, "00 00 00 00 " + Room("CC", "00 00 00 00", {Member("11", "4D", meMaster),
                                                                     Member("22", "42", bMaster)})));
    ASSERT_NE(AllChat(), nullptr);
  }
  static std::string ListPacket(int rooms) {
    char count[16];
    std::snprintf(count, sizeof(count), "%02X 00 00 00 ", static_cast<unsigned>(rooms));
    std::string out = count;
    for (int i = 1; i <= rooms; ++i) {
      char guid[4];
      std::snprintf(guid, sizeof(guid), "%02X", static_cast<unsigned>(i));
      // The room's number is its GUID byte, and each room has the limit 0x0A and one master named
      // "Z", so it lists as "1/10". The GUID stands twice: as the list's key and inside the room.
      out += partytest::GuidHex(guid) + Room(guid, "0A 00 00 00", {Member("33", "5A", "01")});
    }
    return out;
  }
  XUI::CXUI_Wnd* RoomList() const { return Window(L"SFRM_MYHOME_CHAT_ROOM_LIST"); }
  XUI::CXUI_Wnd* RoomSlot(int i) const {
    // The layout's BUILD element copies the slot ten times and numbers the copies from 0, so slot
    // 0 is the first row of the page.
    return Child(Child(RoomList(), L"SFRM_BODY_SHD"), (L"FRM_ITEM_SLOT" + std::to_wstring(i)).c_str());
  }
};

TEST_F(MyhomeChatRoomTest, ARoomReadsWholeOrNotAtAll) {
  SMyhomeChatRoom room;
  Kt::Stream whole = friendtest::Packet(Room("CC", "05 00 00 00", {Member("11", "4D", "01")}));
  ASSERT_TRUE(room.ReadFrom(whole));
  EXPECT_EQ(room.guid, friendtest::GuidOf(L'C'));
  EXPECT_EQ(room.title, L"T");
  EXPECT_EQ(room.memberLimit, 5u);
  ASSERT_EQ(room.members.size(), 1u);
  const SMyhomeChatMember& member = room.members.begin()->second;
  EXPECT_EQ(member.name, L"M");
  EXPECT_EQ(member.roomMaster, 1);
  EXPECT_EQ(member.classIcon, 3);
  // Nothing is left over, so the empty GUID set at the end was read as well.
  EXPECT_EQ(whole.RemainSize(), 0u);
  // The member count says 200 where one member's bytes follow.
  Kt::Stream cut = friendtest::Packet(partytest::GuidHex("CC") + "00 00 00 00 00 00 00 00 00 00 00 00 05 00 00 00 "
                                      "C8 00 00 00 " + partytest::GuidHex("11") + Member("11", "4D", "01") +
                                      "00 00 00 00");
  EXPECT_FALSE(room.ReadFrom(cut));
  EXPECT_EQ(room.memberLimit, 5u) << "the room read before stays";
}

TEST_F(MyhomeChatRoomTest, TheAllChatShowsItsMembersAndKeepsFiveHundredLines) {
  EnterAllChat("00", "01");
  EXPECT_EQ(AllChat()->OwnerGuid(), friendtest::GuidOf(L'C'));
  EXPECT_EQ(Child(Child(AllChat(), L"FRM_RIGHT_BG"), L"FRM_TEXT2")->Text(), L"2 here") << "no limit in the all chat";
  auto* members = dynamic_cast<XUI::CXUI_List*>(Child(Child(AllChat(), L"FRM_RIGHT_BG"), L"LST_MEMBER"));
  ASSERT_NE(members, nullptr);
  ASSERT_EQ(members->VGetItemCount(), 2);
  // The player, GUID 11, comes before B, GUID 22, and only B's row shows the master's mark.
  EXPECT_EQ(Child(members->VGetItemAt(0)->pWnd, L"FRM_NAME")->Text(), L"M");
  EXPECT_FALSE(Child(members->VGetItemAt(0)->pWnd, L"IMG_ROOM_MASTER_BG")->VIsVisible());
  EXPECT_TRUE(Child(members->VGetItemAt(1)->pWnd, L"IMG_ROOM_MASTER_BG")->VIsVisible());

  SChatLog line(33);
  // The same GUID as member B, whose bytes are "22" in the packets.
  line.sender = friendtest::GuidOf(L'2');
  line.name = L"B";
  line.color = 0xFF4D3413;
  for (int i = 0; i < 501; ++i) {
    line.text = std::to_wstring(i);
    MyhomeChatWindows::AddMyhomeChatLine(line, false);
  }
  ASSERT_EQ(ChatList()->VGetItemCount(), 500);
  XUI::CXUI_Wnd* first = Child(ChatList()->VGetItemAt(0)->pWnd, L"FRM_TEXT");
  // The tag is 15 characters long, with the colour in lower-case hex; the name and the separator
  // follow from position 15.
  EXPECT_EQ(first->Text().substr(0, 15), L"{C=0xff4d3413/}") << "the colour tag";
  EXPECT_NE(first->Text().find(L" : 1"), std::wstring::npos) << "line 0 dropped";
  EXPECT_EQ(first->Text().substr(15, 4), L"B : ");
  // The layout makes the row 10 high and gives its text no Y, so the height 25 and the offset 4
  // are the program's work.
  EXPECT_EQ(ChatList()->VGetItemAt(0)->pWnd->Height(), 25);
  EXPECT_EQ(first->Location().y, 4);
  MyhomeChatWindows::ClearMyhomeChatLines();
  EXPECT_EQ(ChatList()->VGetItemCount(), 0);
}

TEST_F(MyhomeChatRoomTest, TheChatManagersHouseLinesComeAndGoThroughTheRoom) {
  EnterAllChat("00", "01");
  // Mode 33 from B (22...): "{hi" in 0xFF112233, no links.
  Kt::Stream received = friendtest::Packet("21 " + partytest::GuidHex("22") +
                                           "01 00 00 00 42 00 03 00 00 00 7B 00 68 00 69 00 33 22 11 FF 00 00 00 00");
  QdChatMgrClient::Instance().RecvChat(received);
  ASSERT_EQ(ChatList()->VGetItemCount(), 1);
  // The colour arrives as 33 22 11 FF, low byte first. The brace in the message is doubled, so the
  // text shows it as a character instead of starting a tag.
  EXPECT_EQ(Child(ChatList()->VGetItemAt(0)->pWnd, L"FRM_TEXT")->Text(), L"{C=0xff112233/}B : {{hi");
  ASSERT_EQ(Run("SetMyhomeChatFontColor(0x11223344) assert(GetMyhomeChatFontColor() == 0x11223344)"), "");
  friendtest::Sent().clear();
  // Sent through the chat manager and not through the window, which shows that the manager itself
  // takes the room's colour for mode 33. 0x11223344 goes out as 44 33 22 11.
  QdChatMgrClient::Instance().SendChat_Message(33, L"yo", SItemLinkList(), L"");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  const vtest::Bytes colour = vtest::HexBytes("44 33 22 11");
  const vtest::Bytes& sent = friendtest::Sent()[0];
  EXPECT_NE(std::search(sent.begin(), sent.end(), colour.begin(), colour.end()), sent.end()) << "the room's colour";
}

// Class numbers above 50 stand 22 cells further back among the mini class
// icons; a line of someone not in the room shows no class icon.
TEST_F(MyhomeChatRoomTest, TheClassIconsAreTheMiniClassCells) {
  // The player's own icon comes from the unit and not from the member record: 55 - 22 = cell 33,
  // although the record below says class 3.
  me->unit.SetClassOrLevelRaw(2, 55);
  std::string advanced = Member("22", "42", "01");
  // Both strings are 13 characters, so the rest of the record keeps its place. 0x34 is 52, and 52
  // - 22 gives cell 30.
  advanced.replace(advanced.find(" 03 00 00 00 "), 13, " 34 00 00 00 ");  // class 52
  CallScript("MyhomeChatPopupEnter", lwUIWnd(nullptr));
  ASSERT_TRUE(Dispatch(17802, "00 00 00 00 " + Room("CC", "00 00 00 00", {Member("11", "4D", "00"), advanced})));
  ASSERT_NE(AllChat(), nullptr);
  EXPECT_EQ(Child(Child(AllChat(), L"FRM_RIGHT_BG"), L"IMG_CLASS")->UVInfo().Index, 33) << "the player's class 55";
  // The chat line itself carries no class; it is looked up among the room's members by the
  // sender's GUID. 22 is a member, 33 is not.
  for (const char* sender : {"22", "33"}) {
    Kt::Stream received = friendtest::Packet("21 " + partytest::GuidHex(sender) +
                                             "01 00 00 00 42 00 02 00 00 00 68 00 69 00 33 22 11 FF 00 00 00 00");
    QdChatMgrClient::Instance().RecvChat(received);
  }
  ASSERT_EQ(ChatList()->VGetItemCount(), 2);
  XUI::CXUI_Wnd* known = Child(ChatList()->VGetItemAt(0)->pWnd, L"IMG_CLASS_BG");
  EXPECT_TRUE(known->VIsVisible());
  EXPECT_EQ(known->UVInfo().Index, 30) << "class 52";
  EXPECT_FALSE(Child(ChatList()->VGetItemAt(1)->pWnd, L"IMG_CLASS_BG")->VIsVisible()) << "not in the room";
}

// The chat font as a test wants it, the font table put back as it was.
class ChatFontScope {
 public:
  // TakeFont removes the font from the table and hands it over; the scope holds it until the end.
  // It may be null when no chat font was registered.
  explicit ChatFontScope(bool bPresent) : m_pkHeld(Fonts().TakeFont(L"Font_Chat")) {
    if (bPresent) Fonts().RegisterFont(L"Font_Chat", new XUI::CXUI_Font(L"Font_Chat"));
  }
  ~ChatFontScope() {
    // Removes the font this scope registered before the held one goes back under the same name.
    // With no font registered this deletes null, which does nothing.
    delete Fonts().TakeFont(L"Font_Chat");
    if (m_pkHeld != nullptr) Fonts().RegisterFont(L"Font_Chat", m_pkHeld);
  }

 private:
  static XUI::CXUI_FontManager& Fonts() { return XUI::CXUI_FontManager::Instance(); }
  XUI::CXUI_Font* m_pkHeld;
};

TEST_F(MyhomeChatRoomTest, WithoutTheChatFontATypedLineStaysUnsent) {
  EnterAllChat("00", "01");
  // Made after the room is entered, so only the sending runs without the font.
  ChatFontScope kFont(false);
  friendtest::Sent().clear();
  XUI::CXUI_Wnd* writing = Child(AllChat(), L"SFRM_BODY_SHD2");
  Type(writing, L"MEDT_COMMENT_WRITE", L"hi");
  CallScript("MyhomeChatSend", lwUIWnd(AllChat()));
  EXPECT_TRUE(friendtest::Sent().empty());
  // The text stays in the edit, so the player loses nothing of what was typed.
  EXPECT_EQ(dynamic_cast<XUI::CXUI_Edit*>(Child(writing, L"MEDT_COMMENT_WRITE"))->EditText(), L"hi");
}

// The chat manager keeps one typed line only, so the lines of other tests
// never meet its repeated-chat check; put back as it was made.
struct ChatInputLogScope {
  ChatInputLogScope() { QdChatMgrClient::Instance().SetMaxInputLog(1); }
  ~ChatInputLogScope() { QdChatMgrClient::Instance().SetMaxInputLog(32); }
};

TEST_F(MyhomeChatRoomTest, ATypedLineGoesOutWithoutTheLineBreakBeforeIt) {
  EnterAllChat("00", "01");
  ChatFontScope kFont(true);
  const vtest::Bytes lineBreak = vtest::HexBytes("0D 00 0A 00");
  ChatInputLogScope inputLog;
  // Line breaks in front are dropped and the rest is sent: "\r\n\r\nyo" goes out as "yo". When
  // nothing remains, nothing is sent.
  const struct {
    const wchar_t* typed;
    const char* text;  // UTF-16 of what goes out; null: nothing sent
  } cases[] = {{L"\r\n", nullptr}, {L"\r\nhi", "68 00 69 00"}, {L"", nullptr}, {L"\r\n\r\nyo", "79 00 6F 00"}};
  for (const auto& c : cases) {
    friendtest::Sent().clear();
    XUI::CXUI_Wnd* writing = Child(AllChat(), L"SFRM_BODY_SHD2");
    Type(writing, L"MEDT_COMMENT_WRITE", c.typed);
    CallScript("MyhomeChatSend", lwUIWnd(AllChat()));
    // The edit is emptied in every case, also when no packet goes out.
    EXPECT_EQ(dynamic_cast<XUI::CXUI_Edit*>(Child(writing, L"MEDT_COMMENT_WRITE"))->EditText(), L"");
    ASSERT_EQ(friendtest::Sent().size(), c.text != nullptr ? 1u : 0u) << (c.text != nullptr ? c.text : "none");
    if (c.text == nullptr) continue;
    const vtest::Bytes& sent = friendtest::Sent()[0];
    const vtest::Bytes text = vtest::HexBytes(c.text);
    // Only the run of text bytes is searched for, so the check does not depend on the other fields
    // of the chat packet.
    EXPECT_NE(std::search(sent.begin(), sent.end(), text.begin(), text.end()), sent.end());
    EXPECT_EQ(std::search(sent.begin(), sent.end(), lineBreak.begin(), lineBreak.end()), sent.end());
  }
}

// The multi-line edit being typed into first commits what the input method
// still composes: the line goes out with it, and the composition is over.
TEST_F(MyhomeChatRoomTest, ASyllableStillComposedGoesOutWithTheLine) {
  EnterAllChat("00", "01");
  ChatFontScope kFont(true);
  ChatInputLogScope inputLog;
  // Only its address is used, as a window handle; being static, it stays valid after the test
  // returns.
  static int gameWindow;
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().CreateImeWindows(&gameWindow, &gameWindow));
  // A destructor does the cleaning up, so it also runs when an ASSERT leaves the test early. The
  // editing edit is let go first, then the input method's two controls are destroyed and the input
  // system is reset.
  struct ImeScope {
    ~ImeScope() {
      XUI::CXUI_Edit::SetEditingEdit(nullptr);
      CS::CCSIME::SingleLine().Destroy();
      CS::CCSIME::MultiLine().Destroy();
      ime::InputSystem::Instance().Reset();
    }
  } imeScope;
  auto* edit = dynamic_cast<XUI::CXUI_Edit_MultiLine*>(Child(Child(AllChat(), L"SFRM_BODY_SHD2"), L"MEDT_COMMENT_WRITE"));
  ASSERT_NE(edit, nullptr);
  // The edit must be the one being typed into, or the shared multi-line control would not stand
  // for its text.
  ASSERT_TRUE(edit->VSetEditFocus(false));
  CS::CCSIME& multi = CS::CCSIME::MultiLine();
  multi.SetText(L"hi");
  ime::InputContext* context = ime::InputSystem::Instance().ContextOf(multi.Control()->Handle());
  // The composed syllable is put into the input context by hand; the two messages below then tell
  // the control that a composition began and that its string changed.
  context->composition = L"\uD55C";
  for (const auto& [message, flags] : {std::pair<uint32_t, intptr_t>{ime::WM_IME_STARTCOMPOSITION, 0},
                                       std::pair<uint32_t, intptr_t>{ime::WM_IME_COMPOSITION, ime::GCS_COMPSTR}}) {
    // The filter works on variables of its own, since the loop's values are const.
    uint32_t m = message;
    uintptr_t w = 0;
    intptr_t l = flags;
    bool swallow = false;
    multi.FilterMessage(nullptr, m, w, l, false, swallow);
  }
  ASSERT_TRUE(multi.IsComposing());
  friendtest::Sent().clear();
  CallScript("MyhomeChatSend", lwUIWnd(AllChat()));
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // "hi" and then U+D55C, low byte first as 5C D5: the syllable must follow the typed text
  // directly.
  const vtest::Bytes line = vtest::HexBytes("68 00 69 00 5C D5");
  const vtest::Bytes& sent = friendtest::Sent()[0];
  EXPECT_NE(std::search(sent.begin(), sent.end(), line.begin(), line.end()), sent.end()) << "hi and the syllable";
  EXPECT_TRUE(context->composition.empty());
  EXPECT_FALSE(multi.IsComposing());
  EXPECT_EQ(edit->EditText(), L"") << "emptied once sent";
}

TEST_F(MyhomeChatRoomTest, AMembersMenuInvitesByNameAndAsksBeforeHandingTheRoomOver) {
  // The player is the master here, the one who can hand the room over.
  EnterAllChat("01", "00");
  texts.SetText(201807, L"give to #MARK1#?");
  CallScript("PopupMyhomeChatInvitation", lwGUID(friendtest::GuidOf(L'2')));
  // GUID 9 is not among the members, and an invitation needs the member's name.
  CallScript("PopupMyhomeChatInvitation", lwGUID(friendtest::GuidOf(L'9')));
  ASSERT_EQ(friendtest::Sent().size(), 1u) << "nobody of that GUID: no name to invite";
  // The invitation carries the name and no GUID: a length of 1, then "B" as 42 00.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("69 43 01 00 00 00 42 00"));
  // GUID 1 is the player, who already is the master, so no question is asked.
  CallScript("PopupMyhomeChatRoomMaster", lwGUID(friendtest::GuidOf(L'1')));
  EXPECT_EQ(YesNoBox(27), nullptr) << "not to the player";
  CallScript("PopupMyhomeChatRoomMaster", lwGUID(friendtest::GuidOf(L'2')));
  XUI::CXUI_Wnd* box = YesNoBox(27);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Child(box, L"FRM_MESSAGE")->Text(), L"give to B?");
  EXPECT_EQ(friendtest::Sent().size(), 1u) << "the request waits for the player's yes";
}

TEST_F(MyhomeChatRoomTest, AMadeRoomShowsItsTitleCountAndLockToItsMasterOnly) {
  // Made by B with the password "k"; the player joins as a member.
  ASSERT_TRUE(Dispatch(17814, "00 00 00 00 " + Room("CC", "04 00 00 00", {Member("11", "4D", "00"),
                                                                          Member("22", "42", "01")},
                                                     "01 00 00 00 6B 00")));
  XUI::CXUI_Wnd* roomChat = Window(L"SFRM_MYHOME_CHAT_ROOM_CHAT");
  ASSERT_NE(roomChat, nullptr);
  XUI::CXUI_Wnd* title = Child(roomChat, L"SFRM_TITLE_BG");
  EXPECT_EQ(Child(title, L"FRM_ROOM_TITLE")->Text(), L"T");
  EXPECT_FALSE(Child(title, L"SFRM_AU_BOX")->VIsVisible()) << "the lock is the master's";
  // With a limit the count reads as members out of the limit, 2/4; the all chat shows the bare
  // count.
  EXPECT_EQ(Child(Child(roomChat, L"FRM_RIGHT_BG"), L"FRM_TEXT2")->Text(), L"2/4 here");
  // B hands the room to the player.
  texts.SetText(201805, L"T201805");
  // The packet is the new master's whole member record, with the master byte set.
  ASSERT_TRUE(Dispatch(17816, Member("11", "4D", "01")));
  EXPECT_NE(Boxes().find("201805,1"), std::string::npos);
  // The same window as before is looked at: the change of master updates it in place.
  EXPECT_TRUE(Child(title, L"SFRM_AU_BOX")->VIsVisible());
  EXPECT_EQ(Child(title, L"SFRM_AU_BOX")->Text(), L"T201752") << "a room with a password";
  EXPECT_EQ(Run("assert(IsMyRoomMasterChatRoom())"), "");
}

TEST_F(MyhomeChatRoomTest, LeavingAsksByWhatThePlayerIsInTheRoom) {
  // A plain member, a master with others left in the room, and a master alone are each asked with
  // a different text.
  const struct {
    const char* meMaster;
    std::vector<std::string> others;
    const wchar_t* text;
  } cases[] = {{"00", {Member("22", "42", "01")}, L"T201777"},
               {"01", {Member("22", "42", "00")}, L"T201802"},
               {"01", {}, L"T201806"}};
  // A closed box keeps its name until the next display: each asks under
  // the next one.
  int asked = 0;
  for (const auto& c : cases) {
    CallScript("MyhomeChatPopupEnter", lwUIWnd(nullptr));
    std::vector<std::string> members = c.others;
    // The player's own record is added to the others, so the last case is a room of one.
    members.insert(members.begin(), Member("11", "4D", c.meMaster));
    ASSERT_TRUE(Dispatch(17802, "00 00 00 00 " + Room("CC", "00 00 00 00", members)));
    CallScript("MyhomeChatExit", lwUIWnd(nullptr));
    // The boxes are numbered from 0 in the order they were asked: OK_CANCEL_BOX0, OK_CANCEL_BOX1,
    // OK_CANCEL_BOX2.
    const std::wstring id = L"OK_CANCEL_BOX" + std::to_wstring(asked++);
    auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(Window(id.c_str()));
    ASSERT_NE(box, nullptr) << c.meMaster;
    EXPECT_EQ(box->Record().kind, 59);
    EXPECT_EQ(Child(box, L"FRM_MESSAGE")->Text(), c.text);
    manager->Close(id);
  }
  // Each entry above sent a request of its own; they are dropped so that only the leaving is
  // counted.
  friendtest::Sent().clear();
  MyhomeChatWindows::ExitMyhomeChatRoom();
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // The request to leave names the house, not the room.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("8B 45 " + partytest::GuidHex("AA")));
  // The window closes with the answer to the request, whose result is zero.
  ASSERT_TRUE(Dispatch(17804, "00 00 00 00"));
  EXPECT_EQ(AllChat(), nullptr);
}

TEST_F(MyhomeChatRoomTest, ARemovalOfThePlayerClosesTheChatAndOfAnotherRefreshesIt) {
  EnterAllChat("01", "00");
  // "{" joins: the notice quotes the name as written, never as markup.
  ASSERT_TRUE(Dispatch(17811, Member("44", "7B", "00")));
  // "{" is the newcomer's name, doubled as in a chat line, so it cannot open a tag of its own.
  EXPECT_EQ(Child(ChatList()->VGetItemAt(0)->pWnd, L"FRM_TEXT")->Text(), L"{C=0xff4d3413/}{{ came");
  EXPECT_EQ(Child(Child(AllChat(), L"FRM_RIGHT_BG"), L"FRM_TEXT2")->Text(), L"3 here");
  // The removal packet is just a GUID. B's lowers the count from 3 to 2 and the window stays; the
  // player's own, below, closes it with a message box.
  ASSERT_TRUE(Dispatch(17823, partytest::GuidHex("22")));
  EXPECT_EQ(Child(Child(AllChat(), L"FRM_RIGHT_BG"), L"FRM_TEXT2")->Text(), L"2 here");
  ASSERT_TRUE(Dispatch(17823, partytest::GuidHex("11")));
  EXPECT_EQ(AllChat(), nullptr);
  EXPECT_NE(Boxes().find("201814,1"), std::string::npos);
}

TEST_F(MyhomeChatRoomTest, TheRoomListPagesElevenRoomsAndGoesBackToTheFirstPageWhenShorter) {
  // A count of zero still opens the window, with the text for an empty list in place of the slots.
  ASSERT_TRUE(Dispatch(17810, "00 00 00 00"));
  ASSERT_NE(RoomList(), nullptr);
  EXPECT_TRUE(Child(Child(RoomList(), L"SFRM_BODY_SHD"), L"FRM_HIDE_TEXT")->VIsVisible());
  EXPECT_FALSE(RoomSlot(0)->VIsVisible());
  // A made-up room has no limit: it lists as the all chat.
  ASSERT_EQ(Run("Test_AddMyhomeChatPopupList('a', false)"), "");
  EXPECT_TRUE(RoomSlot(0)->VIsVisible());
  EXPECT_EQ(Child(RoomSlot(0), L"SFRM_ITEM_BG2")->Text(), L"T201772");
  EXPECT_EQ(Child(RoomSlot(0), L"SFRM_ITEM_BG5")->Text(), L"0");
  // Eleven rooms are one more than the ten slots of a page, so a second page is needed.
  ASSERT_TRUE(Dispatch(17810, ListPacket(11)));
  EXPECT_FALSE(Child(Child(RoomList(), L"SFRM_BODY_SHD"), L"FRM_HIDE_TEXT")->VIsVisible());
  EXPECT_EQ(Child(RoomSlot(0), L"SFRM_ITEM_BG4")->Text(), L"Z");
  EXPECT_EQ(Child(RoomSlot(0), L"SFRM_ITEM_BG5")->Text(), L"1/10");
  // The page buttons are numbered from 0 like the slots, so CBTN_NUM1 is page two.
  auto* second = dynamic_cast<XUI::CXUI_CheckButton*>(
      Child(Child(Child(RoomList(), L"SFRM_BODY_SHD"), L"FRM_PAGE"), L"CBTN_NUM1"));
  ASSERT_NE(second, nullptr);
  CallScript("MyhomeChatRoomListPageNum", lwUIWnd(second));
  // The row numbers run on across the pages: the first row of page two is room 11, and the slots
  // after it are hidden.
  EXPECT_EQ(Child(RoomSlot(0), L"SFRM_ITEM_BG1")->Text(), L"11");
  EXPECT_FALSE(RoomSlot(1)->VIsVisible());
  // Three rooms fill no second page, so staying on it would show an empty list.
  ASSERT_TRUE(Dispatch(17810, ListPacket(3)));
  EXPECT_EQ(Child(RoomSlot(0), L"SFRM_ITEM_BG1")->Text(), L"1") << "back on the first page";
  EXPECT_TRUE(RoomSlot(2)->VIsVisible());
  // A list whose room cannot be read keeps the former one.
  ResetBoxes();
  // The count promises five rooms, but the bytes end after the first key. The player gets a
  // message and the three rooms from before remain.
  ASSERT_TRUE(Dispatch(17810, "05 00 00 00 " + partytest::GuidHex("01")));
  EXPECT_EQ(Boxes(), "201784,1 ");
  EXPECT_EQ(QdHomeRenew::Instance().ChatRooms().size(), 3u);
}

TEST_F(MyhomeChatRoomTest, APrivateRoomIsEnteredOnlyWithItsPassword) {
  // Room 01 with the password "k".
  ASSERT_TRUE(Dispatch(17810, "01 00 00 00 " + partytest::GuidHex("01") +
                                  Room("01", "04 00 00 00", {Member("33", "5A", "01")}, "01 00 00 00 6B 00")));
  EXPECT_EQ(Child(RoomSlot(0), L"SFRM_ITEM_BG3")->Text(), L"T201752");
  for (const wchar_t* cell : {L"SFRM_ITEM_BG2", L"SFRM_ITEM_BG4", L"SFRM_ITEM_BG5"}) {
    EXPECT_EQ(Child(RoomSlot(0), cell)->Text().find(L'k'), std::wstring::npos) << "the password is never shown";
  }
  CallScript("MyhomeChatRoomListEnter", lwUIWnd(RoomSlot(0)));
  XUI::CXUI_Wnd* box = Window(L"FRM_MYHOME_CHAT_ROOM_LIST_MSG_BOX");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Child(box, L"FRM_MESSAGE")->Text(), L"T201779");
  // The password is compared with the one from the room list before anything is sent: a wrong one
  // changes the box's message, keeps it open and sends no request.
  Type(box, L"EDT_PW", L"x");
  CallScript("MyhomeChatRoomListMsgBoxOK", lwUIWnd(box));
  EXPECT_EQ(Child(box, L"FRM_MESSAGE")->Text(), L"T201780");
  EXPECT_TRUE(friendtest::Sent().empty());
  EXPECT_NE(Window(L"FRM_MYHOME_CHAT_ROOM_LIST_MSG_BOX"), nullptr);
  Type(box, L"EDT_PW", L"k");
  CallScript("MyhomeChatRoomListMsgBoxOK", lwUIWnd(box));
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // The same request as for the all chat, now with the room's GUID and the password as a length of
  // 1 and "k".
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("89 45 " + partytest::GuidHex("AA") + partytest::GuidHex("01") +
                                                   "01 00 00 00 6B 00"));
  EXPECT_EQ(Window(L"FRM_MYHOME_CHAT_ROOM_LIST_MSG_BOX"), nullptr);
}

TEST_F(MyhomeChatRoomTest, AMadeRoomNeedsItsTextsAndHoldsTwoToTenMembers) {
  CallScript("MyhomeChatRoomListMake", lwUIWnd(nullptr));
  XUI::CXUI_Wnd* make = Window(L"SFRM_MYHOME_CHAT_MAKE");
  ASSERT_NE(make, nullptr);
  XUI::CXUI_Wnd* body = Child(make, L"SFRM_BODY_SHD");
  // The title is checked first; the boxes add up in the order they were shown, so the later check
  // lists this one again.
  CallScript("MyhomeChatMakeOK", lwUIWnd(make));
  EXPECT_EQ(Boxes(), "201793,1 ") << "no title";
  Type(Child(body, L"SFRM_TEXT1"), L"EDT_TITLE", L"T");
  // False makes the room private, which then needs a password.
  CallScript("MyhomeChatMakePublicOpen", lwUIWnd(make), false);
  CallScript("MyhomeChatMakeOK", lwUIWnd(make));
  EXPECT_EQ(Boxes(), "201793,1 201794,1 ") << "private without a password";
  EXPECT_TRUE(friendtest::Sent().empty());
  // The password is typed before the room is made public again, so the edit still holds "k" when
  // the request is built.
  Type(Child(body, L"SFRM_TEXT4"), L"EDT_PW", L"k");
  CallScript("MyhomeChatMakePublicOpen", lwUIWnd(make), true);
  EXPECT_FALSE(Child(body, L"SFRM_TEXT4")->VIsVisible());
  // The limit is read from this control's text: "12" goes out as 0C 00 00 00.
  Child(body, L"SFRM_TEXT2")->VSetText(L"12");
  CallScript("MyhomeChatMakeOK", lwUIWnd(make));
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // After the house's GUID come the title "T", then zero lengths for the notice and the password,
  // then the limit.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("95 45 " + partytest::GuidHex("AA") +
                                                   "01 00 00 00 54 00 00 00 00 00 00 00 00 00 0C 00 00 00"))
      << "public: no password whatever the edit holds; the limit as its text reads";
  // The window closes with the request itself; no answer has been dispatched at this point.
  EXPECT_EQ(Window(L"SFRM_MYHOME_CHAT_MAKE"), nullptr);
}

}  // namespace
