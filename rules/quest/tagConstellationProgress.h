/*
 * Holds mission states that are either built from three mission lists and a head or read from a
 * stream. States are then set by list name and mission number, and open missions are looked up in
 * one list at a time. The head's GUID also tells the packet writer whether there is any progress
 * to send.
 */
#pragma once
// A party's mission progress in a constellation dungeon: the states of its
// dungeon, normal and boss missions and a head record.
#include <cstdint>
#include <list>
#include <string>

#include "base/text/GUID.h"
#include "rules/quest/ConstellationRecords.h"

namespace Kt {
class Stream;
}

struct tagConstellationMissionState {
  // Bytes one entry takes in a packet. The list reader checks its count against it, so it must
  // follow any change to WriteToPacket.
  static constexpr uint32_t kWireSize = 20;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  // 0 open; 1 and 2 the others.
  uint8_t byState = 0;
  tagConstellationMission kMission;
};

struct tagConstellationProgressHead {
  tagConstellationProgressHead() = default;
  // The pair comes before the three values here, while the members and the wire form have the
  // values first.
  tagConstellationProgressHead(const Kt::GUID& guid, int32_t pair1, int32_t pair2, int32_t value1, int32_t value2,
                               int32_t value3)
      : kGuid(guid), iValue1(value1), iValue2(value2), iValue3(value3), aiPair{pair1, pair2} {}
  void Clear() { *this = tagConstellationProgressHead(); }
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kGuid;
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
  int32_t iValue3 = 0;
  int32_t aiPair[2] = {};
};

struct tagConstellationProgress {
  using CONT_STATE = std::list<tagConstellationMissionState>;
  using CONT_MISSION = std::list<tagConstellationMission>;

  tagConstellationProgress() = default;
  tagConstellationProgress(const CONT_MISSION& dungeon, const CONT_MISSION& normal, const CONT_MISSION& boss,
                           const tagConstellationProgressHead& head);
  void Clear() { *this = tagConstellationProgress(); }

  // List "DUNGEON_MISSION", "NORMAL_MISSION" or "BOSS_MISSION"; states 0-2.
  bool SetMissionState(const std::wstring& list, int32_t missionNo, uint8_t state);
  // Gives the number of the first open mission that fits, or 0 when there is none; the two lookups
  // below work the same way on their lists.
  int32_t FindOpenDungeonMission(int32_t type, int32_t value) const { return FindOpen(kDungeon, type, value); }
  int32_t FindOpenNormalMission(int32_t type, int32_t value) const { return FindOpen(kNormal, type, value); }
  int32_t FindOpenBossMission(int32_t type, int32_t value) const { return FindOpen(kBoss, type, value); }

  void WriteToPacket(Kt::Stream& stream) const;
  void ReadFromPacket(Kt::Stream& stream);

  CONT_STATE kDungeon;
  CONT_STATE kNormal;
  CONT_STATE kBoss;
  tagConstellationProgressHead kHead;

 private:
  static int32_t FindOpen(const CONT_STATE& list, int32_t type, int32_t value);
};
