/*
 * Loads short event lists from XML and checks how conditions, timers and direct calls switch
 * events between inactive and active. RecordingWorldEventMgr plays the derived side: it answers
 * conditions with a preset result and notes the order in which events change status. Load parses
 * the events and then builds the watch lists, and the tests report game happenings only after
 * that. A status change can run actions that change further events within the same call, so the
 * recorded lists show whole cascades.
 */
#include "rules/events/QdWorldEventMgr.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "rules/events/QdWorldEventUtil.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "testing/Fixture.h"

namespace {

// Records the conditions handed to the derived side and answers them.
class RecordingWorldEventMgr : public QdWorldEventMgr {
 public:
  // Conditions on other world events go to the base class. Other conditions are answered at once,
  // so OnConditionResult re-enters the manager while it is still handling the report that led
  // here.
  void CheckCondition(int32_t ground, SWorldEventCondition& condition, QdWorldEvent& event,
                      uintptr_t extra) override {
    if (condition.TargetType == WETT_WORLD_EVENT) {
      QdWorldEventMgr::CheckCondition(ground, condition, event, extra);
      return;
    }
    checked.push_back(event.WorldEventID);
    OnConditionResult(ground, event.WorldEventID, condition, answer);
  }
  void OnStatusChanged(QdWorldEvent& event) override { changed.push_back(event.WorldEventID); }

  bool Load(const std::string& xml) {
    TiXmlDocument doc;
    doc.Parse(xml.c_str());
    bool all = true;
    // The text needs a root element, but its name isn't looked at; only its children are parsed as
    // events.
    for (TiXmlElement* e = doc.RootElement()->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
      // The parse call stands left of && so that later events are still parsed after one has
      // failed.
      all = ParseWorldEvent(e) && all;
    }
    BuildWatchLists();
    return all;
  }

