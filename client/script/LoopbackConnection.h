#pragma once
// An outgoing TCP connection that only ever reaches this machine: the peer
// must resolve to a loopback address (127.0.0.0/8 or ::1), checked before
// any connect, and the local end is bound to loopback too.
#include <sys/socket.h>

#include <atomic>
#include <cstdint>
#include <string>

class LoopbackConnection {
 public:
  using Resolver = bool (*)(const std::string& host, sockaddr_storage& address, socklen_t& length);

  LoopbackConnection() = default;
  ~LoopbackConnection() { Close(); }
  LoopbackConnection(const LoopbackConnection&) = delete;
  LoopbackConnection& operator=(const LoopbackConnection&) = delete;

  // Null restores the system resolver.
  static void SetResolver(Resolver resolver);
  static bool IsLoopback(const sockaddr_storage& address);

  // False (with a log line) for a bad port, an unresolved or non-loopback
  // host, or a failed socket, bind or connect.
  bool Connect(const std::string& host, int port);
  // Waits up to the timeout for bytes; false on nothing.
  bool WaitReadable(int milliseconds) const;
  // All bytes or false (closed, failed, or shut down).
  bool ReadExact(void* buffer, size_t bytes);
  bool WriteAll(const void* buffer, size_t bytes);
  // Wakes a reader blocked on the socket; the socket stays open until Close.
  void Shutdown();
  void Close();

 private:
  std::atomic<int> socket_{-1};
};
