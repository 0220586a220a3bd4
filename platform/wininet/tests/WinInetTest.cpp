/*
 * Tests the handle functions against a scripted backend and the libcurl backend against a loopback
 * server. The WinInetTest fixture installs its scripted backend around each test, and ReadWhole
 * drains an address handle the way a caller would. The libcurl tests call Fetch directly, without
 * handles or an installed backend, and cover success, an error status, the body cap, the total
 * timeout and refused addresses.
 */
#include "platform/wininet/WinInet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/wininet/CurlInternetBackend.h"
#include "platform/wininet/ScriptedInternetBackend.h"
#include "platform/wininet/tests/LoopbackHttpServer.h"

namespace {

using win32::HINTERNET;

// The caller's loop: ask what is ready, read that much, until 0.
std::string ReadWhole(HINTERNET hFile, std::vector<uint32_t>* pkSteps = nullptr) {
  std::string kBody;
  for (;;) {
    uint32_t uiReady = 0;
    if (!win32::InternetQueryDataAvailable(hFile, &uiReady, 0, 0) || uiReady == 0) break;
    // The buffer is sized to what was reported ready, so one read can take the rest of the current
    // chunk.
    std::string kPart(uiReady, '\0');
    uint32_t uiRead = 0;
    if (!win32::InternetReadFile(hFile, kPart.data(), uiReady, &uiRead) || uiRead == 0) break;
    if (pkSteps) pkSteps->push_back(uiRead);
    kBody.append(kPart, 0, uiRead);
  }
  return kBody;
}

class WinInetTest : public ::testing::Test {
 protected:
  void SetUp() override { win32::SetInternetBackend(&scripted); }
  // The installed pointer is not owned and refers to a member of this fixture, so it is taken away
  // before the fixture is destroyed.
  void TearDown() override { win32::SetInternetBackend(nullptr); }
  HINTERNET Open() { return win32::InternetOpenW(L"RANKING", win32::INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0); }

