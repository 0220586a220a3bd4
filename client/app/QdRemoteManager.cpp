/*
 * Packets enter through AddPacket, where PreProcessPacket either consumes them or leaves them
 * ready for the queue, and go on through UpdateInput, which passes them one by one to
 * OnProcessPacket. There the handlers are tried in a fixed order until one accepts the packet. A
 * disconnect reason arrives as its own packet, waits in m_kPendingReason and reaches
 * g_kDisconnectReason inside the next disconnect notice. The queue and the waiting reason are
 * shared between threads and touched only under NetworkLock. ParseXml fills the script slots that
 * OnProcessPacket looks up.
 */
#include "client/app/QdRemoteManager.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/memory/TSingleton.h"
#include "base/util/Clock.h"
#include "base/util/TimeUnits.h"
#include "client/actor/QdActorSyncClock.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdError.h"
#include "client/app/QdErrorCodeTable.h"
#include "client/app/QdInput.h"
#include "client/app/QdLauncherArgs.h"
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdOskavel.h"
#include "client/net/DispatchOutput.h"
#include "client/net/HandlePacket.h"
#include "client/net/ScriptPacketLoan.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/ServerTimeSequence.h"
#include "engine/system/NiLogger.h"
#include "rules/time/QdGameClock.h"
#include "xui/manager/CXUI_Manager.h"

QdRemoteManager* g_pkRemoteManager = nullptr;
std::wstring g_kDisconnectReason;
uint32_t QdRemoteManager::ms_uiTotalProcessed = 0;
uint32_t QdRemoteManager::ms_uiUpdateCalls = 0;
// Atomic because PreProcessPacket stores it on whichever thread adds the packet, while
// ActionTimeBase may be read from another.
std::atomic<uint32_t> QdRemoteManager::ms_uiActionTimeBase{0};
float QdRemoteManager::ms_fAveragePerCall = 0.0f;

namespace {

constexpr int kRemoteLogChannel = 10;
constexpr int kRemoteAssertChannel = 16;
constexpr uint32_t kStatisticsEvery = 2000;
constexpr uint64_t kFileTimeUnit = 1;

constexpr const wchar_t* kRealmWindows[] = {L"FRM_DEFAULT_REALM",      L"FRM_MANY_REALM", L"FRM_CHANNEL",
                                            L"FRM_SERVER_BG",          L"FRM_SV_CH_SELECT_TITLE",
                                            L"FRM_TRADE_CHANNEL_TIP",  L"FRM_DEFAULT_CHANNEL"};

int RemoteFrame() { return g_pkApp ? static_cast<int>(g_pkApp->GetFrameCount()) : 0; }

// Moves the read position past the type, so the fields can be popped next. A packet too short to
// hold a type reads as type 0.
uint16_t ReadPacketType(Kt::Stream& kPacket) {
  uint16_t usType = 0;
  if (!kPacket.Pop(usType)) usType = 0;
  return usType;
}

// "hh:mm:ss ms" followed by a double quote.
void AppendTimeText(std::wstring& kText, const win32::SYSTEMTIME& kTime) {
  // The milliseconds are not padded: 9:05:07 and 42 ms gives 09:05:07 42".
  wchar_t acPart[64];
  std::swprintf(acPart, 64, L"%02u:%02u:%02u %u\"", static_cast<unsigned>(kTime.wHour),
                static_cast<unsigned>(kTime.wMinute), static_cast<unsigned>(kTime.wSecond),
                static_cast<unsigned>(kTime.wMilliseconds));
  kText += acPart;
}

// An installed hook replaces the call to ApplyObservers; it does not run in addition to it.
void ApplyPendingScenes() {
  if (ClientHooks().applyPendingScenes) {
    ClientHooks().applyPendingScenes();
  } else {
    QdIInputManager::ApplyObservers();
  }
}

}  // namespace

QdRemoteManager::QdRemoteManager() = default;

QdRemoteManager::~QdRemoteManager() = default;

