/*
 * Runs the login and the switch connection on the network core. Init registers a timer, two
 * connectors and a final signal, and the answer to that last one makes the core run. A received
 * key exchange is answered on its own session with a login packet, while other packets are queued
 * for the remote manager. The flag bits choose the session SendPacket uses, and a channel change
 * makes it refuse. The core's callbacks are static and work on g_kNetwork, taking NetworkLock
 * around its flags and keys because the core's threads share them with the main thread.
 */
#include "client/app/QdClientNetwork.h"

#include <vector>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/WipeText.h"
#include "base/util/Clock.h"
#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdCredentials.h"
#include "client/app/QdError.h"
#include "client/app/QdErrorCodeTable.h"
#include "client/app/QdLauncherArgs.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdRemoteManager.h"
#include "client/app/ServiceRegionOf.h"
#include "engine/system/NiLogger.h"
#include "net/core/CCoreCenter.h"
#include "net/core/CSession_Base.h"
#include "net/core/RegistCodes.h"
#include "net/core/tagInitCenterDesc.h"
#include "net/core/tagInitCoreDesc.h"
#include "net/core/tagInitFinalSignal.h"
#include "net/core/tagRegistResult.h"
#include "net/core/tagRegistTimerDesc.h"
#include "rules/realm/SClientTryLogin.h"
#include "rules/units/QdTotalObjectMgr.h"

QdClientNetwork g_kNetwork;
std::atomic<bool> g_bSwitchDisconnected{false};

namespace {

constexpr int kNetworkLogChannel = 10;
constexpr int kNetworkAssertChannel = 16;
// The one received type that OnRecv handles itself; the three types below are sent in answer to
// it.
constexpr uint16_t kKeyExchangePacket = 70;
constexpr uint16_t kTryLoginPacket = 18;
constexpr uint16_t kChannelReloginPacket = 117;
constexpr uint16_t kSwitchLoginPacket = 11;
constexpr uint32_t kReleaseTimerMs = 2500;
constexpr uint32_t kReleaseFlushMs = 5000;
constexpr int32_t kRegionWithSessionKey = 1;
constexpr wchar_t kFirstVersion[] = L"10.02.28.2";
constexpr wchar_t kSecondVersion[] = L"10.04.06.1";

// Kept outside the class because the setters and OnTimer are static. A null pfnSend means the core
// sends, a null pfnPlayTime means there is no player to time, and uiLastFlush belongs to OnTimer
// alone.
struct NetworkSettings {
  QdClientNetwork::PlayTimeSource pfnPlayTime = nullptr;
  QdClientNetwork::Sender pfnSend = nullptr;
  uint32_t uiLastFlush = 0;
};

NetworkSettings& Network() {
  static NetworkSettings kSettings;
  return kSettings;
}

Tesk::CCoreCenter& Core() { return Kt::TSingleton<Tesk::CCoreCenter>::Instance(); }

int NetworkFrame() { return g_pkApp ? static_cast<int>(g_pkApp->GetFrameCount()) : 0; }

// The packet's type without moving its read position; 0 when shorter than
// two bytes.
uint16_t PeekPacketType(const Kt::Stream& kPacket) {
  // The type is the first two bytes, low byte first: 0x75 0x00 reads as 117. Reading the raw data
  // instead of popping leaves the packet whole for whoever takes it next.
  const std::vector<uint8_t>& kData = kPacket.Data();
  return kData.size() < 2 ? 0 : static_cast<uint16_t>(kData[0] | (kData[1] << 8));
}

bool SendOnCore(const Tesk::SESSION_KEY& kKey, const Kt::Stream& kPacket) {
  // A sender that was put in replaces the core completely, and its answer becomes the result of
  // the send.
  if (Network().pfnSend) return Network().pfnSend(kKey, kPacket);
  return Core().Send(kKey, kPacket);
}

// The login record with the versions, the account and the password.
SClientTryLogin LoginRecord(const std::wstring& kAccount, const std::wstring& kPassword) {
  SClientTryLogin kRecord;
  kRecord.SetVersion(kFirstVersion, kSecondVersion);
  kRecord.SetID(kAccount);
  kRecord.SetPassword(kPassword);
  return kRecord;
}

}  // namespace

