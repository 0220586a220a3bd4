/*
 * Reads a time window from an element under the two configured attribute names and takes over the
 * element's id if the game clock can tell the time and that time lies inside.
 */
#include "client/world/QdWorldTimeEvent.h"

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "rules/time/QdGameClock.h"

void QdWorldTimeEvent::SetAttrNames(const std::string& from, const std::string& to) {
  m_kWindow = SEventTimeWindow(from, to);
}

void QdWorldTimeEvent::ParseTimeEvent(const TiXmlElement* element) {
  if (element == nullptr) return;
  // Starts from a fresh window with the same names, so bounds of the previous element cannot
  // linger.
  m_kWindow = SEventTimeWindow(m_kWindow.kStartName, m_kWindow.kEndName);
  m_kWindow.ParseXml(element);
  win32::SYSTEMTIME now{};
  if (!Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&now)) return;
  if (m_kWindow.IsInTime(now)) m_kId = ReadId(element);
}

std::string QdWorldTimeEvent::ReadId(const TiXmlElement* element) {
  const char* id = element != nullptr ? element->Attribute("ID") : nullptr;
  return id != nullptr ? id : "";
}
