#pragma once
// The battle square's lists as the minimap marks them. The PvP library
// fills it as it installs (that library builds on this one, not the other
// way round); unfilled, the lists are empty.
#include <functional>
#include <string>
#include <vector>

#include "client/features/pvp/QdBattleSquare.h"

struct MiniMapBattleSquareSource {
  std::function<std::vector<SBSMapMark>()> marks;
  std::function<QdBattleSquare::MemberPosMap()> members;
  std::function<QdBattleSquare::PointMarkMap()> points;

  static MiniMapBattleSquareSource& Get();
  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
  static std::vector<SBSMapMark> Marks();
  static QdBattleSquare::MemberPosMap Members();
  static QdBattleSquare::PointMarkMap Points();
};