std::recursive_mutex& NetworkLock() {
  // Built on first use, so it is ready even for a caller that runs while globals are still being
  // initialised.
  static std::recursive_mutex kLock;
  return kLock;
}

QdClientNetwork::QdClientNetwork() = default;

void QdClientNetwork::PrepareCore() { Tesk::CCoreCenter::CreateProactor(); }

void QdClientNetwork::SetPlayTimeSource(PlayTimeSource pfnSource) { Network().pfnPlayTime = pfnSource; }

void QdClientNetwork::SetSender(Sender pfnSender) { Network().pfnSend = pfnSender; }

void QdClientNetwork::SetFlags(uint8_t byFlags) {
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  m_byFlags = byFlags;
}

Kt::GUID QdClientNetwork::GetSwitchKeyGuid() const {
  // The getters for keys return copies made under the lock; a reference would let the caller read
  // the key while a callback changes it.
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  return m_kSwitchKeyGuid;
}

void QdClientNetwork::SetSwitchKeyGuid(const Kt::GUID& kGuid) {
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  m_kSwitchKeyGuid = kGuid;
}

Tesk::SESSION_KEY QdClientNetwork::GetLoginSessionKey() const {
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  return m_kLoginSessionKey;
}

Tesk::SESSION_KEY QdClientNetwork::GetSwitchSessionKey() const {
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  return m_kSwitchSessionKey;
}

void QdClientNetwork::SetLoginSessionKey(const Tesk::SESSION_KEY& kKey) {
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  m_kLoginSessionKey = kKey;
}

void QdClientNetwork::SetSwitchSessionKey(const Tesk::SESSION_KEY& kKey) {
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  m_kSwitchSessionKey = kKey;
}

// --- Start and stop --------------------------------------------------------------

bool QdClientNetwork::Init() {
  // Held for the whole start, so a Close from another thread waits until the registrations are
  // made and then closes a core that is completely set up.
  const std::lock_guard<std::mutex> kStartStop(m_kStartStop);
  // A core started now would keep its threads past the program's end.
  if (m_bClosed) return true;
  // Set before the core is initialised, so that Close also closes a core whose Init failed
  // halfway.
  m_bCoreStarted = true;
  Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Start(1);
  SetFlags(0);
  tagInitCenterDesc kCenter;
  kCenter.LogFlags = 2;
  kCenter.OnRegist = &QdClientNetwork::OnRegist;
  kCenter.ThreadCount = 1;
  kCenter.UseDB = 0;
  if (!Core().Init(kCenter)) {
    QdError("QdClientNetwork::Init", "Tesk:CoreCenter Init Failed");
    return false;
  }
  // The timer ticks every 2500 ms, but OnTimer lets TimeCheck hold the release back to its own
  // 5000 ms, so not every tick flushes.
  tagRegistTimerDesc kTimer;
  kTimer.OnTimer = [](uint32_t) { QdClientNetwork::OnTimer(); };
  kTimer.Interval = kReleaseTimerMs;
  kTimer.TimerThreads = 1;
  Core().Regist(Tesk::REGIST_TIMER, &kTimer);
  tagInitCoreDesc kLogin;
  kLogin.OnConnect = &QdClientNetwork::OnConnectFromLogin;
  kLogin.OnDisconnect = &QdClientNetwork::OnDisconnectFromLogin;
  kLogin.OnRecv = &QdClientNetwork::OnRecvFromLogin;
  kLogin.WorkerCount = 1;
  kLogin.UserFlag = 1;
  tagInitCoreDesc kSwitch;
  kSwitch.OnConnect = &QdClientNetwork::OnConnectFromSwitch;
  kSwitch.OnDisconnect = &QdClientNetwork::OnDisconnectFromSwitch;
  kSwitch.OnRecv = &QdClientNetwork::OnRecvFromSwitch;
  kSwitch.WorkerCount = 1;
  kSwitch.UserFlag = 1;
  {
    // The core's registration thread compares them as each registration,
    // the timer's already, comes back.
    std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
    // Must be stored before the two Regist calls below: OnRegist tells the login connector's
    // answer from the switch connector's by these GUIDs alone, and an answer that matched neither
    // would leave its session key without a worker.
    m_kLoginRegist = kLogin.RegistGuid;
    m_kSwitchRegist = kSwitch.RegistGuid;
  }
  Core().Regist(Tesk::REGIST_CONNECTOR, &kLogin);
  Core().Regist(Tesk::REGIST_CONNECTOR, &kSwitch);
  // Registered last, since OnRegist starts the core when this registration's answer arrives; the
  // timer and both connectors have been handed over by then.
  tagInitFinalSignal kFinal;
  Core().Regist(Tesk::REGIST_FINAL_SIGNAL, &kFinal);
  return true;
}