size_t QdRemoteManager::PendingCount() const {
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  return m_kPending.size();
}

// The caller's packet is changed: its read position moves, and a clock sync even replaces its
// contents. The lock is taken only after the preprocessing, which locks for itself where it needs
// to.
void QdRemoteManager::AddPacket(Kt::Stream& kPacket) {
  if (PreProcessPacket(kPacket)) return;
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  m_kPending.push_back(kPacket);
}

void QdRemoteManager::AddDisconnectNotice(uint8_t bySwitch) {
  Kt::Stream kNotice(PT_DISCONNECT_NOTICE);
  kNotice.Push(bySwitch);
  kNotice.Push(TakeDisconnectReason());
  AddPacket(kNotice);
}

// The swap leaves the stored reason empty, so one reason travels with one notice; a notice without
// a reason before it carries an empty text.
std::wstring QdRemoteManager::TakeDisconnectReason() {
  std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
  std::wstring kReason;
  kReason.swap(m_kPendingReason);
  return kReason;
}

bool QdRemoteManager::PreProcessPacket(Kt::Stream& kPacket) {
  const uint16_t usType = ReadPacketType(kPacket);
  QdGameClock& kClock = Kt::TSingleton<QdGameClock>::Instance();
  switch (usType) {
    case PT_DISCONNECT_REASON: {
      // A field the packet lacks reads as 0; error numbers start at 100.
      uint32_t uiText = 0;
      uint8_t byError = 0;
      kPacket.Pop(uiText);
      kPacket.Pop(byError);
      std::wstring kReason;
      // An error number wins over a text number. Error 105 reads entry 5 of the table; errors 1 to
      // 99, or a missing table, leave the reason empty, and the text number is then not looked at.
      if (byError != 0) {
        if (g_pkErrorCodeTable && byError >= 100)
          kReason = g_pkErrorCodeTable->GetTextW(static_cast<uint32_t>(byError) - 100);
      } else if (uiText != 0) {
        kReason = TTW(static_cast<int32_t>(uiText));
      }
      std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
      // An empty result is stored too and replaces an earlier reason that no notice has taken yet.
      m_kPendingReason = kReason;
      return true;
    }
    case PT_CLOCK_SYNC: {
      kClock.SyncFromPacket(kPacket);
      // Read only after SyncFromPacket, so that the action time base and the server time sequence
      // both start from the new record.
      const uint32_t uiElapsed = kClock.GetServerElapsedTime();
      ms_uiActionTimeBase = uiElapsed;
      ServerTimeSequence::SetLast(uiElapsed);
      QdOutputDebugString("GameElapsedTime[%u]\n", uiElapsed);
      // The clock has consumed the front of the packet. What remains is packed again under the
      // same type, so the handler on the main thread finds its own fields directly after the type.
      Kt::Stream kRest(PT_CLOCK_SYNC);
      if (kPacket.RemainSize() > 0) kRest.Push(kPacket.Data().data() + kPacket.RdPos(), kPacket.RemainSize());
      kPacket = kRest;
      break;
    }
    case PT_CLOCK_RECORD:
      kClock.SyncFromPacket(kPacket);
      return true;
    case PT_SERVER_TIME: {
      uint64_t ulFileTime = 0;
      kPacket.Pop(ulFileTime);
      ShowServerTime(ulFileTime);
      return true;
    }
    default:
      break;
  }
  // Takes back the reading of the type, because UpdateInput reads it again from the queued copy.
  kPacket.PosAdjust();
  return false;
}

void QdRemoteManager::ShowServerTime(uint64_t ulFileTime) {
  win32::SYSTEMTIME kServer{};
  FileTimeUnitsToSystemTime(ulFileTime, kServer, kFileTimeUnit);
  win32::SYSTEMTIME kLocal{};
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&kLocal);
  std::wstring kText;
  AppendTimeText(kText, kServer);
  kText += L" -> ";
  AppendTimeText(kText, kLocal);
  // The chat window belongs to the main thread.
  QdMainThreadTasks::Instance().Post([kText] { AddWarnData(kText, 0, false); });
}

