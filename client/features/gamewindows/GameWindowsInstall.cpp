/*
 * Connects the chat windows, the animated item windows, the roulette and the network's disconnect
 * work to the rest of the client through a single call, InstallGameWindows. That call mainly fills
 * registries and seams with function pointers, lambdas and window prototypes; the work behind them
 * runs later, when a script, a reset or a frame calls back. Callbacks look up their singletons
 * when they run and capture nothing. The port class at the top lets its user steer a roulette
 * through a plain window pointer.
 */
#include "client/features/gamewindows/GameWindowsInstall.h"

#include <memory>

#include "base/util/Clock.h"
#include "client/app/IRouletteScriptPort.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/community/CommunitySeams.h"
#include "client/features/community/GuildSeams.h"
#include "client/features/gamewindows/MToMChatScripts.h"
#include "client/features/gamewindows/MToMEmporiaNotice.h"
#include "client/features/gamewindows/QdFormAnimatedMoveWnd.h"
#include "client/features/gamewindows/QdFormRouletteWnd.h"
#include "client/features/gamewindows/QdMissionFormAnimatedMoveWnd.h"
#include "client/features/gamewindows/QdMissionScoreUIMgr.h"
#include "client/features/gamewindows/QdMToMChatWindows.h"
#include "client/features/gamewindows/QdMonsterKillUI.h"
#include "client/features/gamewindows/UIMapPort.h"
#include "client/features/trade/QdMToMChatMgr.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdUIScene.h"

namespace {

// Each method tests the window's real type with dynamic_cast, so a null pointer or a window of
// another class is simply passed over.
class RouletteScriptPort : public IRouletteScriptPort {
 public:
  bool IsRoulette(XUI::CXUI_Wnd* pkWindow, bool& bStarted) override {
    const auto* pkRoulette = dynamic_cast<const QdFormRouletteWnd*>(pkWindow);
    // bStarted is written only for a roulette; for another window the caller's value stays, so the
    // return value must be looked at first.
    if (pkRoulette != nullptr) bStarted = pkRoulette->IsStarted();
    return pkRoulette != nullptr;
  }
  void ClearRoulette(XUI::CXUI_Wnd* pkWindow) override {
    if (auto* pkRoulette = dynamic_cast<QdFormRouletteWnd*>(pkWindow)) pkRoulette->Clear();
  }
  void SetRouletteSpinTime(XUI::CXUI_Wnd* pkWindow, float fSeconds) override {
    if (auto* pkRoulette = dynamic_cast<QdFormRouletteWnd*>(pkWindow)) pkRoulette->SetElapsed(fSeconds);
  }
};

}  // namespace

void InstallGameWindows() {
  AddScriptRegistration(&lwNet::RegisterNetScriptFunctions);
  UIMapPort::Install();
  AddScriptRegistration(&QdMissionScoreUIMgr::RegisterScoreScripts);
  AddScriptRegistration(&RegisterMToMChatScripts);
  QdMToMChatMgr::Instance().SetWindows(&QdMToMChatWindows::Instance());
  GuildSeams::Get().addNotice = &QdMToMChatWindows::PostNotice;
  GuildSeams::Get().removeNotices = &QdMToMChatWindows::RemoveNotices;
  // The seam's callback returns nothing, so this lambda drops the window pointer that
  // OpenMToMChatDlg returns.
  CommunitySeams::Get().openPrivateChat = [](const Kt::GUID& kPartner, uint8_t byKind) {
    QdMToMChatWindows::OpenMToMChatDlg(kPartner, byKind);
  };
  // The unary plus turns the inner lambda into a plain function pointer, a form from which a
  // template can deduce the signature.
  AddScriptRegistration(
      [](lua_State* L) { lua_tinker::def(L, "DrawMonsterKillUI", +[] { QdMonsterKillUI::Instance().Draw(true); }); });
  QdResetRegistry::Instance().Add(QdResetRegistry::MONSTER_KILL_COUNTER, [] { QdMonsterKillUI::Instance().Reset(); });
  // The chat manager's reset takes the emporia battle's notice down: the
  // lost session's battle is no battle of the next.
  QdResetRegistry::Instance().Add(QdResetRegistry::CHAT, [] { MToMEmporiaNotice::PostEmporiaBattleRemainTime(true); });
  QdUIScene::AddWindowClass(L"FORM_ANI_MOVE_WND", std::make_unique<QdFormAnimatedMoveWnd>());
  QdUIScene::AddWindowClass(L"FORM_MISSION_ANI_MOVE_WND", std::make_unique<QdMissionFormAnimatedMoveWnd>());
  QdUIScene::AddWindowClass(L"FORM_ICON_ROULETTE_WND", std::make_unique<QdFormRouletteWnd>());
  // Static because its address is handed out on the next line and must stay valid after this
  // function returns.
  static RouletteScriptPort s_kRoulettePort;
  QdClientUIScriptServices::InstallRoulettePort(&s_kRoulettePort);
  QdFrameRegistry& kFrame = QdFrameRegistry::Instance();
  // Both frame callbacks ignore the two floats the registry passes; the log-in one reads the clock
  // itself.
  kFrame.Add(QdFrameRegistry::DISCONNECT_FLUSH, [](float, float) { lwNet::OnDisconnectFlush(); });
  kFrame.Add(QdFrameRegistry::DELAYED_LOGIN, [](float, float) { lwNet::UpdateRelogin(Kt::TimeGetTime()); });
  // The log-in window's request: the end of this frame cleans up.
  QdLoginRoad::Instance().Hooks().disconnectFlush = [] { g_bSwitchDisconnected = true; };
}
