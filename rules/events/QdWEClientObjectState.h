#pragma once
// A numbered object of a map whose state and visibility world events change
// and the client shows. Every operation holds the object's own lock.
#include <cstdint>

#include "base/memory/CCriticalSection.h"

class TiXmlNode;
namespace Kt {
class Stream;
}

class QdWEClientObjectState {
 public:
  static constexpr uint32_t kWireSize = 15;

  QdWEClientObjectState() = default;
  // Copies number, state, time and flag; the lock is its own.
  QdWEClientObjectState(const QdWEClientObjectState& other);
  QdWEClientObjectState& operator=(const QdWEClientObjectState&) = delete;
  virtual ~QdWEClientObjectState() = default;

  // False when nothing changed; a change stamps the time and notifies.
  virtual bool SetState(int32_t state);
  virtual bool SetShow(uint8_t show);
  // A WORLDEVENT_OBJECT element: ID, INIT_STATE and INIT_SHOW.
  virtual bool Parse(const TiXmlNode* node);
  virtual void OnChanged() {}

  void CopyFrom(const QdWEClientObjectState& other);
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  uint16_t WEClientObjectID = 0;
  int32_t State = 0;
  // Game-clock milliseconds of the last state change.
  uint64_t StateTime = 0;
  uint8_t Show = 1;

 private:
  mutable Kt::CCriticalSection m_kLock;
};
