/*
 * Builds the world the defence tests run in: small panels given as XUI text, the real script
 * bindings, and a local player who can join a party. SetUp starts windows and scripts through the
 * base, then puts in recording functions whose calls pile up in one script global that Calls()
 * reads. JoinParty feeds a party packet to the process-wide party manager, so TearDown empties
 * that manager and the pilot manager before the base shuts down.
 */
#include "client/features/enhance/antique/tests/DefenceTestSupport.h"

#include "client/actor/QdPilotMan.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/enhance/antique/AntiqueExchangeWnd.h"
#include "client/features/enhance/antique/DefenceEntry.h"
#include "client/features/enhance/antique/PointCopyMachine.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace defencetest {
namespace {

// The fatigue panel has no label 11: the greying stops there.
constexpr const char* kDefenceWindows = R"(<XUI>
<FORM ID="FRM_POINT_COPY_MACHINE" W="300" H="100"><FORM ID="FRM_MARBLE" W="40" H="40"/>
  <FORM ID="FRM_CURRENT_POINT" X="40" W="40" H="20"/><FORM ID="FRM_NEXT_POINT" X="80" W="40" H="20"/>
  <BUTTON ID="FRM_POINT_EXCHANGE" Y="50" W="40" H="20"/><BUTTON ID="FRM_KILL_MONSTER" X="50" Y="50" W="40" H="20"/></FORM>
<FORM ID="FRM_CREATE_DEFENCE" W="100" H="100"/>
<FORM ID="FRM_DEFENCE_FATIGUE" W="300" H="100"><FORM ID="FRM_FATIGUE_TEXT" W="300" H="20"/>
  <FORM ID="FRM_EXP_TEXT0" X="0" Y="20" W="20" H="20"/>
  <FORM ID="FRM_EXP_TEXT1" X="20" Y="20" W="20" H="20"/>
  <FORM ID="FRM_EXP_TEXT2" X="40" Y="20" W="20" H="20"/>
  <FORM ID="FRM_EXP_TEXT3" X="60" Y="20" W="20" H="20"/>
  <FORM ID="FRM_EXP_TEXT4" X="80" Y="20" W="20" H="20"/>
  <FORM ID="FRM_EXP_TEXT5" X="100" Y="20" W="20" H="20"/>
  <FORM ID="FRM_EXP_TEXT6" X="120" Y="20" W="20" H="20"/>
  <FORM ID="FRM_EXP_TEXT7" X="140" Y="20" W="20" H="20"/>
  <FORM ID="FRM_EXP_TEXT8" X="160" Y="20" W="20" H="20"/>
  <FORM ID="FRM_EXP_TEXT9" X="180" Y="20" W="20" H="20"/>
  <FORM ID="FRM_EXP_TEXT10" X="200" Y="20" W="20" H="20"/>
  <FORM ID="FRM_EXP_TEXT12" X="240" Y="20" W="20" H="20"/></FORM>
<FORM ID="FRM_RESTORE_ITEM" W="100" H="100"><ICON ID="ICN_ITEM" W="40" H="40"/></FORM>
<FORM ID="SFRM_COLLECT_ANTIQUE" W="200" H="200"><ICON ID="ICN_MATERIAL" W="40" H="40"/>
  <ICON ID="ICN_TARGET" X="50" W="40" H="40"/><FORM ID="SFRM_ANTIQUE_TITLE" W="200" H="20">
  <FORM ID="IMG_TITLE_TAB" W="200" H="20"/></FORM><FORM ID="SFRM_COLOR_BG" Y="100" W="200" H="60">
  <FORM ID="FRM_HELP_TEXT" W="200" H="40"/><BUTTON ID="BTN_UP" Y="40" W="10" H="10"/>
  <BUTTON ID="BTN_DOWN" X="20" Y="40" W="10" H="10"/></FORM></FORM>
<FORM ID="SFRM_EXCHANGE_ZEDERAZ" W="200" H="200"><ICON ID="ICN_MATERIAL" W="40" H="40"/>
  <ICON ID="ICN_TARGET" X="50" W="40" H="40"/><FORM ID="SFRM_COLOR_BG" Y="100" W="200" H="60">
  <FORM ID="FRM_HELP_TEXT" W="200" H="40"/><BUTTON ID="BTN_UP" Y="40" W="10" H="10"/>
  <BUTTON ID="BTN_DOWN" X="20" Y="40" W="10" H="10"/></FORM><BUTTON ID="BTN_OK" Y="170" W="40" H="20"/></FORM>
<FORM ID="SFRM_EXCHANGE_SOCKETCARD" W="200" H="200"><ICON ID="ICN_MATERIAL" W="40" H="40"/>
  <ICON ID="ICN_TARGET" X="50" W="40" H="40"/><FORM ID="SFRM_COLOR_BG" Y="100" W="200" H="60">
  <FORM ID="FRM_HELP_TEXT" W="200" H="40"/></FORM><BUTTON ID="BTN_OK" Y="170" W="40" H="20"/></FORM>
<CURSOR ID="Cursor" W="32" H="32"/>
<MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108"><FORM ID="FRM_MESSAGE" W="200" H="40"/></MSG_BOX>
</XUI>)";

