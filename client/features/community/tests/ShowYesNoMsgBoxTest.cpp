/*
 * Opens yes/no message boxes from small inline layouts and checks the controls, record and custom
 * data that result. ShowYesNoMsgBox and ShowYesNoMsgBoxLimit copy a template from the loaded
 * layout and add a counter to its ID, so a test finds its box again as OK_CANCEL_BOX0 or
 * OK_CANCEL_BOXLIMIT1. The fixture points process-wide state, such as the text table, the party
 * port, the login settings and the script, at its own members and undoes this in TearDown. A
 * layout has to be loaded before the first box is asked for.
 */
#include "client/features/community/ShowYesNoMsgBox.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "client/actor/ActorServices.h"
#include "client/app/QdLoginSettings.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/IUIPartyPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/world/QdWorld.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

// The IDs are template names without a counter. OK_CANCEL_BOX_CLOSE has no FRM_MESSAGE, so the
// close type must also open when there is no control to take its message.
constexpr const char* kYesNoBoxLayout = R"(<XUI>
  <MSG_BOX ID="OK_CANCEL_BOX" W="300" H="150">
    <FORM ID="FRM_MESSAGE" X="20" W="260" H="20"/>
    <FORM ID="BTN_OK" W="60" H="20"/><FORM ID="BTN_CANCEL" W="60" H="20"/>
  </MSG_BOX>
  <MSG_BOX ID="OK_CANCEL_BOX_CLOSE" W="300" H="150">
    <FORM ID="BTN_OK" W="60" H="20"/><FORM ID="BTN_CANCEL" W="60" H="20"/>
  </MSG_BOX>
</XUI>)";

constexpr const char* kLimitLayout = R"(<XUI>
  <MSG_BOX ID="OK_CANCEL_BOXLIMIT" W="300" H="150">
    <FORM ID="FRM_MESSAGE" X="20" W="260" H="20"/>
    <FORM ID="BTN_OK" W="60" H="20"/><FORM ID="BTN_CANCEL" W="60" H="20"/><FORM ID="BTN_REFUSE" W="60" H="20"/>
  </MSG_BOX>
</XUI>)";

// The same template ID as in kLimitLayout, but with neither FRM_MESSAGE nor BTN_REFUSE, for the
// path where those lookups find nothing.
constexpr const char* kLimitLayoutWithoutRefuse = R"(<XUI>
  <MSG_BOX ID="OK_CANCEL_BOXLIMIT" W="300" H="150">
    <FORM ID="BTN_OK" W="60" H="20"/><FORM ID="BTN_CANCEL" W="60" H="20"/>
  </MSG_BOX>
</XUI>)";

// Only the state-modify flag is asked of the party by the limited box.
class StateModifyParty : public IUIPartyPort {
 public:
  bool IsPartyCommandAllowed(bool) override { return false; }
  void AnswerPartyInvite(bool, const Kt::GUID&) override {}
  void SendReqLeaveParty() override {}
  void AnswerPartyJoinRequest(bool, const Kt::GUID&) override {}
  UIPaidDungeonEntry DungeonEntry() override { return UIPaidDungeonEntry(); }
  bool IsExpeditionMaster(const Kt::GUID&) override { return false; }
  void SendDisperseExpedition() override {}
  void SendLeaveExpedition() override {}
  void SendKickoutExpedition(const Kt::GUID&) override {}
  void AnswerExpeditionInvite(bool, const Kt::GUID&) override {}
  void AnswerExpeditionJoinRequest(bool, const Kt::GUID&) override {}
  uint8_t PartyStateModify() override { return flag; }

  // Public so that a test can change it between two boxes; the port hands out the current value at
  // each call.
  uint8_t flag = 0;
};

class YesNoBoxTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kYesNoBoxLayout));
    // Each text is "T" plus its own number, so an expected "T96" proves which number was looked up
    // and not merely that some text was set.
    for (int32_t number : {96, 97, 252, 400536, 400537, 400647, 799367}) texts.SetText(number, L"T" + std::to_wstring(number));
    g_pkTT = &texts;
  }
  void TearDown() override {
    // The port may point at the member party, which dies with the fixture, so the old pointer goes
    // back first. Tests that never call PrepareButtonPlacing pass here too and simply write back
    // the port they started with.
    FeaturePorts().party = savedParty;
    QdScripting::Terminate();
    // The auto-login test switches this singleton on; left on, it would suppress boxes in later
    // tests.
    QdLoginSettings::Instance().SetInUse(false);
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }
  // Takes the full ID with its counter. The result is null both when no such box is active and
  // when the active control is not a message box, so callers check it before use.
  XUI::CXUI_MsgBox* Box(const wchar_t* id) { return dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(id)); }

  // The party port and a script state that records the button placing.
  void PrepareButtonPlacing() {
    savedParty = FeaturePorts().party;
    FeaturePorts().party = &party;
    // Settings and library have to be in place before Init creates the script state, and the chunk
    // below can only run after it. The Lua function appends the three button IDs and a semicolon
    // per call, so placed shows the argument order as well as the number of calls.
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    ASSERT_TRUE(QdScripting::Init());
    ASSERT_EQ(friendtest::RunScript("placed = '' function PartyJoinWndButtonPosModify(ok, cancel, refuse) "
                                    "placed = placed .. ok:GetID():GetStr() .. cancel:GetID():GetStr() .. "
                                    "refuse:GetID():GetStr() .. ';' end"),
              "");
  }

  QdTextLookup texts;
  StateModifyParty party;
  // Initialised here as well as in PrepareButtonPlacing, so TearDown has a valid port to restore
  // in every test.
  IUIPartyPort* savedParty = FeaturePorts().party;
};

TEST_F(YesNoBoxTest, BoxCarriesItsRecordCustomValueAndButtonTexts) {
  const Kt::GUID owner(std::wstring(L"11111111-2222-3333-4444-555555555555"));
  ShowYesNoMsgBox(L"join?", owner, 23, 0x01020304, false);
  XUI::CXUI_MsgBox* pkBox = Box(L"OK_CANCEL_BOX0");
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->Record().kind, 23);
  EXPECT_EQ(pkBox->Record().owner, owner);
  int32_t value = 0;
  // Four different bytes make a truncated or reordered copy of the custom value visible.
  ASSERT_TRUE(pkBox->CopyCustomDataTo(&value, sizeof value));
  EXPECT_EQ(value, 0x01020304);
  EXPECT_EQ(pkBox->GetControl(L"FRM_MESSAGE")->Text(), L"join?");
  EXPECT_EQ(pkBox->GetControl(L"FRM_MESSAGE")->Location().x, 20);
  EXPECT_EQ(pkBox->GetControl(L"BTN_OK")->Text(), L"T96");
  EXPECT_EQ(pkBox->GetControl(L"BTN_CANCEL")->Text(), L"T97");
  // Type 3 takes its OK text from 400536 where type 23 took 96: the button texts depend on the box
  // type. The first box is still open, so this one gets counter 1.
  ShowYesNoMsgBox(L"sure?", Kt::GUID(), 3, 0, false);
  EXPECT_EQ(Box(L"OK_CANCEL_BOX1")->GetControl(L"BTN_OK")->Text(), L"T400536");
}

TEST_F(YesNoBoxTest, NewBoxTakesTheLowestFreeCounter) {
  for (int i = 0; i < 3; ++i) ShowYesNoMsgBox(L"q", Kt::GUID(), 1, i, false);
  // Boxes 0, 1 and 2 are open and the middle one is closed. The assertion after the display pass
  // makes sure that 1 is really free; the next box must then fill that gap and not become number
  // 3.
  manager->Close(L"OK_CANCEL_BOX1");
  manager->VDisplay();
  ASSERT_EQ(Box(L"OK_CANCEL_BOX1"), nullptr);
  ShowYesNoMsgBox(L"again", Kt::GUID(), 1, 7, false);
  ASSERT_NE(Box(L"OK_CANCEL_BOX1"), nullptr);
  EXPECT_EQ(Box(L"OK_CANCEL_BOX1")->GetControl(L"FRM_MESSAGE")->Text(), L"again");
}

