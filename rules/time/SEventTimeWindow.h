#pragma once
// A period read from two attributes of an XML element ("FROM" and "TO" in the
// world files), each "year,month,day,hour,minute"; seconds are not looked at.
#include <string>
#include <utility>

#include "base/text/SYSTEMTIME.h"

class TiXmlElement;

struct SEventTimeWindow {
  explicit SEventTimeWindow(std::string startName = "FROM", std::string endName = "TO")
      : kStartName(std::move(startName)), kEndName(std::move(endName)) {}

  // The element carries both attributes.
  bool HasTimeAttributes(const TiXmlElement* element) const;
  // Numbers missing from a value stay 0. False only without an element.
  bool ParseXml(const TiXmlElement* element);
  // Strictly after the start and strictly before the end, to the minute.
  bool IsInTime(const win32::SYSTEMTIME& time) const;

  std::wstring kID;
  win32::SYSTEMTIME kStart{};
  win32::SYSTEMTIME kEnd{};
  std::string kStartName;
  std::string kEndName;
};
