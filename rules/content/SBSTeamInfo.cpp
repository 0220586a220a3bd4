/*
 * Fills a team from two kinds of packet. A full record is read into a fresh team that then
 * replaces this one, even when the reading failed. A points update writes straight into the
 * members already held, so it has an effect on a player only after a full record brought that
 * player in.
 */
#include "rules/content/SBSTeamInfo.h"

#include <utility>

#include "base/text/InOrderRead.h"
#include "base/text/Stream.h"

namespace {

// GUID, points, two tallies, medals.
constexpr uint64_t kPointEntrySize = 16 + 4 + 2 + 2 + 2;

}  // namespace

bool SBSTeamInfo::ReadFromPacket(Kt::Stream& packet) {
  // The present id goes along, so it survives a body too short to hold even an id.
  SBSTeamInfo kRead(m_iTeam);
  const bool bRead = kRead.ReadFields(packet);
  *this = std::move(kRead);
  return bRead;
}

bool SBSTeamInfo::ReadFields(Kt::Stream& packet) {
  uint32_t uiCount = 0;
  if (!packet.Pop(m_iTeam) || !packet.Pop(m_iPoint) || !packet.Pop(m_iMedal)) return false;
  if (!packet.PopCount(uiCount, sizeof(Kt::GUID) + SBSMember::kMinSize)) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    Kt::GUID kKey;
    SBSMember kMember;
    if (!packet.Pop(kKey) || !kMember.ReadFromPacket(packet)) return false;
    // For a repeated key emplace keeps the first member.
    m_kMembers.emplace(kKey, std::move(kMember));
  }
  if (!packet.PopCount(uiCount, SBSMember::kMinSize)) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    SBSMember kMember;
    if (!kMember.ReadFromPacket(packet)) return false;
    m_kOthers.push_back(std::move(kMember));
  }
  return true;
}

bool SBSTeamInfo::ReadPoints(Kt::Stream& packet) {
  // In place: a body cut short keeps every field read before the cut.
  Kt::InOrderRead kRead(packet);
  uint32_t uiCount = 0;
  if (!kRead.Pop(m_iPoint) || !kRead.Pop(m_iMedal) ||
      !kRead.Then([&uiCount](Kt::Stream& kBody) { return kBody.PopCount(uiCount, kPointEntrySize); })) {
    return false;
  }
  for (uint32_t i = 0; i < uiCount; ++i) {
    Kt::GUID kGuid;
    if (!kRead.Pop(kGuid)) return false;
    const auto kFound = m_kMembers.find(kGuid);
    // The fields of an unknown player must still be taken off the stream, or the next GUID would
    // be read from the middle of this entry; they land in a throwaway member.
    SBSMember kSkipped;
    SBSMember& kMember = kFound == m_kMembers.end() ? kSkipped : kFound->second;
    if (!kRead.Pop(kMember.iPoint) || !kRead.Pop(kMember.usTally1) || !kRead.Pop(kMember.usTally2) ||
        !kRead.Pop(kMember.usMedal)) {
      return false;
    }
  }
  return true;
}

bool SBSTeamInfo::GetMember(const Kt::GUID& kGuid, SBSMember& kOut) const {
  const auto kFound = m_kMembers.find(kGuid);
  if (kFound == m_kMembers.end()) return false;
  kOut = kFound->second;
  return true;
}

void SBSTeamInfo::Reset() {
  m_iPoint = 0;
  m_iMedal = 0;
  m_kMembers.clear();
  m_kOthers.clear();
}
