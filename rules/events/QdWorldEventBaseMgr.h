#pragma once
// The world events of one map by number, read from its world file.
#include <cstdint>
#include <map>

#include "rules/events/QdWorldEvent.h"

class QdWorldEventBaseMgr {
 public:
  using CONT_WORLD_EVENT = std::map<uint16_t, QdWorldEvent>;

  virtual ~QdWorldEventBaseMgr() = default;

  // Reads one WORLD_EVENT element; a refused event leaves the table as it
  // was, a repeated number keeps the first event.
  bool ParseWorldEvent(const TiXmlNode* node);
  bool FindWorldEvent(uint16_t id, QdWorldEvent*& out);
  const CONT_WORLD_EVENT& GetWorldEvents() const { return m_kWorldEvents; }

 protected:
  CONT_WORLD_EVENT m_kWorldEvents;
};
