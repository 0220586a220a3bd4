#include "tools/testserver/RankingEndpoint.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <regex>
#include <utility>
#include <vector>

#include "tools/testserver/RoadLog.h"

namespace testserver {

namespace {

constexpr size_t kMaxRequestHead = 4096;
constexpr int kRequestTimeoutSeconds = 2;
constexpr int kEndpointPollMs = 100;

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Element(const char* name, const std::string& text) {
  return std::string("<") + name + ">" + Escaped(text) + "</" + name + ">";
}

std::string Document(const std::vector<const DemoRankingEntry*>& entries) {
  std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<RANKING TOTALCOUNT=\"" +
                     std::to_string(entries.size()) + "\">";
  for (const DemoRankingEntry* entry : entries) {
    body += "<ITEMS>" + Element("CHARACTERID", entry->id) + Element("NAME", entry->name) +
            Element("GUILDNAME", entry->guild) + Element("LV", std::to_string(entry->level)) +
            Element("VALUE", std::to_string(entry->value)) + Element("CLASS", std::to_string(entry->classNo)) +
            "</ITEMS>";
  }
  return body + "</RANKING>\n";
}

std::string Reply(const char* status, const char* type, const std::string& body) {
  return std::string("HTTP/1.1 ") + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

void SendAll(int connection, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

// The head up to its empty line; empty when it does not end in time or
// within kMaxRequestHead.
std::string ReadHead(int connection) {
  std::string head;
  char buffer[512];
  while (head.size() <= kMaxRequestHead) {
    const size_t end = head.find("\r\n\r\n");
    if (end != std::string::npos) return head.substr(0, end);
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return std::string();
    head.append(buffer, static_cast<size_t>(n));
  }
  return std::string();
}

}  // namespace

RankingEndpoint::RankingEndpoint(DemoRankingLists lists, RoadLog& log) : m_kLists(std::move(lists)), m_kLog(log) {}

RankingEndpoint::~RankingEndpoint() {
  m_bStop = true;
  if (m_kThread.joinable()) m_kThread.join();
  if (m_iListener >= 0) close(m_iListener);
}

bool RankingEndpoint::Listen(uint16_t port, std::string& error) {
  m_iListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (m_iListener < 0 || bind(m_iListener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(m_iListener, 8) != 0 || getsockname(m_iListener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    error = "the ranking endpoint does not listen at port " + std::to_string(port) + ": " + std::strerror(errno);
    return false;
  }
  m_usPort = ntohs(address.sin_port);
  m_kThread = std::thread([this] { Serve(); });
  return true;
}

std::string RankingEndpoint::AddressText() const { return "127.0.0.1:" + std::to_string(m_usPort); }

void RankingEndpoint::Serve() {
  while (!m_bStop) {
    pollfd listener{m_iListener, POLLIN, 0};
    if (poll(&listener, 1, kEndpointPollMs) <= 0) continue;
    const int connection = accept4(m_iListener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Answer(connection);
    close(connection);
  }
}

void RankingEndpoint::Answer(int connection) {
  timeval timeout{kRequestTimeoutSeconds, 0};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  SendAll(connection, Respond(ReadHead(connection)));
}

std::string RankingEndpoint::Respond(const std::string& head) {
  if (head.empty()) {
    m_kLog.Line("ranking: a request without a whole head, refused (400)");
    return Reply("400 Bad Request", "text/plain", "bad request\n");
  }
  const std::string line = head.substr(0, head.find("\r\n"));
  static const std::regex kRequest("GET (/ranking\\?type=(-?[0-9]{1,9})&class=(-?[0-9]{1,9})&realm=(-?[0-9]{1,9})) "
                                   "HTTP/1\\.[01]");
  std::smatch match;
  if (!std::regex_match(line, match, kRequest)) {
    m_kLog.Line("ranking: \"" + line.substr(0, 200) + "\" is not a ranking request (404)");
    return Reply("404 Not Found", "text/plain", "not found\n");
  }
  const int32_t type = std::stoi(match[2].str());
  const int32_t classNo = std::stoi(match[3].str());
  std::vector<const DemoRankingEntry*> entries;
  const auto list = m_kLists.find(type);
  if (list != m_kLists.end()) {
    for (const DemoRankingEntry& entry : list->second) {
      if (classNo == 0 || entry.classNo == classNo) entries.push_back(&entry);
    }
  }
  m_kLog.Line("ranking: GET " + match[1].str() + " answered with " + std::to_string(entries.size()) + " entries");
  return Reply("200 OK", "text/xml; charset=utf-8", Document(entries));
}

}  // namespace testserver