void RegisterDefenceScripts(lua_State* L) {
  AntiqueExchangeWnd::RegisterScript(L);
  PointCopyMachine::RegisterScript(L);
  DefenceEntry::RegisterScript(L);
}

}  // namespace

// Defined here like the destructor: if construction fails, the constructor has to destroy me_, and
// that needs the complete TestPlayer, which the header only declares.
DefenceTest::DefenceTest() = default;

DefenceTest::~DefenceTest() = default;

void DefenceTest::SetUp() {
  Start(kDefenceWindows, &RegisterDefenceScripts);
  player.SetID(friendtest::GuidOf(L'1'));
  // Only the names listed here are recorded. This has to follow Start, which sets up the scripts;
  // an empty answer means the chunk ran without error.
  ASSERT_EQ(friendtest::RunScript(friendtest::RecordCallsChunk(
                {"UpdateCopyPointNumber", "SetUsingCopyMachine", "StartAnimateCopyMax", "CallDefenceModEnter",
                 "InitDefenceMode7DelayTime", "InitF7EnterTime"})),
            "");
}

void DefenceTest::TearDown() {
  QdClientPartyMgr::Instance().Clear(false);
  QdClientPartyMgr::Instance().ClearOtherPartyName();
  // The manager forgets the player before me_ destroys it. In a test that never joined a party me_
  // is null and the reset does nothing.
  QdPilotMan::Get().ClearPlayer();
  me_.reset();
  EnhanceTest::TearDown();
}

void DefenceTest::JoinParty(const char* masterByte) {
  using partytest::GuidHex;
  using partytest::MemberHex;
  // Made once and kept, so a second join in the same test reuses the player. It has to be the
  // player's pilot before the packet arrives, so that the party's GUID can reach it.
  if (!me_) {
    me_ = std::make_unique<partytest::TestPlayer>(L'1', L"Me");
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(me_->unit.GetID()));
  }
  // Party 77 has two members, 11 being the player and 22 the other, so a masterByte of 11 makes
  // the player master and 22 does not.
  Kt::Stream packet = friendtest::Packet(GuidHex("77") + "01 00 00 00 02 " + MemberHex("11", "Me") +
                                         MemberHex("22", "Ab") + "01 00 00 00 50 00 " + GuidHex(masterByte) +
                                         partytest::DefaultOptionHex());
  ASSERT_TRUE(QdClientPartyMgr::Instance().ProcessPacket(15006, packet));
  ASSERT_TRUE(me_->unit.GetPartyGuid().IsNotNull());
  // Drops anything sent while joining, so that a test sees only its own packets.
  Sent().clear();
}

std::string DefenceTest::TakeQuestion() {
  XUI::CXUI_Wnd* box = Active(L"OK_CANCEL_BOX0");
  if (box == nullptr) return "";
  XUI::CXUI_Wnd* message = box->GetControl(L"FRM_MESSAGE");
  // The text is copied before the box closes. The question mark tells a box without a message
  // control from no box at all, which gives an empty string. Narrowing the characters one by one
  // suits plain ASCII messages only.
  const std::string text = message != nullptr ? std::string(message->Text().begin(), message->Text().end()) : "?";
  box->Close(false);
  XUI::CXUI_Manager::Instance().VDisplay();
  return text;
}

std::string DefenceTest::Calls() { return friendtest::ScriptGlobal("calls"); }

void DefenceTest::Open(const wchar_t* id) {
  // An id that kDefenceWindows lacks fails here, but that ends only this helper; the test itself
  // goes on.
  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(id, false, std::wstring()), nullptr);
}

}  // namespace defencetest
