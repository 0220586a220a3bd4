/*
 * Gives scripts access to client resources, worker groups, the player's pilot, the chat window and
 * the teleport switch. The pilot and chat calls look up their object anew and cope with its
 * absence, while the teleport switch is the only state kept here. Install also binds the world
 * functions through InstallWorld.
 */
#include "client/script/feature/ManagerGlobals.h"

#include <algorithm>
#include <atomic>

#include "base/text/TextConvert.h"
#include "client/app/NiApplication.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdError.h"
#include "client/script/LuaClass.h"
#include "client/script/LuaConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/feature/QdIChatDialogHost.h"
#include "client/script/lwBase.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/tables/DefResRow.h"
#include "rules/tables/WorldRecords.h"

int ManagerGlobals::GetActorPath(lua_State* L) {
  const tagTblDefRes* pkFound = FindDefResRow(lua_tinker::ReadInt(L, 1));
  if (pkFound == nullptr) {
    lua_pushnil(L);
  } else {
    const std::string kPath = MB(pkFound->xmlPath);
    // Lua copies the bytes, so the local string may end with this call.
    lua_pushlstring(L, kPath.data(), kPath.size());
  }
  return 1;
}

void ManagerGlobals::ClearAllWorks() {
  for (int32_t iGroup = 0; iGroup < QdClientWorkerThread::GROUP_COUNT; ++iGroup)
    QdClientWorkerThread::Group(static_cast<QdClientWorkerThread::GroupId>(iGroup)).ClearAllWorks(false);
}

lwPilot ManagerGlobals::GetMyPilot() {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return lwPilot(pkRegistry != nullptr ? pkRegistry->GetPlayerPilot() : nullptr);
}

void ManagerGlobals::CreateChatDlg() {
  constexpr int32_t kFullScreenText = 102;
  if (NiApplication::ms_pkApplication != nullptr && NiApplication::ms_pkApplication->GetFullscreen()) {
    CallScript("CommonMsgBox", MB(TTW(kFullScreenText)).c_str(), 1);
    return;
  }
  QdIChatDialogHost* pkHost = QdIChatDialogHost::Get();
  if (pkHost == nullptr) return;
  // Old chat windows close first, and the new one must exist before its size is read below.
  pkHost->CloseInGameChatWindows();
  pkHost->CreateChatWindow();
  const QdIChatDialogHost::Rect kGame = pkHost->GetGameWindowRect();
  const QdIChatDialogHost::Rect kChat = pkHost->GetChatWindowRect();
  // With a screen 1920 wide, a game window of 1024 and a chat window of 300, x is 960 - 662 = 298
  // and the chat starts at 1322. On a screen 1280 wide the sum is -22, so x becomes 0.
  const int32_t x = std::max(0, pkHost->GetScreenWidth() / 2 - (kGame.width + kChat.width) / 2);
  const int32_t y = std::max(0, pkHost->GetScreenHeight() / 2 - kGame.height / 2);
  pkHost->MoveGameWindow(x, y);
  pkHost->MoveChatWindow(x + kGame.width, y);
}

namespace {

std::atomic<bool> g_bTeleMove{false};

}  // namespace

void ManagerGlobals::SetTeleMove(bool bOn) {
  if (!ClientSwitches().bDebugEnabled) {
    QdOutputDebugString("SetTeleMove refused: the configuration's debug switch is off\n");
    return;
  }
  g_bTeleMove = bOn;
}

// The debug switch is tested on reading too, so a stored true counts only while that switch is on.
bool ManagerGlobals::IsTeleMove() { return g_bTeleMove && ClientSwitches().bDebugEnabled; }

void ManagerGlobals::Install() {
  lwBase::SetBody("GetActorPath", &GetActorPath);
  lwBase::SetBody("ClearAllWorks", lua_tinker::Body<&ClearAllWorks>::Call);
  lwBase::SetBody("SetTeleMove", lua_tinker::Body<&SetTeleMove>::Call);
  lwBase::SetBody("GetMyPilot", lua_tinker::Body<&GetMyPilot>::Call);
  lwBase::SetBody("CreateChatDlg", lua_tinker::Body<&CreateChatDlg>::Call);
  InstallWorld();
}
