#pragma once
// The client's side of the network core: the login session and the switch
// session, their connection flags and keys, the account the player typed,
// and the one send operation of the client. The network threads answer the
// key exchange (type 70) with the login request and hand every other packet
// to the remote input manager; the main thread applies them.
//
// Connection flags: 1 login session open, 2 switch session open, 4 a channel
// change under way (nothing is sent then). Every change of the flags and the
// keys is made under the network lock, which is re-entrant: the disconnect
// callbacks hold it while they queue their notice.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "base/text/GUID.h"
#include "client/net/ports/IDispatchSession.h"
#include "net/core/SESSION_KEY.h"

namespace Kt {
class Stream;
}
namespace Tesk {
class CSession_Base;
struct tagAddress;
}
struct tagRegistResult;

// The network lock: it guards the remote input manager's queue and the
// client network's flags and keys.
std::recursive_mutex& NetworkLock();

class QdClientNetwork : public IDispatchSession {
 public:
  static constexpr uint8_t FLAG_LOGIN = 0x1;
  static constexpr uint8_t FLAG_SWITCH = 0x2;
  static constexpr uint8_t FLAG_CHANNEL_CHANGE = 0x4;
  // The key block of the key exchange is exactly this long.
  static constexpr uint32_t KEY_BLOCK_SIZE = 118;

  QdClientNetwork();

  // Sets up the core's event engine; main thread, before Init.
  static void PrepareCore();

  // Starts the core for a client: the registration callback, the 2.5 s
  // timer, the login and the switch connector; false (reported) when the
  // core does not start. After Close it starts nothing and answers true.
  bool Init();
  // Stops the core (once); waits for an Init under way.
  void Close();

  bool SendPacket(const Kt::Stream& kPacket) override;
  bool SendToLoginServer(const Kt::Stream& kPacket);
  bool SendToSwitchServer(const Kt::Stream& kPacket);
  bool ConnectLoginServer(const Tesk::tagAddress& kAddress);
  bool ConnectSwitchServer(const Tesk::tagAddress& kAddress);
  void DisConnectLoginServer();
  void DisConnectSwitchServer();
  // False, changing nothing, while a channel change is under way.
  bool Clear();
  bool IsChannelChanging() const { return (m_byFlags & FLAG_CHANNEL_CHANGE) != 0; }
  // The channel-change notice (type 116), read position behind the type.
  void BeginChannelChange(Kt::Stream& kPacket);

  // IDispatchSession.
  bool UseWebLinkage() const override;
  bool IsAutoLogin() const override;
  std::wstring ErrorCodeText(int32_t iNumber) const override;
  bool UseLoginFailExit() const override;
  // Into the remote input manager's queue, as if received.
  void QueuePacket(const Kt::Stream& kPacket) override;
  int32_t GetOptionValue(const std::string& kSection, const std::string& kKey) override;
  void SetBattleHpBarSwitch(bool bOn) override;
  void ReportError(const char* pcFunction, const std::string& kText) override;

  // The core's callbacks.
  static void OnRegist(tagRegistResult* pkResult);
  static void OnTimer();
  static void OnConnectFromLogin(Tesk::CSession_Base* pkSession);
  static void OnDisconnectFromLogin(Tesk::CSession_Base* pkSession);
  static void OnRecvFromLogin(Tesk::CSession_Base* pkSession, Kt::Stream* pkPacket);
  static void OnConnectFromSwitch(Tesk::CSession_Base* pkSession);
  static void OnDisconnectFromSwitch(Tesk::CSession_Base* pkSession);
  static void OnRecvFromSwitch(Tesk::CSession_Base* pkSession, Kt::Stream* pkPacket);

  // The login request on the login session after its key exchange: exactly
  // one packet (117 in a channel change, else 18). True.
  bool SendTryLogin(Tesk::CSession_Base* pkSession);

