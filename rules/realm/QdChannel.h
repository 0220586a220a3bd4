#pragma once
// One copy of a realm's world: its server processes, user counts, alive and
// prime flags and two texts. A copy carries no restriction: a copied channel
// starts with none and an assigned one keeps its own.
#include <cstdint>
#include <map>
#include <string>

#include "base/net/TBL_SERVERLIST.h"
#include "base/util/HResult.h"
#include "rules/realm/QdRestrict.h"

class QdChannel : public QdRestrict {
 public:
  using CONT_SERVER = std::map<SERVER_IDENTITY, TBL_SERVERLIST>;

  // Flags of the realm list's channel records.
  static constexpr uint8_t kWithServers = 0x02;
  static constexpr uint8_t kLoadPercent = 0x04;
  static constexpr uint8_t kWithTexts = 0x08;

  QdChannel() = default;
  QdChannel(const QdChannel& other);
  QdChannel& operator=(const QdChannel& other);
  ~QdChannel() override = default;

  // False, with a log, for an identity already held.
  bool AddServer(const TBL_SERVERLIST& server);
  // Down also drops the users and the prime flag.
  void SetAlive(bool alive);
  void SetUserCount(int32_t maxUsers, int32_t users);
  Kt::HRESULT FindServerByType(int16_t type, SERVER_IDENTITY& out) const;
  // Name and number from the centre servers; the last one in order wins.
  void TakeCenterServerInfo();
  // 0 without users, 100 when full, else users * 100 / max + 1.
  static int32_t LoadPercent(int32_t maxUsers, int32_t users);

  void WriteToPacket(Kt::Stream& stream, uint8_t flags) const;
  // False at the first field missing; the fields read so far stay.
  bool ReadFromPacket(Kt::Stream& stream, uint8_t flags);
  // The fewest bytes of a channel record under the flags.
  static uint32_t MinWireSize(uint8_t flags);

  void SetName(const std::wstring& name) { m_kName = name; }
  void SetChannelNo(int16_t number) { m_nChannelNo = number; }
  void SetPrime(bool prime) { m_bPrime = prime; }
  void SetLevelText(const std::wstring& text) { m_kLevelText = text; }
  void SetNoticeText(const std::wstring& text) { m_kNoticeText = text; }

  const CONT_SERVER& GetServers() const { return m_kServers; }
  bool IsAlive() const { return m_bAlive; }
  int32_t GetMaxUser() const { return m_iMaxUsers; }
  int32_t GetCurrentUser() const { return m_iUsers; }
  const std::wstring& GetName() const { return m_kName; }
  int16_t GetChannelNo() const { return m_nChannelNo; }
  bool IsPrime() const { return m_bPrime; }
  const std::wstring& GetLevelText() const { return m_kLevelText; }
  const std::wstring& GetNoticeText() const { return m_kNoticeText; }

 private:
  void CopyFields(const QdChannel& other);
  bool ReadServers(Kt::Stream& stream);

  CONT_SERVER m_kServers;
  bool m_bAlive = false;
  int32_t m_iMaxUsers = 0;
  int32_t m_iUsers = 0;
  std::wstring m_kName;
  int16_t m_nChannelNo = 0;
  bool m_bPrime = false;
  std::wstring m_kLevelText;
  std::wstring m_kNoticeText;
};