  bool answer = true;
  std::vector<uint16_t> checked;
  std::vector<uint16_t> changed;
};

// The attributes text is appended right after the ID, so it has to begin with a space, as in "
// ENABLE='0'".
std::string WorldEventXml(int id, const std::string& conditions, const std::string& actions = "",
                          const std::string& attributes = "") {
  return "<WORLD_EVENT ID='" + std::to_string(id) + "'" + attributes + ">" + conditions + actions + "</WORLD_EVENT>";
}

// The list is the element name, ACTIVATE_ACTION or DEACTIVATE_ACTION, and so decides which status
// change of the owning event runs the action.
std::string StatusAction(const char* list, int target, int value) {
  return std::string("<") + list + "><ACTION TARGET_TYPE='WORLD_EVENT' TARGET_ID='" + std::to_string(target) +
         "' EVENT='STATUS' VALUE='" + std::to_string(value) + "'/></" + list + ">";
}

TEST(WorldEventMgrTest, IndunStateActivatesAndRunsActions) {
  RecordingWorldEventMgr mgr;
  ASSERT_TRUE(mgr.Load("<W>" +
                       WorldEventXml(1, "<CONDITION BINDING='AND' TARGET_TYPE='INDUN_STATE' EVENT='EQUAL' VALUE='3'/>",
                                     StatusAction("ACTIVATE_ACTION", 2, 1)) +
                       WorldEventXml(2, "<CONDITION BINDING='AND' TARGET_TYPE='TRIGGER' TARGET_ID='t' EVENT='ENTER'/>") +
                       "</W>"));
  // State 4 doesn't equal the wanted 3, so the condition isn't even handed to CheckCondition.
  mgr.OnIndunState(10, 4, 0);
  EXPECT_TRUE(mgr.checked.empty());
  mgr.OnIndunState(10, 3, 0);
  EXPECT_EQ(mgr.checked, (std::vector<uint16_t>{1}));
  // Event 2 becomes active through the action of event 1, although its own trigger condition never
  // held. The order shows that event 1 is reported before its action takes effect.
  EXPECT_EQ(mgr.changed, (std::vector<uint16_t>{1, 2}));
  Kt::Stream states;
  mgr.WriteToPacket(states);
  // A 4-byte count of 2, low byte first, then per event the ID in two bytes, Enable and Status.
  EXPECT_EQ(states.Data(), vtest::HexBytes("02 00 00 00  01 00 01 01  02 00 01 01"));
}

TEST(WorldEventMgrTest, AndConditionsAllHoldAndOneOrConditionDoes) {
  RecordingWorldEventMgr mgr;
  ASSERT_TRUE(mgr.Load("<W>" +
                       WorldEventXml(1, "<CONDITION BINDING='AND' TARGET_TYPE='TRIGGER' TARGET_ID='a' EVENT='ENTER'/>"
                                        "<CONDITION BINDING='OR' TARGET_TYPE='TRIGGER' TARGET_ID='b' EVENT='ENTER'/>"
                                        "<CONDITION BINDING='AND' TARGET_TYPE='TRIGGER' TARGET_ID='c' EVENT='ENTER'/>"
                                        "<CONDITION BINDING='OR' TARGET_TYPE='TRIGGER' TARGET_ID='d' EVENT='ENTER'/>") +
                       "</W>"));
  QdWorldEvent* event = nullptr;
  ASSERT_TRUE(mgr.FindWorldEvent(1, event));
  ASSERT_EQ(event->AndConditions.size(), 2u);
  ASSERT_EQ(event->OrConditions.size(), 2u);
  // These are copies, so UpdateCondition can reach the event's own entries only by matching their
  // content, not by address.
  const SWorldEventCondition a = event->AndConditions.front();
  const SWorldEventCondition c = event->AndConditions.back();
  const SWorldEventCondition b = event->OrConditions.front();
  const SWorldEventCondition d = event->OrConditions.back();
  struct Case {
    bool a, c, b, d;
    bool met;
  };
  // The columns are a, c (AND), b, d (OR) and the result. Once OR conditions exist, one of them
  // must hold in addition to the AND ones: the first row fails with both AND conditions true, the
  // fifth fails because c is false.
  const Case cases[] = {
      {true, true, false, false, false}, {true, true, true, false, true},  {true, true, false, true, true},
      {true, true, true, true, true},    {true, false, true, true, false}, {false, true, true, false, false},
  };
  for (const Case& k : cases) {
    // The four results are set anew in each round, so nothing carries over from the case before.
    event->UpdateCondition(a, k.a);
    event->UpdateCondition(c, k.c);
    event->UpdateCondition(b, k.b);
    event->UpdateCondition(d, k.d);
    EXPECT_EQ(event->IsConditionMet(), k.met) << k.a << k.c << " " << k.b << k.d;
  }
}

TEST(WorldEventMgrTest, ActAfterTimeCountsStrictly) {
  RecordingWorldEventMgr mgr;
  ASSERT_TRUE(mgr.Load(
      "<W>" + WorldEventXml(1, "<CONDITION BINDING='AND' TARGET_TYPE='TRIGGER' TARGET_ID='t' EVENT='ENTER'/>") +
      WorldEventXml(2, "<CONDITION BINDING='AND' TARGET_TYPE='WORLD_EVENT' TARGET_ID='1' EVENT='ACT_AFTER_TIME' "
                       "VALUE='3000'/>") +
      "</W>"));
  // Activating event 1 directly starts the waiting time of event 2, which has no other condition.
  ASSERT_TRUE(mgr.SetStatus(5, 1, 1));
  QdWorldEvent* second = nullptr;
  ASSERT_TRUE(mgr.FindWorldEvent(2, second));
  // Timer steps add up. 3000 is not yet more than the wanted 3000, while 3000 + 1 is.
  mgr.OnTimer(5, 3000);
  EXPECT_EQ(second->Status, 0);
  mgr.OnTimer(5, 1);
  EXPECT_EQ(second->Status, 1);
}

TEST(WorldEventMgrTest, ResetTimeReturnsToInactive) {
  RecordingWorldEventMgr mgr;
  ASSERT_TRUE(mgr.Load("<W>" +
                       WorldEventXml(1, "<CONDITION BINDING='AND' TARGET_TYPE='TRIGGER' TARGET_ID='t' EVENT='ENTER'/>",
                                     "", " RESET_TIME='100'") +
                       "</W>"));
  ASSERT_TRUE(mgr.SetStatus(5, 1, 1));
  QdWorldEvent* event = nullptr;
  ASSERT_TRUE(mgr.FindWorldEvent(1, event));
  // Here reaching the limit is enough: 99 of 100 keeps the event active, and 99 + 1 = 100 resets
  // it.
  mgr.OnTimer(5, 99);
  EXPECT_EQ(event->Status, 1);
  mgr.OnTimer(5, 1);
  EXPECT_EQ(event->Status, 0);
  EXPECT_FALSE(mgr.SetStatus(5, 77, 1));
}

TEST(WorldEventMgrTest, MutualTogglesStopAtTheDepthLimit) {
  RuleLogCapture log;
  RecordingWorldEventMgr mgr;
  const std::string trigger = "<CONDITION BINDING='AND' TARGET_TYPE='TRIGGER' TARGET_ID='t' EVENT='ENTER'/>";
  // The actions form an endless ring: 1 on sets 2 on, 2 on sets 1 off, 1 off sets 2 off, and 2 off
  // sets 1 on again.
  ASSERT_TRUE(mgr.Load("<W>" +
                       WorldEventXml(1, trigger,
                                     StatusAction("ACTIVATE_ACTION", 2, 1) + StatusAction("DEACTIVATE_ACTION", 2, 0)) +
                       WorldEventXml(2, trigger,
                                     StatusAction("ACTIVATE_ACTION", 1, 0) + StatusAction("DEACTIVATE_ACTION", 1, 1)) +
                       "</W>"));
  EXPECT_TRUE(mgr.SetStatus(5, 1, 1));
  // One change is recorded per level of the cascade until the limit cuts it off. The outermost
  // call still answers true.
  EXPECT_EQ(mgr.changed.size(), static_cast<size_t>(QdWorldEventMgr::kMaxCascadeDepth));
  EXPECT_TRUE(log.Saw(L"status changes cascade too deep"));
}

TEST(WorldEventMgrTest, DisabledEventsIgnoreChanges) {
  RuleLogCapture log;
  RecordingWorldEventMgr mgr;
  ASSERT_TRUE(mgr.Load("<W>" +
                       WorldEventXml(1, "<CONDITION BINDING='OR' TARGET_TYPE='MON_REGEN_GROUP' TARGET_ID='7'/>",
                                     "<ACTIVATE_ACTION><ACTION TARGET_TYPE='MON_REGEN_GROUP' TARGET_ID='7' "
                                     "EVENT='ACTIVE' VALUE='1'/></ACTIVATE_ACTION>",
                                     " ENABLE='0'") +
                       "</W>"));
  // A disabled event is counted among the waiting groups too, since its condition is registered
  // regardless of ENABLE.
  EXPECT_EQ(mgr.GetWaitingRegenGroupCount(), 1);
  mgr.OnMonsterRegen(5, Kt::GUID(), 7, 0);
  QdWorldEvent* event = nullptr;
  ASSERT_TRUE(mgr.FindWorldEvent(1, event));
  EXPECT_EQ(event->Status, 0);
  ASSERT_TRUE(mgr.SetEnable(1, true));
  // The regeneration must be reported again, because the one that came while the event was
  // disabled was dropped and not kept for later. Once the event is active, its group no longer
  // waits.
  mgr.OnMonsterRegen(5, Kt::GUID(), 7, 0);
  EXPECT_EQ(event->Status, 1);
  EXPECT_EQ(mgr.GetWaitingRegenGroupCount(), 0);
  // The regeneration action is the derived side's: logged here.
  EXPECT_TRUE(log.Saw(L"GroundNo[5] WORLD EVENT ACTION[Target[MON_REGEN_GROUP] TargetID[7] ActionType[ACTIVE] "
                      L"ActionValue[1]] is wrong WORLD EVENT ACTION"));
}

TEST(WorldEventMgrTest, Counters) {
  QdWorldEventMgr mgr;
  mgr.AddNumberCountA(3);
  mgr.AddNumberCountA(3);
  mgr.RemoveNumberCountA(3);
  mgr.RemoveNumberCountB(3);
  // Two additions and one removal leave 1.
  EXPECT_EQ(mgr.GetNumberCountA(3), 1);
  mgr.RemoveNumberCountA(3);
  mgr.RemoveNumberCountA(3);
  // The count stops at 0 instead of going negative, and the entry itself remains, so
  // HasNumberCountA is still true. Removing from B, where 3 was never added, creates no entry.
  // Only ClearCounters drops entries.
  EXPECT_EQ(mgr.GetNumberCountA(3), 0);
  EXPECT_TRUE(mgr.HasNumberCountA(3));
  EXPECT_FALSE(mgr.HasNumberCountB(3));
  mgr.ClearCounters();
  EXPECT_FALSE(mgr.HasNumberCountA(3));
}

}  // namespace
