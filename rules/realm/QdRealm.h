#pragma once
// One game world of the service with its channels by number.
#include <cstdint>
#include <map>
#include <string>

#include "base/util/HResult.h"
#include "rules/realm/QdChannel.h"

class QdRealm {
 public:
  using CONT_CHANNEL = std::map<int16_t, QdChannel>;

  // Flag of the realm list: realm records carry their channels.
  static constexpr uint8_t kWithChannels = 0x01;
  static constexpr uint32_t kMinWireSize = 2 + 4 + 1 + 2;

  QdRealm(int16_t realmNo, const std::wstring& name) : m_nRealmNo(realmNo), m_kName(name) {}

  // A server of channel 0 is accepted and kept nowhere.
  bool AddServer(const TBL_SERVERLIST& server);
  void TakeChannelInfo();
  // Down takes every channel down.
  void SetAlive(bool alive);
  // The prime channel afterwards, electing one when none is flagged; 0 for
  // a missing channel.
  int16_t SetChannelAlive(int16_t channelNo, bool alive);
  void UpdateUserCount(int16_t channelNo, int32_t maxUsers, int32_t users);
  void SetPrimeChannel(int16_t channelNo);
  int16_t GetPrimeChannel() const;
  // The alive channel with the fewest users becomes prime; 0 when none.
  int16_t UpdatePrimeChannel();
  // Channel 0 sets the texts of every channel.
  Kt::HRESULT SetChannelText(int16_t channelNo, const std::wstring& level, const std::wstring& notice);
  // The restriction row's channel takes it; false when it is missing.
  bool SetRestrictions(const CONT_DEF_RESTRICTION& table, const SChannelRestriction& row);

  void GetChannelCont(CONT_CHANNEL& out) const { out = m_kChannels; }
  Kt::HRESULT GetChannel(int16_t channelNo, QdChannel& out) const;
  Kt::HRESULT FindChannel(int16_t channelNo, QdChannel*& out);

  void SetName(const std::wstring& name) { m_kName = name; }
  void SetState(int16_t state) { m_nState = state; }
  int16_t GetRealmNo() const { return m_nRealmNo; }
  const std::wstring& GetName() const { return m_kName; }
  bool IsAlive() const { return m_bAlive; }
  int16_t GetState() const { return m_nState; }

  void WriteToPacket(Kt::Stream& stream, uint8_t flags) const;
  // Channels already held are read in place, others are added. False at the
  // first field missing or a channel count the bytes left cannot hold.
  bool ReadFromPacket(Kt::Stream& stream, uint8_t flags);

 private:
  bool ReadChannels(Kt::Stream& stream, uint8_t flags);

  int16_t m_nRealmNo = 0;
  std::wstring m_kName;
  bool m_bAlive = false;
  CONT_CHANNEL m_kChannels;
  int16_t m_nState = 0;
};
