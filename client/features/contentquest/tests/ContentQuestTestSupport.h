#pragma once
// What the content-quest tests share: their quests (loaded once, as the
// quest manager keeps definitions for the program's life), a player whose
// quest state a test fills, the daily window's layout and its texts.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include <gtest/gtest.h>

#include <vector>

#include "client/app/tests/PacketCapture.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/ChatLineRecorder.h"

namespace XUI {
class CXUI_Wnd;
}

namespace contentquest {

// 3101 type 5, two stars, order 2; 3102 type 7, one star, order 1, a class
// limit no one passes; 3103 type 10 with two stars; 3104 type 5, order 3,
// money 1234, experience 500, reward values 9 and 7; 3105 type 13. The
// daily NPC gives 3101, 3102 and 3104.
constexpr int32_t kHerbs = 3101;
constexpr int32_t kBridge = 3102;
constexpr int32_t kRandom = 3103;
constexpr int32_t kWolves = 3104;
constexpr int32_t kWanted = 3105;
// 3110 to 3119: the random list, listed from 3119 down; 3120 and 3121:
// tactics random quests.
constexpr int32_t kFirstRandom = 3110;
constexpr int32_t kFirstTactics = 3120;
// 3130 to 3132: wanted quests listed in that order, about the monsters 9100
// to 9102, each posing the actor "m_ogre" (animation 7, camera at
// (10, 20, 30)) and as completed standing still; 3130 gives money 1234 and
// experience 300.
constexpr int32_t kFirstWanted = 3130;
constexpr const char* kDailyNpcText = "01234567-89AB-CDEF-0123-456789ABCDEF";
// The NPC's GUID as it stands in packets and records.
constexpr const char* kDailyNpcHex = "67 45 23 01 AB 89 EF CD 01 23 45 67 89 AB CD EF";

constexpr int32_t TitleText(int32_t iQuestNo) { return 800000 + iQuestNo; }
void LoadContentQuests();
Kt::GUID DailyNpc();
// The texts the windows compose from, as short words.
void FillTexts(QdTextLookup& kTexts);
// The daily and random windows, loaded once into the program's manager.
bool LoadDailyLayout();
XUI::CXUI_Wnd* Open(const wchar_t* pwcID);

// The player as the current player while it lives; the registry found is
// put back.
class PlayerScope {
 public:
  PlayerScope();
  ~PlayerScope();
  PlayerScope(const PlayerScope&) = delete;
  PlayerScope& operator=(const PlayerScope&) = delete;

  questtest::QuestUnit player;

 private:
  actiontest::PlayerPilot m_kPilot;
  actiontest::PlayerRegistry m_kRegistry;
  IPilotRegistry* m_pkSaved = nullptr;
};

// The message boxes and chat log lines the windows ask for.
class ReportRecorder : public nettest::ChatLineRecorder {
 public:
  void ShowMsgBoxLogTT(int32_t textNo) override { boxes.push_back(textNo); }
  void AddLogMessageTT(int32_t textNo, const SChatLog&) override { texts.push_back(textNo); }
  std::vector<int32_t> boxes;
  std::vector<int32_t> texts;
};

// A content-quest window's test: the windows, quests and texts loaded, the
// report recorded, the packets sent captured; the tear-down destroys the
// windows (the manager would keep them, records and lines, for their next
// opening), forgets the windows' selections and puts back what it changed.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  QdMyQuest& Quests() { return m_kPlayer.player.quests; }

  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = g_pkTT;
  ReportRecorder m_kReport;
  IDispatchReport* m_pkSavedReport = Ports().report;
  PlayerScope m_kPlayer;
  PacketCapture m_kPackets;
};

}  // namespace contentquest
