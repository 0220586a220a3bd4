#pragma once
// A battle-square team: its points, the members counted for points and
// medals, and a second member list kept by GUID.
#include <cstdint>
#include <list>
#include <map>
#include <set>

#include "rules/items/tagBSMember.h"

struct tagBSTeam {
  using CONT_MEMBER = std::map<Kt::GUID, tagBSMember>;
  using CONT_MEMBER_LIST = std::list<tagBSMember>;
  using CONT_GUID = std::set<Kt::GUID>;

  explicit tagBSTeam(int32_t teamNo = 0) : iTeamNo(teamNo) {}

  // False for a null unit; a member already present stays as it is.
  bool AddMember(CUnit* unit);
  void RemoveMember(const Kt::GUID& guid);
  bool AddListMember(CUnit* unit);
  void RemoveListMember(const Kt::GUID& guid);
  bool HasListMember(const Kt::GUID& guid) const;
  bool FindMember(const Kt::GUID& guid) const { return kMembers.count(guid) != 0; }
  bool GetMember(const Kt::GUID& guid, tagBSMember& out) const;

  void AddScore(const Kt::GUID& guid, int32_t point, uint16_t countA, uint16_t countB);
  // The medal total after the change; an absent member changes nothing and
  // gives 0.
  int32_t AddMedal(const Kt::GUID& guid);
  int32_t ResetMedal(const Kt::GUID& guid);
  // Recounts MedalTotal from the members.
  int32_t SumMedal();
  void Clear();

  bool ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;
  // The points of the members, all of them or those in the GUID set.
  void WriteScores(Kt::Stream& stream, const CONT_GUID& guids, bool allMembers) const;
  // Scores of GUIDs the team does not hold are read and dropped.
  bool ReadScores(Kt::Stream& stream);

  int32_t iTeamNo = 0;
  int32_t iTeamPoint = 0;
  CONT_MEMBER kMembers;
  CONT_MEMBER_LIST kMemberList;
  int32_t iMedalTotal = 0;
};
