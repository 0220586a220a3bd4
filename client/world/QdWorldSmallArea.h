#pragma once
// The world's copy of the small-area grid of its map and the area the local
// player was last seen in; crossing into another area tells the server.
#include <cstdint>

#include "engine/system/NiPoint3.h"
#include "rules/world/QdSmallAreaInfo.h"

namespace Kt {
class Stream;
}

constexpr uint16_t PT_C_M_NFY_SMALL_AREA = 12416;

class QdWorldSmallArea {
 public:
  // Takes the grid the server sent (48 bytes); false, the grid kept, for a
  // packet that holds fewer. The area is unknown again afterwards.
  bool InitSmallAreaInfo(Kt::Stream& packet);
  // The player's position; entering another area (or leaving the grid)
  // sends the position, unless sending is switched off.
  void UpdateSmallArea(const NiPoint3& position);
  // The configuration's switch (section GAME, SendSmallArea).
  void SetSendSmallArea(bool send) { m_bSendSmallArea = send; }

  const QdSmallAreaInfo& GetSmallAreaInfo() const { return m_kSmallAreaInfo; }
  int32_t GetSmallAreaIndex() const { return m_iSmallAreaIndex; }

 private:
  QdSmallAreaInfo m_kSmallAreaInfo;
  int32_t m_iSmallAreaIndex = -1;
  bool m_bSendSmallArea = true;
};
