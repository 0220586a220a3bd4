#pragma once
// One TCP connection of the core, incoming or outgoing, and at the same time
// its session (S, a session class). The proactor calls it back for the
// connection: it reads and cuts frames, hands each packet to the receive
// callback, queues and writes outgoing frames one at a time, and finally
// closes, tells its session manager and the application, and deletes itself.
//
// Shutting down cancels both streams' operations, which complete as
// aborted, and shuts the socket down both ways; the descriptor is closed
// only once both completions are in, so it cannot be reused under them.
#include <ace/Asynch_IO.h>
#include <ace/INET_Addr.h>
#include <ace/Message_Queue.h>
#include <ace/OS_NS_sys_socket.h>
#include <ace/Signal.h>
#include <ace/Synch_Traits.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "base/memory/CAutoLock.h"
#include "base/memory/CCriticalSection.h"
#include "net/core/CRecvChain.h"
#include "net/core/CSessionCounters.h"
#include "base/util/CSubject.h"
#include "net/core/CloseCause.h"
#include "net/core/CoreLog.h"
#include "net/core/CoreNow.h"
#include "net/core/ExtractPacket.h"
#include "net/core/MessageBlocks.h"
#include "net/core/QdSession_NoneEncWithZIP.h"
#include "net/core/eNotifyCause.h"
#include "net/core/tagCorePacketHeader_NoHeader.h"
#include "net/core/tagCorePacketHeader_QUORVAT.h"
#include "net/core/tagCorePacketHeader_ZV.h"
#include "net/core/tagInitCoreDesc.h"

namespace Tesk {

template <class S>
class Service_Handler : public ACE_Service_Handler, public Kt::CSubject<eNotifyCause>, public S {
 public:
  using Header = typename S::Header;

  explicit Service_Handler(const tagInitCoreDesc* desc) : Service_Handler(desc, false) {}
  // On a descriptor without callbacks: the stand-in session of a failed
  // connect, which is never opened.
  Service_Handler() : Service_Handler(&NoCallbacks(), false) {}
  ~Service_Handler() override;

  // Proactor entry points, in the order of a new connection: addresses,
  // open; then the completions. An outgoing session gets its GUID from the
  // connector when it is made.
  void addresses(const ACE_INET_Addr& remote, const ACE_INET_Addr& local) override;
  void open(ACE_HANDLE handle, ACE_Message_Block& block) override;
  void handle_read_stream(const ACE_Asynch_Read_Stream::Result& result) override;
  void handle_write_stream(const ACE_Asynch_Write_Stream::Result& result) override;

  bool VSend(const Kt::Stream& packet, bool flag = true) override;
  // Shuts the connection down; the read completion then closes the handler.
  // False when the session is not ready or already shutting down.
  bool VTerminate() override;
  Kt::HRESULT GetSessionInfo(tagSessionInfo& info) override;

  // Set when the handler is made, when it opens and after every read.
  ACE_Time_Value LastRecvTime() const { return FromMicroseconds(m_i64LastRecvTime); }
  // The cause recorded by the last TryClose; 0 while the session runs.
  int CloseCause() const { return m_iCloseCause; }

 protected:
  // The handlers of the QUORVAT, ZV and no-header kinds write short lines.
  Service_Handler(const tagInitCoreDesc* desc, bool shortLog);

 private:
  static constexpr bool kNoHeader = std::is_same_v<Header, tagCorePacketHeader_NoHeader>;
  static constexpr bool kQuorvat = std::is_same_v<Header, tagCorePacketHeader_QUORVAT>;
  static constexpr bool kZV = std::is_same_v<Header, tagCorePacketHeader_ZV>;
  static constexpr uint32_t kSendBufferBytes = 65535;
  static constexpr int kLingerSeconds = 10;
  static constexpr time_t kRateWindowSeconds = 10;
  static constexpr suseconds_t kQueueWaitMicroseconds = 100;
  static constexpr size_t kBodyRoom = 32;

