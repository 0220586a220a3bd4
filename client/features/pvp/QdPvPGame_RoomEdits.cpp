// The room master's edits of his room in the exercise lobby.
#include <algorithm>
#include <cstdint>

#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/PvPGrounds.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/world/objects/ClientServices.h"
#include "rules/units/CUnit.h"

namespace {

// Changes the local copy of the room or its options and then sends the whole changed structure to
// the server. Each setter does its own checks, writes the field and calls SendRoomEdit, where
// localOnly stops the sending. A setter returns false when it refuses, and then nothing has been
// changed or sent.
constexpr uint16_t kRoomEdit = 30719;

}  // namespace

bool QdPvPGame::CanEditRoomOption() const { return AmIMaster() && lobbyId_ == kExerciseLobby; }

void QdPvPGame::SendRoomEdit(bool room, bool localOnly) const {
  if (localOnly) return;
  Kt::Stream request(kRoomEdit);
  // The flag tells which structure follows, 1 for the room and 0 for the options. RecvRoomChanged
  // reads its first flag the same way.
  request.Push(static_cast<uint8_t>(room ? 1 : 0));
  if (room) {
    myRoom_.WriteToPacket(request);
  } else {
    roomOption_.WriteToPacket(request);
  }
  client::SendPacket(request);
}

bool QdPvPGame::SetRoomGround(uint32_t ground, bool localOnly) {
  if (GetPvPGroundName(static_cast<int32_t>(ground)).empty()) return false;
  myRoom_.ground = ground;
  SendRoomEdit(true, localOnly);
  return true;
}

bool QdPvPGame::SetRoomKind(uint8_t kind, bool localOnly) {
  // The kind can be chosen only for type 1, the same condition under which UpdateRoomOption shows
  // the edit button.
  if (!CanEditRoomOption() || myRoom_.pvpType != 1) return false;
  myRoom_.kind = kind;
  SendRoomEdit(true, localOnly);
  return true;
}

bool QdPvPGame::SetRoomPvPType(uint16_t pvpType, bool localOnly) { return EditRoomField(&SPvPRoomInfo::pvpType, pvpType, localOnly); }

bool QdPvPGame::SetRoomGameTime(uint32_t seconds, bool localOnly) { return EditRoomField(&SPvPRoomInfo::gameTime, seconds, localOnly); }

bool QdPvPGame::SetRoomGamePoint(uint32_t point, bool localOnly) { return EditRoomField(&SPvPRoomInfo::gamePoint, point, localOnly); }

bool QdPvPGame::SetRoomLevelSpan(uint16_t span, bool localOnly) {
  const CUnit* player = QdPilotMan::Get().GetPlayerUnit();
  if (!CanEditRoomOption() || player == nullptr) return false;
  const int32_t level = player->GetAbil(1);
  // The lower bound stops at 1: level 10 with a span of 20 gives 1 to 30. A span of 0 sets both
  // bounds to 0.
  myRoom_.minLevel = static_cast<uint16_t>(span != 0 ? std::max(1, level - span) : 0);
  myRoom_.maxLevel = static_cast<uint16_t>(span != 0 ? level + span : 0);
  SendRoomEdit(true, localOnly);
  return true;
}

bool QdPvPGame::SetRoomRoundCount(uint8_t rounds, bool localOnly) {
  if (!CanEditRoomOption()) return false;
  roomOption_.rounds = rounds;
  SendRoomEdit(false, localOnly);
  return true;
}

bool QdPvPGame::ToggleRoomOption(uint8_t bit, bool localOnly) {
  if (!CanEditRoomOption()) return false;
  // Flips the one bit and keeps the others, so a second call with the same bit restores the old
  // state.
  roomOption_.bits ^= bit;
  SendRoomEdit(false, localOnly);
  return true;
}
