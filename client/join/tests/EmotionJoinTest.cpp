// The program's installation joins the emotions: the chat's slash and
// at-sign commands and keywords reach the emotion definitions, the
// script's emotion check is the client's, and the emoticon, item skill,
// pet dyeing, pet page, pet upgrade and new-item mark scripts are in the program's
// script state.
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include "client/features/chat/ChatSeams.h"
#include "client/join/ClientJoin.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/uiscript/QdUIScriptServices.h"

namespace {

class EmotionJoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TiXmlDocument document;
    document.Parse(R"(<LINE_COMMAND>
      <EMOTION_KEYWORD><EMOTION ID="7" ACTION_NAME="a_wave" INPUT="wave" ICON_PATH="ui/wave.tga"/></EMOTION_KEYWORD>
      <BALLOON_KEYWARD><BALLOON ID="2" INPUT="love" ICON_PATH="ui/love.tga"/></BALLOON_KEYWARD>
    </LINE_COMMAND>)");
    ASSERT_TRUE(QdEmotiMgr::Instance().ParseXml(document.FirstChild()));
  }
  // The script state goes too, even after a failed assertion: the next
  // test starts the client with a state of its own.
  void TearDown() override {
    QdScripting::Terminate();
    QdEmotiMgr::Instance().Clear();
  }
};

// Without a local player nothing is sent, but a named emotion or balloon is
// the chat's command all the same.
TEST_F(EmotionJoinTest, TheChatsCommandsFindTheDefinitions) {
  JoinClientParts();
  const ChatSeams& seams = ChatSeams::Get();
  ASSERT_TRUE(seams.emotionCommand);
  ASSERT_TRUE(seams.emotionKeyword);
  EXPECT_TRUE(seams.emotionCommand(L"/wave"));
  EXPECT_TRUE(seams.emotionCommand(L"@love"));
  EXPECT_FALSE(seams.emotionCommand(L"/dance"));
  EXPECT_FALSE(seams.emotionCommand(L"wave"));
  EXPECT_FALSE(seams.emotionKeyword(L"I wave")) << "no player";
  NiPoint3 position;
  EXPECT_FALSE(UIScriptServices().CanPlayEmotion(7, position));
}

TEST_F(EmotionJoinTest, TheWindowScriptsOfTheseFeaturesAreRegistered) {
  JoinClientParts();
  ASSERT_TRUE(QdScripting::Init());
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_State* L = guard.GetState();
    for (const char* name : {"CallUniEmotiUI", "OnClickEmotiPage", "OnClickEmotiCategory", "OnSelectSubTypeItem",
                             "OnSelectEmotiItem", "OnOverEmotiItem", "IsMyPlayerLearnInteractiveEmotion", "CallItemSkillUI",
                             "GetPetDyeingRandColorMax", "GetPetDyeingRandColorIndex", "CheckPetColorChange",
                             "Net_PT_C_M_REQ_ITEM_CHANGE_TO_PET", "DrawTextToPetState", "UI_RefreshPetSkillUI",
                             "ShowBalloonToIdleActionChange", "HideBalloonToIdleActionChange", "TickTwinkleBtn",
                             "CheckPetNameChange", "CheckPetNameFiltering", "Net_PT_C_M_REQ_PET_RENAME", "GetPetRenamePay",
                             "GetPetDyeingPay", "GetPetRenamePayInt64", "GetPetDyeingPayInt64", "OnClickDyeingBtn",
                             "SendReqFeedPet", "UsePetTrainItem", "SendChangeExpItem",
                             "PetUpgradeCall", "PetUpgradeInit", "RequestPetUpgrade",
                             "ApplyCurrentInv", "CallNewInvItem", "CallNewInvItem_Tab"}) {
      lua_getglobal(L, name);
      EXPECT_TRUE(lua_isfunction(L, -1)) << name;
      lua_pop(L, 1);
    }
  }
}

}  // namespace
