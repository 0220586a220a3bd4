// The ranking endpoint over the loopback address: a ranking request (bytes
// written by hand) is answered with the list of its type from ranking.xml,
// filtered by class, as the XML document the client reads; another path
// gets 404 and a head that never ends 400, each logged. Broken ranking
// files are refused with their line.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "testing/TempDir.h"
#include "tools/testserver/DemoRankingFile.h"
#include "tools/testserver/RankingEndpoint.h"
#include "tools/testserver/RoadLog.h"

namespace testserver {
namespace {

// The two entries differ where the answers must show it: Mira has class 2 and a guild with an
// escaped ampersand, Aldric has class 1 and no GUILD attribute at all. Changing one means changing
// the expected ITEMS text too.
constexpr const char* kRankingXml =
    "<RANKINGS>\n"
    "<LIST TYPE=\"1002\">\n"
    "<ENTRY ID=\"11111111-2222-3333-4444-555555555555\" NAME=\"Mira\" GUILD=\"Vale &amp; Co\" LV=\"12\" "
    "VALUE=\"3400\" CLASS=\"2\"/>\n"
    "<ENTRY ID=\"66666666-7777-8888-9999-000000000000\" NAME=\"Aldric\" LV=\"3\" VALUE=\"120\" CLASS=\"1\"/>\n"
    "</LIST>\n"
    "</RANKINGS>\n";

// One request on its own connection; everything the endpoint sent back.
std::string Ask(uint16_t port, const std::string& request) {
  // A failed connect or a short send leaves the answer empty, so the caller's comparison fails
  // instead of this helper.
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
  // would end the whole test program.
  if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      send(connection, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
    char buffer[1024];
    // Reads until the endpoint closes the connection (0) or an error (-1). No receive timeout is
    // set, so an endpoint that kept the connection open would hang the test here.
    for (ssize_t n; (n = recv(connection, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<size_t>(n));
  }
  close(connection);
  return answer;
}

// Takes the digits after the last colon, so an address ending in ":40123" gives 40123. Without a
// colon, npos + 1 wraps to 0 and the whole text is parsed.
uint16_t PortOf(const RankingEndpoint& endpoint) {
  const std::string text = endpoint.AddressText();
  return static_cast<uint16_t>(std::stoi(text.substr(text.rfind(':') + 1)));
}

class RankingEndpointTest : public testing::Test {
 protected:
  void SetUp() override {
    vtest::WriteFile(m_kFolder / "ranking.xml", kRankingXml);
    DemoRankingLists lists;
    std::string error;
    // A fatal failure in SetUp skips the test body, so the tests can dereference m_pkEndpoint
    // unchecked.
    ASSERT_TRUE(LoadDemoRanking(m_kFolder / "ranking.xml", lists, error)) << error;
    m_pkEndpoint = std::make_unique<RankingEndpoint>(std::move(lists), m_kLog);
    // Port 0 lets the system pick a free port, which is why the tests ask PortOf for it.
    ASSERT_TRUE(m_pkEndpoint->Listen(0, error)) << error;
  }

  vtest::TempDir m_kFolder;
  RoadLog m_kLog{nullptr};
  // Declared last and so destroyed first, while the log and the folder still exist.
  std::unique_ptr<RankingEndpoint> m_pkEndpoint;
};

TEST_F(RankingEndpointTest, ARequestGetsTheListOfItsTypeAndClass) {
  const std::string head = "Content-Type: text/xml; charset=utf-8\r\nContent-Length: ";
  const std::string mira =
      "<ITEMS><CHARACTERID>11111111-2222-3333-4444-555555555555</CHARACTERID><NAME>Mira</NAME>"
      "<GUILDNAME>Vale &amp; Co</GUILDNAME><LV>12</LV><VALUE>3400</VALUE><CLASS>2</CLASS></ITEMS>";
  const std::string aldric =
      "<ITEMS><CHARACTERID>66666666-7777-8888-9999-000000000000</CHARACTERID><NAME>Aldric</NAME>"
      "<GUILDNAME></GUILDNAME><LV>3</LV><VALUE>120</VALUE><CLASS>1</CLASS></ITEMS>";
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  // Class 0 returns both entries in file order, class 1 only Aldric. Type 1011 has no list in the
  // file and still gets a 200, with a count of 0.
  const struct {
    const char* query;
    std::string body;
  } kCases[] = {
      {"type=1002&class=0&realm=1", declaration + "<RANKING TOTALCOUNT=\"2\">" + mira + aldric + "</RANKING>\n"},
      {"type=1002&class=1&realm=1", declaration + "<RANKING TOTALCOUNT=\"1\">" + aldric + "</RANKING>\n"},
      {"type=1011&class=0&realm=1", declaration + "<RANKING TOTALCOUNT=\"0\"></RANKING>\n"},
  };
  for (const auto& c : kCases) {
    const std::string answer =
        Ask(PortOf(*m_pkEndpoint), std::string("GET /ranking?") + c.query + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // The whole answer is compared, headers included; Content-Length is the body's size in bytes.
    EXPECT_EQ(answer, "HTTP/1.1 200 OK\r\n" + head + std::to_string(c.body.size()) + "\r\nConnection: close\r\n\r\n" +
                          c.body)
        << c.query;
  }
  // Having the answer does not prove that the line is logged yet, hence a wait of up to a second.
  EXPECT_TRUE(m_kLog.WaitFor("ranking: GET /ranking?type=1002&class=0&realm=1 answered with 2 entries", 1,
                             std::chrono::milliseconds(1000)));
}

TEST_F(RankingEndpointTest, AnotherPathAndAnUnendedHeadAreRefused) {
  // The path is right here; the type that is not a number makes it a 404.
  EXPECT_EQ(Ask(PortOf(*m_pkEndpoint), "GET /ranking?type=x&class=0&realm=1 HTTP/1.1\r\n\r\n"),
            "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 10\r\nConnection: close\r\n\r\n"
            "not found\n");
  // No blank line ever ends this head, and Ask keeps its sending side open, so the 400 has to come
  // without an end of stream.
  EXPECT_EQ(Ask(PortOf(*m_pkEndpoint), "GET /ranking?type=1&class=0&realm=1 HTTP/1.1\r\n" + std::string(5000, 'a')),
            "HTTP/1.1 400 Bad Request\r\nContent-Type: text/plain\r\nContent-Length: 12\r\nConnection: close\r\n\r\n"
            "bad request\n");
  EXPECT_TRUE(m_kLog.WaitFor("\"GET /ranking?type=x&class=0&realm=1 HTTP/1.1\" is not a ranking request (404)", 1,
                             std::chrono::milliseconds(1000)));
  EXPECT_TRUE(m_kLog.WaitFor("ranking: a request without a whole head, refused (400)", 1,
                             std::chrono::milliseconds(1000)));
}

TEST(DemoRankingFileTest, BrokenFilesAreRefusedWithTheirLine) {
  vtest::TempDir folder;
  const std::string path = folder / "ranking.xml";
  const struct {
    const char* xml;
    std::string error;
  } kCases[] = {
      {"<RANKING/>\n", path + ": the root element is not RANKINGS"},
      {"<RANKINGS>\n<LIST TYPE=\"0\"/>\n</RANKINGS>\n", path + ":2: TYPE \"0\" is not a number from 1 to 100000"},
      {"<RANKINGS>\n<LIST TYPE=\"5\">\n<ENTRY ID=\"a\" LV=\"1\" VALUE=\"1\" CLASS=\"1\"/>\n</LIST>\n</RANKINGS>\n",
       path + ":3: ENTRY needs NAME"},
      {"<RANKINGS>\n<LIST TYPE=\"5\"/>\n<LIST TYPE=\"5\"/>\n</RANKINGS>\n", path + ":3: ranking type 5 listed twice"},
  };
  for (const auto& c : kCases) {
    vtest::WriteFile(path, c.xml);
    // Fresh for each case, so no list or error text carries over from the one before.
    DemoRankingLists lists;
    std::string error;
    EXPECT_FALSE(LoadDemoRanking(path, lists, error)) << c.xml;
    EXPECT_EQ(error, c.error) << c.xml;
  }
}

}  // namespace
}  // namespace testserver
