/*
 * Supplies battle square marks, member positions and points through three functions held on one
 * shared object. Each static getter calls its function anew and returns an empty container while
 * none is set, so callers need no check of their own.
 */
#include "client/features/maps/MiniMapBattleSquareSource.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

MiniMapBattleSquareSource& MiniMapBattleSquareSource::Get() {
  return Kt::TSingleton<MiniMapBattleSquareSource>::Instance();
}

std::vector<SBSMapMark> MiniMapBattleSquareSource::Marks() {
  return Get().marks ? Get().marks() : std::vector<SBSMapMark>();
}

QdBattleSquare::MemberPosMap MiniMapBattleSquareSource::Members() {
  return Get().members ? Get().members() : QdBattleSquare::MemberPosMap();
}

QdBattleSquare::PointMarkMap MiniMapBattleSquareSource::Points() {
  return Get().points ? Get().points() : QdBattleSquare::PointMarkMap();
}

std::vector<std::string> MiniMapBattleSquareSource::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(MiniMapBattleSquareSource, marks, members, points);
}

// The lambda looks the shared object up when it is run, not when it is registered.
NEUTRAL_TABLE(MiniMapBattleSquareSource, "MiniMapBattleSquareSource",
              [] { return MiniMapBattleSquareSource::Get().NeutralEntries(); });
