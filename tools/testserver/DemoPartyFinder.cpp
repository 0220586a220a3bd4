#include "tools/testserver/DemoPartyFinder.h"

#include <iterator>
#include <string>

#include "base/text/GUID.h"
#include "rules/party/tagPartyMember.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

struct FinderParty {
  const char* party;
  const char* master;
  const wchar_t* name;
  uint8_t members;
  uint8_t state;  // 1 and 2: recruiting; 3 takes nobody
  const wchar_t* masterName;
  uint32_t masterClass;
  uint16_t masterLevel;
  int32_t ground;  // tables/map.txt
};

// In the order of their GUIDs, which the client keeps.
constexpr FinderParty kFinderParties[] = {
    {"F1D0A000-0000-4000-8000-000000000011", "F1D0A000-0000-4000-8000-000000000021", L"Slime Patrol", 2, 1, L"Corin",
     1, 48, 1},
    {"F1D0A000-0000-4000-8000-000000000012", "F1D0A000-0000-4000-8000-000000000022", L"Mine Delvers", 1, 2, L"Edda",
     2, 50, 9020100},
    {"F1D0A000-0000-4000-8000-000000000013", "F1D0A000-0000-4000-8000-000000000023", L"Hall Seekers", 3, 1, L"Fenn",
     3, 51, 9020200},
    {"F1D0A000-0000-4000-8000-000000000014", "F1D0A000-0000-4000-8000-000000000024", L"Crypt Wardens", 1, 1, L"Gale",
     4, 52, 9020300},
    {"F1D0A000-0000-4000-8000-000000000015", "F1D0A000-0000-4000-8000-000000000025", L"Quarry Crew", 2, 2, L"Hale",
     1, 53, 9020400},
    {"F1D0A000-0000-4000-8000-000000000016", "F1D0A000-0000-4000-8000-000000000026", L"Trial Climbers", 1, 1, L"Iver",
     2, 54, 9020500},
};
constexpr uint8_t kMostMembers = 4;
// Experience shared evenly, items in turn, public.
constexpr uint32_t kOptionWord = 0x01010003;

// One entry as the client reads it: the party, its name, its members, its
// option word, a value, no comment, area kind 0 (the client gives its
// own), two values, its state, its master with name, class and level, its
// ground, and three member records.
void WriteFinderParty(const FinderParty& party, Kt::Stream& packet) {
  packet.Push(Kt::GUID(std::string(party.party)));
  packet.Push(std::wstring(party.name));
  packet.Push(party.members);
  packet.Push(kMostMembers);
  packet.Push(kOptionWord);
  packet.Push(uint32_t{0});
  packet.Push(std::wstring());
  packet.Push(int32_t{0});
  packet.Push(uint32_t{0});
  packet.Push(uint32_t{0});
  packet.Push(party.state);
  packet.Push(Kt::GUID(std::string(party.master)));
  packet.Push(std::wstring(party.masterName));
  packet.Push(party.masterClass);
  packet.Push(party.masterLevel);
  packet.Push(party.ground);
  for (int i = 0; i < 3; ++i) tagPartyMember().WriteToPacket(packet);
}

void SendFinderPage(WorldStep& step, const Kt::GUID& list, size_t first, size_t end) {
  Kt::Stream page(kPartyList);
  page.Push(list);
  page.Push(DemoPartyFinder::kPages);
  page.Push(DemoPartyFinder::kChannel);
  page.Push(uint8_t{0});
  page.Push(static_cast<uint32_t>(end - first));
  for (size_t i = first; i < end; ++i) WriteFinderParty(kFinderParties[i], page);
  step.Send(std::move(page));
}

}  // namespace

void DemoPartyFinder::Register(WorldPacketTable& table) {
  table.Add(kPartyListAsk, [](WorldStep& step, Kt::Stream& body) { return OnList(step, body); });
}

WorldAnswer DemoPartyFinder::OnList(WorldStep& step, Kt::Stream& body) {
  Kt::GUID list;
  int32_t choices[3] = {};
  if (!ReadClientValue(body, list)) return WorldAnswer::Malformed;
  for (int32_t& choice : choices) {
    if (!ReadClientValue(body, choice)) return WorldAnswer::Malformed;
  }
  if (!AtBodyEnd(body) || list.IsNull()) return WorldAnswer::Malformed;
  SendFinderPage(step, list, 0, kFirstPageParties);
  SendFinderPage(step, list, kFirstPageParties, std::size(kFinderParties));
  step.Log("the party finder's parties listed for the choices " + std::to_string(choices[0]) + ", " +
           std::to_string(choices[1]) + ", " + std::to_string(choices[2]) + ": six in two pages on channel 2 (15036)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
