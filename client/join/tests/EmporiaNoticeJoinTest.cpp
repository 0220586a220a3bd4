// The emporia battle's countdown notice across a lost connection: the chat
// manager's reset, as the program installs it, takes the notice posted for
// the lost session down, so none comes in the next.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/SGuildEmporiaInfo.h"
#include "client/features/gamewindows/MToMEmporiaNotice.h"
#include "client/features/pvp/tests/WorldSceneScope.h"
#include "client/join/ClientJoin.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/script/feature/QdEventTimer.h"
#include "rules/time/QdGameClock.h"

namespace {

float g_fEmporiaNoticeNow = 100.0f;
float EmporiaNoticeNow() { return g_fEmporiaNoticeNow; }

// The number of notices the script was asked to show.
int NoticesShown() {
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  lua_getglobal(L, "notices");
  const int iNotices = static_cast<int>(lua_tointeger(L, -1));
  lua_pop(L, 1);
  return iNotices;
}

TEST(EmporiaNoticeJoinTest, NoNoticeOfTheLostSessionComesAfterTheChatReset) {
  JoinClientParts();
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  QdTextLookup kTexts;
  kTexts.SetText(71018, L"%d minutes");
  g_pkTT = &kTexts;
  QdEventTimer::SetClock(&EmporiaNoticeNow);
  QdEventTimer& kTimers = QdEventTimer::Instance();
  struct SCase {
    const char* pcName;
    bool bReset;
    int iNotices;
  };
  WorldSceneScope kScene("w_emporia");
  for (const SCase& kCase : {SCase{"the session goes on", false, 1}, SCase{"the connection is lost", true, 0}}) {
    {
      QdScriptState::Lock kGuard(QdScriptState::Instance());
      ASSERT_EQ(luaL_dostring(kGuard.GetState(),
                              "notices = 0 function NoticeEmporiaBattleRemainTime(text) notices = notices + 1 end"),
                0);
    }
    // Forty minutes and a few seconds to the battle: the thirty-minute
    // notice is due in forty minutes.
    SGuildEmporiaInfo& kEmporia = QdClientGuildMgr::Instance().GetEmporiaInfo();
    kEmporia.state = 4;
    kEmporia.battleTime = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1) + (40 * 60 + 5) * 10000000LL;
    MToMEmporiaNotice::PostEmporiaBattleRemainTime(false);
    ASSERT_TRUE(kTimers.IsTimer(MToMEmporiaNotice::kTimerName)) << kCase.pcName;
    if (kCase.bReset) QdResetRegistry::Instance().Run(QdResetRegistry::CHAT);
    kTimers.Update(g_fEmporiaNoticeNow + 1.0f);
    kTimers.Update(g_fEmporiaNoticeNow + 40 * 60 + 1.0f);
    EXPECT_EQ(NoticesShown(), kCase.iNotices) << kCase.pcName;
    EXPECT_FALSE(kTimers.IsTimer(MToMEmporiaNotice::kTimerName)) << kCase.pcName;
  }
  QdClientGuildMgr::Instance().GetEmporiaInfo() = SGuildEmporiaInfo();
  QdEventTimer::SetClock(nullptr);
  g_pkTT = nullptr;
  QdScripting::Terminate();
}

}  // namespace
