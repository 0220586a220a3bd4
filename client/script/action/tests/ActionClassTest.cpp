/*
 * Tests the script class of actions by running Lua snippets against a real pooled action and
 * checking the results from both the script and the native side. The fixture registers an XML
 * definition, creates the action from it and publishes it to scripts as the global "a". Tests
 * cover values over no action, slots, flags, timers, parameters, packet ownership, pooled reuse
 * and skill queries. Many case tables run in order, with later rows relying on what earlier rows
 * changed.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "base/text/Stream.h"
#include "client/script/action/tests/ActionScriptFixture.h"
#include "client/script/lwPacket.h"
#include "client/script/values/lwAction.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"

namespace {

// Two slots are the fewest that let a test step forward once and then hit the end. HIT_COUNT has
// trailing letters on purpose, to show that integer reading stops at the first character that is
// not a digit.
constexpr const char* kTwoSlotAction = R"(<ACTION ID="a_two" TYPE="EFFECT" NEXT="a_next">
  <SLOT NAME="First" LOOP="TRUE" USE_EVENTSCRIPT="TRUE"/>
  <SLOT NAME="Second"/>
  <FSM SCRIPT="Act_Two" HIT_COUNT="12abc" SPEED="2.5"/>
</ACTION>)";

class ActionClassTest : public ActionScriptFixture {
 protected:
  // The first integer after the packet type of the action's packet.
  std::string HeldInt() {
    // The packet type lies ahead of the data, so it is popped first; without that the integer read
    // would start at the wrong bytes.
    Run("held = a:GetParamAsPacket() held:PopWord()");
    return Eval("held:PopInt()");
  }
  void SetUp() override {
    ActionScriptFixture::SetUp();
    // The document has to be registered before CreateAction, which looks the definition up by its
    // ID.
    AddActionXml();
    action = QdActionPool::Instance().CreateAction("a_two");
    ASSERT_NE(action, nullptr);
    Put("a", lwAction(action));
  }
  void TearDown() override {
    // Releases whatever the member points at now, so a test that releases the action itself must
    // store a new one there.
    QdActionPool::Instance().ReleaseAction(action);
    ActionScriptFixture::TearDown();
  }
  void AddActionXml() { services.AddDocument("a_two", kTwoSlotAction); }

  QdAction* action = nullptr;
};

}  // namespace

// Neutral does not always mean zero or false: the skill level is 1, IsLeft is true and the ID is a
// fixed text. Scripts can rely on these answers, so a change to one of them is a change in
// behaviour.
TEST_F(ActionClassTest, ActionOverNothingAnswersNeutrallyAndChangesNothing) {
  Put("n", lwAction());
  const ScriptCase cases[] = {
      {"n:GetID()", "Null_Action"},
      {"n:IsNil()", "true"},
      {"n:GetSkillLevel()", "1"},
      {"n:IsLeft()", "true"},
      {"n:SetSlot(0)", "false"},
      {"n:GetSlotCount()", "0"},
      {"n:GetActionStartPos():IsZero()", "true"},
      {"n:GetInputSlotInfo():IsNil()", "true"},
      {"n:GetParam(5)", ""},
      {"n:SetParamInt(5, 1)", "false"},
      {"n:GetParamInt(5)", "0"},
      {"n:GetParamAsPacket():IsNil()", "true"},
      {"n:GetTargetList():IsNil()", "true"},
      {"n:GetTargetInfo(0):IsNil()", "true"},
      {"n:GetTargetGUID(0):IsNil()", "true"},
      {"n:StartTimer(1, 1, 1)", "false"},
      {"n:GetActionName()", ""},
      {"n:IsSkillFireType(1)", "false"},
  };
  ExpectValues(cases);
  // These setters must neither raise an error nor leave a trace, which the next line checks
  // through the stage and the ID.
  Run("n:SetID('x') n:NextStage() n:SetParam(1, 'y') n:AddNewGUID(GUID()) n:ChangeToNextActionOnNextUpdate(true, true)");
  EXPECT_TRUE(Is("n:GetCurrentStage() == 0 and n:GetID() == 'Null_Action'"));
}

TEST_F(ActionClassTest, DummyActionWarnsOnEveryCall) {
  ChannelLines warnings(9);
  // The second call runs only if the first gave a nil value, so the count of two also depends on
  // that.
  EXPECT_TRUE(Is("GetDummyAction():IsNil() and GetDummyAction():IsNil()"));
  EXPECT_EQ(warnings.Count("[WARNING](lwAction::lwAction-"), 2);
  EXPECT_EQ(warnings.Count("!\"pkAction is NULL\""), 2);
}

TEST_F(ActionClassTest, EveryWrapperOverNoActionWarnsOnce) {
  ChannelLines warnings(9);
  // Wrapping an explicit null pointer warns, whereas the default constructor used for "none" below
  // stays silent. The count therefore stays at 1 until the script makes its own value from nil,
  // which brings it to 2.
  const lwAction made(nullptr);
  EXPECT_TRUE(made.IsNil());
  EXPECT_EQ(warnings.Count("[WARNING](lwAction::lwAction-"), 1) << "made by native code";
  const lwAction copy = made;
  EXPECT_TRUE(copy.IsNil());
  const lwAction held(action);
  EXPECT_FALSE(held.IsNil());
  const lwAction none;
  EXPECT_TRUE(none.IsNil());
  EXPECT_EQ(warnings.Count("!\"pkAction is NULL\""), 1) << "copies, real actions and plain nil values are silent";
  EXPECT_TRUE(Is("Action(nil):IsNil()"));
  EXPECT_EQ(warnings.Count("!\"pkAction is NULL\""), 2) << "made by a script";
}

TEST_F(ActionClassTest, ClassArgumentsRefuseOtherValues) {
  // The number 5 stands where an action is expected. The call raises a Lua error, and pcall turns
  // that into false plus the message.
  Run("ok, message = pcall(function() return a:CheckCanEnter(5, 'a_two', true) end)");
  EXPECT_TRUE(Is("ok == false"));
  // The final true asks for a plain search; otherwise the brackets, dots and question mark in the
  // message would be read as Lua pattern characters.
  EXPECT_TRUE(Is("message:find(\"no class at first argument. (forgot ':' expression ?)\", 1, true) ~= nil"));
  // A method called with '.' has no action to work on.
  Run("ok, message = pcall(function() return a.GetID() end)");
  EXPECT_TRUE(Is("ok == false"));
  // The class table called with anything but an action handle gives none.
  EXPECT_TRUE(Is("Action(3):IsNil() and Action(a):IsNil()"));
}

TEST_F(ActionClassTest, IdentityAndSlotsOfTheDefinition) {
  // The rows form a sequence. Refused SetSlot calls leave slot 0 current, the first NextSlot moves
  // to 1, and the second gives false and stays there, as slot 1 is the last. Names come back in
  // lower case, "First" as "first", and a slot number outside 0 to 1 gives an empty name.
  const ScriptCase cases[] = {{"a:GetID()", "a_two"},
                {"a:GetActionType()", "EFFECT"},
                {"a:GetSlotCount()", "2"},
                {"a:GetActionName()", "first"},
                {"a:IsSlotLoop()", "true"},
                {"a:IsSlotEventScript()", "true"},
                {"a:GetSlotAnimName(1)", "second"},
                {"a:GetSlotAnimName(-2)", ""},
                {"a:GetSlotAnimName(2)", ""},
                {"a:SetSlot(-1)", "false"},
                {"a:SetSlot(2)", "false"},
                {"a:GetCurrentSlot()", "0"},
                {"a:NextSlot()", "true"},
                {"a:GetCurrentSlotAnimName()", "second"},
                {"a:NextSlot()", "false"},
                {"a:GetCurrentSlot()", "1"},
                {"a:GetNextActionName()", "a_next"},
                {"a:GetScriptParam('SPEED')", "2.5"},
                {"a:GetScriptParamAsFloat('SPEED')", "2.5"},
                {"a:GetScriptParamAsInt('HIT_COUNT')", "12"},
                {"a:GetScriptParam('NONE')", ""},
                {"a:GetScriptParamAsInt('NONE')", "0"},
                {"a:GetScriptParam(nil)", ""}};
  ExpectValues(cases);
  // Starts from slot 1: the first call goes to 0 and the second must stay there, since an unsigned
  // slot number would otherwise wrap to a huge value.
  Run("a:PrevSlot() a:PrevSlot()");
  EXPECT_EQ(action->GetCurrentSlot(), 0u);
  // A nil name does not clear the next action but sets it to the idle one.
  Run("a:SetNextActionName(nil)");
  EXPECT_EQ(action->GetNextActionName(), "a_idle");
}

TEST_F(ActionClassTest, FlowFlagsAreSingleBits) {
  // The second call overrides the first: its false clears the no-broadcast flag just set, bit
  // 0x10, and its true sets the no-animation flag, bit 0x20.
  Run("a:SetDoNotBroadCast(true) a:ChangeToNextActionOnNextUpdate(false, true)");
  EXPECT_TRUE(action->IsChangeToNextActionOnNextUpdate());
  EXPECT_FALSE(action->HasFlag(0x10));
  EXPECT_TRUE(action->HasFlag(0x20));
  EXPECT_TRUE(Is("a:GetDoNotBroadCast() == false and a:GetDoNotPlayAnimation() == true"));
  struct Case {
    const char* setter;
    uint32_t bit;
  };
  const Case cases[] = {{"SetCanChangeActorPos", 0x8},
                        {"SetAutoBroadCastWhenCastingCompleted", 0x400},
                        {"SetNoBroadCastTargetList", 0x400000},
                        {"SetIgnoreNotActionShift", 0x2000000}};
  // Each setter is switched on with the number 1 and off with false, so the loop also shows that a
  // script may pass a number for a flag.
  for (const Case& c : cases) {
    Run(std::string("a:") + c.setter + "(1)");
    EXPECT_TRUE(action->HasFlag(c.bit)) << c.setter;
    Run(std::string("a:") + c.setter + "(false)");
    EXPECT_FALSE(action->HasFlag(c.bit)) << c.setter;
  }
  // The direction is kept in a signed byte: 255 + 256 is 511, whose low byte 0xFF reads as -1.
  Run("a:SetDirection(255 + 256)");
  EXPECT_TRUE(Is("a:GetDirection() == -1"));
  // The action parameter is cut to its low byte too: 261 is 256 + 5, which leaves 5.
  Run("a:SetActionParam(261)");
  EXPECT_TRUE(Is("a:GetActionParam() == 5"));
}

TEST_F(ActionClassTest, ATimerIdStartedTwiceKeepsTheSecond) {
  world.accumTime = 3.0f;
  EXPECT_TRUE(Is("a:StartTimer(2, 0.5, 7)"));
  world.accumTime = 4.0f;
  // The third argument is the ID. Starting 7 again replaces the interval and restarts from the
  // present clock, 4.0, instead of adding a second timer.
  EXPECT_TRUE(Is("a:StartTimer(6, 1.5, 7)"));
  ASSERT_EQ(action->GetTimers().size(), 1u);
  EXPECT_EQ(action->GetTimers().front().fInterval, 1.5f);
  EXPECT_EQ(action->GetTimers().front().fStartTime, 4.0f);
  // An ID that was never started is ignored and the running timer stays.
  Run("a:DeleteTimer(99)");
  EXPECT_EQ(action->GetTimers().size(), 1u);
  Run("a:DeleteTimer(7)");
  EXPECT_TRUE(action->GetTimers().empty());
}

TEST_F(ActionClassTest, ElapsedTimeIsSignedMillisecondsOfTheWorldClock) {
  ActionTestCharacter actor;
  world.accumTime = 10.0f;
  // Entering stamps the action with the world clock, so the clock must be set beforehand. From
  // 10.0 to 10.25 is 250 ms; these times are exact in binary, which lets the test compare without
  // a tolerance.
  action->Enter(&actor.actor, action);
  ASSERT_EQ(action->GetActionEnterTime(), 10.0f);
  world.accumTime = 10.25f;
  EXPECT_EQ(Eval("a:GetElapsedTime()"), "250");
  // A clock behind the enter time gives a negative span, not a wrapped one.
  world.accumTime = 9.5f;
  EXPECT_EQ(Eval("a:GetElapsedTime()"), "-500");
}

// The parameter texts read and write with a decimal point whatever the
// process's numeric locale.
class ActionParamTest : public ActionClassTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ActionParamTest, NumbersAreKeptAsTexts) {
  // Copied into a string because a later setlocale call may overwrite the text the returned
  // pointer refers to.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  // A null result means that the locale is unknown and nothing was changed, so skipping here needs
  // no restore.
  if (std::setlocale(LC_NUMERIC, GetParam()) == nullptr) GTEST_SKIP() << GetParam() << " is not installed";
  // An unset parameter reads as "null", and the texts "null" and "NULL" both count as 0 when read
  // as numbers. Setting 2.25 stores "2.250000", which reads back as the integer 2, while
  // multiplying by 4 gives 9 and so shows that the fraction was kept. Setting nil is refused and
  // leaves the earlier "NULL" in place.
  const ScriptCase cases[] = {
      {"a:GetParam(5)", "null"},
      {"a:GetParamInt(5)", "0"},
      {"a:GetParamFloat(5)", "0"},
      {"a:GetParamAsPoint(5):IsZero()", "true"},
      {"a:SetParamInt(7, -12)", "true"},
      {"a:GetParam(7)", "-12"},
      {"a:GetParamFloat(7)", "-12"},
      {"a:SetParamFloat(7, 2.25)", "true"},
      {"a:GetParam(7)", "2.250000"},
      {"a:GetParamInt(7)", "2"},
      {"a:GetParamFloat(7) * 4", "9"},
      {"a:SetParam(3, '12abc')", "true"},
      {"a:GetParamInt(3)", "12"},
      {"a:SetParam(3, 'null')", "true"},
      {"a:GetParamFloat(3)", "0"},
      {"a:SetParam(3, 'NULL')", "true"},
      {"a:GetParamFloat(3) + a:GetParamInt(3)", "0"},
      {"a:SetParam(3, nil)", "false"},
      {"a:GetParam(3)", "NULL"},
  };
  ExpectValues(cases);
  // Texts and points are stored apart, so number 2 can hold one of each and setting the point does
  // not disturb the text.
  Run("a:SetParam(2, 'text') a:SetParamAsPoint(2, Point3(1, 2, 3))");
  EXPECT_TRUE(Is("a:GetParam(2) == 'text' and a:GetParamAsPoint(2):GetY() == 2"));
  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_NUMERIC, before.c_str());
}

// The German locale writes a decimal comma, so number code that followed the locale would fail
// there while passing under "C".
INSTANTIATE_TEST_SUITE_P(Locales, ActionParamTest, ::testing::Values("C", "de_DE.UTF-8"));

TEST_F(ActionClassTest, ThePacketSlotOwnsOneStream) {
  // Its own packet handed back keeps the stream.
  Run("p = NewPacket(1) p:PushInt(77) a:SetParamAsPacket(p)");
  ASSERT_NE(action->GetParamAsPacket(), nullptr);
  // Handing over an owned packet moves its stream to the action, and the script's own value is
  // left with nothing.
  EXPECT_TRUE(Is("p:IsNil()"));
  // A plain replace would delete the old stream before taking the new one, and here both are the
  // same stream. Reading 77 afterwards shows that this case is handled.
  Run("a:SetParamAsPacket(a:GetParamAsPacket())");
  EXPECT_EQ(HeldInt(), "77");
  // A second owned packet replaces the first: a packet lent over the first
  // reads as nil.
  Run("old = a:GetParamAsPacket() q = NewPacket(2) q:PushInt(5) a:SetParamAsPacket(q)");
  EXPECT_TRUE(Is("old:IsNil()"));
  EXPECT_EQ(HeldInt(), "5");
  // A lent packet is copied: its lender keeps its own.
  Kt::Stream lent(3);
  lent.Push<int32_t>(9);
  // The false marks the packet as lent. The stream is a local variable, so an action that took it
  // over instead of copying would end up deleting memory that was never allocated on the heap.
  Put("lent", lwPacket(&lent, false));
  Run("a:SetParamAsPacket(lent)");
  // A different address together with the same content, 9, proves the copy.
  EXPECT_NE(action->GetParamAsPacket(), &lent);
  EXPECT_EQ(HeldInt(), "9");
  Run("a:DeleteParamPacket()");
  EXPECT_EQ(action->GetParamAsPacket(), nullptr);
  EXPECT_TRUE(Is("a:GetParamAsPacket():IsNil()"));
}

TEST_F(ActionClassTest, AValueKeptPastTheActionsReleaseReadsNil) {
  Run("kept = a");
  // The script still holds "kept" across the release, so its value has to notice that the action
  // is gone instead of reading through a stale pointer.
  QdActionPool::Instance().ReleaseAction(action);
  EXPECT_TRUE(Is("kept:IsNil() and kept:GetID() == 'Null_Action' and kept:GetParamInt(1) == 0"));
  // A new action from the pool starts with empty stores.
  action = QdActionPool::Instance().CreateAction("a_two");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->GetParam(7), "null");
}

TEST_F(ActionClassTest, SkillQueriesWithoutTheHeldAction) {
  ActionSkillTable::SSkill lone;
  lone.iSkillNo = 501001;
  lone.kActionName = L"a_lone";
  ActionSkillTable::SSkill follow;
  follow.iSkillNo = 503001;
  follow.kActionName = L"a_follow";
  // The ability pair holds the number of the first skill, which makes a_lone the precedent of
  // a_follow.
  follow.kAbils = {{231, 501001}};
  skills.Add(lone);
  skills.Add(follow);
  // Build comes after both skills have been added and before the first query.
  skills.Build();
  // The rows show which answers do not depend on the action asked: even the dummy action finds
  // 503001 by name. The sums check several zero answers in one row.
  const ScriptCase cases[] = {
      {"CheckLearnedPrecedentSkill('a_nothing')", "false"},
      {"CheckLearnedPrecedentSkill(nil)", "false"},
      {"CheckLearnedPrecedentSkill('a_lone')", "true"},
      // A precedent the tree has no node for is passed over.
      {"CheckLearnedPrecedentSkill('a_follow')", "true"},
      {"GetDummyAction():GetActionNoByActionID('a_follow')", "503001"},
      {"a:GetActionNoByActionID('a_nothing')", "0"},
      {"a:GetActionKeyNo(3) + a:GetActionKeyNo(-1) + a:GetActionKeyNo(0)", "0"},
      {"a:GetSkillNo() + a:GetParentSkillNo()", "0"},
      {"a:GetSkillLevel()", "1"},
      {"a:GetSkillRange(0, GetDummyAction():GetEffectCaster(), true)", "0"},
  };
  ExpectValues(cases);
}

TEST_F(ActionClassTest, SearchesOfAnUnknownKindFindNothing) {
  // One list serves as both list arguments, which is enough because no search here is expected to
  // put anything in it.
  Run("found = CreateActionTargetList(GUID(), 1, 1) p = FindTargetParam()");
  EXPECT_TRUE(Is("a:FindTargets(4, p, found, found) == 0 and a:FindTargetsEx(1, -1, p, found, found) == 0"));
  // Fails for another reason than the line above: there is no action to search from.
  EXPECT_TRUE(Is("GetDummyAction():FindTargets(2, p, found, found) == 0"));
  // The script created the list and has to delete it itself.
  Run("DeleteActionTargetList(found)");
}