TEST_F(YesNoBoxTest, CloseTypeUsesItsOwnTemplateAndAutoLoginAsksNothing) {
  ShowYesNoMsgBox(L"leave?", Kt::GUID(), 26, 0, false);
  XUI::CXUI_MsgBox* pkBox = Box(L"OK_CANCEL_BOX_CLOSE0");
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->GetControl(L"BTN_OK")->Text(), L"T252");
  EXPECT_EQ(pkBox->GetControl(L"BTN_CANCEL")->Text(), L"T400647");
  // With auto-login in use, type 4 opens nothing. Counter 0 of OK_CANCEL_BOX is unused at this
  // point, since the box above came from the other template, so a box opened by mistake would be
  // found under this ID.
  QdLoginSettings::Instance().SetInUse(true);
  ShowYesNoMsgBox(L"login?", Kt::GUID(), 4, 0, false);
  EXPECT_EQ(Box(L"OK_CANCEL_BOX0"), nullptr);
}

TEST_F(YesNoBoxTest, LimitedBoxKeepsItsTextAndHidesRefuseOnlyWithAWorld) {
  ASSERT_TRUE(Load(kLimitLayout));
  const Kt::GUID owner(std::wstring(L"11111111-2222-3333-4444-555555555555"));
  ShowYesNoMsgBoxLimit(L"join? 15", owner, 10, L"join? $REMAIN_SEC$");
  EXPECT_EQ(Box(L"OK_CANCEL_BOXLIMIT0"), nullptr) << "no world, no box";
  // Constructing the world is enough for the limited box to find one; the same call that opened
  // nothing above now succeeds.
  QdWorld world;
  ShowYesNoMsgBoxLimit(L"join? 15", owner, 10, L"join? $REMAIN_SEC$");
  ShowYesNoMsgBoxLimit(L"second", owner, 1, L"");
  XUI::CXUI_MsgBox* pkBox = Box(L"OK_CANCEL_BOXLIMIT0");
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->Record().kind, 10);
  EXPECT_EQ(pkBox->Record().owner, owner);
  std::vector<uint8_t> kCustom;
  // The custom data is the pattern, not the displayed text: the 18 characters of "join?
  // $REMAIN_SEC$" at two bytes each give 36 bytes, with no terminating zero. The placeholder stays
  // intact, so the message can be built again from it.
  ASSERT_TRUE(pkBox->GetCustomDataVector(kCustom));
  EXPECT_EQ(kCustom,
            vtest::HexBytes("6A 00 6F 00 69 00 6E 00 3F 00 20 00 24 00 52 00 45 00 4D 00 41 00 49 00 4E 00 5F 00 "
                            "53 00 45 00 43 00 24 00"));
  EXPECT_EQ(pkBox->GetControl(L"FRM_MESSAGE")->Text(), L"join? 15");
  EXPECT_EQ(pkBox->GetControl(L"BTN_OK")->Text(), L"T96");
  EXPECT_EQ(pkBox->GetControl(L"BTN_CANCEL")->Text(), L"T97");
  EXPECT_EQ(pkBox->GetControl(L"BTN_REFUSE")->Text(), L"T799367");
  // The refuse button receives its text even though it is hidden, so text and visibility are
  // checked separately.
  EXPECT_FALSE(pkBox->GetControl(L"BTN_REFUSE")->VIsVisible());
  ASSERT_NE(Box(L"OK_CANCEL_BOXLIMIT1"), nullptr);
  EXPECT_EQ(Box(L"OK_CANCEL_BOXLIMIT1")->GetControl(L"FRM_MESSAGE")->Text(), L"second");
}

