#pragma once
// A one-connection HTTP server on 127.0.0.1 for the libcurl backend's tests:
// it takes one request, records it, and answers with the bytes given, or,
// stalled, answers nothing and waits until the client hangs up.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <thread>

class LoopbackHttpServer {
 public:
  // An empty answer stalls.
  explicit LoopbackHttpServer(std::string kAnswer) : m_kAnswer(std::move(kAnswer)) {
    m_iListener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in kAddress{};
    kAddress.sin_family = AF_INET;
    kAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_iListener, reinterpret_cast<sockaddr*>(&kAddress), sizeof kAddress);
    listen(m_iListener, 1);
    socklen_t uiLength = sizeof kAddress;
    getsockname(m_iListener, reinterpret_cast<sockaddr*>(&kAddress), &uiLength);
    m_usPort = ntohs(kAddress.sin_port);
    m_kThread = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    shutdown(m_iListener, SHUT_RDWR);
    if (m_kThread.joinable()) m_kThread.join();
    close(m_iListener);
  }

  std::string Url(const std::string& kPath) const { return "http://127.0.0.1:" + std::to_string(m_usPort) + kPath; }
  // Whole after the client's fetch returned.
  const std::string& Request() {
    if (m_kThread.joinable()) m_kThread.join();
    return m_kRequest;
  }

 private:
  void Serve() {
    const int iClient = accept(m_iListener, nullptr, nullptr);
    if (iClient < 0) return;
    char acBuffer[4096];
    while (m_kRequest.find("\r\n\r\n") == std::string::npos) {
      const ssize_t iRead = recv(iClient, acBuffer, sizeof acBuffer, 0);
      if (iRead <= 0) break;
      m_kRequest.append(acBuffer, static_cast<size_t>(iRead));
    }
    if (!m_kAnswer.empty()) {
      send(iClient, m_kAnswer.data(), m_kAnswer.size(), MSG_NOSIGNAL);
      shutdown(iClient, SHUT_WR);
    }
    while (recv(iClient, acBuffer, sizeof acBuffer, 0) > 0) {
    }
    close(iClient);
  }

  std::string m_kAnswer;
  int m_iListener = -1;
  uint16_t m_usPort = 0;
  std::string m_kRequest;
  std::thread m_kThread;
};
