/*
 * Checks which event texts the parser accepts, what it stores and which error it reports for the
 * rest. Errors collect in a program-wide list that DisplayResult logs and empties, so the tests
 * create their RuleLogCapture first, then parse, then call DisplayResult and search the captured
 * log. The fixture gives each test a new manager, but within one test the accepted events pile up.
 * Tests that parse several events therefore use different IDs, or rely on refused events not being
 * stored.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>

#include "base/text/Stream.h"
#include "rules/events/QdWorldEventBaseMgr.h"
#include "rules/events/QdWorldEventUtil.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// A valid condition for tests about something else, needed because an event without conditions is
// refused. Event 2 isn't loaded in these tests, so a target need not exist at parse time.
const char kStatusCondition[] = "<CONDITION BINDING='AND' TARGET_TYPE='WORLD_EVENT' TARGET_ID='2' EVENT='STATUS' VALUE='1'/>";


class WorldEventXmlTest : public ::testing::Test {
 protected:
  // Empties the shared error list, since errors left by an earlier test would make DisplayResult
  // answer false here.
  WorldEventXmlTest() { QdWorldEventUtil::DisplayResult(); }

  // The document is a member, so its nodes stay valid until the next call clears them.
  bool ParseEvent(const std::string& xml) {
    doc_.Clear();
    doc_.Parse(xml.c_str());
    return mgr_.ParseWorldEvent(doc_.RootElement());
  }

  TiXmlDocument doc_;
  QdWorldEventBaseMgr mgr_;
};

TEST_F(WorldEventXmlTest, EventNumbers) {
  struct Case {
    const char* id;
    bool accepted;
    const wchar_t* message;
  };
  // A missing ID and one that isn't a number count as 0 and are reported as empty. 4294967301 is
  // 2^32 + 5: wrapping would turn it into the valid ID 5, but the reader stops at 2147483647 and
  // the range check refuses it.
  const Case cases[] = {
      {" ID='0'", false, L"WorldEvnet ID is empty"},
      {"", false, L"WorldEvnet ID is empty"},
      {" ID='x'", false, L"WorldEvnet ID is empty"},
      {" ID='70000'", false, L"WorldEvnet ID[70000] is wrong range, correct range is [1 ~ 65535]"},
      {" ID='-1'", false, L"WorldEvnet ID[-1] is wrong range, correct range is [1 ~ 65535]"},
      {" ID='4294967301'", false, L"WorldEvnet ID[2147483647] is wrong range, correct range is [1 ~ 65535]"},
      {" ID='65535'", true, nullptr},
  };
  for (const Case& c : cases) {
    RuleLogCapture log;
    EXPECT_EQ(ParseEvent(std::string("<WORLD_EVENT") + c.id + ">" + kStatusCondition + "</WORLD_EVENT>"), c.accepted)
        << c.id;
    // Besides checking for errors, this empties the list, so that the next round starts without
    // those of this one.
    EXPECT_EQ(QdWorldEventUtil::DisplayResult(), c.accepted) << c.id;
    if (c.message != nullptr) {
      EXPECT_TRUE(log.Saw(c.message)) << c.id;
    }
  }
  // Only the last case was stored; 65535 is the top of the range.
  EXPECT_EQ(mgr_.GetWorldEvents().size(), 1u);
  EXPECT_EQ(mgr_.GetWorldEvents().begin()->first, 65535);
}

// The reset time is an integer text kept as u32: nothing is refused, a
// negative text wraps and a text beyond 32 bits saturates.
TEST_F(WorldEventXmlTest, ResetTimeIsReadAsAnIntegerAndKeptUnsigned) {
  const struct {
    uint16_t id;
    const char* text;
    uint32_t resetTime;
  } cases[] = {{3, "-1", 4294967295u}, {4, "4294967296", 2147483647u}, {6, "250", 250u}, {7, "", 0u}};
  RuleLogCapture log;
  for (const auto& c : cases) {
    ASSERT_TRUE(ParseEvent("<WORLD_EVENT ID='" + std::to_string(c.id) + "' RESET_TIME='" + c.text + "' ENABLE='0'>" +
                           kStatusCondition + "</WORLD_EVENT>"))
        << c.text;
    QdWorldEvent* event = nullptr;
    ASSERT_TRUE(mgr_.FindWorldEvent(c.id, event));
    EXPECT_EQ(event->ResetTime, c.resetTime) << c.text;
    EXPECT_EQ(event->Enable, 0);
  }
  EXPECT_TRUE(QdWorldEventUtil::DisplayResult());
  EXPECT_FALSE(log.Saw(L"RESET_TIME"));
}

// The enable flag is a flag text with default true: only the exact text
// "0" disables, an empty text enables like a missing one.
TEST_F(WorldEventXmlTest, EnableFlagTexts) {
  const struct {
    uint16_t id;
    const char* attribute;
    bool enable;
  } cases[] = {{11, "", true},          {12, " ENABLE=''", true},  {13, " ENABLE='0'", false},
               {14, " ENABLE='1'", true}, {15, " ENABLE='no'", true}, {16, " ENABLE='00'", true}};
  for (const auto& c : cases) {
    ASSERT_TRUE(ParseEvent("<WORLD_EVENT ID='" + std::to_string(c.id) + "'" + c.attribute + ">" + kStatusCondition +
                           "</WORLD_EVENT>"))
        << c.attribute;
    QdWorldEvent* event = nullptr;
    ASSERT_TRUE(mgr_.FindWorldEvent(c.id, event)) << c.attribute;
    EXPECT_EQ(event->Enable != 0, c.enable) << c.attribute;
  }
}

TEST_F(WorldEventXmlTest, DuplicateKeepsTheFirst) {
  RuleLogCapture log;
  ASSERT_TRUE(ParseEvent(std::string("<WORLD_EVENT ID='5' RESET_TIME='9'>") + kStatusCondition + "</WORLD_EVENT>"));
  // The second event differs in its attributes, so the reset time of 9 found below proves that the
  // first one wasn't overwritten or merged.
  EXPECT_FALSE(ParseEvent(std::string("<WORLD_EVENT ID='5' ENABLE='no'>") + kStatusCondition + "</WORLD_EVENT>"));
  QdWorldEvent* event = nullptr;
  ASSERT_TRUE(mgr_.FindWorldEvent(5, event));
  EXPECT_EQ(event->ResetTime, 9u);
  EXPECT_FALSE(QdWorldEventUtil::DisplayResult());
  // The document name is empty because the text was parsed from memory; row and column are those
  // of the event element.
  EXPECT_TRUE(log.Saw(L"Docu[] Row[1] Column[1] Element[WORLD_EVENT] WorldEvent ID[5] is duplicate"));
  // The call before has logged and removed the error, so the list is empty now.
  EXPECT_TRUE(QdWorldEventUtil::DisplayResult());
}

TEST_F(WorldEventXmlTest, RefusedConditionsAndActions) {
  struct Case {
    const char* body;
    const wchar_t* message;
  };
  // The bodies for actions carry a bare OR condition, which is accepted by itself, so that the
  // refusal comes from the action. MOVE_UNIT and ITEM have type numbers but are still unknown
  // here, as a target keyword must also be allowed for the place where it is used. Keywords are
  // compared with case, hence the refused 'and'.
  const Case cases[] = {
      {"<ACTIVATE_ACTION/>", L"have Condition count 0"},
      {"<CONDITION EVENT='ENTER'/>", L"<... BINDING='AND/OR' ...> Element is not found"},
      {"<CONDITION BINDING='and' EVENT='ENTER'/>", L"wrong BINDING type[and]"},
      {"<CONDITION BINDING='AND' TARGET_TYPE='MOVE_UNIT'/>", L"Condition Target Type[MOVE_UNIT] is unknown"},
      {"<CONDITION BINDING='AND' EVENT='STATUS'/>", L"Condition Type[STATUS] is Need value, Value is Empty"},
      {"<CONDITION BINDING='AND' TARGET_ID=''/>", L"Condition Target ID is Empty"},
      {"<CONDITION BINDING='AND' COLOUR='1'/>", L"Attribute[COLOUR] is unknown"},
      {"<CONDITION BINDING='OR'/><CONDITION BINDING='OR'/>",
       L"Duplicate Condition Item, Binding[OR] TargetType[Unknown] TargetID[] Condition[] ConditionValue[]"},
      {"<CONDITION BINDING='OR'/><ACTIVATE_ACTION><ACTION TARGET_TYPE='ITEM' TARGET_ID='1'/></ACTIVATE_ACTION>",
       L"Target Type[ITEM] is unknown"},
      {"<CONDITION BINDING='OR'/><ACTIVATE_ACTION><ACTION EVENT='REMOVE'/></ACTIVATE_ACTION>", L"Target ID is empty"},
      {"<CONDITION BINDING='OR'/><ACTIVATE_ACTION><ACTION TARGET_ID='1' EVENT='ENABLE'/></ACTIVATE_ACTION>",
       L"Action Type[ENABLE] is Need value, Value is Empty"},
      {"<CONDITION BINDING='OR'/><WRONG/>", L"Element[WRONG] WorldEvent ID[1] wrong Element Name"},
  };
  for (const Case& c : cases) {
    RuleLogCapture log;
    // ID 1 can be reused in each round only because a refused event is never stored; otherwise the
    // duplicate error would come instead.
    EXPECT_FALSE(ParseEvent(std::string("<WORLD_EVENT ID='1'>") + c.body + "</WORLD_EVENT>")) << c.body;
    EXPECT_FALSE(QdWorldEventUtil::DisplayResult());
    EXPECT_TRUE(log.Saw(c.message)) << c.body;
  }
  EXPECT_TRUE(mgr_.GetWorldEvents().empty());
}

TEST_F(WorldEventXmlTest, ActionsPerTargetAndAcceptedForms) {
  RuleLogCapture log;
  // One ACTION element can name several targets. The TARGET_ID attribute comes first, then the
  // child elements in order, and each yields an action of its own with the same event and value:
  // 3, 4, 5.
  ASSERT_TRUE(ParseEvent(
      "<WORLD_EVENT ID='9'>"
      "<CONDITION BINDING='AND' TARGET_TYPE='WORLD_EVENT' TARGET_ID='2' EVENT='ENTER'/>"
      "<CONDITION BINDING='OR' TARGET_TYPE='WORLD_EVENT' TARGET_ID='2' EVENT='ENTER'/>"
      "<ACTIVATE_ACTION><ACTION TARGET_TYPE='WORLD_EVENT' TARGET_ID='3' EVENT='STATUS' VALUE='1'>"
      "<TARGET_ID>4</TARGET_ID><TARGET_ID>5</TARGET_ID></ACTION></ACTIVATE_ACTION>"
      "<DEACTIVATE_ACTION><ACTION TARGET_TYPE='WORLD_EVENT' EVENT='REMOVE'>"
      "<TARGET_ID>6</TARGET_ID><TARGET_ID/></ACTION></DEACTIVATE_ACTION>"
      "</WORLD_EVENT>"));
  QdWorldEvent* event = nullptr;
  ASSERT_TRUE(mgr_.FindWorldEvent(9, event));
  std::vector<std::wstring> targets;
  for (const SWorldEventAction& action : event->ActivateActions) targets.push_back(action.TargetID);
  EXPECT_EQ(targets, (std::vector<std::wstring>{L"3", L"4", L"5"}));
  // Only target 6 becomes an action; the empty child adds none.
  EXPECT_EQ(event->DeactivateActions.size(), 1u);
  // The same condition may stand once under AND and once under OR, because duplicates are searched
  // within one binding only.
  EXPECT_EQ(event->AndConditions.size(), 1u);
  EXPECT_EQ(event->OrConditions.size(), 1u);
  EXPECT_EQ(event->Enable, 1);
  // The empty TARGET_ID child is recorded though the event was loaded.
  EXPECT_FALSE(QdWorldEventUtil::DisplayResult());
  EXPECT_TRUE(log.Saw(L"Element[TARGET_ID] WorldEvent ID[9] Target ID is empty"));
}

TEST_F(WorldEventXmlTest, KeywordTables) {
  int32_t number = 0;
  EXPECT_TRUE(QdWorldEventUtil::GetTargetTypeID("WORLD_EVENT", QdWorldEventUtil::kInAction, number));
  EXPECT_EQ(number, 1);
  EXPECT_TRUE(QdWorldEventUtil::GetTargetTypeID("OBJECT_REGEN_GROUP", QdWorldEventUtil::kInCondition, number));
  EXPECT_EQ(number, 11);
  // The same word in upper case is known, so the lookup depends on case.
  EXPECT_FALSE(QdWorldEventUtil::GetTargetTypeID("world_event", QdWorldEventUtil::kInCondition, number));
  // 0 has no row in the three tables, but conditions answer with an empty text where targets and
  // actions answer "Unknown".
  EXPECT_EQ(QdWorldEventUtil::GetConditionTypeName(0), "");
  EXPECT_EQ(QdWorldEventUtil::GetTargetTypeName(0), "Unknown");
  EXPECT_EQ(QdWorldEventUtil::GetActionTypeName(0), "Unknown");
  EXPECT_TRUE(QdWorldEventUtil::GetActionTypeID("ACTIVE", number));
  EXPECT_EQ(number, 6);
  // Type 4 is REMOVE, which is complete without a value; condition type 10, ACT_AFTER_TIME, needs
  // its time.
  EXPECT_FALSE(QdWorldEventUtil::IsActionNeedValue(4));
  EXPECT_TRUE(QdWorldEventUtil::IsConditionNeedValue(10));
}

TEST_F(WorldEventXmlTest, StateOfItsByteForm) {
  SWorldEventState state;
  // The ID 5 in two bytes, low byte first, then Enable 1 and Status 0.
  Kt::Stream stream = StreamOf(vtest::HexBytes("05 00 01 00"));
  ASSERT_TRUE(state.ReadFromPacket(stream));
  EXPECT_EQ(state.WorldEventID, 5);
  EXPECT_EQ(state.Enable, 1);
  EXPECT_EQ(state.Status, 0);
  Kt::Stream written;
  state.WriteToPacket(written);
  EXPECT_EQ(written.Data(), vtest::HexBytes("05 00 01 00"));
  // The ID and Enable can be read from these three bytes, but Status finds none left, so the whole
  // read answers false.
  Kt::Stream shortStream = StreamOf(vtest::HexBytes("05 00 01"));
  EXPECT_FALSE(state.ReadFromPacket(shortStream));
}

}  // namespace