  win32::ScriptedInternetBackend scripted;
};

TEST_F(WinInetTest, BodyIsServedChunkByChunkThenEnds) {
  // The empty middle chunk would look like the end of the body if it were reported as 0 bytes
  // ready.
  scripted.SetBody("http://rank/1", {{'a', 'b', 'c'}, {}, {'d', 'e'}});
  HINTERNET hNet = Open();
  ASSERT_NE(hNet, nullptr);
  HINTERNET hFile = win32::InternetOpenUrlW(hNet, L"http://rank/1", nullptr, 0, 0, 0);
  ASSERT_NE(hFile, nullptr);
  std::vector<uint32_t> kSteps;
  EXPECT_EQ(ReadWhole(hFile, &kSteps), "abcde");
  // Two steps, one for each chunk with bytes; the empty one adds none.
  EXPECT_EQ(kSteps, (std::vector<uint32_t>{3, 2}));
  // Starting at 7 shows that a read at the end succeeds and really writes 0.
  uint32_t uiRead = 7;
  char c = 0;
  EXPECT_TRUE(win32::InternetReadFile(hFile, &c, 1, &uiRead));
  EXPECT_EQ(uiRead, 0u);
  EXPECT_TRUE(win32::InternetCloseHandle(hFile));
  EXPECT_TRUE(win32::InternetCloseHandle(hNet));
  EXPECT_EQ(scripted.Asked(), (std::vector<std::string>{"http://rank/1"}));
}

TEST_F(WinInetTest, ShortReadsKeepTheirPlace) {
  scripted.SetBody("http://rank/2", std::string("hello"));
  HINTERNET hNet = Open();
  HINTERNET hFile = win32::InternetOpenUrlW(hNet, L"http://rank/2", nullptr, 0, 0, 0);
  char acPart[2];
  uint32_t uiRead = 0;
  ASSERT_TRUE(win32::InternetReadFile(hFile, acPart, 2, &uiRead));
  EXPECT_EQ(std::string(acPart, uiRead), "he");
  uint32_t uiReady = 0;
  ASSERT_TRUE(win32::InternetQueryDataAvailable(hFile, &uiReady, 0, 0));
  // Two of the five bytes are gone, and the query itself does not move the place.
  EXPECT_EQ(uiReady, 3u);
  EXPECT_EQ(ReadWhole(hFile), "llo");
  win32::InternetCloseHandle(hFile);
  win32::InternetCloseHandle(hNet);
}

TEST_F(WinInetTest, WrongOrDeadHandlesAndUnknownAddressesFail) {
  HINTERNET hNet = Open();
  EXPECT_EQ(win32::InternetOpenUrlW(hNet, L"http://nowhere/", nullptr, 0, 0, 0), nullptr);
  uint32_t uiReady = 0;
  // A live handle of the wrong kind: hNet has no body to query.
  EXPECT_FALSE(win32::InternetQueryDataAvailable(hNet, &uiReady, 0, 0));
  scripted.SetBody("http://rank/3", std::string("x"));
  HINTERNET hFile = win32::InternetOpenUrlW(hNet, L"http://rank/3", nullptr, 0, 0, 0);
  // The reverse case: an address handle cannot serve as the parent of another, though the address
  // has a body.
  EXPECT_EQ(win32::InternetOpenUrlW(hFile, L"http://rank/3", nullptr, 0, 0, 0), nullptr);
  EXPECT_TRUE(win32::InternetCloseHandle(hFile));
  EXPECT_FALSE(win32::InternetCloseHandle(hFile));
  EXPECT_FALSE(win32::InternetQueryDataAvailable(hFile, &uiReady, 0, 0));
  // The address still has its body in the script, so the null that follows comes from the missing
  // backend.
  win32::SetInternetBackend(nullptr);
  EXPECT_EQ(win32::InternetOpenUrlW(hNet, L"http://rank/3", nullptr, 0, 0, 0), nullptr);
  EXPECT_TRUE(win32::InternetCloseHandle(hNet));
}

TEST(CurlInternetBackendTest, FetchesTheBodyAndSendsTheAddress) {
  LoopbackHttpServer kServer("HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\n<RANKING/>\n");
  win32::CurlInternetBackend kBackend;
  win32::InternetBackend::Chunks kChunks;
  ASSERT_TRUE(kBackend.Fetch(kServer.Url("/rank?type=1002&class=0&realm=1"), kChunks)) << kBackend.LastError();
  std::string kBody;
  // libcurl may deliver the body in several pieces, so they are joined before comparing.
  for (const auto& kChunk : kChunks) kBody.append(kChunk.begin(), kChunk.end());
  EXPECT_EQ(kBody, "<RANKING/>\n");
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // request begins with this line, query string included.
  EXPECT_EQ(kServer.Request().rfind("GET /rank?type=1002&class=0&realm=1 HTTP/1.1\r\n", 0), 0u);
}

TEST(CurlInternetBackendTest, ErrorStatusAndOversizedBodyFail) {
  win32::InternetBackend::Chunks kChunks;
  {
    LoopbackHttpServer kServer("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_FALSE(win32::CurlInternetBackend().Fetch(kServer.Url("/"), kChunks));
  }
  {
    LoopbackHttpServer kServer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\nConnection: close\r\n\r\n123456789");
    win32::CurlInternetBackend::Limits kLimits;
    // One byte below the 9 the server sends, so the cap is crossed however the body is split.
    kLimits.uiMaxBodyBytes = 8;
    // Fetch appends to the list and does not empty it.
    kChunks.clear();
    EXPECT_FALSE(win32::CurlInternetBackend(kLimits).Fetch(kServer.Url("/"), kChunks));
  }
}

TEST(CurlInternetBackendTest, StalledServerEndsAtTheTotalTimeout) {
  LoopbackHttpServer kServer("");
  win32::CurlInternetBackend::Limits kLimits;
  // The listener accepts the connection but stays silent, so the total timeout, not the connect
  // timeout, has to end the fetch.
  kLimits.iTotalTimeoutMs = 200;
  win32::CurlInternetBackend kBackend(kLimits);
  win32::InternetBackend::Chunks kChunks;
  EXPECT_FALSE(kBackend.Fetch(kServer.Url("/stall"), kChunks));
  // Leaving out the first letter accepts either capitalisation of the message.
  EXPECT_NE(kBackend.LastError().find("imed out"), std::string::npos) << kBackend.LastError();
  EXPECT_TRUE(kChunks.empty());
}

TEST(CurlInternetBackendTest, NoListenerFails) {
  win32::CurlInternetBackend kBackend;
  win32::InternetBackend::Chunks kChunks;
  // Relies on nothing listening on port 1 of the loopback address.
  EXPECT_FALSE(kBackend.Fetch("http://127.0.0.1:1/", kChunks));
  // Refused by the http and https protocol list, whether or not the file exists.
  EXPECT_FALSE(kBackend.Fetch("file:///etc/hostname", kChunks));
}

}  // namespace