  // Members, each read and written on its own.
  uint8_t GetFlags() const { return m_byFlags; }
  void SetFlags(uint8_t byFlags);
  bool IsRealmListReceived() const { return m_uiRealmListReceived != 0; }
  void SetRealmListReceived(bool bReceived) { m_uiRealmListReceived = bReceived ? 1 : 0; }
  int16_t GetConnectedRealm() const { return m_sConnectedRealm; }
  int16_t GetConnectedChannel() const { return m_sConnectedChannel; }
  void SetConnectedRealm(int16_t sRealm) { m_sConnectedRealm = sRealm; }
  void SetConnectedChannel(int16_t sChannel) { m_sConnectedChannel = sChannel; }
  int16_t GetSelectedRealm() const { return m_sSelectedRealm; }
  int16_t GetSelectedChannel() const { return m_sSelectedChannel; }
  void SetSelectedRealm(int16_t sRealm) { m_sSelectedRealm = sRealm; }
  void SetSelectedChannel(int16_t sChannel) { m_sSelectedChannel = sChannel; }
  const std::wstring& GetAccountID() const { return m_kAccountID; }
  void SetAccountID(const std::wstring& kID) { m_kAccountID = kID; }
  // The run's credential holder keeps it; never logged.
  void SetPassword(const std::wstring& kPassword);
  std::wstring GetPassword() const;
  const std::wstring& GetLoginToken() const { return m_kLoginToken; }
  void SetLoginToken(const std::wstring& kToken) { m_kLoginToken = kToken; }
  const std::wstring& GetLoginServerAddress() const { return m_kLoginServerAddress; }
  void SetLoginServerAddress(const std::wstring& kAddress) { m_kLoginServerAddress = kAddress; }
  uint32_t GetLoginServerPort() const { return m_uiLoginServerPort; }
  void SetLoginServerPort(uint32_t uiPort) { m_uiLoginServerPort = uiPort; }
  uint8_t GetRememberID() const { return m_byRememberID; }
  void SetRememberID(uint8_t byRemember) { m_byRememberID = byRemember; }
  const Kt::GUID& GetCharacterGuid() const { return m_kCharacterGuid; }
  void SetCharacterGuid(const Kt::GUID& kGuid) { m_kCharacterGuid = kGuid; }
  Kt::GUID GetSwitchKeyGuid() const;
  void SetSwitchKeyGuid(const Kt::GUID& kGuid);
  Tesk::SESSION_KEY GetLoginSessionKey() const;
  Tesk::SESSION_KEY GetSwitchSessionKey() const;
  void SetLoginSessionKey(const Tesk::SESSION_KEY& kKey);
  void SetSwitchSessionKey(const Tesk::SESSION_KEY& kKey);
  const Kt::GUID& GetLoginRegistGuid() const { return m_kLoginRegist; }
  const Kt::GUID& GetSwitchRegistGuid() const { return m_kSwitchRegist; }
  int64_t GetPlayTimeTotal() const { return m_llPlayTimeTotal; }
  void SetPlayTimeTotal(int64_t llTotal) { m_llPlayTimeTotal = llTotal; }
  bool IsLoginSessionLost() const { return m_bLoginSessionLost; }
  void SetLoginSessionLost(bool bLost) { m_bLoginSessionLost = bLost; }
  // The channel's notice goes to the chat once the map is entered after
  // the login connection closed (a change of channel).
  bool IsChannelNoticeDue() const { return m_bChannelNoticeDue; }
  void SetChannelNoticeDue(bool bDue) { m_bChannelNoticeDue = bDue; }

  // The play time of the local player's record and the game clock's now,
  // in seconds; none means no local player.
  using PlayTimeSource = bool (*)(int64_t& llStart, int64_t& llNow);
  static void SetPlayTimeSource(PlayTimeSource pfnSource);
  // Who sends on the core; the core itself unless a test puts in another.
  using Sender = bool (*)(const Tesk::SESSION_KEY& kKey, const Kt::Stream& kPacket);
  static void SetSender(Sender pfnSender);

 private:
  static void OnRecv(Tesk::CSession_Base* pkSession, Kt::Stream* pkPacket, bool bLogin);
  void SendSwitchLogin(Tesk::CSession_Base* pkSession);
  // Clears the log-in bit and terminates the log-in session.
  void EndLoginSession();
  void QueueDisconnectNotice(uint8_t bySwitch);

  uint32_t m_uiRealmListReceived = 0;
  int16_t m_sConnectedRealm = 0;
  int16_t m_sConnectedChannel = 0;
  int16_t m_sSelectedRealm = 0;
  int16_t m_sSelectedChannel = 0;
  std::wstring m_kAccountID;
  std::wstring m_kLoginToken;
  std::wstring m_kLoginServerAddress;
  uint32_t m_uiLoginServerPort = 0;
  uint8_t m_byRememberID = 0;
  Kt::GUID m_kCharacterGuid;
  Kt::GUID m_kSwitchKeyGuid;
  Tesk::SESSION_KEY m_kLoginSessionKey;
  Tesk::SESSION_KEY m_kSwitchSessionKey;
  Kt::GUID m_kLoginRegist;
  Kt::GUID m_kSwitchRegist;
  std::atomic<uint8_t> m_byFlags{0};
  int64_t m_llPlayTimeTotal = 0;
  std::atomic<bool> m_bLoginSessionLost{false};
  // Init and Close take turns, and a closed network stays closed: a core
  // started after the close would keep its threads past the program's end.
  std::mutex m_kStartStop;
  bool m_bCoreStarted = false;
  bool m_bClosed = false;
  std::atomic<bool> m_bChannelNoticeDue{false};
};

extern QdClientNetwork g_kNetwork;
// Set from the disconnect notice; the end of the frame runs the disconnect
// handling when it is set.
extern std::atomic<bool> g_bSwitchDisconnected;