bool QdRemoteManager::UpdateInput() {
  // The lock is held for the swap alone, so network threads can go on adding while the packets are
  // handled. A packet added by a handler lands in the emptied queue and waits for the next call,
  // which also keeps the loop below valid.
  std::deque<Kt::Stream> kTaken;
  {
    std::lock_guard<std::recursive_mutex> kGuard(NetworkLock());
    kTaken.swap(m_kPending);
  }
  ms_uiTotalProcessed += static_cast<uint32_t>(kTaken.size());
  ++ms_uiUpdateCalls;
  // Mean packets per call, with calls that found nothing counted in: 500 packets over 2000 calls
  // give 0.25.
  ms_fAveragePerCall = static_cast<float>(ms_uiTotalProcessed) / static_cast<float>(ms_uiUpdateCalls);
  if (ms_uiUpdateCalls % kStatisticsEvery == 0)
    NiLogger(kRemoteLogChannel, "[QdRemoteManager] UpdateInput statistics, %f %d\n",
             static_cast<double>(ms_fAveragePerCall), static_cast<int>(ms_uiTotalProcessed));
  if (!kTaken.empty())
    NiLogger(kRemoteLogChannel, "[QdRemoteManager] Process %d Packet at %d frame\n", static_cast<int>(kTaken.size()),
             RemoteFrame());
  for (Kt::Stream& kPacket : kTaken) {
    const uint16_t usType = ReadPacketType(kPacket);
    NiLogger(kRemoteLogChannel, "[QdRemoteManager] OnProcessPacketStart(%d,%d)\n", usType, RemoteFrame());
    OnProcessPacket(usType, &kPacket);
    // Done after each packet and not once per frame, so scene or observer changes asked for by one
    // packet are applied before the next is handled.
    ApplyPendingScenes();
    NiLogger(kRemoteLogChannel, "[QdRemoteManager] OnProcessPacketEnd(%d,%d)\n", usType, RemoteFrame());
  }
  if (m_bSyncTime) RequestSyncTime(SYNC_INTERVAL_MS);
  return true;
}

// Expects the read position just behind the type, as UpdateInput leaves it.
void QdRemoteManager::OnProcessPacket(uint16_t usType, Kt::Stream* pkPacket) {
  if (!pkPacket) return;
  if (usType == PT_DISCONNECT_NOTICE) {
    OnDisconnectNotice(*pkPacket);
    return;
  }
  if (usType == PT_M_C_ANS_SYNC_TIME) {
    OnClockReply(*pkPacket);
    return;
  }
  if (HandlePacket(usType, *pkPacket)) return;
  QdInput kInput;
  // The offset keeps packet keys in a range of their own: type 500 becomes key 100500, and a SLOT
  // element must give that full number as its KEY.
  kInput.SetUKey(static_cast<uint32_t>(usType) + REMOTE_KEY_BASE);
  kInput.SetPacket(pkPacket);
  auto kSlot = m_kSlots.find(static_cast<int32_t>(kInput.GetUKey()));
  if (kSlot != m_kSlots.end()) {
    NiLogger(kRemoteLogChannel, "[QdRemoteManager] %s Action from Network start\n", kSlot->second.c_str());
    ScriptPacketLoan kLoan(*pkPacket);
    // A script that returns false has not used up the packet, which then still goes out as an
    // input event.
    if (CallScriptBool(kSlot->second.c_str(), kLoan.Value())) return;
  }
  DispatchInput(&kInput);
}

