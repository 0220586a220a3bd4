/*
 * Builds the three mission state lists, answers lookups in them and moves the whole progress to
 * and from a stream. The wire form is a presence byte, the dungeon, normal and boss lists with a
 * count before each, and then the head. Each writer has a reader that takes the fields in the same
 * order, so a change to one needs the same change in the other.
 */
#include "rules/quest/tagConstellationProgress.h"

#include "base/text/Stream.h"

namespace {

tagConstellationProgress::CONT_STATE StatesOf(const tagConstellationProgress::CONT_MISSION& missions) {
  tagConstellationProgress::CONT_STATE states;
  // State 0 makes each mission start out open.
  for (const tagConstellationMission& mission : missions) states.push_back({0, mission});
  return states;
}

void PushStates(Kt::Stream& stream, const tagConstellationProgress::CONT_STATE& states) {
  stream.Push(static_cast<uint32_t>(states.size()));
  for (const tagConstellationMissionState& state : states) state.WriteToPacket(stream);
}

void PopStates(Kt::Stream& stream, tagConstellationProgress::CONT_STATE& states) {
  uint32_t count = 0;
  // The entry size lets PopCount judge the count before the loop trusts it; after a refusal the
  // list stays as it was.
  if (!stream.PopCount(count, tagConstellationMissionState::kWireSize)) return;
  for (uint32_t i = 0; i < count; ++i) {
    tagConstellationMissionState state;
    state.ReadFromPacket(stream);
    states.push_back(state);
  }
}

}  // namespace

void tagConstellationMissionState::WriteToPacket(Kt::Stream& stream) const {
  // One state byte, three zero filler bytes and four 4-byte numbers make up the 20 bytes of
  // kWireSize.
  const uint8_t filler[3] = {};
  stream.Push(byState);
  stream.Push(filler);
  stream.Push(kMission.iNo);
  stream.Push(kMission.iTextNo);
  stream.Push(kMission.iType);
  stream.Push(kMission.iValue);
}

bool tagConstellationMissionState::ReadFromPacket(Kt::Stream& stream) {
  uint8_t filler[3] = {};
  // The chain stops at the first field that cannot be read; the fields before it keep their new
  // values.
  return stream.Pop(byState) && stream.Pop(filler) && stream.Pop(kMission.iNo) && stream.Pop(kMission.iTextNo) &&
         stream.Pop(kMission.iType) && stream.Pop(kMission.iValue);
}

void tagConstellationProgressHead::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(kGuid);
  stream.Push(iValue1);
  stream.Push(iValue2);
  stream.Push(iValue3);
  stream.Push(aiPair);
}

bool tagConstellationProgressHead::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(kGuid) && stream.Pop(iValue1) && stream.Pop(iValue2) && stream.Pop(iValue3) && stream.Pop(aiPair);
}

tagConstellationProgress::tagConstellationProgress(const CONT_MISSION& dungeon, const CONT_MISSION& normal,
                                                   const CONT_MISSION& boss, const tagConstellationProgressHead& head)
    : kDungeon(StatesOf(dungeon)), kNormal(StatesOf(normal)), kBoss(StatesOf(boss)), kHead(head) {}

bool tagConstellationProgress::SetMissionState(const std::wstring& list, int32_t missionNo, uint8_t state) {
  // The list name must match exactly; another name gives null and is refused below.
  CONT_STATE* states = list == L"DUNGEON_MISSION" ? &kDungeon
                       : list == L"NORMAL_MISSION" ? &kNormal
                       : list == L"BOSS_MISSION"   ? &kBoss
                                                   : nullptr;
  if (states == nullptr || state > 2) return false;
  for (tagConstellationMissionState& entry : *states) {
    if (entry.kMission.iNo == missionNo) {
      // Only the first entry with this number changes, even if the list holds it twice.
      entry.byState = state;
      return true;
    }
  }
  return false;
}

int32_t tagConstellationProgress::FindOpen(const CONT_STATE& list, int32_t type, int32_t value) {
  // 0 stands for no match, here and at the end of the search.
  if (type < 1 || type > 4) return 0;
  for (const tagConstellationMissionState& entry : list) {
    if (entry.byState != 0 || entry.kMission.iType != type) continue;
    // A LEADER_ALIVE mission matches whatever value is passed; the other types need an equal
    // value, so an open one with value 5 is found for 5 but not for 6.
    if (type == tagConstellationMission::LEADER_ALIVE || entry.kMission.iValue == value) return entry.kMission.iNo;
  }
  return 0;
}

void tagConstellationProgress::WriteToPacket(Kt::Stream& stream) const {
  // The head's GUID decides whether there is progress at all: when it is null, one 0 byte is
  // written and the lists are left out.
  const uint8_t present = kHead.kGuid.IsNotNull() ? 1 : 0;
  stream.Push(present);
  if (present == 0) return;
  PushStates(stream, kDungeon);
  PushStates(stream, kNormal);
  PushStates(stream, kBoss);
  kHead.WriteToPacket(stream);
}

void tagConstellationProgress::ReadFromPacket(Kt::Stream& stream) {
  uint8_t present = 0;
  // Without progress on the wire the object is left unchanged. Otherwise the lists are appended
  // to, so reading should start from an empty object.
  if (!stream.Pop(present) || present == 0) return;
  PopStates(stream, kDungeon);
  PopStates(stream, kNormal);
  PopStates(stream, kBoss);
  kHead.ReadFromPacket(stream);
}
