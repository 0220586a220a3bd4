// The party window's recovery question through the script function the
// community installs: the fee from the player's recovery amount, the box
// or the no-fee message.
#include "client/features/community/PartyFeeQuestion.h"

#include <gtest/gtest.h>

#include <map>

#include "client/features/community/CommunityInstall.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/script/LuaValue.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

// The experience (ability 512) class 3 gives at the levels after the
// player's 10.
class RecoveryServices : public QdUIScriptServices {
 public:
  CUnit* PlayerUnit() override { return player; }
  int64_t ClassExperience(int32_t classNo, int32_t level) override {
    return classNo == 3 ? classRecovery[level] : 0;
  }
  CUnit* player = nullptr;
  std::map<int32_t, int64_t> classRecovery;
};

class PartyFeeQuestionTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    texts.SetText(550008, L"Pay %I64d (%I64d): %s?");
    texts.SetText(550010, L"Nothing to recover");
    for (int32_t number : {401111, 401112, 401113}) texts.SetText(number, L"U" + std::to_wstring(number % 10));
    me.unit.SetAbil(1, 10, false, false);
    me.unit.SetAbil(2, 3, false, false);
    services.player = &me.unit;
    services.classRecovery = {{11, 5}, {12, 6}};
    SetUIScriptServices(&services);
    registry.player = &me.pilot;
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallCommunity();
    ASSERT_TRUE(QdScripting::Init());
    ASSERT_EQ(friendtest::RunScript(friendtest::RecordCallsChunk({"CommonMsgBox"})), "");
  }
  void TearDown() override {
    QdScripting::Terminate();
    SetUIScriptServices(nullptr);
    FriendTest::TearDown();
  }
  XUI::CXUI_MsgBox* Box() { return dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX0")); }
  // The owner GUID as the script global "owner".
  static void SetOwnerGlobal() {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::PushValue(guard.GetState(), lwGUID(friendtest::GuidOf(L'4')));
    lua_setglobal(guard.GetState(), "owner");
  }

  RecoveryServices services;
  FakePilotRegistry registry;
  ActionTestCharacter me{UT_PLAYER, L"Me"};
};

TEST_F(PartyFeeQuestionTest, TheFeeIsAskedWithItsMoneyText) {
  // 12 gold, 34 silver and 56 copper a hundredth of the amount.
  me.unit.SetAbil64(567, 12345600);
  SetOwnerGlobal();
  ASSERT_EQ(friendtest::RunScript("FranYesNoMsgBox(owner)"), "");
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->GetControl(L"FRM_MESSAGE")->Text(), L"Pay 12345600 (12345600): 12U1  34U2  56U3?");
  EXPECT_EQ(Box()->Record().kind, PartyFeeQuestion::kBoxType);
  EXPECT_EQ(Box()->Record().owner, friendtest::GuidOf(L'4'));
  EXPECT_EQ(friendtest::ScriptGlobal("calls"), "");
}

TEST_F(PartyFeeQuestionTest, WithoutAFeeTheMessageSaysSo) {
  // A negative amount counts as none while the class gives experience at
  // both next levels.
  me.unit.SetAbil64(567, -500);
  PartyFeeQuestion::FranYesNoMsgBox(friendtest::GuidOf(L'4'));
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(friendtest::ScriptGlobal("calls"), "CommonMsgBox(Nothing to recover,1)");
  // Without a player there is nothing to recover either.
  ASSERT_EQ(friendtest::RunScript("calls = ''"), "");
  services.player = nullptr;
  PartyFeeQuestion::FranYesNoMsgBox(friendtest::GuidOf(L'4'));
  EXPECT_EQ(friendtest::ScriptGlobal("calls"), "CommonMsgBox(Nothing to recover,1)");
  EXPECT_EQ(Box(), nullptr);
}

TEST_F(PartyFeeQuestionTest, AFeeTextThatDoesNotTakeTheFeeAsksNothing) {
  me.unit.SetAbil64(567, 300);
  texts.SetText(550008, L"Pay %s now");
  PartyFeeQuestion::FranYesNoMsgBox(friendtest::GuidOf(L'4'));
  EXPECT_EQ(Box(), nullptr);
  // A class without experience at the second next level keeps a negative
  // amount: a fee is asked for.
  texts.SetText(550008, L"Pay %I64d (%I64d): %s?");
  services.classRecovery[12] = 0;
  me.unit.SetAbil64(567, -10000);
  PartyFeeQuestion::FranYesNoMsgBox(friendtest::GuidOf(L'4'));
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->GetControl(L"FRM_MESSAGE")->Text().substr(0, 12), L"Pay -10000 (");
}

}  // namespace
