#pragma once
// The test server on the network core: two enciphered acceptors on the
// loopback address, one for log-in sessions and one for switch sessions,
// whose callbacks drive the log-in road; what the road sends later goes out
// from the server's delayed sender. The process's one core centre runs
// them; StartServerCentre sets it up, with the timer that lets every
// server's road close the sessions whose time ran out.
#include <cstdint>
#include <mutex>
#include <string>

#include "base/net/tagAddress.h"
#include "base/text/GUID.h"
#include "net/core/CCoreCenter.h"
#include "tools/testserver/DelayedSends.h"

struct tagRegistResult;
struct tagRegist_Base;

namespace testserver {

class LoginRoad;

// Sets up the proactor, the log thread and the centre (core log files in the
// folder), with registration results routed to the waiting servers, and
// the sweep timer of the servers' sessions.
bool StartServerCentre(Tesk::CCoreCenter& centre, const std::wstring& logFolder);

// The registration result callback StartServerCentre installs; a test that
// sets up its own centre installs it too.
void OnServerRegist(tagRegistResult* result);

// Waits for the result of a registration queued on the centre; false when
// it failed or did not come.
bool RegistAndWait(Tesk::CCoreCenter& centre, int kind, const tagRegist_Base& desc, Kt::GUID& worker);

class TestServer {
 public:
  TestServer(Tesk::CCoreCenter& centre, LoginRoad& road);
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // Listens on 127.0.0.1 at the two ports, 0 taking a port of the system's
  // choice; false with the reason.
  bool Listen(uint16_t loginPort, uint16_t switchPort, std::string& error);
  const Tesk::tagAddress& LoginAddress() const { return m_kLoginAddress; }
  const Tesk::tagAddress& SwitchAddress() const { return m_kSwitchAddress; }

 private:
  bool ListenOn(uint16_t port, Kt::GUID& worker, Tesk::tagAddress& address, std::string& error);

  Tesk::CCoreCenter& m_kCentre;
  LoginRoad& m_kRoad;
  // Stops once the destructor has taken the listeners away: no callback adds
  // to it any more.
  DelayedSends m_kDelayed;
  // Held from asking the road to sending its answers (TestServer.cpp).
  std::mutex m_kAnswering;
  Kt::GUID m_kLoginWorker;
  Kt::GUID m_kSwitchWorker;
  Tesk::tagAddress m_kLoginAddress;
  Tesk::tagAddress m_kSwitchAddress;
};

}  // namespace testserver
