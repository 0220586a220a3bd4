/*
 * Checks the list of client objects from XML text through state changes to its byte form. The
 * tests build their own CountingObjectMgr, fill it with ParseClientObjects and look objects up by
 * ID, so no object passes from one test to the next. The game clock, in contrast, is a singleton
 * that is shared between tests. The change notices are only counted, which is enough to tell a
 * real change from a repeated value.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "rules/events/QdWEClientObjectServerMgr.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

class CountingObjectMgr : public QdWEClientObjectServerMgr {
 public:
  void OnChanged(QdWEClientObjectState*) override { ++notices; }
  int notices = 0;
};

// The document is gone when this returns, so the objects looked up afterwards can't depend on its
// nodes.
bool ParseClientObjects(QdWEClientObjectServerMgr& mgr, const char* xml) {
  TiXmlDocument doc;
  doc.Parse(xml);
  return mgr.ParseObjectList(doc.RootElement());
}

TEST(ClientObjectTest, ListWithDuplicatesAndDefaults) {
  RuleLogCapture log;
  CountingObjectMgr mgr;
  // The answer is false for a list with a duplicate and an unknown element, yet the rows around
  // them are still loaded.
  EXPECT_FALSE(ParseClientObjects(mgr,
                                  "<WORLDEVENT_OBJECT_LIST>"
                                  "<WORLDEVENT_OBJECT ID='7' INIT_STATE='2'/>"
                                  "<WORLDEVENT_OBJECT ID='7' INIT_STATE='3'/>"
                                  "<OTHER ID='8'/>"
                                  "<WORLDEVENT_OBJECT ID='65545' INIT_SHOW='0'/>"
                                  "</WORLDEVENT_OBJECT_LIST>"));
  QdWEClientObjectState* object = nullptr;
  ASSERT_TRUE(mgr.FindObject(7, object));
  EXPECT_EQ(object->State, 2);
  EXPECT_EQ(object->Show, 1);
  // The ID is kept in 16 bits: 65545 - 65536 = 9.
  ASSERT_TRUE(mgr.FindObject(9, object));
  EXPECT_EQ(object->Show, 0);
  EXPECT_FALSE(mgr.FindObject(8, object));
  EXPECT_TRUE(log.Saw(L"Duplicate WorldEventClientObject ID[7]"));
  EXPECT_TRUE(log.Saw(L"Unknown WorldEventClientObject ELEMENT Name[OTHER]"));
}

// The show flag is a flag text with default true: only the exact text "0"
// hides an object, an empty text shows it like a missing one.
TEST(ClientObjectTest, InitShowFlagTexts) {
  const struct {
    const char* attribute;
    uint8_t show;
  } cases[] = {{"", 1}, {" INIT_SHOW=''", 1}, {" INIT_SHOW='0'", 0}, {" INIT_SHOW='1'", 1},
               {" INIT_SHOW='no'", 1}, {" INIT_SHOW='00'", 1}, {" INIT_SHOW='false'", 1}};
  for (const auto& c : cases) {
    CountingObjectMgr mgr;
    const std::string xml = std::string("<WORLDEVENT_OBJECT_LIST><WORLDEVENT_OBJECT ID='4'") + c.attribute +
                            "/></WORLDEVENT_OBJECT_LIST>";
    EXPECT_TRUE(ParseClientObjects(mgr, xml.c_str())) << c.attribute;
    QdWEClientObjectState* object = nullptr;
    ASSERT_TRUE(mgr.FindObject(4, object)) << c.attribute;
    EXPECT_EQ(object->Show, c.show) << c.attribute;
  }
}

TEST(ClientObjectTest, StateChangesNotifyOnlyOnChange) {
  Kt::ManualClock clock;
  // The tick is set before the game clock is read, because the StateTime expected below is the
  // distance from it: 1500 - 500 = 1000.
  clock.SetTick(500);
  Kt::TSingleton<QdGameClock>::Instance().ReadTestTime(nullptr);
  CountingObjectMgr mgr;
  ASSERT_TRUE(ParseClientObjects(mgr, "<WORLDEVENT_OBJECT_LIST><WORLDEVENT_OBJECT ID='7' INIT_STATE='2'/>"
                                      "</WORLDEVENT_OBJECT_LIST>"));
  // Setting the state it already has succeeds but gives no notice.
  EXPECT_TRUE(mgr.SetObjectState(7, 2));
  EXPECT_EQ(mgr.notices, 0);
  clock.SetTick(1500);
  EXPECT_TRUE(mgr.SetObjectState(7, 3));
  EXPECT_EQ(mgr.notices, 1);
  QdWEClientObjectState* object = nullptr;
  ASSERT_TRUE(mgr.FindObject(7, object));
  EXPECT_EQ(object->StateTime, 1000u);
  // The show flag goes from its default 1 to 0, which counts as a change just like a new state.
  EXPECT_TRUE(mgr.SetObjectShow(7, 0));
  EXPECT_EQ(mgr.notices, 2);
  EXPECT_FALSE(mgr.SetObjectState(8, 1));
}

TEST(ClientObjectTest, TableOfItsByteForm) {
  const vtest::Bytes bytes = vtest::Fixture("rules/events/tests/data/client_object_table.hex");
  // 4 bytes of object count and one record of 15 bytes, which is why the reads below start at
  // offset 4.
  ASSERT_EQ(bytes.size(), 19u);
  QdWEClientObjectState object;
  Kt::Stream stream = StreamOf(vtest::Bytes(bytes.begin() + 4, bytes.end()));
  ASSERT_TRUE(object.ReadFromPacket(stream));
  EXPECT_EQ(object.WEClientObjectID, 7);
  EXPECT_EQ(object.State, -1);
  EXPECT_EQ(object.StateTime, 1000u);

  CountingObjectMgr mgr;
  ASSERT_TRUE(ParseClientObjects(mgr, "<WORLDEVENT_OBJECT_LIST><WORLDEVENT_OBJECT ID='7' INIT_STATE='-1'/>"
                                      "</WORLDEVENT_OBJECT_LIST>"));
  QdWEClientObjectState* held = nullptr;
  ASSERT_TRUE(mgr.FindObject(7, held));
  // Lookup hands out the manager's own object, so copying into it changes what WriteToPacket sends
  // and lets the result match the fixture byte for byte.
  held->CopyFrom(object);
  Kt::Stream written;
  mgr.WriteToPacket(written);
  EXPECT_EQ(written.Data(), bytes);

  Kt::Stream empty;
  CountingObjectMgr none;
  none.WriteToPacket(empty);
  EXPECT_EQ(empty.Data(), vtest::HexBytes("00 00 00 00"));

  QdWEClientObjectState untouched;
  // With 14 of the 15 record bytes the read is refused and the ID keeps its initial 0.
  Kt::Stream shortStream = StreamOf(vtest::Bytes(bytes.begin() + 4, bytes.end() - 1));
  EXPECT_FALSE(untouched.ReadFromPacket(shortStream));
  EXPECT_EQ(untouched.WEClientObjectID, 0);
}

}  // namespace