void QdRemoteManager::OnDisconnectNotice(Kt::Stream& kPacket) {
  QdLauncherArgs::Instance().SetUsed(true);
  uint8_t bySwitch = 0;
  kPacket.Pop(bySwitch);
  std::wstring kReason;
  // Popped into a local first, so a notice without a readable reason leaves the shown one as it
  // was.
  if (kPacket.Pop(kReason)) g_kDisconnectReason = kReason;
  // Both sessions closing at once queue both notices into one frame: the
  // login's, after the switch's, must not take back the flush it asked for.
  if (bySwitch != 0) g_bSwitchDisconnected = true;
  // The log-in windows are closed only when the log-in session ended and no switch session key is
  // held. With a key present, the loss of the log-in session leaves them alone.
  if (bySwitch != 0 || g_kNetwork.GetSwitchSessionKey().SessionGuid.IsNotNull()) return;
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  for (const wchar_t* pcWindow : kRealmWindows) kWindows.Close(pcWindow);
  kWindows.Call(L"LoginBg", false, L"");
  if (!g_pkApp || !g_pkApp->IsUseWebLinkage()) kWindows.Call(L"LoginDlg", false, L"");
}

void QdRemoteManager::OnClockReply(Kt::Stream& kPacket) {
  uint32_t uiServerTime = 0;
  kPacket.Pop(uiServerTime);
  QdActorSyncClock::OnSyncAnswer(uiServerTime);
}

// The first call sends at once, because 0 means nothing was sent yet. After a request at 5000 with
// an interval of 10000, a call at 14999 does nothing and one at 15000 sends. The unsigned
// difference stays right when the millisecond tick wraps round.
void QdRemoteManager::RequestSyncTime(uint32_t uiInterval) {
  const uint32_t uiNow = Kt::TimeGetTime();
  if (m_uiLastSyncRequest != 0 && uiNow - m_uiLastSyncRequest < uiInterval) return;
  Kt::Stream kRequest = QdActorSyncClock::MakeSyncRequest(uiNow);
  m_uiLastSyncRequest = uiNow;
  g_kNetwork.SendPacket(kRequest);
}

// Problems are logged and never fail the load: a wrong root name is reported but its SLOT children
// are still read, and a null node simply gives no slots.
bool QdRemoteManager::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  const TiXmlElement* pkElement = pkNode ? pkNode->ToElement() : nullptr;
  if (!pkElement || std::strcmp(pkElement->Value(), "REMOTEINPUT") != 0)
    NiLogger(kRemoteAssertChannel, "[ASSERT](%s-%d) strcmp(pkNode->Value(), \"REMOTEINPUT\") == 0\n",
             "QdRemoteManager::ParseXml", __LINE__);
  for (const TiXmlElement* pkSlot = pkElement ? pkElement->FirstChildElement("SLOT") : nullptr; pkSlot;
       pkSlot = pkSlot->NextSiblingElement("SLOT")) {
    int32_t iSlot = 0;
    const char* pcScript = nullptr;
    for (const TiXmlAttribute* pkAttribute = pkSlot->FirstAttribute(); pkAttribute; pkAttribute = pkAttribute->Next()) {
      if (std::strcmp(pkAttribute->Name(), "KEY") == 0) {
        iSlot = static_cast<int32_t>(std::strtol(pkAttribute->Value(), nullptr, 10));
      } else if (std::strcmp(pkAttribute->Name(), "SCRIPT") == 0) {
        pcScript = pkAttribute->Value();
      } else {
        QdXmlError("QdRemoteManager::ParseXml", pkSlot, "XmlParse: Incoreect Attr '%s'", pkAttribute->Name());
      }
    }
    // A KEY that is missing or not a number also ends up as 0, so it is refused here. An unknown
    // attribute alone does not cost the element its slot.
    if (iSlot == 0 || !pcScript) {
      QdXmlError("QdRemoteManager::ParseXml", pkSlot, "Incorrect Config Set");
      continue;
    }
    // The map copies the script name, which otherwise lives in the XML document. emplace keeps the
    // first entry when a KEY appears twice.
    m_kSlots.emplace(iSlot, pcScript);
  }
  return true;
}

void QdRemoteManager::NoteSendTime() { m_uiLastSendTime = Kt::TimeGetTime(); }
