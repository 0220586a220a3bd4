#pragma once
// The small areas of the demo map: the map's grid, built from the cell
// sizes of its row of the table dump over the ground's extent, rides on
// every move to the map (13010, behind the world id and the GUID), and the
// client's notice of the player entering another area (12416: the place,
// three floats) is logged with the area it names.
#include <cstdint>
#include <string>

#include "base/text/Stream.h"
#include "rules/tables/TableNames.h"
#include "rules/world/QdSmallAreaInfo.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class SmallAreas {
 public:
  static constexpr uint16_t kAreaNotice = 12416;
  // The demo map's number (tables/map.txt) and its ground: the meadow, 3000
  // across round the origin, with its hills and the sky above it.
  static constexpr int32_t kMapNo = 1;
  static constexpr float kGroundMin[3] = {-1500.0f, -1500.0f, -500.0f};
  static constexpr float kGroundMax[3] = {1500.0f, 1500.0f, 1500.0f};

  // The demo map's grid; an empty one (no areas) when the maps hold no row
  // of the demo map.
  static QdSmallAreaInfo GridOf(const CONT_DEFMAP& maps);
  // The same from the table dump the client loads (the folder ends with its
  // separator); false with the reason when the dump cannot be read.
  static bool Load(const std::string& folder, QdSmallAreaInfo& grid, std::string& error);

  explicit SmallAreas(const QdSmallAreaInfo& grid) : m_kGrid(grid) {}

  void Register(WorldPacketTable& table);
  // Puts the grid behind a map move made by MakeMapMove to the demo map;
  // a move elsewhere, or no grid, is left as it is.
  void AddGrid(Kt::Stream& move) const;

 private:
  WorldAnswer OnNotice(WorldStep& step, Kt::Stream& body) const;

  const QdSmallAreaInfo& m_kGrid;
};

}  // namespace testserver
