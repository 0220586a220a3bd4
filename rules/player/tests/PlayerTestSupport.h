#pragma once
// Shared pieces of the player tests: class definitions for classes 1 and 2
// at levels 1 to 3, a stopped clock, a recording server process and
// helpers for byte fixtures.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/net/IServerProcess.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace playertest {

// A server process that records what is sent to single servers and can be
// told to refuse it.
class RecordingServerProcess : public IServerProcess {
 public:
  RecordingServerProcess() { IServerProcess::Install(this); }
  ~RecordingServerProcess() override { IServerProcess::Install(nullptr); }
  RecordingServerProcess(const RecordingServerProcess&) = delete;
  RecordingServerProcess& operator=(const RecordingServerProcess&) = delete;

  SERVER_IDENTITY OwnIdentity() const override { return identity; }
  uint16_t RunFlags() const override { return 0; }
  uint32_t NoticeSwitch() const override { return noticeSwitch; }
  bool SendToServerType(int16_t, const Kt::Stream&) override { return false; }
  bool SendToServer(const SERVER_IDENTITY& server, const Kt::Stream& packet) override {
    sent.push_back({server, WrittenBytes(packet)});
    return accept;
  }
  // The packets handed over, without the wrapping of packet 72.
  std::vector<vtest::Bytes> Inner() const {
    std::vector<vtest::Bytes> inner;
    for (const auto& s : sent) inner.emplace_back(s.second.begin() + 2 + 4 + 16 + 4, s.second.end());
    return inner;
  }

  SERVER_IDENTITY identity;
  uint32_t noticeSwitch = 0;
  bool accept = true;
  std::vector<std::pair<SERVER_IDENTITY, vtest::Bytes>> sent;
};

// Class 1 and class 2, levels 1 to 3: maximum HP 100 x level (plus 1000 for
// class 2), maximum MP 50 x level, attack speed (7113) 100 through an
// ability row, and abilities 3034 and 523 that the player copies.
inline void InstallPlayerClasses() {
  CONT_DEFCLASS classes;
  CONT_DEFCLASS_ABIL abils;
  abils[tagTBL_KEY<int>(0)] = AbilRowOf<tagTblDefClassAbil>(0, {});
  abils[tagTBL_KEY<int>(1)] = AbilRowOf<tagTblDefClassAbil>(1, {{7113, 100}, {3034, 7}, {523, 9}});
  int key = 0;
  for (int32_t classNo : {1, 2}) {
    for (int16_t level = 1; level <= 3; ++level) {
      tagTblDefClass row;
      row.classNo = classNo;
      row.level = level;
      row.m14[0] = static_cast<int16_t>(100 * level + (classNo == 2 ? 1000 : 0));  // 7001
      row.m14[3] = static_cast<int16_t>(50 * level);                             // 7021
      row.abilRows[0] = 1;
      classes[tagTBL_KEY<int>(key++)] = row;
    }
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetClassDefMgr().Build(&classes, &abils);
}

// Skill definitions for the skill numbers, so that learned skills hold them.
inline void InstallSkillDefs(std::initializer_list<int32_t> skills) {
  CSkillDefMgr::CONT_ROW rows;
  for (const int32_t skillNo : skills) {
    tagTblDefSkill row;
    row.m0 = skillNo;
    row.m4 = 1;
    row.m77 = 1;
    row.m96[2] = skillNo;
    rows[tagTBL_KEY<int>(skillNo)] = row;
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Build(rows, {});
}

// A stopped clock at 2024-01-03 (a Wednesday) 12:00, with the game clock
// begun at it; the player classes installed; tables and definitions
// emptied afterwards.
class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() {
    clock.SetLocalTime(2024, 1, 3, 12, 0, 0);
    const win32::SYSTEMTIME now = clock.LocalTime();
    Kt::TSingleton<QdGameClock>::Instance().Begin(&now, &now);
    InstallPlayerClasses();
  }
  ~PlayerTest() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetClassDefMgr().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }
  // Moves the stopped clock on; the game clock follows its tick.
  void Advance(uint32_t ms) { clock.Advance(ms); }

  Kt::ManualClock clock;
};

inline vtest::Bytes GuidBytes(const Kt::GUID& guid) { return UnitGuidBytes(guid); }

inline Kt::GUID GuidOf(uint8_t first) { return CountingUnitGuid(first); }

inline vtest::Bytes JoinBytes(std::initializer_list<vtest::Bytes> parts) { return JoinUnitBytes(parts); }

}  // namespace playertest
