/*
 * Turns the client's movement reports into log lines and relays the usable ones to the other
 * standing players. Register hooks one handler per request number into the packet table; each
 * handler parses the whole body first and returns Malformed before it logs or changes anything.
 * Action requests also update the place kept in the shared MapPlayers and set off the scripted
 * monster steps once per session, which m_kMonsterStarted remembers until the session leaves.
 */
#include "tools/testserver/PlayerMoves.h"

#include <cmath>
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/TextConvert.h"
#include "base/util/POINT3.h"
#include "rules/skills/QdActionResultVector.h"
#include "tools/testserver/ActionRequest.h"
#include "tools/testserver/DemoMonster.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/UnitNotices.h"

namespace testserver {

namespace {

// A number for each axis: what the other players' clients can be told.
bool IsPlace(const float (&point)[3]) {
  return std::isfinite(point[0]) && std::isfinite(point[1]) && std::isfinite(point[2]);
}

// "action N of GUID enable E direction D start (x, y, z)".
std::string DescribeActionRequest(const ActionRequest& request) {
  return "action " + std::to_string(request.actionNo) + " of " + MB(request.guid.str()) + " enable " +
         std::to_string(request.enable) + " direction " + std::to_string(request.direction) + " start " +
         PointText(request.start);
}

struct DirectionUpdate {
  uint8_t direction = 0;
  float position[3] = {};
};

// False unless the body is exactly one update.
bool ReadDirectionUpdate(Kt::Stream& body, DirectionUpdate& update) {
  // These three are read and dropped: the point lies behind them in the body, so the reads must
  // keep this order and these widths to reach it.
  int8_t moving[3] = {};
  int8_t pathNormal[2] = {};
  uint32_t term = 0;
  return ReadClientValue(body, update.direction) && ReadClientValue(body, moving) &&
         ReadClientValue(body, pathNormal) && ReadClientValue(body, term) && ReadClientPoint(body, update.position) &&
         AtBodyEnd(body);
}

// "stuck, movable M at (x, y, z)"; false unless the body is exactly one report.
bool DescribeWallStuck(Kt::Stream& body, std::string& line) {
  uint8_t movable = 0;
  float position[3] = {};
  if (!ReadClientValue(body, movable) || !ReadClientPoint(body, position) || !AtBodyEnd(body)) return false;
  line = "stuck, movable " + std::to_string(movable) + " at " + PointText(position);
  return true;
}

}  // namespace

void PlayerMoves::Register(WorldPacketTable& table) {
  table.Add(kActionRequest, [this](WorldStep& step, Kt::Stream& body) { return OnActionRequest(step, body); });
  table.Add(kDirectionUpdate, [this](WorldStep& step, Kt::Stream& body) { return OnDirectionUpdate(step, body); });
  table.Add(kWallStuck, [this](WorldStep& step, Kt::Stream& body) { return OnWallStuck(step, body); });
  // Forgetting the session lets the monster's steps start again if the same session GUID comes
  // back to the map.
  table.AddLeave([this](const Kt::GUID& session) { m_kMonsterStarted.erase(session); });
}

WorldAnswer PlayerMoves::OnActionRequest(WorldStep& step, Kt::Stream& body) {
  ActionRequest request;
  if (!ReadActionRequest(body, request)) return WorldAnswer::Malformed;
  step.Log(DescribeActionRequest(request));
  // insert reports true for a session not yet in the set, so a second action request finds it
  // there and starts nothing. With no monster the set stays untouched.
  if (m_pkMonster != nullptr && m_kMonsterStarted.insert(step.key.SessionGuid).second) StartMonster(step);
  // Only the player's own unit moves in the others' sight, and only to a place.
  if (request.guid == step.character.guid && IsPlace(request.start)) {
    // The place kept is the start raised by kStartBelowPlace in z; the notice below passes the
    // start on as it came.
    m_kPlayers.MoveTo(step.key.SessionGuid,
                      POINT3(request.start[0], request.start[1], request.start[2] + kStartBelowPlace));
    TellOthers(step, MakeActionNotice(request, QdActionResultVector()));
  }
  return WorldAnswer::Taken;
}

void PlayerMoves::TellOthers(WorldStep& step, const Kt::Stream& notice) const {
  for (const MapPlayer* other : m_kPlayers.OthersStanding(step.key.SessionGuid)) {
    step.out.push_back({other->key, notice, false, 0});
  }
}

void PlayerMoves::StartMonster(WorldStep& step) {
  uint32_t instance = 0;
  for (const MonsterStep& scripted : m_pkMonster->steps) {
    // Instances count from 1, and the whole script is handed to Send in one go with the atMs of
    // each step; nothing waits here.
    step.Send(MakeMonsterStep(*m_pkMonster, scripted, ++instance), scripted.atMs);
  }
  step.Log("the monster's " + std::to_string(instance) + " steps follow");
}

WorldAnswer PlayerMoves::OnDirectionUpdate(WorldStep& step, Kt::Stream& body) {
  DirectionUpdate update;
  if (!ReadDirectionUpdate(body, update)) return WorldAnswer::Malformed;
  step.Log("direction " + std::to_string(update.direction) + " at " + PointText(update.position));
  const POINT3 place(update.position[0], update.position[1], update.position[2]);
  // The body names no unit, so the update goes out under the session's own character. It does not
  // touch the place kept in MapPlayers; action requests do that.
  if (IsPlace(update.position)) TellOthers(step, MakeDirectionUpdate(step.character.guid, update.direction, place));
  return WorldAnswer::Taken;
}

WorldAnswer PlayerMoves::OnWallStuck(WorldStep& step, Kt::Stream& body) {
  std::string line;
  if (!DescribeWallStuck(body, line)) return WorldAnswer::Malformed;
  step.Log(line);
  return WorldAnswer::Taken;
}

}  // namespace testserver
