/*
 * Compares, on a session's timer round, the players now on the map with those already shown to
 * that session, and sends the difference. OnTick first removes the departed, then adds newcomers
 * through Show; m_kShown holds the state between rounds and is dropped when the viewer leaves.
 */
#include "tools/testserver/PlayerSight.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/text/TextConvert.h"
#include "base/util/POINT3.h"
#include "tools/testserver/CharacterList.h"
#include "tools/testserver/UnitNotices.h"

namespace testserver {

void PlayerSight::Register(WorldPacketTable& table) {
  table.AddTick([this](WorldStep& step) { OnTick(step); });
  table.AddLeave([this](const Kt::GUID& session) { m_kShown.erase(session); });
}

void PlayerSight::OnTick(WorldStep& step) {
  const MapPlayer* viewer = m_kPlayers.OfSession(step.key.SessionGuid);
  if (viewer == nullptr || !viewer->standing) return;
  std::map<Kt::GUID, Kt::GUID>& shown = m_kShown[step.key.SessionGuid];
  for (auto it = shown.begin(); it != shown.end();) {
    if (m_kPlayers.OfSession(it->first) != nullptr) {
      ++it;
      continue;
    }
    step.Send(MakeRemoval(it->second));
    step.Log("a player left the map: " + MB(it->second.str()) + " taken away (12336)");
    it = shown.erase(it);
  }
  for (const MapPlayer* other : m_kPlayers.All()) {
    const Kt::GUID& guid = other->character.guid;
    // Matched by character, not session: a character back under a new session is added once its
    // old entry has gone in the loop above.
    const bool shownAlready = std::any_of(shown.begin(), shown.end(), [&](const auto& each) { return each.second == guid; });
    if (!other->standing || shownAlready || guid == viewer->character.guid || guid == m_kWalker) continue;
    // Noted before Show, so a player the factory cannot make is logged once instead of at each
    // round.
    shown[other->key.SessionGuid] = guid;
    Show(step, *other);
  }
}

void PlayerSight::Show(WorldStep& step, const MapPlayer& other) {
  Kt::Stream added;
  if (!MakeShownPlayer(other.character, m_kLevels, other.place, added)) {
    step.Log("the player " + MB(other.character.name) + " is not shown: the unit factory makes no players");
    return;
  }
  step.Send(std::move(added));
  step.Log("the player " + MB(other.character.name) + " of " + other.sessionName + " is shown on " +
           PlaceText(other.place) + " (60)");
}

}  // namespace testserver
