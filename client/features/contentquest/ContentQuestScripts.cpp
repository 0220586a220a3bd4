/*
 * Publishes the content-quest functions to Lua, one registration function for each group of
 * windows. Each def call ties a global script name to a C++ function, and the script's arguments
 * are converted to that function's parameter types. Scripts find a function by the string, so
 * renaming the C++ side alone leaves them working, while changing the string or the parameters
 * affects them.
 */
#include "client/features/contentquest/ContentQuestScripts.h"

#include "client/features/contentquest/QdDailyQuestWindow.h"
#include "client/features/contentquest/QdRandomQuestRules.h"
#include "client/features/contentquest/QdRandomQuestWindow.h"
#include "client/features/contentquest/QdWantedQuestWindow.h"
#include "client/script/LuaClass.h"

void RegistDailyQuestScript(lua_State* L) {
  lua_tinker::def(L, "CallDailyQuestUI", &QdDailyQuestWindow::CallDailyQuestUI);
  lua_tinker::def(L, "SendDailyQuestPacket", &QdDailyQuestWindow::SendDailyQuestPacket);
  lua_tinker::def(L, "SelectDailyQuest", &QdDailyQuestWindow::SelectDailyQuest);
}

// Selecting and the accept or report request serve both lists.
void RegistRandomQuestScript(lua_State* L) {
  lua_tinker::def(L, "CallRandomQuestUI", &QdRandomQuestWindow::CallRandomQuestUI);
  lua_tinker::def(L, "CallRandomQuestBtn", &QdRandomQuestWindow::CallRandomQuestBtn);
  // The two checks come from QdRandomQuestRules, while the calls that open lists or send requests
  // belong to the window class.
  lua_tinker::def(L, "IsCanBuildRandomQuest", &QdRandomQuestRules::IsCanBuildRandomQuest);
  lua_tinker::def(L, "IsCanRunRandomQuest", &QdRandomQuestRules::IsCanRunRandomQuest);
  lua_tinker::def(L, "SendReqBuildRandomQuest", &QdRandomQuestWindow::SendReqBuildRandomQuest);
  lua_tinker::def(L, "SendReqRandomQuestFunc", &QdRandomQuestWindow::SendReqRandomQuestFunc);
  lua_tinker::def(L, "SelectRandomQuest", &QdRandomQuestWindow::SelectRandomQuest);
}

// Adds only what differs for tactics quests. SelectRandomQuest and SendReqRandomQuestFunc are not
// defined here, so the tactics list also needs RegistRandomQuestScript to have run on the same Lua
// state.
void RegistTacticsRandomQuestScript(lua_State* L) {
  lua_tinker::def(L, "CallRandomTacticsQuestUI", &QdRandomQuestWindow::CallRandomTacticsQuestUI);
  lua_tinker::def(L, "CallRandomTacticsQuestBtn", &QdRandomQuestWindow::CallRandomTacticsQuestBtn);
  lua_tinker::def(L, "IsCanBuildTacticsRandomQuest", &QdRandomQuestRules::IsCanBuildTacticsRandomQuest);
  lua_tinker::def(L, "IsCanRunTacticsRandomQuest", &QdRandomQuestRules::IsCanRunTacticsRandomQuest);
  lua_tinker::def(L, "SendReqBuildTacticsRandomQuest", &QdRandomQuestWindow::SendReqBuildTacticsRandomQuest);
}

// Wanted quests bring their own select and request functions, so this group works without the
// random quest registrations.
void RegistWantedQuestScript(lua_State* L) {
  lua_tinker::def(L, "CallWantedQuestUI", &QdWantedQuestWindow::CallWantedQuestUI);
  lua_tinker::def(L, "CallWantedQuestBtn", &QdWantedQuestWindow::CallWantedQuestBtn);
  lua_tinker::def(L, "IsCanBuildWantedQuest", &QdWantedQuestWindow::IsCanBuildWantedQuest);
  lua_tinker::def(L, "IsCanRunWantedQuest", &QdWantedQuestWindow::IsCanRunWantedQuest);
  lua_tinker::def(L, "SendReqBuildWantedQuest", &QdWantedQuestWindow::SendReqBuildWantedQuest);
  lua_tinker::def(L, "SendReqWantedQuestFunc", &QdWantedQuestWindow::SendReqWantedQuestFunc);
  lua_tinker::def(L, "SelectWantedQuest", &QdWantedQuestWindow::SelectWantedQuest);
}
