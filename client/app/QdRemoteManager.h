#pragma once
// The hand-over point between the network threads and the main thread. A
// few packets are handled at once on the thread that adds them (the
// disconnect reason, the game-clock records, a time display); every other
// packet is copied into a queue under the network lock. Once a frame the
// main thread takes the whole queue and handles the packets in arrival
// order: the disconnect notice and the clock reply here, everything else in
// the packet dispatcher; a packet nobody handles goes to the script bound to
// it (REMOTEINPUT) and then, as an input event, to the input observers.
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "base/text/Stream.h"
#include "client/app/QdIInputManager.h"
#include "client/app/QdIXmlObject.h"

class QdRemoteManager : public QdIInputManager, public QdIXmlObject {
 public:
  static constexpr uint32_t REMOTE_KEY_BASE = 100000;
  static constexpr uint32_t SYNC_INTERVAL_MS = 10000;

  // Packet types handled here.
  static constexpr uint16_t PT_DISCONNECT_REASON = 25;
  static constexpr uint16_t PT_DISCONNECT_NOTICE = 27;
  static constexpr uint16_t PT_CLOCK_SYNC = 58;
  static constexpr uint16_t PT_CLOCK_RECORD = 100;
  static constexpr uint16_t PT_SERVER_TIME = 103;

  QdRemoteManager();
  ~QdRemoteManager() override;

  // Any thread: handled at once, or a copy queued for the next frame.
  void AddPacket(Kt::Stream& kPacket);
  // The disconnect notice of a session (0 login, 1 switch), carrying the
  // last disconnect reason the servers gave.
  void AddDisconnectNotice(uint8_t bySwitch);
  // True when the packet was handled here; false with the packet's
  // positions covering it whole again.
  bool PreProcessPacket(Kt::Stream& kPacket);
  // Main thread, once a frame. True.
  bool UpdateInput() override;
  void OnProcessPacket(uint16_t usType, Kt::Stream* pkPacket);
  void RequestSyncTime(uint32_t uiInterval);
  void SetUseSyncTime(bool bUse) { m_bSyncTime = bUse; }
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;

  size_t PendingCount() const;
  const std::map<int32_t, std::string>& Slots() const { return m_kSlots; }
  static uint32_t TotalProcessed() { return ms_uiTotalProcessed; }
  static uint32_t UpdateCalls() { return ms_uiUpdateCalls; }
  // The base of the monotonic action time stamps: the game clock's elapsed
  // time of the last synchronisation record (type 58). Any thread.
  static uint32_t ActionTimeBase() { return ms_uiActionTimeBase.load(); }
  // The millisecond tick of the last action request sent (0: none yet).
  void NoteSendTime();
  uint32_t GetLastSendTime() const { return m_uiLastSendTime; }

 private:
  void OnDisconnectNotice(Kt::Stream& kPacket);
  void OnClockReply(Kt::Stream& kPacket);
  void ShowServerTime(uint64_t ulFileTime);
  std::wstring TakeDisconnectReason();

  bool m_bSyncTime = false;
  uint32_t m_uiLastSyncRequest = 0;
  uint32_t m_uiLastSendTime = 0;
  std::deque<Kt::Stream> m_kPending;
  std::map<int32_t, std::string> m_kSlots;
  // The reason the servers gave last, until a disconnect notice carries it.
  std::wstring m_kPendingReason;

  static uint32_t ms_uiTotalProcessed;
  static uint32_t ms_uiUpdateCalls;
  static float ms_fAveragePerCall;
  static std::atomic<uint32_t> ms_uiActionTimeBase;
};

extern QdRemoteManager* g_pkRemoteManager;
// The reason shown when the connection ends; main thread only.
extern std::wstring g_kDisconnectReason;
