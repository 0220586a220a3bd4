#pragma once
// The map's time-event selection: the id of the last TIME_EVENT element of
// its description whose window held the game clock's time when it was read.
// Later elements (fog, music, scene files) compare their ids with it.
#include <string>

#include "rules/time/SEventTimeWindow.h"

class TiXmlElement;

class QdWorldTimeEvent {
 public:
  QdWorldTimeEvent() { SetAttrNames("FROM", "TO"); }

  void SetAttrNames(const std::string& from, const std::string& to);
  // Takes the element's id when its window holds the game clock's local
  // time; an element outside its window changes nothing.
  void ParseTimeEvent(const TiXmlElement* element);
  // The element's ID attribute; empty when it has none.
  static std::string ReadId(const TiXmlElement* element);
  void SetId(const std::string& id) { m_kId = id; }
  void ClearId() { m_kId.clear(); }
  const std::string& GetId() const { return m_kId; }

 private:
  SEventTimeWindow m_kWindow;
  std::string m_kId;
};
