/*
 * Reads a period from an XML element's attributes and tests times against it.
 */
#include "rules/time/SEventTimeWindow.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <tuple>

#include "base/text/TextConvert.h"

namespace {

void ParseTime(const char* value, win32::SYSTEMTIME& out) {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  // Scanning stops at the first part that does not match, so "2024,5,1" leaves hour and minute 0,
  // which is midnight.
  std::sscanf(value, "%d,%d,%d,%d,%d", &year, &month, &day, &hour, &minute);
  out.wYear = static_cast<uint16_t>(year);
  out.wMonth = static_cast<uint16_t>(month);
  out.wDay = static_cast<uint16_t>(day);
  out.wHour = static_cast<uint16_t>(hour);
  out.wMinute = static_cast<uint16_t>(minute);
}

// Tuples compare from the year down; the weekday is left out because it would upset the order.
auto ToMinute(const win32::SYSTEMTIME& t) { return std::make_tuple(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute); }

}  // namespace

bool SEventTimeWindow::HasTimeAttributes(const TiXmlElement* element) const {
  return element != nullptr && element->Attribute(kStartName.c_str()) != nullptr &&
         element->Attribute(kEndName.c_str()) != nullptr;
}

// An absent attribute leaves its field as it was; HasTimeAttributes tells beforehand whether both
// are there.
bool SEventTimeWindow::ParseXml(const TiXmlElement* element) {
  if (element == nullptr) return false;
  for (const TiXmlAttribute* attr = element->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (kStartName == attr->Name()) {
      ParseTime(attr->Value(), kStart);
    } else if (kEndName == attr->Name()) {
      ParseTime(attr->Value(), kEnd);
    } else if (std::strcmp(attr->Name(), "ID") == 0) {
      kID = UNI(attr->Value());
    }
  }
  return true;
}

// From 10:00 to 10:05 only the minutes 10:01 to 10:04 are inside.
bool SEventTimeWindow::IsInTime(const win32::SYSTEMTIME& time) const {
  return ToMinute(time) > ToMinute(kStart) && ToMinute(time) < ToMinute(kEnd);
}
