#pragma once
// The process configuration of a server process: its own identity, the
// addresses of the servers it must reach, its run switches, the server table
// received from the centre server and its sessions to the other servers.
// The client creates it but never feeds it: there the identity stays all
// zero, the table empty and nothing is sent.
//
// An operation whose name begins with Locked_ holds the object's lock (the
// write side for changes) for its whole run; the same operation without the
// prefix expects the caller to hold it. Plain getters and setters take none.
#include <ace/RW_Thread_Mutex.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/net/SERVER_IDENTITY.h"
#include "base/net/TBL_SERVERLIST.h"
#include "base/net/tagAddress.h"
#include "base/text/GUID.h"
#include "base/util/HResult.h"
#include "net/framework/CProcessConfigHooks.h"
#include "net/framework/tagConnectSlot.h"
#include "net/framework/tagServerAuxEntry.h"
#include "net/framework/tagServerSession.h"

namespace Kt {
class Stream;
}
namespace Tesk {
class CCoreCenter;
class CSession_Base;
}  // namespace Tesk

class CProcessConfig {
 public:
  // Server types.
  static constexpr int16_t kCenter = 1;
  static constexpr int16_t kMap = 2;
  static constexpr int16_t kLogin = 3;
  static constexpr int16_t kSwitch = 4;
  static constexpr int16_t kContents = 9;
  static constexpr int16_t kLog = 10;
  static constexpr int16_t kConsent = 11;
  static constexpr int16_t kImmigration = 14;
  // Run flags.
  static constexpr uint16_t kRunDebug = 0x0001;
  static constexpr uint16_t kRunModeIni = 0x0002;
  static constexpr uint16_t kRunModeInb = 0x0004;
  // Packets.
  static constexpr uint16_t kGreetingPacket = 1;
  static constexpr uint16_t kKeyPacket = 70;
  static constexpr size_t kPathCapacity = 260;

  using CONT_SERVER_TABLE = std::map<SERVER_IDENTITY, TBL_SERVERLIST>;
  using CONT_AUX_SET = std::set<tagServerAuxEntry>;
  using CONT_CONNECT_SLOT = std::map<Tesk::tagAddress, tagConnectSlot>;
  using CONT_SERVER_SESSION = std::list<tagServerSession>;

  // The process's one configuration.
  static CProcessConfig& Instance();

  CProcessConfig();
  CProcessConfig(const CProcessConfig&) = delete;
  CProcessConfig& operator=(const CProcessConfig&) = delete;
  virtual ~CProcessConfig();

  // Lets shared code ask this configuration for the own identity and send
  // through it; server processes only.
  void InstallHooks();
  // The core that connects the slots; none leaves every connect refused.
  void SetCoreCenter(Tesk::CCoreCenter* core) { m_pkCore = core; }

  // Arguments and identity.
  bool ParseArg(int count, const wchar_t* const* arguments);
  void Locked_SetServerType(int16_t type);
  void SetServerNo(int16_t number) { m_kIdentity.nServerNo = number; }
  int16_t GetRealm() const { return m_kIdentity.nRealm; }
  int16_t GetChannel() const { return m_kIdentity.nChannel; }
  int16_t GetServerNo() const { return m_kIdentity.nServerNo; }
  int16_t GetServerType() const { return m_kIdentity.nServerType; }
  const SERVER_IDENTITY& GetServerIdentity() const { return m_kIdentity; }
  bool IsPublicChannel() const { return m_kIdentity.nChannel == 0; }
  uint16_t GetRunFlags() const { return m_wRunFlags; }
  void SetRunFlags(uint16_t flags) { m_wRunFlags = flags; }
  // Bit 0 lets system notices that are not forced reach the players.
  uint32_t GetNoticeSwitch() const { return m_iNoticeSwitch; }
  void SetNoticeSwitch(uint32_t value) { m_iNoticeSwitch = value; }
  int32_t GetLuaDebug() const { return m_iLuaDebug; }
  void SetLuaDebug(int32_t value) { m_iLuaDebug = value; }
  const std::wstring& GetConfigPath() const { return m_kConfigPath; }
  void SetConfigPath(const std::wstring& path) { m_kConfigPath = path; }
  const Tesk::tagAddress& GetCenterAddr() const { return m_kCenterAddr; }
  const Tesk::tagAddress& GetMMCAddr() const { return m_kMMCAddr; }
  const Tesk::tagAddress& GetImmAddr() const { return m_kImmAddr; }
  const Tesk::tagAddress& GetContentsAddr() const { return m_kContentsAddr; }
  const Tesk::tagAddress& GetPublicCenterAddr() const { return m_kPublicCenterAddr; }
  void SetCenterAddr(const Tesk::tagAddress& addr) { m_kCenterAddr = addr; }
  void SetMMCAddr(const Tesk::tagAddress& addr) { m_kMMCAddr = addr; }
  void SetImmAddr(const Tesk::tagAddress& addr) { m_kImmAddr = addr; }
  void SetContentsAddr(const Tesk::tagAddress& addr) { m_kContentsAddr = addr; }
  void SetPublicCenterAddr(const Tesk::tagAddress& addr) { m_kPublicCenterAddr = addr; }