TEST_F(YesNoBoxTest, LimitedBoxWithoutRefuseStillNamesItsButtons) {
  ASSERT_TRUE(Load(kLimitLayoutWithoutRefuse));
  QdWorld world;
  // 0x4 is one of the bits in 0x205 and party.flag is 0, so the conditions for placing three
  // buttons hold while the layout offers only two. The missing button must not keep the other two
  // from getting their texts.
  world.SetAttr(0x4);
  PrepareButtonPlacing();
  ShowYesNoMsgBoxLimit(L"join?", Kt::GUID(), 10, L"join?");
  XUI::CXUI_MsgBox* pkBox = Box(L"OK_CANCEL_BOXLIMIT0");
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->GetControl(L"BTN_OK")->Text(), L"T96");
  EXPECT_EQ(pkBox->GetControl(L"BTN_CANCEL")->Text(), L"T97");
}

// On grounds of the bits 0x205, while the party's flag is 0, the party
// script places the three buttons.
TEST_F(YesNoBoxTest, LimitedBoxButtonsArePlacedByTheScriptOnPartyGrounds) {
  ASSERT_TRUE(Load(kLimitLayout));
  QdWorld world;
  PrepareButtonPlacing();
  // 0x1 and 0x200 each share a bit with 0x205 and are placed. 0x2 & 0x205 is 0, so the script
  // stays out; 0x4 matches, but the flag 1 prevents the call.
  const struct {
    int32_t attr;
    uint8_t flag;
    const char* placed;
  } cases[] = {{0x1, 0, "BTN_OKBTN_CANCELBTN_REFUSE;"}, {0x200, 0, "BTN_OKBTN_CANCELBTN_REFUSE;"},
               {0x2, 0, ""}, {0x4, 1, ""}};
  for (const auto& c : cases) {
    world.SetAttr(c.attr);
    party.flag = c.flag;
    // Cleared for each case because the Lua function appends; otherwise the text of an earlier
    // case would still be there when an empty one is expected.
    ASSERT_EQ(friendtest::RunScript("placed = ''"), "");
    ShowYesNoMsgBoxLimit(L"join?", Kt::GUID(), 10, L"join?");
    EXPECT_EQ(friendtest::ScriptGlobal("placed"), c.placed) << c.attr << " " << int(c.flag);
  }
}

// The held trigger's question through the actor's installed service: the
// next free box, with the text of its number, the owner and the box type.
TEST_F(YesNoBoxTest, TheHeldTriggersQuestionIsTheNextFreeBox) {
  // The installation fills the actor's service, so it has to run before the service is fetched and
  // tested.
  InstallCommunity();
  const auto& fnShow = ActorServices::Get().showYesNoMsgBox;
  ASSERT_TRUE(fnShow);
  texts.SetText(720011, L"enter together?");
  // Occupies counter 0, which moves the two questions below to 1 and 2.
  ShowYesNoMsgBox(L"other", Kt::GUID(), 1, 0, false);
  const Kt::GUID owner(std::wstring(L"11111111-2222-3333-4444-555555555555"));
  fnShow(720011, owner, 85);
  fnShow(720011, Kt::GUID(), 85);
  XUI::CXUI_MsgBox* pkBox = Box(L"OK_CANCEL_BOX1");
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->GetControl(L"FRM_MESSAGE")->Text(), L"enter together?");
  EXPECT_EQ(pkBox->Record().kind, 85);
  EXPECT_EQ(pkBox->Record().owner, owner);
  EXPECT_EQ(pkBox->GetControl(L"BTN_OK")->Text(), L"T96");
  EXPECT_EQ(pkBox->GetControl(L"BTN_CANCEL")->Text(), L"T97");
  ASSERT_NE(Box(L"OK_CANCEL_BOX2"), nullptr) << "a second question does not close the first";
  EXPECT_EQ(Box(L"OK_CANCEL_BOX2")->Record().kind, 85);
}

TEST_F(YesNoBoxTest, ScriptEntryIsPublishedByTheInstallation) {
  InstallCommunity();
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  // A bare Lua state without QdScripting shows that the installation registered the entry itself.
  // If the name were missing, lua_getglobal would push nil and the check would fail.
  RunScriptRegistrations(L);
  lua_getglobal(L, "CallYesNoMsgBox");
  EXPECT_TRUE(lua_isfunction(L, -1));
  lua_pop(L, 1);
  lua_close(L);
}

}  // namespace
