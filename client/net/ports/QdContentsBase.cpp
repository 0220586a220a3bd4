/*
 * Keeps the state shared by content modes and handles the two packet types common to them. Both
 * carry milliseconds; the remaining time is kept as an end tick, so reading it needs no per-frame
 * countdown.
 */
#include "client/net/ports/QdContentsBase.h"

#include "base/text/Stream.h"
#include "base/util/ClockService.h"

QdContentsBase* g_pkContents = nullptr;

QdContentsBase::QdContentsBase() { g_pkContents = this; }

// A content made before this one was destroyed already holds the pointer, so it is cleared only by
// its current holder.
QdContentsBase::~QdContentsBase() {
  if (g_pkContents == this) g_pkContents = nullptr;
}

QdContentsBase& QdContentsBase::Clear() {
  status_ = 0;
  endTick_ = 0;
  killStreak_ = 0;
  tabListMode_ = 0;
  return *this;
}

bool QdContentsBase::ProcessPacket(uint16_t type, Kt::Stream& packet) {
  switch (type) {
    case 30504: {
      int32_t ms = 0;
      packet.Pop(ms);
      StartCountDown(ms > 0 ? static_cast<uint32_t>(ms) : 0u);
      return true;
    }
    case 30508:
      SetRemainTime(packet);
      // True means the type was handled, even when the value could not be read and the end tick
      // stayed unchanged.
      return true;
    default:
      return false;
  }
}

bool QdContentsBase::SetStatus(int32_t status) {
  if (status_ == status) return false;
  status_ = status;
  return true;
}

bool QdContentsBase::SetRemainTime(Kt::Stream& packet) {
  int32_t ms = 0;
  if (!packet.Pop(ms)) return false;
  endTick_ = Kt::ClockService::Current().Tick() + static_cast<uint32_t>(ms > 0 ? ms : 0);
  return true;
}

void QdContentsBase::GetRemainTime(uint32_t& seconds, uint32_t* ms) const {
  // The difference is read signed so the end tick stays right across the
  // tick's wrap and a passed end reads 0, not a wrapped count.
  const int32_t remaining = static_cast<int32_t>(endTick_ - Kt::ClockService::Current().Tick());
  const uint32_t left = remaining > 0 ? static_cast<uint32_t>(remaining) : 0u;
  // Exactly 2,000 ms left also reads 3, with 0 ms below the second.
  seconds = left > 0 ? left / 1000 + 1 : 0;
  if (ms != nullptr) *ms = left % 1000;
}
