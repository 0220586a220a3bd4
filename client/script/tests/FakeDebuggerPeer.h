#pragma once
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/script/DebugRecord.h"

// A debugging client on 127.0.0.1 that the debugger connects to. Reads give
// up after a long guard so a broken debugger fails the test instead of
// hanging it.
class FakeDebuggerPeer {
 public:
  FakeDebuggerPeer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~FakeDebuggerPeer() {
    CloseClient();
    close(listener_);
  }
  int Port() const { return port_; }
  bool HasPendingConnection() const {
    pollfd entry{listener_, POLLIN, 0};
    return poll(&entry, 1, 0) > 0;
  }
  void Accept() { client_ = accept(listener_, nullptr, nullptr); }
  void CloseClient() {
    if (client_ >= 0) close(client_);
    client_ = -1;
  }
  void SendLength(uint32_t length) { send(client_, &length, sizeof length, MSG_NOSIGNAL); }
  void Send(const std::vector<uint8_t>& record) {
    SendLength(static_cast<uint32_t>(record.size()));
    send(client_, record.data(), record.size(), MSG_NOSIGNAL);
  }
  // The next record, or an empty one when the debugger closed the connection.
  std::vector<uint8_t> Receive() {
    uint32_t length = 0;
    if (!ReadExact(&length, sizeof length)) return {};
    std::vector<uint8_t> record(length);
    if (!ReadExact(record.data(), length)) return {};
    return record;
  }

 private:
  bool ReadExact(void* buffer, size_t bytes) {
    auto* at = static_cast<uint8_t*>(buffer);
    while (bytes > 0) {
      pollfd entry{client_, POLLIN, 0};
      if (poll(&entry, 1, 20000) <= 0) return false;
      ssize_t got = recv(client_, at, bytes, 0);
      if (got <= 0) return false;
      at += got;
      bytes -= static_cast<size_t>(got);
    }
    return true;
  }

  int listener_ = -1;
  int client_ = -1;
  int port_ = 0;
};

// An evaluation request: its answer comes after every record sent before it
// was handled.
inline std::vector<uint8_t> DebuggerEvaluateRecord(const std::string& expression) {
  std::vector<uint8_t> record = DebugRecord::Make(DebugRecord::EVALUATE);
  record[260] = 9;
  DebugRecord::PutText(record, 261, 64, expression);
  return record;
}
