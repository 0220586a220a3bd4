/*
 * Opens a TCP connection to this machine and moves whole blocks of bytes over it. Connect resolves
 * the host, checks the address, sets the port and binds the local end before it connects, and
 * stores the descriptor only once all of that has worked. The atomic socket_ is the state the
 * other methods share; -1 means no connection.
 */
#include "client/script/LoopbackConnection.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/system/NiLogger.h"

namespace {

bool SystemResolver(const std::string& host, sockaddr_storage& address, socklen_t& length) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // Only the first address found is used, so a name whose first result is not loopback is refused
  // even if a later one is.
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
  std::memcpy(&address, found->ai_addr, found->ai_addrlen);
  length = found->ai_addrlen;
  freeaddrinfo(found);
  return true;
}

// One resolver serves all connections of the program; SetResolver swaps it.
LoopbackConnection::Resolver g_resolver = SystemResolver;

void SetPort(sockaddr_storage& address, int port) {
  if (address.ss_family == AF_INET) {
    // Ports travel in network byte order, hence htons. The other branch can assume IPv6, because
    // Connect lets only these two families through.
    reinterpret_cast<sockaddr_in&>(address).sin_port = htons(static_cast<uint16_t>(port));
  } else {
    reinterpret_cast<sockaddr_in6&>(address).sin6_port = htons(static_cast<uint16_t>(port));
  }
}

// The loopback address of the same family, any port.
sockaddr_storage LocalEnd(sa_family_t family, socklen_t& length) {
  sockaddr_storage local{};
  if (family == AF_INET) {
    auto& v4 = reinterpret_cast<sockaddr_in&>(local);
    v4.sin_family = AF_INET;
    v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    length = sizeof v4;
  } else {
    auto& v6 = reinterpret_cast<sockaddr_in6&>(local);
    v6.sin6_family = AF_INET6;
    v6.sin6_addr = in6addr_loopback;
    length = sizeof v6;
  }
  return local;
}

}  // namespace

void LoopbackConnection::SetResolver(Resolver resolver) { g_resolver = resolver != nullptr ? resolver : SystemResolver; }

bool LoopbackConnection::IsLoopback(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) {
    uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr);
    return (ip >> 24) == 127;
  }
  if (address.ss_family == AF_INET6) {
    const in6_addr& ip = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    if (IN6_IS_ADDR_LOOPBACK(&ip)) return true;
    return IN6_IS_ADDR_V4MAPPED(&ip) && ip.s6_addr[12] == 127;
  }
  return false;
}

bool LoopbackConnection::Connect(const std::string& host, int port) {
  if (host.empty() || port <= 0 || port > 65535) {
    NiLogger(12, "[QdLuaDebugger] no host or bad port (%d)\n", port);
    return false;
  }
  sockaddr_storage peer{};
  socklen_t peerLength = 0;
  // The address tested here is the one connected to below, with no second lookup between, and a
  // refused host never gets as far as a socket.
  if (!g_resolver(host, peer, peerLength) || !IsLoopback(peer)) {
    NiLogger(12, "[QdLuaDebugger] %s is not a loopback address; refused\n", host.c_str());
    return false;
  }
  SetPort(peer, port);
  int fd = socket(peer.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    NiLogger(12, "[QdLuaDebugger] socket failed (%d)\n", errno);
    return false;
  }
  socklen_t localLength = 0;
  sockaddr_storage local = LocalEnd(peer.ss_family, localLength);
  if (bind(fd, reinterpret_cast<sockaddr*>(&local), localLength) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&peer), peerLength) != 0) {
    // Logged before the close, which could overwrite errno.
    NiLogger(12, "[QdLuaDebugger] connect to %s:%d failed (%d)\n", host.c_str(), port, errno);
    ::close(fd);
    return false;
  }
  socket_ = fd;
  return true;
}

bool LoopbackConnection::WaitReadable(int milliseconds) const {
  pollfd entry{socket_, POLLIN, 0};
  // A positive result can also mean a hang-up or an error on the socket; the read that follows
  // then returns false.
  return entry.fd >= 0 && poll(&entry, 1, milliseconds) > 0;
}

bool LoopbackConnection::ReadExact(void* buffer, size_t bytes) {
  auto* at = static_cast<uint8_t*>(buffer);
  // One recv may bring only part of the block: with 260 bytes wanted and 100 received, the loop
  // goes on for the other 160. After a failure the buffer may be partly filled.
  while (bytes > 0) {
    ssize_t got = recv(socket_, at, bytes, 0);
    if (got < 0 && errno == EINTR) continue;
    // Zero means that the peer has closed its side.
    if (got <= 0) return false;
    at += got;
    bytes -= static_cast<size_t>(got);
  }
  return true;
}

bool LoopbackConnection::WriteAll(const void* buffer, size_t bytes) {
  const auto* at = static_cast<const uint8_t*>(buffer);
  while (bytes > 0) {
    // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE, which
    // ends the process by default.
    ssize_t sent = send(socket_, at, bytes, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    at += sent;
    bytes -= static_cast<size_t>(sent);
  }
  return true;
}

void LoopbackConnection::Shutdown() {
  int fd = socket_;
  // The descriptor stays valid for a reader still inside recv, which then gets 0 and makes
  // ReadExact return false.
  if (fd >= 0) shutdown(fd, SHUT_RDWR);
}

void LoopbackConnection::Close() {
  // The exchange hands the descriptor to one caller only, so a second Close, such as the
  // destructor's, finds -1 and does nothing.
  int fd = socket_.exchange(-1);
  if (fd >= 0) ::close(fd);
}
