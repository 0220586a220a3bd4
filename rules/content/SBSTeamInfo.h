#pragma once
// One battle-square team (1 red, 2 blue): points, medals, the ranked
// members by GUID and the members listed below them without a rank.
#include <cstdint>
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "rules/content/SBSMember.h"

namespace Kt {
class Stream;
}

class SBSTeamInfo {
 public:
  using MemberMap = std::map<Kt::GUID, SBSMember>;

  explicit SBSTeamInfo(int32_t iTeam = 0) : m_iTeam(iTeam) {}

  // The full record: id, points, medals, the member map, the other list,
  // replacing both containers. A short body leaves what was read before the
  // failure and the rest empty; false then.
  bool ReadFromPacket(Kt::Stream& packet);
  // The points update: points, medals, then per entry GUID, points, two
  // tallies and medals; entries of players not in the team are skipped. A
  // body cut short keeps the fields read before the cut; false then.
  bool ReadPoints(Kt::Stream& packet);

  bool HasMember(const Kt::GUID& kGuid) const { return m_kMembers.count(kGuid) != 0; }
  bool GetMember(const Kt::GUID& kGuid, SBSMember& kOut) const;
  // Points and medals 0, no members; the id stays.
  void Reset();

  int32_t GetTeam() const { return m_iTeam; }
  int32_t GetPoint() const { return m_iPoint; }
  int32_t GetMedal() const { return m_iMedal; }
  const MemberMap& GetMembers() const { return m_kMembers; }
  const std::vector<SBSMember>& GetOthers() const { return m_kOthers; }

 private:
  bool ReadFields(Kt::Stream& packet);
  int32_t m_iTeam = 0;
  int32_t m_iPoint = 0;
  int32_t m_iMedal = 0;
  MemberMap m_kMembers;
  std::vector<SBSMember> m_kOthers;
};