void QdClientNetwork::Close() {
  const std::lock_guard<std::mutex> kStartStop(m_kStartStop);
  // Set even when no core was started, which turns any later Init into a call that does nothing
  // and answers true.
  m_bClosed = true;
  if (m_bCoreStarted) Core().Close();
}

void QdClientNetwork::OnRegist(tagRegistResult* pkResult) {
  if (!pkResult) return;
  // A failed registration is only logged; the handling below goes on with the same result.
  if (pkResult->Result != Tesk::REGIST_RESULT_SUCCESS)
    NiLogger(kNetworkAssertChannel, "[ASSERT](%s-%d) 0\n", "QdClientNetwork::OnRegist", __LINE__);
  {
    std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
    // The worker GUID goes into the stored session key, which ConnectLoginServer and
    // ConnectSwitchServer later pass to the core. The timer and the final signal match neither
    // GUID and change no key.
    if (pkResult->RegistGuid == g_kNetwork.m_kLoginRegist)
      g_kNetwork.m_kLoginSessionKey.SetWorkerGuid(pkResult->WorkerGuid);
    if (pkResult->RegistGuid == g_kNetwork.m_kSwitchRegist)
      g_kNetwork.m_kSwitchSessionKey.SetWorkerGuid(pkResult->WorkerGuid);
  }
  // Run is called after the block above has released the network lock, so the lock is not held
  // while the core starts running.
  if (pkResult->Kind == Tesk::REGIST_FINAL_SIGNAL) Core().Run();
}

