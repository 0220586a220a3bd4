#include "client/features/housing/MyhomeBoardNames.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/script/LuaClass.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/world/QdWorld.h"
#include "rules/tables/CTableDataManager.h"

namespace MyhomeBoardNames {

namespace {

constexpr uint16_t kHomeListRequest = 17219;
constexpr uint8_t kListBoardNames = 4;
constexpr float kOptionRedrawSeconds = 0.5f;

// A world is loaded and its map has apartment towns.
bool OnAptMap() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return false;
  const auto& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<173>();
  return kMaps.find(pkWorld->GetMapNo()) != kMaps.end();
}

void OnSendBuild_HomeList() {
  if (!OnAptMap()) return;
  Kt::Stream kPacket(kHomeListRequest);
  kPacket.Push(kListBoardNames);
  g_kNetwork.SendPacket(kPacket);
}

// The boards' textures are made anew when the display options change:
// once now and once a moment later.
void SetBuildNameBoardforOptionChange() {
  SetBuildNameBoard();
  const std::string kName = "SetBuildNameBoard";
  tagTimerEvent kTimer;
  kTimer.Set(kOptionRedrawSeconds, kName + "()", 1);
  // The map's timer, or a global one while no map is loaded.
  std::string kWorld;
  QdEventTimer& kTimers = QdEventTimer::Instance();
  if (QdEventTimer::CurrentWorldScope(kWorld)) {
    kTimers.AddTimer(kName.c_str(), kTimer, false);
  } else {
    kTimers.AddGlobalTimer(kName.c_str(), kTimer, false);
  }
}

void SetBoardNameTag(int32_t iTown, int32_t iHouse, const char* pcText) {
  QdHomeRenew::Instance().SetBoardName(static_cast<int16_t>(iTown), iHouse, UNI(pcText != nullptr ? pcText : ""));
}

}  // namespace

void SetBuildNameBoard() {
  if (OnAptMap()) QdHomeRenew::Instance().UpdateBoardNames();
}

void Register(lua_State* L) {
  lua_tinker::def(L, "OnSendBuild_HomeList", &OnSendBuild_HomeList);
  lua_tinker::def(L, "SetBuildNameBoard", &SetBuildNameBoard);
  lua_tinker::def(L, "SetBuildNameBoardforOptionChange", &SetBuildNameBoardforOptionChange);
  lua_tinker::def(L, "SetBoardNameTag", &SetBoardNameTag);
}

}  // namespace MyhomeBoardNames
