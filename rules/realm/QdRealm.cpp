#include "rules/realm/QdRealm.h"

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

bool QdRealm::AddServer(const TBL_SERVERLIST& server) {
  const int16_t channelNo = server.kIdentity.nChannel;
  if (channelNo == 0) return true;
  return m_kChannels[channelNo].AddServer(server);
}

void QdRealm::TakeChannelInfo() {
  for (auto& [number, channel] : m_kChannels) channel.TakeCenterServerInfo();
}

void QdRealm::SetAlive(bool alive) {
  m_bAlive = alive;
  if (alive) return;
  for (auto& [number, channel] : m_kChannels) channel.SetAlive(false);
}

int16_t QdRealm::SetChannelAlive(int16_t channelNo, bool alive) {
  const auto found = m_kChannels.find(channelNo);
  if (found == m_kChannels.end()) return 0;
  found->second.SetAlive(alive);
  const int16_t prime = GetPrimeChannel();
  return prime > 0 ? prime : UpdatePrimeChannel();
}

void QdRealm::UpdateUserCount(int16_t channelNo, int32_t maxUsers, int32_t users) {
  const auto found = m_kChannels.find(channelNo);
  if (found == m_kChannels.end()) {
    tablelog::Post(tablelog::kInfoLog, 5, "QdRealm::UpdateUserCount", 237,
                   Kt::vstring(L"Cannot find Channel[") << channelNo << L"]");
    return;
  }
  found->second.SetUserCount(maxUsers, users);
}

void QdRealm::SetPrimeChannel(int16_t channelNo) {
  for (auto& [number, channel] : m_kChannels) channel.SetPrime(number == channelNo);
}

int16_t QdRealm::GetPrimeChannel() const {
  for (const auto& [number, channel] : m_kChannels) {
    if (channel.IsPrime()) return number;
  }
  return 0;
}

int16_t QdRealm::UpdatePrimeChannel() {
  int16_t best = 0;
  int32_t lowest = 999999;
  for (const auto& [number, channel] : m_kChannels) {
    if (channel.IsAlive() && channel.GetCurrentUser() < lowest) {
      best = number;
      lowest = channel.GetCurrentUser();
    }
  }
  if (best <= 0) return 0;
  const auto found = m_kChannels.find(best);
  if (found == m_kChannels.end()) {
    rulelog::VerifyInfo(3, "QdRealm::UpdatePrimeChannel", 219, Kt::vstring(L"Cannot find Channel[") << best << L"]");
    return 0;
  }
  found->second.SetPrime(true);
  return best;
}

Kt::HRESULT QdRealm::SetChannelText(int16_t channelNo, const std::wstring& level, const std::wstring& notice) {
  if (channelNo == 0) {
    for (auto& [number, channel] : m_kChannels) {
      channel.SetLevelText(level);
      channel.SetNoticeText(notice);
    }
    return 0;
  }
  QdChannel* channel = nullptr;
  if (FindChannel(channelNo, channel) != 0) return Kt::E_FAIL;
  channel->SetLevelText(level);
  channel->SetNoticeText(notice);
  return 0;
}

bool QdRealm::SetRestrictions(const CONT_DEF_RESTRICTION& table, const SChannelRestriction& row) {
  QdChannel* channel = nullptr;
  if (FindChannel(row.nChannel, channel) == 0) return channel->Set(table, row);
  tablelog::Post(tablelog::kInfoLog, 0, "QdRealm::SetRestrictions", 76,
                 Kt::vstring(L"Not Found Realm[") << m_nRealmNo << L"] Channel[" << row.nChannel << L"]");
  return false;
}

Kt::HRESULT QdRealm::GetChannel(int16_t channelNo, QdChannel& out) const {
  const auto found = m_kChannels.find(channelNo);
  if (found == m_kChannels.end()) return Kt::E_FAIL;
  out = found->second;
  return 0;
}

Kt::HRESULT QdRealm::FindChannel(int16_t channelNo, QdChannel*& out) {
  const auto found = m_kChannels.find(channelNo);
  if (found == m_kChannels.end()) return Kt::E_FAIL;
  out = &found->second;
  return 0;
}

void QdRealm::WriteToPacket(Kt::Stream& stream, uint8_t flags) const {
  stream.Push(m_nRealmNo);
  stream.Push(m_kName);
  stream.Push(static_cast<uint8_t>(m_bAlive));
  stream.Push(m_nState);
  if (!(flags & kWithChannels) || m_nRealmNo == 0) return;
  stream.Push(static_cast<int16_t>(m_kChannels.size()));
  for (const auto& [number, channel] : m_kChannels) channel.WriteToPacket(stream, flags);
}

bool QdRealm::ReadFromPacket(Kt::Stream& stream, uint8_t flags) {
  uint8_t alive = 0;
  if (!stream.Pop(m_nRealmNo) || !stream.Pop(m_kName) || !stream.Pop(alive) || !stream.Pop(m_nState)) return false;
  m_bAlive = alive != 0;
  if (!(flags & kWithChannels) || m_nRealmNo == 0) return true;
  return ReadChannels(stream, flags);
}

bool QdRealm::ReadChannels(Kt::Stream& stream, uint8_t flags) {
  int16_t count = 0;
  if (!stream.Pop(count)) return false;
  if (count < 0 || static_cast<uint64_t>(count) * QdChannel::MinWireSize(flags) > stream.RemainSize()) return false;
  for (int16_t i = 0; i < count; ++i) {
    const uint32_t start = stream.RdPos();
    QdChannel fresh;
    if (!fresh.ReadFromPacket(stream, flags)) return false;
    const auto found = m_kChannels.find(fresh.GetChannelNo());
    if (found == m_kChannels.end()) {
      m_kChannels.emplace(fresh.GetChannelNo(), fresh);
      continue;
    }
    stream.RdPos(start);
    if (!found->second.ReadFromPacket(stream, flags)) return false;
  }
  return true;
}
