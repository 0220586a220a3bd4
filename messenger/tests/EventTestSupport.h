#pragma once
// Checks an event's wire form against fields written by hand: the event
// built with values encodes to them, a default event of the class decodes
// them (consuming the whole frame) and encodes them back, and the event code
// table names the class under its code.
#include <functional>
#include <memory>

#include "messenger/object/CZREvent.h"
#include "messenger/tests/WireBuilder.h"

struct EventCase {
  const char* name;
  std::function<std::unique_ptr<CZREvent>()> make;
  std::function<std::unique_ptr<CZREvent>()> makeEmpty;
  WireBuilder fields;
};

template <class T, class... Args>
EventCase MakeEventCase(const char* name, const WireBuilder& fields, Args... args) {
  return {name, [=] { return std::make_unique<T>(args...); }, [] { return std::make_unique<T>(); }, fields};
}

void CheckEventCase(const EventCase& c);

WireBuilder EventFrame(const WireBuilder& fields);
// The event's field bytes after the frame header.
WireBuilder::Bytes EncodedEventFields(const CZREvent& event);
// Decodes the sealed event frame holding the fields.
bool DecodeEventFrame(CZREvent& event, const WireBuilder& fields);