  static const tagInitCoreDesc& NoCallbacks() {
    static const tagInitCoreDesc desc;
    return desc;
  }
  static int64_t Microseconds(const ACE_Time_Value& time) { return time.sec() * 1000000 + time.usec(); }
  static ACE_Time_Value FromMicroseconds(int64_t us) { return ACE_Time_Value(us / 1000000, us % 1000000); }
  ACE_Time_Value QueueDeadline() { return m_kSendQueue.gettimeofday() + ACE_Time_Value(0, kQueueWaitMicroseconds); }

  void SetSocketOptions(ACE_HANDLE handle);
  int OpenStreams(ACE_HANDLE handle);
  bool StartReading();
  void OpenFailed(int detail);
  void TryClose(int cause);
  bool Shutdown();
  bool PostRecv();
  bool CheckRecvRate(uint64_t bytes);
  bool DeliverPackets();
  bool FrameBlock(const Kt::Stream& packet, Kt::Stream& body, ACE_Message_Block*& block);
  bool FailSend(ACE_Message_Block* block);
  bool TakeNext(ACE_Message_Block*& block);
  bool PostSend(ACE_Message_Block* block, size_t written = 0);
  bool Write(ACE_Message_Block* block);
  void CountWrite(size_t asked, const ACE_Message_Block* next);
  std::wstring OperationName(const wchar_t* operation) const;

  ACE_Asynch_Read_Stream m_kReadStream;
  ACE_Asynch_Write_Stream m_kWriteStream;
  ACE_INET_Addr m_kRemoteAddr;
  std::atomic<int64_t> m_i64LastRecvTime;
  ACE_Time_Value m_kRecvRateTime;
  uint64_t m_ui64RecvRateBytes = 0;
  ACE_Message_Queue<ACE_MT_SYNCH> m_kSendQueue;
  CRecvChain m_kRecvChain;
  const tagInitCoreDesc* m_pkInitDesc;
  CSessionCounters m_kSessionInfo;
  int m_iCloseCause = 0;
  Kt::CCriticalSection m_kSendLock;
  Kt::CCriticalSection m_kStateLock;
  bool m_bSending = false;
  bool m_bRecving = false;
  std::atomic<bool> m_bShutdown{false};
  ACE_HANDLE m_hSocket = ACE_INVALID_HANDLE;
  Kt::Stream m_kRecvPacket;
  const bool m_bShortLog;
};

template <class S>
Service_Handler<S>::Service_Handler(const tagInitCoreDesc* desc, bool shortLog)
    : m_i64LastRecvTime(Microseconds(CoreNow())),
      m_kRecvRateTime(CoreNow()),
      m_kSendQueue(desc->TrafficLimit, 0),
      m_pkInitDesc(desc),
      m_bShortLog(shortLog) {
  this->handle(ACE_INVALID_HANDLE);
  if constexpr (std::is_same_v<S, QdSession_NoneEncWithZIP<tagCorePacketHeader_FileServer>>) {
    S::SetRecvBodyLimit(desc->RecvBodyLimit);
  }
}

template <class S>
Service_Handler<S>::~Service_Handler() {
  m_kRecvChain.Release();
  m_kSendQueue.flush();
  if (m_hSocket != ACE_INVALID_HANDLE) ACE_OS::closesocket(m_hSocket);
}

template <class S>
void Service_Handler<S>::addresses(const ACE_INET_Addr& remote, const ACE_INET_Addr& /*local*/) {
  m_kRemoteAddr = remote;
}

template <class S>
void Service_Handler<S>::open(ACE_HANDLE handle, ACE_Message_Block& /*block*/) {
  m_hSocket = handle;
  this->Addr.IP = htonl(m_kRemoteAddr.get_ip_address());
  this->Addr.Port = m_kRemoteAddr.get_port_number();
  if (this->Key.SessionGuid == Kt::GUID::NullData()) this->Key.SessionGuid.Generate();
  m_i64LastRecvTime = Microseconds(CoreNow());
  // Once filed, the session can be sent to and shut down from other threads
  // (a requester knows its key before it opens), and their completions may
  // close it. So the keys and streams are made first, and the open holds
  // the read side until its first read is issued: no close finishes under it.
  {
    Kt::CAutoLock guard(m_kStateLock);
    m_bRecving = true;
  }
  SetSocketOptions(handle);
  const bool keys = this->CreateKeys();
  const int streams = keys ? OpenStreams(handle) : 0;
  this->Notify(NOTIFY_SESSION_OPEN);
  if (!keys) return OpenFailed(OPEN_FAILED_KEYS);
  if (streams != 0) return OpenFailed(streams);

  CoreLog(6, Kt::vstring(L"SessionOpen ") << this->Addr.Text());
  m_pkInitDesc->OnConnect(this);

  if (!StartReading()) OpenFailed(OPEN_FAILED_FIRST_READ);
}

template <class S>
bool Service_Handler<S>::StartReading() {
  Kt::CAutoLock guard(m_kStateLock);
  return PostRecv();
}

template <class S>
void Service_Handler<S>::SetSocketOptions(ACE_HANDLE handle) {
  // Results are not checked: a refused option leaves the platform default.
  const int sendBuffer = kSendBufferBytes;
  const int noDelay = 1;
  const linger lingering{1, kLingerSeconds};
  ACE_OS::setsockopt(handle, SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&sendBuffer), sizeof(sendBuffer));
  ACE_OS::setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof(noDelay));
  ACE_OS::setsockopt(handle, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&lingering), sizeof(lingering));
  // A write to a connection the peer has closed must fail, not end the
  // process.
  ACE_Sig_Action ignore(reinterpret_cast<ACE_SignalHandler>(SIG_IGN), SIGPIPE);
}