  // The folder "Config" beside the program's own folder.
  void InitConfigPath();
  void Locked_SetConsoleTitle() const;
  // "[MAP]  Realm-1 Channel-Public ServerNo-3" and the like.
  static void MakeTitleText(std::wstring& out, int16_t type, int16_t realm, int16_t channel, int16_t serverNo);
  // The program's file and product versions; a buffer stays empty when its
  // text is not found. Either buffer may be null.
  void Locked_GetFileVersion(size_t fileCapacity, wchar_t* fileVersion, size_t productCapacity,
                             wchar_t* productVersion) const;
  static bool GetFileVersion(const std::wstring& path, size_t fileCapacity, wchar_t* fileVersion,
                             size_t productCapacity, wchar_t* productVersion);

  // Server table.
  Kt::HRESULT Locked_Read_ServerList(Kt::Stream& stream);
  bool Locked_Write_ServerList(Kt::Stream& stream, int16_t realm) const;
  bool Locked_AddServerInfo(const TBL_SERVERLIST& info);
  Kt::HRESULT Locked_AddAuxEntry1(const tagServerAuxEntry& entry);
  Kt::HRESULT Locked_AddAuxEntry2(const tagServerAuxEntry& entry);
  Kt::HRESULT Locked_GetAuxSets(CONT_AUX_SET* first, CONT_AUX_SET* second) const;
  Kt::HRESULT GetServerList(int16_t type, CONT_SERVER_TABLE& out) const;
  Kt::HRESULT Locked_GetServerList(int16_t type, CONT_SERVER_TABLE& out) const;
  Kt::HRESULT GetServerInfo(const SERVER_IDENTITY& identity, TBL_SERVERLIST& out) const;
  Kt::HRESULT Locked_GetServerInfo(const SERVER_IDENTITY& identity, TBL_SERVERLIST& out) const;
  // Channel -1 matches every channel.
  Kt::HRESULT Locked_GetServerIdentityList(int16_t realm, int16_t channel, int16_t type,
                                           std::vector<SERVER_IDENTITY>& out) const;
  Kt::HRESULT Locked_SetServerState(const SERVER_IDENTITY& identity, uint32_t state);
  void SetLogServer();
  void Locked_SetLogServer();

  // Sessions. The server program fills the connectors' registrations
  // before connecting.
  Kt::GUID& LogConnectorGuid() { return m_kLogConnectorGuid; }
  Kt::GUID& SwitchConnectorGuid() { return m_kSwitchConnectorGuid; }
  Kt::GUID& LoginConnectorGuid() { return m_kLoginConnectorGuid; }
  tagConnectSlot& ImmigrationSlot() { return m_kImmigrationSlot; }
  tagConnectSlot& ContentsSlot() { return m_kContentsSlot; }
  tagConnectSlot& CenterSlot() { return m_kCenterSlot; }
  tagConnectSlot& PublicCenterSlot() { return m_kPublicCenterSlot; }
  const CONT_CONNECT_SLOT& SwitchSlots() const { return m_kSwitchSlots; }
  const CONT_CONNECT_SLOT& LoginSlots() const { return m_kLoginSlots; }
  const CONT_CONNECT_SLOT& LogSlots() const { return m_kLogSlots; }
  // The accepted peers of types 1, 2, 4, 11 and 14; E_FAIL for any other.
  Kt::HRESULT GetSessionList(int16_t type, const CONT_SERVER_SESSION*& out) const;

