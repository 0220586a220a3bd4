/*
 * Reads WORLD_EVENT elements into a map keyed by event number and looks events up by that number.
 * An event is parsed in a local object and copied into the map only once it is complete.
 */
#include "rules/events/QdWorldEventBaseMgr.h"

#include <tinyxml.h>

#include <cstring>

#include "rules/events/QdWorldEventUtil.h"
#include "rules/skills/TextFunctions.h"

bool QdWorldEventBaseMgr::ParseWorldEvent(const TiXmlNode* node) {
  const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
  if (element == nullptr || element->Value() == nullptr || std::strcmp(element->Value(), "WORLD_EVENT") != 0) {
    return false;
  }
  const int32_t id = SafeAtoi(element->Attribute("ID"));
  // The range is checked on the 32-bit value, before the cast to 16 bits; otherwise 65537 would
  // pass as event 1.
  if (id < 0 || id > 65535) {
    QdWorldEventUtil::AddError(Kt::vstring(L"WorldEvnet ID[") << id << L"] is wrong range, correct range is [1 ~ 65535]",
                               nullptr, node);
    return false;
  }
  // Kept as a u32: a negative text wraps.
  const uint32_t resetTime = static_cast<uint32_t>(SafeAtoi(element->Attribute("RESET_TIME")));
  const bool enable = AtoBool(element->Attribute("ENABLE"), true);
  if (id == 0) {
    QdWorldEventUtil::AddError(L"WorldEvnet ID is empty", nullptr, node);
    return false;
  }
  QdWorldEvent event(static_cast<uint16_t>(id), enable, resetTime);
  if (!event.Parse(node)) return false;
  if (!m_kWorldEvents.emplace(static_cast<uint16_t>(id), event).second) {
    QdWorldEventUtil::AddError(Kt::vstring(L"WorldEvent ID[") << id << L"] is duplicate", nullptr, node);
    return false;
  }
  return true;
}

// The pointer stays valid while the event is in the map, since std::map does not move its nodes;
// out is untouched when nothing is found.
bool QdWorldEventBaseMgr::FindWorldEvent(uint16_t id, QdWorldEvent*& out) {
  const auto found = m_kWorldEvents.find(id);
  if (found == m_kWorldEvents.end()) return false;
  out = &found->second;
  return true;
}
