/*
 * Looks players up by session, character or name in one map keyed by session GUID. Enter puts a
 * session in, Stand and MoveTo change its entry, and Leave takes it out. The lookups hand out
 * pointers into the map, so one is good only until its session leaves.
 */
#include "tools/testserver/MapPlayers.h"

#include "tools/testserver/MapEntry.h"

namespace testserver {

void MapPlayers::Enter(const Tesk::SESSION_KEY& key, const std::string& sessionName, const DemoCharacter& character) {
  // The assignment replaces an entry the session already has, so entering again takes it back to
  // not standing and to the spawn point.
  m_kPlayers[key.SessionGuid] = MapPlayer{key, sessionName, character, false, POINT3(kDemoSpawn[0], kDemoSpawn[1], kDemoSpawn[2])};
}

void MapPlayers::Stand(const Kt::GUID& session) {
  // A session not on the map is passed over; operator[] here would add a blank player for it.
  const auto found = m_kPlayers.find(session);
  if (found != m_kPlayers.end()) found->second.standing = true;
}

void MapPlayers::MoveTo(const Kt::GUID& session, const POINT3& place) {
  const auto found = m_kPlayers.find(session);
  if (found != m_kPlayers.end()) found->second.place = place;
}

void MapPlayers::Leave(const Kt::GUID& session) { m_kPlayers.erase(session); }

const MapPlayer* MapPlayers::Named(const std::wstring& name) const {
  // Names are no key, so this walks the map; of two players whose names fold alike, the first in
  // session GUID order is found.
  const std::wstring folded = FoldCase(name);
  for (const auto& entry : m_kPlayers) {
    if (FoldCase(entry.second.character.name) == folded) return &entry.second;
  }
  return nullptr;
}

const MapPlayer* MapPlayers::OfCharacter(const Kt::GUID& character) const {
  for (const auto& entry : m_kPlayers) {
    if (entry.second.character.guid == character) return &entry.second;
  }
  return nullptr;
}

const MapPlayer* MapPlayers::OfSession(const Kt::GUID& session) const {
  const auto found = m_kPlayers.find(session);
  return found == m_kPlayers.end() ? nullptr : &found->second;
}

Kt::GUID MapPlayers::HolderOf(const Kt::GUID& session) const {
  const MapPlayer* player = OfSession(session);
  return player != nullptr ? player->character.guid : session;
}

std::vector<const MapPlayer*> MapPlayers::All() const {
  std::vector<const MapPlayer*> all;
  for (const auto& entry : m_kPlayers) all.push_back(&entry.second);
  return all;
}

std::vector<const MapPlayer*> MapPlayers::OthersStanding(const Kt::GUID& session) const {
  std::vector<const MapPlayer*> others;
  for (const auto& entry : m_kPlayers) {
    if (entry.first != session && entry.second.standing) others.push_back(&entry.second);
  }
  return others;
}

// The packet type, the answers and the log stay those of the running step; only the key, the name
// and the character become the receiver's.
WorldStep MapPlayers::StepOf(const MapPlayer& player, const WorldStep& from) {
  return WorldStep{player.key, player.sessionName, player.character, from.type, from.out, from.log};
}

}  // namespace testserver