template <class S>
int Service_Handler<S>::OpenStreams(ACE_HANDLE handle) {
  if (m_kWriteStream.open(*this, handle, nullptr, this->proactor()) != 0) return OPEN_FAILED_WRITE_STREAM;
  if (m_kReadStream.open(*this, handle, nullptr, this->proactor()) != 0) return OPEN_FAILED_READ_STREAM;
  return 0;
}

template <class S>
void Service_Handler<S>::OpenFailed(int detail) {
  if (!m_bShortLog) {
    CoreLog(6, CoreLogPrefix(OperationName(L"open").c_str(), __LINE__)
                   << L"Call TryClose " << this->Addr.Text() << L"Pointer: " << static_cast<const void*>(this)
                   << L" Cause: " << detail);
  }
  TryClose(CLOSE_OPEN_FAILED);
}

template <class S>
void Service_Handler<S>::TryClose(int cause) {
  {
    Kt::CAutoLock guard(m_kStateLock);
    m_iCloseCause = cause;
    if (cause == CLOSE_WRITE_ENDED) m_bSending = false;
    // A failed open gives up the read side it held.
    if (cause == CLOSE_READ_ENDED || cause == CLOSE_OPEN_FAILED) m_bRecving = false;
    Shutdown();
    // The pending operation completes with an error and calls again.
    if (m_bSending || m_bRecving) return;
  }
  this->Notify(NOTIFY_SESSION_CLOSE);
  if (m_bShortLog) {
    CoreLog(6, Kt::vstring(L"SessionClose ") << this->Addr.Text());
  } else {
    CoreLog(6, CoreLogPrefix(OperationName(L"TryClose").c_str(), __LINE__)
                   << L"SessionClose " << this->Addr.Text() << L"Pointer: " << static_cast<const void*>(this)
                   << L" Cause: " << cause);
  }
  m_pkInitDesc->OnDisconnect(this);
  delete this;
}

template <class S>
bool Service_Handler<S>::Shutdown() {
  if (m_bShutdown.exchange(true)) return false;
  S::ClearKeyReady();
  m_kWriteStream.cancel();
  m_kReadStream.cancel();
  if (m_hSocket != ACE_INVALID_HANDLE) ACE_OS::shutdown(m_hSocket, ACE_SHUTDOWN_BOTH);
  this->handle(ACE_INVALID_HANDLE);
  return true;
}

template <class S>
bool Service_Handler<S>::VTerminate() {
  if (!this->IsKeyReady()) return false;
  return Shutdown();
}

template <class S>
bool Service_Handler<S>::PostRecv() {
  if (m_bShutdown) return false;
  ACE_Message_Block* block = m_kRecvChain.ReadBlock();
  if (block == nullptr) return false;
  if (m_kReadStream.read(*block, block->space()) != 0) {
    Shutdown();
    return false;
  }
  return true;
}