  bool Locked_ConnectImmigration();
  bool Locked_ConnectContents();
  bool Locked_ConnectCenter();
  bool Locked_ConnectPublicCenter();
  bool Locked_ConnectSwitch();
  bool Locked_ConnectLogin();
  bool Locked_ConnectLog();
  // The peer's key packet, after its type: answered with the greeting. A
  // key that cannot be read or is refused ends the session.
  Kt::HRESULT Recv_PT_A_ENCRYPT_KEY(Tesk::CSession_Base* session, Kt::Stream& stream) const;
  // Null for the own identity.
  void SendGreeting(Tesk::CSession_Base* session, const SERVER_IDENTITY* identity) const;
  static bool CheckVersionText(const std::wstring& text, bool older);
  Kt::HRESULT Locked_OnGreetingServer(const SERVER_IDENTITY& identity, Tesk::CSession_Base* session);
  // Detaches the closed session from every slot, record and list; S_OK
  // when it was attached anywhere.
  Kt::HRESULT Locked_OnDisconnectServer(Tesk::CSession_Base* session, SERVER_IDENTITY* identity);
  Kt::HRESULT Locked_SetSwitchSessionKey(Tesk::CSession_Base* session);

  bool Locked_SendToServer(const SERVER_IDENTITY& identity, const Kt::Stream& stream) const;
  bool Locked_SendToServerType(int16_t type, const Kt::Stream& stream, bool oneAtRandom) const;
  // Sends to every attached server of the type (type 0: every one); how
  // many got it.
  size_t Locked_SendToEveryServerOfType(int16_t type, const Kt::Stream& stream) const;
  // Public-channel peers of a listed type count when asked for.
  bool Locked_SendToChannel(int16_t type, const Kt::Stream& stream, int16_t channel, bool withPublicChannel) const;
  // Realm 0: every contents server. Whether one got it.
  bool Locked_SendToContents(int16_t realm, const Kt::Stream& stream) const;
  bool Locked_SendToConsentServer(const Kt::Stream& stream) const;
  void Locked_DisplaySessionState() const;

 private:
  bool ParseArg_Sub(const std::wstring& argument);
  bool CheckArg() const;
  bool ConnectFixedSlot(const char* function, const Tesk::tagAddress& addr, tagConnectSlot& slot);
  bool ConnectSlot(const Tesk::tagAddress& addr, tagConnectSlot& slot);
  // Every slot without a request; false for none at all.
  bool ConnectIdleSlots(CONT_CONNECT_SLOT& slots);
  CONT_SERVER_SESSION* SessionListOf(int16_t type);
  const CONT_SERVER_SESSION* SessionListOf(int16_t type) const;
  size_t SendToEveryServerOfType(int16_t type, const Kt::Stream& stream) const;
  void AddConnectSlots();
  void DetachFromTable(Tesk::CSession_Base* session, SERVER_IDENTITY* identity);
  void DetachFromSessionLists(Tesk::CSession_Base* session);

  Kt::GUID m_kLogConnectorGuid;
  Kt::GUID m_kSwitchConnectorGuid;
  Kt::GUID m_kLoginConnectorGuid;
  CONT_CONNECT_SLOT m_kSwitchSlots;
  CONT_CONNECT_SLOT m_kLoginSlots;
  CONT_CONNECT_SLOT m_kLogSlots;
  tagConnectSlot m_kImmigrationSlot;
  tagConnectSlot m_kContentsSlot;
  tagConnectSlot m_kCenterSlot;
  tagConnectSlot m_kPublicCenterSlot;
  Tesk::tagAddress m_kImmAddr;
  Tesk::tagAddress m_kContentsAddr;
  Tesk::tagAddress m_kCenterAddr;
  Tesk::tagAddress m_kPublicCenterAddr;
  Tesk::tagAddress m_kMMCAddr;
  SERVER_IDENTITY m_kIdentity;
  int32_t m_iLuaDebug = 0;
  uint16_t m_wRunFlags = 0;
  uint32_t m_iNoticeSwitch = 0;
  std::wstring m_kConfigPath;
  CONT_SERVER_TABLE m_kServerTable;
  CONT_SERVER_SESSION m_kSwitchSessions;
  CONT_SERVER_SESSION m_kMapSessions;
  CONT_SERVER_SESSION m_kCenterSessions;
  CONT_SERVER_SESSION m_kConsentSessions;
  CONT_SERVER_SESSION m_kImmigrationSessions;
  CONT_AUX_SET m_kAuxSet1;
  CONT_AUX_SET m_kAuxSet2;
  mutable ACE_RW_Thread_Mutex m_kLock;
  Tesk::CCoreCenter* m_pkCore = nullptr;
  CProcessConfigHooks m_kHooks;
};
