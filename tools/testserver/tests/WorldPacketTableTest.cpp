// The table of the map's packets: each module registered for a type is
// offered the packet from the body's start, in the order of registration,
// until one takes it; a type nobody registered, or that nobody takes, is not
// taken; a malformed body stops the search.
#include <gtest/gtest.h>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {
namespace {

struct TableCall {
  int module;
  uint8_t firstByte;
};

// A module that reads one byte and answers as told.
WorldPacketTable::Handler ByteReader(int module, WorldAnswer answer, std::vector<TableCall>& calls) {
  return [module, answer, &calls](WorldStep&, Kt::Stream& body) {
    uint8_t byte = 0;
    body.Pop(byte);
    calls.push_back({module, byte});
    return answer;
  };
}

TEST(WorldPacketTableTest, ModulesAreOfferedThePacketInOrderFromItsStart) {
  struct Case {
    const char* what;
    uint16_t type;
    WorldAnswer first;
    WorldAnswer second;
    WorldAnswer expected;
    size_t calls;
  };
  const Case cases[] = {
      {"the first takes it", 13110, WorldAnswer::Taken, WorldAnswer::Taken, WorldAnswer::Taken, 1},
      {"the second takes it", 13110, WorldAnswer::NotTaken, WorldAnswer::Taken, WorldAnswer::Taken, 2},
      {"nobody takes it", 13110, WorldAnswer::NotTaken, WorldAnswer::NotTaken, WorldAnswer::NotTaken, 2},
      {"a malformed body stops the search", 13110, WorldAnswer::Malformed, WorldAnswer::Taken,
       WorldAnswer::Malformed, 1},
      {"a type nobody registered", 13111, WorldAnswer::Taken, WorldAnswer::Taken, WorldAnswer::NotTaken, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<TableCall> calls;
    WorldPacketTable table;
    table.Add(13110, ByteReader(1, each.first, calls));
    table.Add(13110, ByteReader(2, each.second, calls));
    Outgoings out;
    RoadLog log(nullptr);
    Tesk::SESSION_KEY key;
    const DemoCharacter character;
    const std::string name = "switch#1";
    WorldStep step{key, name, character, each.type, out, log};
    Kt::Stream body;
    body.Push(uint8_t{0xA7});
    EXPECT_EQ(table.Dispatch(step, body), each.expected);
    ASSERT_EQ(calls.size(), each.calls);
    for (size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].module, static_cast<int>(i) + 1);
      EXPECT_EQ(calls[i].firstByte, 0xA7) << "each module reads from the body's start";
    }
  }
}

TEST(WorldPacketTableTest, EveryModuleHearsOfASessionLeaving) {
  WorldPacketTable table;
  std::vector<Kt::GUID> heard;
  table.AddLeave([&heard](const Kt::GUID& session) { heard.push_back(session); });
  table.AddLeave([&heard](const Kt::GUID& session) { heard.push_back(session); });
  Kt::GUID session;
  session.Generate();
  table.Leave(session);
  EXPECT_EQ(heard, (std::vector<Kt::GUID>{session, session}));
}

}  // namespace
}  // namespace testserver
