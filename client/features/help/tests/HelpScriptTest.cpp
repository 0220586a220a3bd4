// The help system's script classes: values of help objects found again from
// their handle and never from another value, the walk and the conditions
// through the scripts, and the character GUID the scripts keep.
#include <lua.hpp>

#include "client/features/help/lwHelpSystem.h"
#include "client/features/help/tests/HelpFixture.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"

namespace {

// Object 5 has a different number in each numeric field, so a getter bound to the wrong field
// shows up. Objects 7 and 9 share one condition, so a single activation shows both, in list order.
const char kObjects[] =
    "<HELP>"
    "<HELP_OBJECT ID='5' Condition='OpenUI' Value='frm_inven' UI_Type='2' Title='11' Message='12' HelperMsg='13' "
    "Related_UI='FRM_INVEN' CallEventID='40'/>"
    "<HELP_OBJECT ID='7' Condition='LevelUp' Value='7'/>"
    "<HELP_OBJECT ID='9' Condition='LevelUp' Value='7'/>"
    "</HELP>";

class HelpScriptTest : public HelpFixture {
 protected:
  void SetUp() override {
    HelpFixture::SetUp();
    m_kRegistrations = ScriptRegistrationList();
    m_kGuide = Help().GetHelperGuid();
    // The class has to be on the registration list before Init, which builds the script state from
    // it. The earlier list is kept because it is global and TearDown restores it.
    AddScriptRegistration(&lwHelpSystem::RegisterWrapper);
    QdScripting::Configure(QdScriptSettings());
    ASSERT_TRUE(QdScripting::Init());
    Load(kObjects);
  }
  void TearDown() override {
    // The scripts end first, while the help objects their values point to still exist.
    QdScripting::Terminate();
    SetScriptRegistrations(m_kRegistrations);
    Help().SetHelperGuid(m_kGuide);
    HelpFixture::TearDown();
  }
  // The chunk's error; empty for none.
  static std::string Run(const std::string& kChunk) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    if (luaL_dostring(L, kChunk.c_str()) == 0) return "";
    // An error value that is no string gives a null pointer and is reported as "?", so a failed
    // chunk is not taken for success. The text is copied before the pop, after which Lua may free
    // it.
    std::string kError = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "?";
    lua_pop(L, 1);
    return kError;
  }

  std::vector<ScriptRegistrationFn> m_kRegistrations;
  Kt::GUID m_kGuide;
};

TEST_F(HelpScriptTest, AHandleGivesItsObjectAgainAndAnythingElseGivesNil) {
  EXPECT_EQ(Run("local h = GetHelpSystem() h:ActivateByConditionString('OpenUI', 'FRM_INVEN') "
                "local o = h:GetActivatedObject() local again = HelpObject(o:GetObject()) "
                "assert(not again:IsNil() and again:GetID() == 5) "
                "assert(o:GetUIType() == 2 and o:GetTitleTTID() == 11 and o:GetMessageTTID() == 12) "
                "assert(o:GetHelperMsgTTID() == 13 and o:GetRelatedUIName() == 'FRM_INVEN' and o:GetCallEventID() == 40) "
                "assert(HelpObject(12345):IsNil(), 'a number') "
                "assert(HelpObject(h:GetObject()):IsNil(), 'the system is no help object') "
                "assert(HelpSystem(h:GetObject()):GetObject() ~= nil) "
                "kept = o"),
            "");
  EXPECT_EQ(m_kShown, (std::vector<int32_t>{5}));
  // Clearing the system drops its objects while the script still holds one, and that value must
  // turn empty rather than dangle.
  Help().Clear();
  EXPECT_EQ(Run("assert(kept:IsNil() and kept:GetID() == 0, 'an object gone reads nil')"), "");
  // Called with a dot, the method gets no object as its first argument and must raise a Lua error.
  EXPECT_NE(Run("GetHelpSystem().IsNil()").find("no class at first argument"), std::string::npos);
}

TEST_F(HelpScriptTest, ConditionsSkipObjectsSwitchedOffButTheWalkReachesThemUncounted) {
  ASSERT_EQ(Run("local h = GetHelpSystem() h:ActivateByConditionInt('LevelUp', 7) "
                "local o = h:GetActivatedObject() assert(o:GetID() == 9, 'the last one shown') "
                "o:SetDoNotActivateAgain(true) assert(o:GetDoNotActivateAgain())"),
            "");
  EXPECT_EQ(m_kShown, (std::vector<int32_t>{7, 9}));
  m_kShown.clear();
  // The text '7' meets the same condition as the number 7 did, but object 9 is now switched off
  // and left out.
  ASSERT_EQ(Run("GetHelpSystem():ActivateByConditionString('LevelUp', '7')"), "");
  EXPECT_EQ(m_kShown, (std::vector<int32_t>{7}));
  m_kShown.clear();
  ASSERT_EQ(Run("local h = GetHelpSystem() h:ActivateNextObject() h:ActivateNextObject() h:ActivatePrevObject()"),
            "");
  // The walk starts from object 7: next gives 9, next again wraps round to 5, and back from the
  // first wraps to 9.
  EXPECT_EQ(m_kShown, (std::vector<int32_t>{9, 5, 9})) << "past the last comes the first";
  // The 1 comes from the LevelUp activation at the start; the two visits by the walk add nothing.
  EXPECT_EQ(Help().GetHelpObject(9, false)->m_iActivatingCount, 1);
}

TEST_F(HelpScriptTest, TheScriptsKeepTheCharacterGuidThroughAResetUntilRemoved) {
  // Set directly, so the test needs no file: the reset must keep this GUID as well as the helper
  // GUID, which is a separate value.
  Help().SetLoadedPlayerGuid(m_kGuid);
  ASSERT_EQ(Run("RegistHelperGuid(GUID('12345678-9ABC-DEF0-1122-334455667788')) "
                "GetHelpSystem():ResetActivatingCount() "
                "assert(GetHelperGuid():IsEqual(GUID('12345678-9ABC-DEF0-1122-334455667788')))"),
            "");
  EXPECT_EQ(Help().GetLoadedPlayerGuid(), m_kGuid) << "kept through the reset";
  ASSERT_EQ(Run("RemoveHelperGuid() assert(GetHelperGuid():IsNil())"), "");
  EXPECT_EQ(Help().GetLoadedPlayerGuid(), Kt::GUID()) << "the next load reads again";
}

}  // namespace
