#pragma once
// The ranking web service of the demo: a plain HTTP listener on 127.0.0.1
// beside the game listeners. "GET /ranking?type=T&class=C&realm=R" is
// answered with the list of type T from ranking.xml (class 0: every entry,
// else that class's), as the XML document the client reads; anything else
// with 404, a head that does not end within 4 KiB or 2 s with 400. One
// request per connection, served one at a time on the endpoint's thread.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "tools/testserver/DemoRankingFile.h"

namespace testserver {

class RoadLog;

class RankingEndpoint {
 public:
  RankingEndpoint(DemoRankingLists lists, RoadLog& log);
  ~RankingEndpoint();
  RankingEndpoint(const RankingEndpoint&) = delete;
  RankingEndpoint& operator=(const RankingEndpoint&) = delete;

  // Listens at the port, 0 taking one of the system's choice; false with
  // the reason.
  bool Listen(uint16_t port, std::string& error);
  // "127.0.0.1:P" once listening.
  std::string AddressText() const;

 private:
  void Serve();
  void Answer(int connection);
  std::string Respond(const std::string& head);

  const DemoRankingLists m_kLists;
  RoadLog& m_kLog;
  int m_iListener = -1;
  uint16_t m_usPort = 0;
  std::atomic<bool> m_bStop{false};
  std::thread m_kThread;
};

}  // namespace testserver