void QdClientNetwork::OnTimer() {
  if (!Kt::TimeCheck(Network().uiLastFlush, kReleaseFlushMs)) return;
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

// --- Sessions ------------------------------------------------------------------

bool QdClientNetwork::ConnectLoginServer(const Tesk::tagAddress& kAddress) {
  NiLogger(kNetworkLogChannel, "[QdClientNetwork] ConnectLoginServer\n");
  // Connect works on a local copy, so the network lock is not held during the call. The copy is
  // stored back whether or not the request was queued, and the result tells only about the
  // queueing; the outcome of the connection arrives in OnConnectFromLogin.
  Tesk::SESSION_KEY kKey = GetLoginSessionKey();
  Kt::GUID kRequest;
  const bool bQueued = Core().Connect(kAddress, kKey, kRequest);
  SetLoginSessionKey(kKey);
  return bQueued;
}

bool QdClientNetwork::ConnectSwitchServer(const Tesk::tagAddress& kAddress) {
  NiLogger(kNetworkLogChannel, "[QdClientNetwork] ConnectSwitchServer\n");
  Tesk::SESSION_KEY kKey = GetSwitchSessionKey();
  Kt::GUID kRequest;
  const bool bQueued = Core().Connect(kAddress, kKey, kRequest);
  SetSwitchSessionKey(kKey);
  return bQueued;
}

void QdClientNetwork::DisConnectLoginServer() {
  // During a channel change Clear refuses, so the account, the password and the change flag
  // survive this disconnect and the login after it can still use them. Otherwise the whole login
  // state is emptied here.
  Clear();
  NiLogger(kNetworkLogChannel, "[QdClientNetwork] DisConnectLoginServer\n");
  EndLoginSession();
}

void QdClientNetwork::EndLoginSession() {
  {
    std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
    // Only the login bit goes: flags of 5, a login session within a channel change, become 4. The
    // bit is cleared before the session is terminated, so the flags stop showing it as open first.
    m_byFlags &= static_cast<uint8_t>(~FLAG_LOGIN);
  }
  Core().Terminate(GetLoginSessionKey());
}

void QdClientNetwork::DisConnectSwitchServer() {
  NiLogger(kNetworkLogChannel, "[QdClientNetwork] DisConnectSwitchServer\n");
  {
    std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
    // Account, password and realm stay, unlike in DisConnectLoginServer. With flags of 3 the
    // result is 1, and SendPacket falls back to the login session.
    m_byFlags &= static_cast<uint8_t>(~FLAG_SWITCH);
  }
  Core().Terminate(GetSwitchSessionKey());
}

bool QdClientNetwork::Clear() {
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  // A channel change logs in again with the same account and password, so nothing may be wiped
  // while its flag is set. Callers that need the state emptied have to look at the result.
  if (m_byFlags & FLAG_CHANNEL_CHANGE) return false;
  m_uiRealmListReceived = 0;
  m_sConnectedRealm = 0;
  m_sConnectedChannel = 0;
  m_kAccountID.clear();
  QdCredentials::Instance().Wipe();
  // Drops the login and switch bits as well, without ending either session. The selected realm and
  // channel, the login token, the server address and the session keys are not touched.
  m_byFlags = 0;
  m_llPlayTimeTotal = 0;
  m_kCharacterGuid.Clear();
  return true;
}

void QdClientNetwork::BeginChannelChange(Kt::Stream& kPacket) {
  Kt::GUID kKey;
  // A notice too short to hold the GUID leaves a cleared key, and the channel change still begins.
  if (!kPacket.Pop(kKey)) kKey.Clear();
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  m_kSwitchKeyGuid = kKey;
  m_uiRealmListReceived = 0;
  // Assigned rather than added, so the login and switch bits fall away together and SendPacket
  // refuses from here on. The bit stays through the new connection's callbacks, which change only
  // their own bits, until SetFlags or a later assignment removes it.
  m_byFlags = FLAG_CHANNEL_CHANGE;
  // When the selected channel is the one already connected, the remembered character is forgotten;
  // a move to another channel keeps it.
  if (m_sSelectedChannel == m_sConnectedChannel) m_kCharacterGuid.Clear();
  int64_t llStart = 0;
  int64_t llNow = 0;
  const bool bPlayer = Network().pfnPlayTime && Network().pfnPlayTime(llStart, llNow);
  // Adds the time since the record's start to what earlier channels brought: a start of 100, a now
  // of 160 and a total of 40 give 100. Without a player the total falls to 0, and a negative sum
  // is also stored as 0.
  const int64_t llTotal = bPlayer ? llNow - llStart + m_llPlayTimeTotal : 0;
  m_llPlayTimeTotal = llTotal > 0 ? llTotal : 0;
}

bool QdClientNetwork::SendPacket(const Kt::Stream& kPacket) {
  const uint16_t usType = PeekPacketType(kPacket);
  Tesk::SESSION_KEY kKey;
  {
    // The flags and the session they choose, as the network thread changes
    // them together.
    std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
    const uint8_t byFlags = m_byFlags;
    if (byFlags & FLAG_CHANNEL_CHANGE) {
      NiLogger(kNetworkLogChannel, "[QdClientNetwork] SendPacket(%u) Failed(%d) -> Now ChannelChanging\n", usType,
               NetworkFrame());
      return false;
    }
    // The switch session wins when both are open: flags of 3 choose it, flags of 1 the login
    // session. With neither bit set the login key is used too, and the send itself has to report
    // the failure.
    kKey = (byFlags & FLAG_SWITCH) ? m_kSwitchSessionKey : m_kLoginSessionKey;
  }
  // The lock is already released, so a slow send does not hold up the callbacks.
  const bool bSent = SendOnCore(kKey, kPacket);
  NiLogger(kNetworkLogChannel, bSent ? "[QdClientNetwork] SendPacket(%u) success(%d)\n"
                                     : "[QdClientNetwork] SendPacket(%u) failed(%d)\n",
           usType, NetworkFrame());
  return bSent;
}

// Neither this nor SendToSwitchServer looks at the flags, so a packet can go out on a named
// session even during a channel change, when SendPacket refuses.
bool QdClientNetwork::SendToLoginServer(const Kt::Stream& kPacket) { return SendOnCore(GetLoginSessionKey(), kPacket); }

bool QdClientNetwork::SendToSwitchServer(const Kt::Stream& kPacket) {
  return SendOnCore(GetSwitchSessionKey(), kPacket);
}

bool QdClientNetwork::UseWebLinkage() const { return g_pkApp && g_pkApp->IsUseWebLinkage(); }

bool QdClientNetwork::IsAutoLogin() const { return QdLoginSettings::Instance().IsInUse(); }

std::wstring QdClientNetwork::ErrorCodeText(int32_t iNumber) const {
  return g_pkErrorCodeTable ? g_pkErrorCodeTable->GetTextW(static_cast<uint32_t>(iNumber)) : std::wstring();
}

void QdClientNetwork::SetPassword(const std::wstring& kPassword) { QdCredentials::Instance().SetPassword(kPassword); }

std::wstring QdClientNetwork::GetPassword() const { return QdCredentials::Instance().GetPassword(); }

bool QdClientNetwork::UseLoginFailExit() const { return ClientSwitches().bUseLoginFailExit; }

void QdClientNetwork::QueuePacket(const Kt::Stream& kPacket) {
  if (!g_pkRemoteManager) return;
  // AddPacket is given a copy, because the caller's packet is const.
  Kt::Stream kCopy = kPacket;
  g_pkRemoteManager->AddPacket(kCopy);
}

int32_t QdClientNetwork::GetOptionValue(const std::string& kSection, const std::string& kKey) {
  return QdOption::Instance().GetValue(kSection, kKey);
}

void QdClientNetwork::SetBattleHpBarSwitch(bool bOn) { QdOption::SetHPBarDisplayed(bOn); }

void QdClientNetwork::ReportError(const char* pcFunction, const std::string& kText) {
  QdError(pcFunction, "%s", kText.c_str());
}

// --- The core's callbacks --------------------------------------------------------

void QdClientNetwork::OnConnectFromLogin(Tesk::CSession_Base* pkSession) {
  NiLogger(kNetworkLogChannel, "[QdClientNetwork] OnConnectFromLogin\n");
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  // A session without a ready key counts as a failed connection, just like a null one.
  if (pkSession && pkSession->IsKeyReady()) {
    g_kNetwork.m_byFlags |= FLAG_LOGIN;
    return;
  }
  // The login window learns it on the main thread.
  if (ClientHooks().loginConnectFailed) QdMainThreadTasks::Instance().Post(ClientHooks().loginConnectFailed);
  g_kNetwork.m_byFlags &= static_cast<uint8_t>(~FLAG_LOGIN);
}

void QdClientNetwork::OnConnectFromSwitch(Tesk::CSession_Base* pkSession) {
  NiLogger(kNetworkLogChannel, "[QdClientNetwork] OnConnectFromSwitch\n");
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  if (pkSession && pkSession->IsKeyReady()) {
    // The key and the flag change under one lock, so SendPacket, which reads both under it, cannot
    // pair the switch bit with the key from before.
    g_kNetwork.m_kSwitchSessionKey = *pkSession->SessionKey();
    g_kNetwork.m_byFlags |= FLAG_SWITCH;
  } else {
    g_kNetwork.m_byFlags &= static_cast<uint8_t>(~FLAG_SWITCH);
    // After a failed connection the key GUID is cleared, so a later switch login cannot present
    // it.
    g_kNetwork.m_kSwitchKeyGuid.Clear();
  }
  NiLogger(kNetworkLogChannel, "[QdClientNetwork] OnConnectFromSwitch end\n");
}

void QdClientNetwork::QueueDisconnectNotice(uint8_t bySwitch) {
  // 0 stands for the login session and 1 for the switch session. Without a remote manager the
  // notice is dropped, which is why OnDisconnectFromSwitch checks for that case first.
  if (g_pkRemoteManager) g_pkRemoteManager->AddDisconnectNotice(bySwitch);
}

void QdClientNetwork::OnDisconnectFromLogin(Tesk::CSession_Base*) {
  NiLogger(kNetworkLogChannel, "[QdClientNetwork] OnDisconnectFromLogin\n");
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  g_kNetwork.m_byFlags &= static_cast<uint8_t>(~FLAG_LOGIN);
  g_kNetwork.m_bLoginSessionLost = true;
  g_kNetwork.m_bChannelNoticeDue = true;
  // The continuation of a channel change belongs to the login window; a
  // change that reached the switch server ends with its character list, and
  // its log-in session closes on the way.
  const uint8_t byFlags = g_kNetwork.m_byFlags;
  // The login bit is already gone here, so flags of 4 post the hook while 6, a change that has its
  // switch session, does not. It is posted rather than called because this runs on a core thread.
  if ((byFlags & FLAG_CHANNEL_CHANGE) && !(byFlags & FLAG_SWITCH) && ClientHooks().loginSessionClosed)
    QdMainThreadTasks::Instance().Post(ClientHooks().loginSessionClosed);
  g_kNetwork.QueueDisconnectNotice(0);
}

void QdClientNetwork::OnDisconnectFromSwitch(Tesk::CSession_Base*) {
  NiLogger(kNetworkLogChannel, "[QdClientNetwork] OnDisconnectFromSwitch\n");
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  if (!g_pkRemoteManager) {
    NiLogger(kNetworkAssertChannel, "[ASSERT](%s-%d) g_pkRemoteManager\n", "QdClientNetwork::OnDisconnectFromSwitch",
             __LINE__);
    _QdMessageBox("DisconnectFromSwitch", "RemoteManager is NULL");
    // With no queue to carry the notice, the flag that the notice would lead to is set directly.
    g_bSwitchDisconnected = true;
  } else {
    g_kNetwork.QueueDisconnectNotice(1);
  }
  g_kNetwork.m_byFlags &= static_cast<uint8_t>(~FLAG_SWITCH);
}

void QdClientNetwork::OnRecvFromLogin(Tesk::CSession_Base* pkSession, Kt::Stream* pkPacket) {
  OnRecv(pkSession, pkPacket, true);
}

void QdClientNetwork::OnRecvFromSwitch(Tesk::CSession_Base* pkSession, Kt::Stream* pkPacket) {
  OnRecv(pkSession, pkPacket, false);
}

void QdClientNetwork::OnRecv(Tesk::CSession_Base* pkSession, Kt::Stream* pkPacket, bool bLogin) {
  if (!pkSession || !pkPacket) return;
  const uint16_t usType = PeekPacketType(*pkPacket);
  NiLogger(kNetworkLogChannel,
           bLogin ? "[QdClientNetwork] OnRecvFromLogin(%d,%d)\n" : "[QdClientNetwork] OnRecvFromSwitch(%d,%d)\n",
           usType, NetworkFrame());
  if (usType != kKeyExchangePacket) {
    // No queue before the remote manager exists or after it is gone: the
    // packet is dropped.
    if (g_pkRemoteManager) g_pkRemoteManager->AddPacket(*pkPacket);
    return;
  }
  // Popping moves the read position, so the key is taken from a copy and the core's packet stays
  // as it came.
  Kt::Stream kPacket(*pkPacket);
  uint16_t usSkipped = 0;
  std::vector<uint8_t> kBlock;
  // Refused before anything is allocated when the count is not the block's.
  const bool bKeyed = kPacket.Pop(usSkipped) && kPacket.Pop(kBlock, KEY_BLOCK_SIZE) &&
                      kBlock.size() == KEY_BLOCK_SIZE && pkSession->SetEncodeKey(kBlock) == 0;
  if (!bKeyed) {
    NiLogger(kNetworkAssertChannel, "[ASSERT](%s-%d) %s\n",
             bLogin ? "QdClientNetwork::OnRecvFromLogin" : "QdClientNetwork::OnRecvFromSwitch", __LINE__,
             bLogin ? "OnRecvFromLogin PT_A_ENCRYPT_KEY SetEncodeKey Failed"
                    : "OnRecvFromSwitch PT_A_ENCRYPT_KEY SetEncodeKey Failed");
    // Without an encode key no login request may follow, so the session ends here and the account
    // and password are never sent on it.
    pkSession->VTerminate();
    return;
  }
  if (bLogin) {
    g_kNetwork.SendTryLogin(pkSession);
  } else {
    g_kNetwork.SendSwitchLogin(pkSession);
  }
}

bool QdClientNetwork::SendTryLogin(Tesk::CSession_Base* pkSession) {
  // Checked before the command-line settings: a channel change identifies itself with the switch
  // key GUID alone and sends no account or password, whichever way the player first logged in.
  if (IsChannelChanging()) {
    Kt::Stream kPacket(kChannelReloginPacket);
    kPacket.Push(GetSwitchKeyGuid());
    pkSession->VSend(kPacket, true);
    return true;
  }
  Kt::Stream kPacket;
  if (QdLoginSettings::Instance().IsInUse()) {
    QdLoginSettings::Instance().WriteLoginRequest(kPacket);
    pkSession->VSend(kPacket, true);
    return true;
  }
  // The stream was created without a type, as the command-line branch hands it on that way; the
  // plain login sets its own before writing.
  kPacket.Reset(kTryLoginPacket);
  std::wstring kAccount;
  std::wstring kPassword;
  {
    std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
    kAccount = m_kAccountID;
  }
  kPassword = GetPassword();
  SClientTryLogin kRecord = LoginRecord(kAccount, kPassword);
  // Wiped only once the record has been filled from it, so this local copy does not outlive its
  // use.
  Kt::WipeText(kPassword);
  kRecord.i64PatchNo = g_pkApp ? static_cast<int64_t>(g_pkApp->GetPatchID()) : 0;
  kRecord.WriteToPacket(kPacket);
  // The session key goes between the record and the token only when all four conditions hold;
  // otherwise the token follows the record directly, so the order of these pushes is part of the
  // packet's layout.
  if (CurrentServiceRegion() == kRegionWithSessionKey && g_pkApp && g_pkApp->IsUseGSM() && g_pkApp->IsUseWebLinkage())
    kPacket.Push(QdLauncherArgs::Instance().GetSessionKey());
  kPacket.Push(GetLoginToken());
  pkSession->VSend(kPacket, true);
  return true;
}

void QdClientNetwork::SendSwitchLogin(Tesk::CSession_Base* pkSession) {
  std::wstring kAccount;
  std::wstring kPassword;
  Kt::GUID kKey;
  {
    std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
    // Account and key are copied under one lock, so they belong to the same moment, and the lock
    // is free again before the packet is built and sent.
    kAccount = m_kAccountID;
    kKey = m_kSwitchKeyGuid;
  }
  // A log-in from the command line names its account there, as the login
  // request did; the switch server matches its key against that account.
  if (QdLoginSettings::Instance().IsInUse()) kAccount = QdLoginSettings::Instance().GetID();
  kPassword = GetPassword();
  SClientTryLogin kRecord = LoginRecord(kAccount, kPassword);
  Kt::WipeText(kPassword);
  Kt::Stream kPacket(kSwitchLoginPacket);
  kRecord.WriteToPacket(kPacket);
  kPacket.Push(kKey);
  pkSession->VSend(kPacket, true);
  // The key serves one login: once it is sent the stored one is emptied, and a further switch
  // login carries an empty GUID until a new key is set.
  SetSwitchKeyGuid(Kt::GUID());
}

// The condition reports whether a play time source is set; until then BeginChannelChange counts no
// play time.
NEUTRAL_HOOK(QdClientNetwork, SetPlayTimeSource, [] { return Network().pfnPlayTime != nullptr; });
