#pragma once
// A stopped clock with the game clock begun at it, a scripted ranking
// service, a cache path in a fresh folder and byte helpers for hand-made
// cache contents.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/features/ranking/QdRankingMgr.h"
#include "platform/wininet/ScriptedInternetBackend.h"
#include "rules/time/QdGameClock.h"
#include "testing/TempDir.h"

namespace rankingtest {

constexpr const wchar_t* kAddressFormat = L"http://rank.test/list?type=%d&class=%d&realm=%d";

// 2024-03-10 12:00 as file-time ticks.
constexpr int64_t kNoonTicks = 133545456000000000LL;

inline std::string Address(int32_t iType, int32_t iClass, int32_t iRealm) {
  return "http://rank.test/list?type=" + std::to_string(iType) + "&class=" + std::to_string(iClass) +
         "&realm=" + std::to_string(iRealm);
}

// One "ITEMS" element with its fields in the order given.
inline std::string RankingItems(const std::string& kGuid, const std::string& kName, int64_t i64Value,
                                const std::string& kExtra = "") {
  return "<ITEMS><VALUE>" + std::to_string(i64Value) + "</VALUE><NAME>" + kName + "</NAME><CHARACTERID>{" + kGuid +
         "}</CHARACTERID>" + kExtra + "</ITEMS>";
}

inline std::string RankingBody(int32_t iTotal, const std::string& kItems) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><RANKING TOTALCOUNT=\"" + std::to_string(iTotal) +
         "\" DATE=\"2024-03-10\">" + kItems + "</RANKING>";
}

// Little-endian bytes of a value, for hand-written contents.
template <typename T>
std::string LE(T value) {
  std::string kBytes;
  for (size_t i = 0; i < sizeof(T); ++i) kBytes.push_back(static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF));
  return kBytes;
}

class RankingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.SetLocalTime(2024, 3, 10, 12, 0, 0);
    const win32::SYSTEMTIME kNow = clock.LocalTime();
    Kt::TSingleton<QdGameClock>::Instance().Begin(&kNow, &kNow);
    win32::SetInternetBackend(&service);
    manager.SetAddressFormat(kAddressFormat);
    manager.SetCachePath(CachePath());
  }
  void TearDown() override { win32::SetInternetBackend(nullptr); }
  std::wstring CachePath() const { return vtest::Wide(folder / "RANK.DAT"); }

  Kt::ManualClock clock;
  vtest::TempDir folder;
  win32::ScriptedInternetBackend service;
  QdRankingMgr manager;
};

}  // namespace rankingtest
