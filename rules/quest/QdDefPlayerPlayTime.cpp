/*
 * Guards the play-time definition with a reader/writer lock: queries take it shared, and calls
 * that change the definition take it exclusively. Each method locks, reaches the wrapped object
 * through Get() and forwards the call or reads a header field. No method calls another one of this
 * class, so a call takes the lock once. A new definition goes in through SetDef followed by Build,
 * or arrives ready from a packet.
 */
#include "rules/quest/QdDefPlayerPlayTime.h"

#include "base/memory/TSingleton.h"

namespace {
// The lock's second argument: true asks for exclusive access, false for shared access.
constexpr bool kRead = false;
constexpr bool kWrite = true;
}  // namespace

void QdDefPlayerPlayTime::WriteToPacket(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock, kRead);
  Get().WriteToPacket(stream);
}

void QdDefPlayerPlayTime::ReadFromPacket(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock, kWrite);
  Get().ReadFromPacket(stream);
}

// SetDef and Build lock separately. Between the two, readers see the new header, with its reset
// time still in minutes, beside the range tables of the previous definition.
void QdDefPlayerPlayTime::SetDef(const SPlayTimeHeader& header, const std::vector<SPlayTimeRow>& rows) {
  Kt::CAutoLock lock(m_kLock, kWrite);
  Get().SetDef(header, rows);
}

bool QdDefPlayerPlayTime::Build() {
  Kt::CAutoLock lock(m_kLock, kWrite);
  return Get().Build();
}

void QdDefPlayerPlayTime::AdvanceReset() {
  Kt::CAutoLock lock(m_kLock, kWrite);
  Get().AdvanceReset();
}

void QdDefPlayerPlayTime::Clear() {
  Kt::CAutoLock lock(m_kLock, kWrite);
  Get().Clear();
}

bool QdDefPlayerPlayTime::IsUse() {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().Header().byUse != 0;
}

uint8_t QdDefPlayerPlayTime::GetResetType() {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().Header().byResetType;
}

// In seconds once Build has run: a defined 360 minutes reads as 21600.
int32_t QdDefPlayerPlayTime::GetResetTime() {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().Header().iResetTime;
}

// Stays in minutes, since Build does not convert the limit; GetLimitTimeSec gives the value to
// compare with counted play seconds.
int32_t QdDefPlayerPlayTime::GetLimitTime() {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().Header().iLimitTime;
}

int32_t QdDefPlayerPlayTime::GetLimitTimeSec() {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().GetLimitTimeSec();
}

// One matching bit is enough: asking for 6 is true when either 2 or 4 is set. Asking for 0 is
// false.
bool QdDefPlayerPlayTime::HasFlag(int32_t bits) {
  Kt::CAutoLock lock(m_kLock, kRead);
  return (Get().Header().iFlag & bits) != 0;
}

bool QdDefPlayerPlayTime::HasOption(uint16_t bits) {
  Kt::CAutoLock lock(m_kLock, kRead);
  return (Get().Header().wOption & bits) != 0;
}

int32_t QdDefPlayerPlayTime::GetRate1(int32_t seconds) {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().Lookup(1, seconds, 100);
}

int32_t QdDefPlayerPlayTime::GetRate2(int32_t seconds) {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().Lookup(2, seconds, 100);
}

// The third rate is in table 5, because tables 3 and 4 hold the permissions.
int32_t QdDefPlayerPlayTime::GetRate3(int32_t seconds) {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().Lookup(5, seconds, 100);
}

// The fallback of 1 makes a time without an entry allowed; an entry forbids play by holding the
// value 0.
bool QdDefPlayerPlayTime::IsAllow1(int32_t seconds) {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().Lookup(3, seconds, 1) != 0;
}

bool QdDefPlayerPlayTime::IsAllow2(int32_t seconds) {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().Lookup(4, seconds, 1) != 0;
}

bool QdDefPlayerPlayTime::IsOverLimit(int32_t seconds) {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().IsOverLimit(seconds);
}

// The wrapped getter returns a reference, but this return type copies the time before the lock is
// released, so a later write cannot change it in the caller's hands.
Kt::PackedTime QdDefPlayerPlayTime::GetNextResetTime() {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().GetNextResetTime();
}

Kt::PackedTime QdDefPlayerPlayTime::GetLastResetTime() {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().Header().kLastResetTime;
}

void QdDefPlayerPlayTime::SetNextResetTime(const Kt::PackedTime& time) {
  Kt::CAutoLock lock(m_kLock, kWrite);
  Get().SetNextResetTime(time);
}

void QdDefPlayerPlayTime::SetLastResetTime(const Kt::PackedTime& time) {
  Kt::CAutoLock lock(m_kLock, kWrite);
  Get().SetLastResetTime(time);
}

int32_t QdDefPlayerPlayTime::GetRemainResetTime(int32_t seconds) {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().GetRemainResetTime(seconds);
}

// Types 2 and 3 are the ones for which the definition works out a reset moment; type 1 goes by
// elapsed seconds instead. The header is read directly because GetResetType would take the lock a
// second time.
bool QdDefPlayerPlayTime::HasResetSchedule() {
  Kt::CAutoLock lock(m_kLock, kRead);
  const uint8_t type = Get().Header().byResetType;
  return type == 2 || type == 3;
}

int32_t QdDefPlayerPlayTime::GetNextNotice(int32_t seconds, SPlayTimeNotice& out) {
  Kt::CAutoLock lock(m_kLock, kRead);
  return Get().GetNextNotice(seconds, out);
}

QdDefPlayerPlayTime& GetDefPlayerPlayTime() { return Kt::TSingleton<QdDefPlayerPlayTime>::Instance(); }