template <class S>
void Service_Handler<S>::handle_read_stream(const ACE_Asynch_Read_Stream::Result& result) {
  const size_t bytes = result.bytes_transferred();
  if (result.success() && bytes != 0 && !m_bShutdown) {
    m_kSessionInfo.TotalBytes += bytes;
    if (CheckRecvRate(bytes)) {
      m_i64LastRecvTime = Microseconds(CoreNow());
      if (DeliverPackets() && PostRecv()) return;
    }
  }
  TryClose(CLOSE_READ_ENDED);
}

template <class S>
bool Service_Handler<S>::CheckRecvRate(uint64_t bytes) {
  m_ui64RecvRateBytes += bytes;
  const ACE_Time_Value now = CoreNow();
  const ACE_Time_Value elapsed = now - m_kRecvRateTime;
  if (elapsed <= ACE_Time_Value(kRateWindowSeconds)) return true;
  const int64_t rate = static_cast<int64_t>(m_ui64RecvRateBytes) / static_cast<int64_t>(elapsed.sec());
  if (rate > static_cast<int64_t>(m_pkInitDesc->TrafficLimit)) return false;
  m_ui64RecvRateBytes = 0;
  m_kRecvRateTime = now;
  return true;
}

// Hands every complete packet to the receive callback, in arrival order;
// false ends the connection.
template <class S>
bool Service_Handler<S>::DeliverPackets() {
  m_kRecvPacket.Reset();
  Header header{};
  for (;;) {
    switch (ExtractPacket(m_kRecvChain, m_kRecvPacket, header, m_pkInitDesc->RecvBodyLimit)) {
      case eExtract::NeedMore:
        return true;
      case eExtract::BadFrame:
        return false;
      case eExtract::Packet:
        break;
    }
    if (m_kRecvPacket.IsEmpty()) continue;
    if (this->VDecodeRecved(m_kRecvPacket, header) != 0) return false;
    m_pkInitDesc->OnRecv(this, &m_kRecvPacket);
  }
}

template <class S>
bool Service_Handler<S>::VSend(const Kt::Stream& packet, bool /*flag*/) {
  if (m_bShutdown) return false;
  // Room for what the session adds behind the body (padding, flag byte), so
  // that the copy is not moved again while it is framed.
  Kt::Stream body;
  body.Reserve(packet.Data().size() + kBodyRoom);
  body = packet;
  Kt::CAutoLock sendGuard(m_kSendLock);
  ACE_Message_Block* block = nullptr;
  if (!FrameBlock(packet, body, block)) return FailSend(block);
  ACE_Time_Value deadline = QueueDeadline();
  if (m_kSendQueue.enqueue_tail(block, &deadline) == -1) return FailSend(block);

  Kt::CAutoLock stateGuard(m_kStateLock);
  ++m_kSessionInfo.SendCount;
  // A closing handler starts no write: its last completion may be deleting
  // it. The queued frame goes with it.
  if (m_iCloseCause != 0 || m_bShutdown) return false;
  if (m_bSending) return true;
  m_bSending = true;
  if (PostSend(nullptr)) return true;
  m_bSending = false;
  return false;
}

// Turns the body into one block: header bytes, then the body bytes.
template <class S>
bool Service_Handler<S>::FrameBlock(const Kt::Stream& packet, Kt::Stream& body, ACE_Message_Block*& block) {
  Header header{};
  size_t skip = 0;
  if constexpr (kQuorvat) {
    if (body.Size() < Header::kMinPacket || body.Size() > Header::kMaxPacket) return false;
  }
  if constexpr (!kNoHeader) {
    if (!this->VImprovePacket(body, header)) return false;
  }
  if constexpr (kQuorvat) {
    // The first 4 bytes travel in the header; the digits count the rest.
    header.SetBodySize(header.GetBodySize() - Header::kPrefix);
    std::memcpy(header.Prefix, body.Data().data(), Header::kPrefix);
    skip = Header::kPrefix;
  }
  if constexpr (kZV) header.AddHeaderSize();
  const size_t length = body.Size() - skip;
  if (length > Header::kMaxBody) return false;
  if (AllocBlock(block, Header::kSize + length) != 0) return false;
  if (packet.StopSignal()) block->msg_type(ACE_Message_Block::MB_STOP);
  block->copy(reinterpret_cast<const char*>(&header), Header::kSize);
  block->copy(reinterpret_cast<const char*>(body.Data().data() + skip), length);
  return true;
}

