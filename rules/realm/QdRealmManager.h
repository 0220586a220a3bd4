#pragma once
// Every realm with its channels and their server processes. The client
// fills it from realm lists; the servers build it from their server list,
// keep its counts current and load restrictions and channel texts into it.
// Every operation takes the manager's re-entrant lock.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "base/memory/CCriticalSection.h"
#include "base/util/HResult.h"
#include "rules/realm/QdRealm.h"

class IDBResult;

// The first fields of a realm row: its number and name.
struct SRealmRow {
  int16_t nRealmNo = 0;
  std::wstring kName;
};
using CONT_REALM_ROW = std::map<int16_t, SRealmRow>;
using CONT_SERVER_LIST = std::map<SERVER_IDENTITY, TBL_SERVERLIST>;
// Channel restriction rows by realm, in arrival order.
using CONT_CHANNEL_RESTRICTION = std::map<int16_t, std::list<SChannelRestriction>>;

class QdRealmManager {
 public:
  using CONT_REALM = std::map<int16_t, QdRealm>;

  QdRealmManager() = default;
  QdRealmManager(const QdRealmManager& other);
  QdRealmManager& operator=(const QdRealmManager& other);
  virtual ~QdRealmManager() = default;

  bool Init(const CONT_REALM_ROW& rows, const CONT_SERVER_LIST& servers);
  void Clear();

  // A negative channel sets the realm itself; otherwise the realm's prime
  // channel afterwards (0 for a missing realm).
  int16_t SetAlive(int16_t realmNo, int16_t channelNo, bool alive);
  void SetRealmAlive(int16_t realmNo, bool alive);
  void UpdateUserCount(int16_t realmNo, int16_t channelNo, int32_t maxUsers, int32_t users);
  // A missing negative realm sets the prime channel of every realm.
  void UpdatePrimeChannel(int16_t realmNo, int16_t channelNo);
  int16_t GetPrimeChannel(int16_t realmNo) const;
  int32_t GetClosedRealmCount() const;
  Kt::HRESULT SetRealmState(int16_t realmNo, int16_t state);
  int16_t GetRealmState(int16_t realmNo) const;
  int16_t GetFirstOpenRealm() const;
  // Realm 0 and channel 0 reach every realm and channel.
  Kt::HRESULT SetChannelText(int16_t realmNo, int16_t channelNo, const std::wstring& level,
                             const std::wstring& notice);

  // The stored channel's restriction answer for the user; kFull for a
  // missing realm or channel.
  int32_t CheckAccess(int16_t realmNo, int16_t channelNo, const SRestrictUser& user);

  void GetRealmCont(CONT_REALM& out) const;
  Kt::HRESULT GetRealm(int16_t realmNo, QdRealm& out) const;
  Kt::HRESULT GetChannel(int16_t realmNo, int16_t channelNo, QdChannel& out) const;

  // Realm 0 writes every realm, another realm only itself.
  bool WriteToPacket(Kt::Stream& stream, int16_t realmNo, uint8_t flags) const;
  // Realms already held are read in place, others are added; nothing is
  // removed. False at the first record missing or a realm count the bytes
  // left cannot hold; what was read before stays.
  bool ReadFromPacket(Kt::Stream& stream);

  // Database results of the servers: option rows, channel restriction rows
  // and channel texts. 0 after rows, 1 for no rows (texts: E_FAIL), else
  // E_FAIL.
  Kt::HRESULT Q_DQT_LOAD_DEF_RESTRICTIONS(IDBResult& result);
  Kt::HRESULT Q_DQT_LOAD_RESTRICTIONS_ON_CHANNEL(IDBResult& result);
  Kt::HRESULT Q_DQT_LOAD_CHANNEL_TEXT(IDBResult& result);
  void SetRestrictions(const CONT_CHANNEL_RESTRICTION& rows);

  const CONT_DEF_RESTRICTION& GetDefRestrictions() const { return m_kDefRestrictions; }

 private:
  bool ReadRealm(Kt::Stream& stream, uint8_t flags);

  CONT_REALM m_kRealms;
  mutable Kt::CCriticalSection m_kLock;
  CONT_DEF_RESTRICTION m_kDefRestrictions;
};
