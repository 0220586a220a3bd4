#pragma once
// The constellation tests' surroundings: the party tests' players "Me"
// (11...) and "Bryn" (22...), a world in the program's world's place, the
// game clock on a chosen day, the constellation windows and texts, and
// definition tables made of number sets.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "base/util/ClockService.h"
#include "client/features/constellation/IConstellationWorld.h"
#include "client/features/constellation/QdConstellationEnterUIMgr.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "rules/quest/IDefTable.h"

namespace constellationtest {

class WorldFake : public IConstellationWorld {
 public:
  bool HasWorld() const override { return loaded; }
  int32_t GetMapNo() const override { return loaded ? mapNo : 0; }
  bool IsGroundAttr(uint32_t mask) const override { return loaded && (attr & mask) != 0; }
  int32_t GetNowGroundNo() const override { return groundNo; }
  bool IsWorldModeEight() const override { return loaded && modeEight; }

  bool loaded = true;
  int32_t mapNo = 9000;
  int32_t groundNo = 9000;
  uint32_t attr = 0;
  bool modeEight = false;
};

// The warning and chat lines, and the UI sounds apart.
class ReportRecorder : public nettest::ChatLineRecorder {
 public:
  void PlayUISound(const std::wstring& id) override { sounds.push_back(id); }

  std::vector<std::wstring> sounds;
};

class NumberTable : public IDefTable {
 public:
  NumberTable(std::initializer_list<int32_t> numbers) : numbers_(numbers) {}
  bool Has(int32_t number) const override { return numbers_.count(number) != 0; }

 private:
  std::set<int32_t> numbers_;
};

// Items 500 (key), 600, 601 (cash) and 700 (reward); monsters 1001, 1002;
// quest 77.
extern const NumberTable kItems;
extern const NumberTable kMonsters;
extern const NumberTable kQuests;

class ConstellationTest : public partytest::PartyTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reads "<CONSTELLATION>" + body + "</CONSTELLATION>" into mgr.
  void Read(const std::string& body);
  // 2024-03-11 is a Monday, 2024-03-10 a Sunday.
  void SetDay(uint16_t day);
  void SetLevel(int32_t level) { me->unit.SetClassOrLevelRaw(1, level); }
  void Give(int32_t itemNo, uint8_t slot);
  // The party of Me and Bryn, and Cai (33...) when three, under the
  // master's GUID byte.
  void JoinParty(const char* master, bool three = false);
  bool Offer(uint16_t type, const std::string& hex);
  bool IsActive(const wchar_t* id) const { return manager->FindActive(id) != nullptr; }

  // The warning and chat lines since the test started.
  const std::vector<std::wstring>& Said() const { return report.lines; }

  QdConstellationEnterUIMgr mgr;
  WorldFake world;
  ReportRecorder report;
  Kt::ManualClock clock;
};

}  // namespace constellationtest
