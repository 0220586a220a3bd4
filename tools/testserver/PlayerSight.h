#pragma once
// Players on the demo map see each other. Once both stand on it, each is
// added to the other's map at the server's next timer round (the add-unit
// notice 60 with the character's record in the public form where it last
// stood: the own form is for its own client alone), and once it leaves it
// is taken away (the removal 12336). The map's walking character is the
// walker wherever it walks: a session playing it is not shown again. What
// a shown player does on the map its moves tell (PlayerMoves).
#include <map>
#include <vector>

#include "base/text/GUID.h"
#include "tools/testserver/DemoLevels.h"
#include "tools/testserver/MapPlayers.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class PlayerSight {
 public:
  // The walker's character may be null: nobody walks.
  PlayerSight(const MapPlayers& players, const std::vector<DemoLevel>& levels, const Kt::GUID& walker)
      : m_kPlayers(players), m_kLevels(levels), m_kWalker(walker) {}

  void Register(WorldPacketTable& table);

 private:
  void OnTick(WorldStep& step);
  void Show(WorldStep& step, const MapPlayer& other);

  const MapPlayers& m_kPlayers;
  const std::vector<DemoLevel>& m_kLevels;
  const Kt::GUID m_kWalker;
  // By the viewer's session: the sessions shown to it, with their characters.
  std::map<Kt::GUID, std::map<Kt::GUID, Kt::GUID>> m_kShown;
};

}  // namespace testserver
