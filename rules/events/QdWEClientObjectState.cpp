/*
 * Keeps one world-event object's number, state, time and visibility under its own lock, and moves
 * them between XML, packets and copies. The setters compare first and notify only on a real
 * change, with the lock still held. Parse and ReadFromPacket fill the fields without notifying,
 * while CopyFrom always notifies.
 */
#include "rules/events/QdWEClientObjectState.h"

#include <tinyxml.h>

#include <cstring>

#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "rules/skills/TextFunctions.h"
#include "rules/tables/TableLog.h"
#include "rules/time/QdGameClock.h"

// Only the source is locked, since nothing else can reach an object still under construction.
QdWEClientObjectState::QdWEClientObjectState(const QdWEClientObjectState& other) {
  Kt::CAutoLock lock(other.m_kLock);
  WEClientObjectID = other.WEClientObjectID;
  State = other.State;
  StateTime = other.StateTime;
  Show = other.Show;
}

bool QdWEClientObjectState::SetState(int32_t state) {
  Kt::CAutoLock lock(m_kLock);
  if (state == State) return false;
  State = state;
  // The time is stamped before OnChanged, so a handler sees the new state together with its time.
  // SetShow leaves the time alone.
  StateTime = Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime();
  OnChanged();
  return true;
}

bool QdWEClientObjectState::SetShow(uint8_t show) {
  Kt::CAutoLock lock(m_kLock);
  if (show == Show) return false;
  Show = show;
  OnChanged();
  return true;
}

bool QdWEClientObjectState::Parse(const TiXmlNode* node) {
  if (node == nullptr) return false;
  Kt::CAutoLock lock(m_kLock);
  const char* name = node->Value() != nullptr ? node->Value() : "";
  const TiXmlElement* element = node->ToElement();
  if (element == nullptr || std::strcmp(name, "WORLDEVENT_OBJECT") != 0) {
    tablelog::Post(tablelog::kCautionLog, 1, "QdWEClientObjectState::Parse", __LINE__,
                   Kt::vstring(L"Unknown WorldEventClientObject ELEMENT Name[") << name << L"]");
    return false;
  }
  // An attribute that is missing leaves its field as it was, and unknown ones are skipped.
  // StateTime is not touched, so on a new object it stays 0 until the first SetState.
  for (const TiXmlAttribute* attr = element->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (std::strcmp(attr->Name(), "ID") == 0) {
      WEClientObjectID = static_cast<uint16_t>(SafeAtoi(attr->Value()));
    } else if (std::strcmp(attr->Name(), "INIT_STATE") == 0) {
      State = SafeAtoi(attr->Value());
    } else if (std::strcmp(attr->Name(), "INIT_SHOW") == 0) {
      Show = AtoBool(attr->Value(), true);
    }
  }
  return true;
}

void QdWEClientObjectState::CopyFrom(const QdWEClientObjectState& other) {
  Kt::CAutoLock lock(m_kLock);
  // Copying from itself skips the second lock and the assignments but still notifies.
  if (&other != this) {
    Kt::CAutoLock otherLock(other.m_kLock);
    WEClientObjectID = other.WEClientObjectID;
    State = other.State;
    StateTime = other.StateTime;
    Show = other.Show;
  }
  OnChanged();
}

void QdWEClientObjectState::WriteToPacket(Kt::Stream& stream) const {
  // The order and widths here must match ReadFromPacket and kWireSize: 2 + 4 + 8 + 1 = 15 bytes.
  Kt::CAutoLock lock(m_kLock);
  stream.Push(WEClientObjectID);
  stream.Push(State);
  stream.Push(StateTime);
  stream.Push(Show);
}

bool QdWEClientObjectState::ReadFromPacket(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock);
  // The size is checked before the first Pop, so a short stream leaves the object unchanged and
  // not half filled.
  if (stream.RemainSize() < kWireSize) return false;
  return stream.Pop(WEClientObjectID) && stream.Pop(State) && stream.Pop(StateTime) && stream.Pop(Show);
}
