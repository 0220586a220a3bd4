/*
 * Builds the small-area grid of the demo map from the client's tables, appends it to map moves and
 * logs the players' area notices. An empty grid, with an area count of 0, means the map has no
 * areas: moves then go out unchanged and notices are only logged as ignored.
 */
#include "tools/testserver/SmallAreas.h"

#include <string>

#include "base/text/TextConvert.h"
#include "base/util/POINT3.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableKeys.h"
#include "rules/tables/WorldRecords.h"
#include "tools/testserver/MapEntry.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

QdSmallAreaInfo SmallAreas::GridOf(const CONT_DEFMAP& maps) {
  QdSmallAreaInfo grid;
  // Without the row the grid's builder would log the map as missing: the
  // server's own map files may come without the client's tables.
  if (maps.find(tagTBL_KEY<int>(kMapNo)) == maps.end()) return grid;
  // Init works on a separate object, so a failed build returns the empty grid and not a
  // half-filled one.
  QdSmallAreaInfo built;
  if (built.Init(kMapNo, maps, POINT3(kGroundMin[0], kGroundMin[1], kGroundMin[2]),
                 POINT3(kGroundMax[0], kGroundMax[1], kGroundMax[2])) == 0) {
    grid = built;
  }
  return grid;
}

bool SmallAreas::Load(const std::string& folder, QdSmallAreaInfo& grid, std::string& error) {
  CTableDataManager tables;
  if (!tables.LoadDump(UTF8ToUNI(folder))) {
    error = folder + ": the table dump cannot be read";
    return false;
  }
  // Only an unreadable dump fails the load; a missing map row or a failed build still returns
  // true, with an empty grid.
  grid = GridOf(tables.Table<16>());
  return true;
}

void SmallAreas::Register(WorldPacketTable& table) {
  // The handler captures this, so the object must stay alive and in place as long as the table may
  // call it.
  table.Add(kAreaNotice, [this](WorldStep& step, Kt::Stream& body) { return OnNotice(step, body); });
}

void SmallAreas::AddGrid(Kt::Stream& move) const {
  std::string world;
  if (m_kGrid.GetAreaCount() == 0 || !MapMoveWorld(move, world) || world != kDemoMap) return;
  m_kGrid.WriteToPacket(move);
}

WorldAnswer SmallAreas::OnNotice(WorldStep& step, Kt::Stream& body) const {
  float place[3] = {};
  if (!ReadClientPoint(body, place) || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  if (m_kGrid.GetAreaCount() == 0) {
    step.Log("small-area notice at " + PointText(place) + " ignored: the map has no small areas");
    return WorldAnswer::Taken;
  }
  // A negative index means that the place lies in no area, which is logged as leaving.
  const int32_t area = m_kGrid.GetAreaIndexFromPos(POINT3(place[0], place[1], place[2]));
  step.Log(area < 0 ? "the player leaves the small areas at " + PointText(place)
                    : "the player enters small area " + std::to_string(area) + " at " + PointText(place));
  return WorldAnswer::Taken;
}

}  // namespace testserver