template <class S>
bool Service_Handler<S>::FailSend(ACE_Message_Block* block) {
  if (block != nullptr) block->release();
  Shutdown();
  return false;
}

// Dequeues the next frame when there is one; false when the queue refused.
template <class S>
bool Service_Handler<S>::TakeNext(ACE_Message_Block*& block) {
  block = nullptr;
  if (m_kSendQueue.is_empty()) return true;
  ACE_Time_Value deadline = QueueDeadline();
  if (m_kSendQueue.dequeue_head(block, &deadline) != -1) return true;
  block = nullptr;
  Shutdown();
  return false;
}

// Writes the given frame, or the next queued one; with none, the connection
// goes idle. False when the connection was shut down. written: the bytes of
// the write that has just completed, counted once the write side has moved
// on, so that a completed write in the counters means an idle or busy
// write side, never one about to decide.
template <class S>
bool Service_Handler<S>::PostSend(ACE_Message_Block* block, size_t written) {
  if (block == nullptr && !TakeNext(block)) return false;
  if (block == nullptr) {
    Kt::CAutoLock guard(m_kStateLock);
    if (m_bShutdown || m_iCloseCause != 0) {
      Shutdown();
      return false;
    }
    // A frame queued since the test above would otherwise wait for the next
    // send: look again under the lock that VSend's write decision takes.
    if (!TakeNext(block)) return false;
    if (block == nullptr) {
      m_bSending = false;
      if (written != 0) CountWrite(written, nullptr);
      return true;
    }
  }
  if (written != 0) CountWrite(written, block);
  return Write(block);
}

template <class S>
bool Service_Handler<S>::Write(ACE_Message_Block* block) {
  const size_t bytes = block->length();
  m_kSessionInfo.PendingWriteBytes = bytes;
  m_kSessionInfo.LastWriteBytes = 0;
  if (m_kWriteStream.write(*block, bytes) == 0) return true;
  block->release();
  Shutdown();
  return false;
}

template <class S>
void Service_Handler<S>::handle_write_stream(const ACE_Asynch_Write_Stream::Result& result) {
  ACE_Message_Block* block = &result.message_block();
  if (result.success() && !m_bShutdown) {
    const bool partial = block->length() != 0;
    // A stop frame that has gone out completely ends the connection.
    if (partial || block->msg_type() != ACE_Message_Block::MB_STOP) {
      ACE_Message_Block* next = partial ? block : nullptr;
      if (!partial) block->release();
      if (!PostSend(next, result.bytes_to_write())) TryClose(CLOSE_WRITE_ENDED);
      return;
    }
  }
  block->release();
  Shutdown();
  TryClose(CLOSE_WRITE_ENDED);
}

template <class S>
void Service_Handler<S>::CountWrite(size_t asked, const ACE_Message_Block* next) {
  m_kSessionInfo.LastWriteBytes = asked;
  m_kSessionInfo.TotalBytes += asked;
  m_kSessionInfo.PendingWriteBytes = next != nullptr ? next->length() : 0;
  m_kSessionInfo.QueueBytes = static_cast<uint32_t>(m_kSendQueue.message_bytes());
  m_kSessionInfo.QueueLength = static_cast<uint32_t>(m_kSendQueue.message_length());
  m_kSessionInfo.QueueCount = static_cast<uint32_t>(m_kSendQueue.message_count());
}

template <class S>
Kt::HRESULT Service_Handler<S>::GetSessionInfo(tagSessionInfo& info) {
  info = m_kSessionInfo.Snapshot();
  return 0;
}

template <class S>
std::wstring Service_Handler<S>::OperationName(const wchar_t* operation) const {
  return L"Tesk::Service_Handler<" + S::ClassName() + L" >::" + operation;
}

}  // namespace Tesk
