/*
 * Keeps two separate rosters of a team: a map by GUID, which collects points, counters and medals,
 * and a list with its own add and remove calls. Score and medal changes reach the map alone, and
 * AddMedal and ResetMedal recount iMedalTotal from it. A team can be streamed whole or as scores
 * only; ReadScores updates members already in the map and adds none, so the receiver needs the
 * members beforehand.
 */
#include "rules/items/tagBSTeam.h"

#include <algorithm>

#include "base/text/Stream.h"
#include "rules/units/CUnit.h"

namespace {

// GUID, point, the two counters and the medals of one score entry.
constexpr uint32_t kScoreSize = 16 + 4 + 2 + 2 + 2;

}  // namespace

bool tagBSTeam::AddMember(CUnit* unit) {
  if (unit == nullptr) return false;
  kMembers.emplace(unit->GetID(), tagBSMember(unit));
  return true;
}

void tagBSTeam::RemoveMember(const Kt::GUID& guid) { kMembers.erase(guid); }

bool tagBSTeam::AddListMember(CUnit* unit) {
  if (unit == nullptr) return false;
  // A list does not refuse repeats by itself, so this search keeps a GUID from being added twice.
  // A player already listed still gives true.
  if (!HasListMember(unit->GetID())) kMemberList.emplace_back(unit);
  return true;
}

void tagBSTeam::RemoveListMember(const Kt::GUID& guid) {
  const auto found =
      std::find_if(kMemberList.begin(), kMemberList.end(), [&](const tagBSMember& m) { return m.kGuid == guid; });
  if (found != kMemberList.end()) kMemberList.erase(found);
}

bool tagBSTeam::HasListMember(const Kt::GUID& guid) const {
  return std::any_of(kMemberList.begin(), kMemberList.end(), [&](const tagBSMember& m) { return m.kGuid == guid; });
}

bool tagBSTeam::GetMember(const Kt::GUID& guid, tagBSMember& out) const {
  const auto found = kMembers.find(guid);
  if (found == kMembers.end()) return false;
  out = found->second;
  return true;
}

void tagBSTeam::AddScore(const Kt::GUID& guid, int32_t point, uint16_t countA, uint16_t countB) {
  const auto found = kMembers.find(guid);
  if (found == kMembers.end()) return;
  // The sums wrap as the map server's do (the point through unsigned 32 bits).
  found->second.iPoint = static_cast<int32_t>(static_cast<uint32_t>(found->second.iPoint) + static_cast<uint32_t>(point));
  // The counters wrap at 16 bits: 65535 plus 2 leaves 1.
  found->second.wCountA = static_cast<uint16_t>(found->second.wCountA + countA);
  found->second.wCountB = static_cast<uint16_t>(found->second.wCountB + countB);
}

int32_t tagBSTeam::AddMedal(const Kt::GUID& guid) {
  const auto found = kMembers.find(guid);
  if (found == kMembers.end()) return 0;
  ++found->second.wMedal;
  return SumMedal();
}

int32_t tagBSTeam::ResetMedal(const Kt::GUID& guid) {
  const auto found = kMembers.find(guid);
  if (found == kMembers.end()) return 0;
  found->second.wMedal = 0;
  return SumMedal();
}

int32_t tagBSTeam::SumMedal() {
  // The sum is rebuilt from zero instead of adjusted, so it replaces whatever total a packet had
  // set.
  iMedalTotal = 0;
  for (const auto& [guid, member] : kMembers) iMedalTotal += member.wMedal;
  return iMedalTotal;
}

void tagBSTeam::Clear() {
  // The team number is kept, so the emptied object still stands for the same team.
  iTeamPoint = 0;
  kMembers.clear();
  kMemberList.clear();
  iMedalTotal = 0;
}

bool tagBSTeam::ReadFromPacket(Kt::Stream& stream) {
  if (!stream.Pop(iTeamNo) || !stream.Pop(iTeamPoint) || !stream.Pop(iMedalTotal)) return false;
  // From here on the old rosters are gone: a read that fails later returns false with the team
  // only partly filled.
  kMembers.clear();
  kMemberList.clear();
  uint32_t count = 0;
  // An entry is its GUID key followed by a member that carries its GUID again, so the smallest
  // size given for the count is 16 + 32 = 48 bytes.
  if (!stream.PopCount(count, sizeof(Kt::GUID) + tagBSMember::kMinSize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Kt::GUID guid;
    tagBSMember member;
    if (!stream.Pop(guid) || !member.ReadFromPacket(stream)) return false;
    kMembers.emplace(guid, member);
  }
  if (!stream.PopCount(count, tagBSMember::kMinSize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    tagBSMember member;
    if (!member.ReadFromPacket(stream)) return false;
    kMemberList.push_back(member);
  }
  return true;
}

void tagBSTeam::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iTeamNo);
  stream.Push(iTeamPoint);
  stream.Push(iMedalTotal);
  stream.Push(static_cast<uint32_t>(kMembers.size()));
  for (const auto& [guid, member] : kMembers) {
    stream.Push(guid);
    member.WriteToPacket(stream);
  }
  stream.Push(static_cast<uint32_t>(kMemberList.size()));
  for (const tagBSMember& member : kMemberList) member.WriteToPacket(stream);
}

void tagBSTeam::WriteScores(Kt::Stream& stream, const CONT_GUID& guids, bool allMembers) const {
  stream.Push(iTeamPoint);
  stream.Push(iMedalTotal);
  // How many members match is known only after the loop, so a 0 holds the place and its offset is
  // kept. With five members, two of them in guids, ModifyData turns that 0 into 2.
  const size_t countAt = stream.Size();
  uint32_t count = 0;
  stream.Push(count);
  for (const auto& [guid, member] : kMembers) {
    if (!allMembers && guids.count(guid) == 0) continue;
    stream.Push(guid);
    stream.Push(member.iPoint);
    stream.Push(member.wCountA);
    stream.Push(member.wCountB);
    stream.Push(member.wMedal);
    ++count;
  }
  stream.ModifyData(countAt, &count, sizeof(count));
}

bool tagBSTeam::ReadScores(Kt::Stream& stream) {
  uint32_t count = 0;
  if (!stream.Pop(iTeamPoint) || !stream.Pop(iMedalTotal) || !stream.PopCount(count, kScoreSize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Kt::GUID guid;
    tagBSMember score;
    // All the fields of an entry are popped before the lookup, so an unknown GUID still leaves the
    // stream at the start of the next entry.
    if (!stream.Pop(guid) || !stream.Pop(score.iPoint) || !stream.Pop(score.wCountA) || !stream.Pop(score.wCountB) ||
        !stream.Pop(score.wMedal)) {
      return false;
    }
    const auto found = kMembers.find(guid);
    if (found == kMembers.end()) continue;
    // Scores replace the stored values instead of adding to them, so reading the same scores twice
    // changes nothing more.
    found->second.iPoint = score.iPoint;
    found->second.wCountA = score.wCountA;
    found->second.wCountB = score.wCountB;
    found->second.wMedal = score.wMedal;
  }
  return true;
}
