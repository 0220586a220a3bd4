/*
 * Forwards the port's calls to the objects that own the state: the network for realm, channel,
 * character, flags and sessions, the login road for the realm manager and character entry, and the
 * play-time, notice and render singletons for the rest. The class itself stores nothing here, so a
 * value set through it is also seen by code that uses those objects directly. Only the scene
 * methods add decisions of their own.
 */
#include "client/features/login/LoginRoadPort.h"

#include "base/text/GUID.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/playtime/QdPlayTimeUI.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "client/world/render/QdRenderMan.h"

// The cast makes a negative number a high one: -1 reads as 65535, so callers cannot test for less
// than zero.
uint16_t LoginRoadPort::GetCurrentRealm() { return static_cast<uint16_t>(g_kNetwork.GetConnectedRealm()); }
uint16_t LoginRoadPort::GetCurrentChannel() { return static_cast<uint16_t>(g_kNetwork.GetConnectedChannel()); }
// The reverse cast: numbers up to 32767 pass unchanged, 65535 is handed on as -1.
void LoginRoadPort::SetCurrentRealm(uint16_t usRealm) { g_kNetwork.SetConnectedRealm(static_cast<int16_t>(usRealm)); }
void LoginRoadPort::SetCurrentChannel(uint16_t usChannel) {
  g_kNetwork.SetConnectedChannel(static_cast<int16_t>(usChannel));
}
uint16_t LoginRoadPort::GetSelectedRealm() { return static_cast<uint16_t>(g_kNetwork.GetSelectedRealm()); }
uint16_t LoginRoadPort::GetSelectedChannel() { return static_cast<uint16_t>(g_kNetwork.GetSelectedChannel()); }
void LoginRoadPort::SetSelectedRealm(uint16_t usRealm) { g_kNetwork.SetSelectedRealm(static_cast<int16_t>(usRealm)); }
void LoginRoadPort::SetSelectedChannel(uint16_t usChannel) {
  g_kNetwork.SetSelectedChannel(static_cast<int16_t>(usChannel));
}
Kt::GUID LoginRoadPort::GetSelectCharacterGuid() { return g_kNetwork.GetCharacterGuid(); }
void LoginRoadPort::SetSelectCharacterGuid(const Kt::GUID& kGuid) { g_kNetwork.SetCharacterGuid(kGuid); }
void LoginRoadPort::SetSwitchKey(const Kt::GUID& kKey) { g_kNetwork.SetSwitchKeyGuid(kKey); }
uint8_t LoginRoadPort::GetConnectionFlags() { return g_kNetwork.GetFlags(); }
void LoginRoadPort::SetConnectionFlags(uint8_t byFlags) { g_kNetwork.SetFlags(byFlags); }
// The connection time becomes the network's play-time total; SetPlayTime below feeds the play-time
// display instead.
void LoginRoadPort::SetConnectionTime(int64_t llTime) { g_kNetwork.SetPlayTimeTotal(llTime); }

bool LoginRoadPort::SendToSwitch(const Kt::Stream& kPacket) { return g_kNetwork.SendToSwitchServer(kPacket); }
bool LoginRoadPort::ConnectSwitchServer(const Tesk::tagAddress& kAddress) {
  return g_kNetwork.ConnectSwitchServer(kAddress);
}
void LoginRoadPort::BeginChannelChange(Kt::Stream& kPacket) { g_kNetwork.BeginChannelChange(kPacket); }
// A change begins in the network but is cancelled through the road, whose answer is passed back to
// the caller.
bool LoginRoadPort::CancelChannelChange() { return QdLoginRoad::Instance().ClearAutoLogin(); }
void LoginRoadPort::EnterWithSelectedCharacter(const Kt::GUID& kCharacter) {
  QdLoginRoad::Instance().SendSelectCharacter(kCharacter);
}
QdRealmManager& LoginRoadPort::GetRealmManager() { return QdLoginRoad::Instance().RealmManager(); }

void LoginRoadPort::ClearAchievementNotices() { QdAchieveNfyMgr::Instance().ClearPopups(); }

// A frame of the scenes with the application's time; the drawing waits
// while a movie plays.
void LoginRoadPort::DrawScene() {
  // Both times come from the application, so without it there is nothing to advance or draw.
  if (!g_pkApp) return;
  QdRenderMan& kRender = QdRenderMan::GetInstance();
  // Update runs before Draw and also during a movie, so the scenes' time keeps moving while their
  // picture is held back.
  kRender.Update(g_pkApp->GetAccumTime(), g_pkApp->GetFrameTime());
  if (!QdFrameRegistry::Instance().IsMoviePlaying()) kRender.Draw(g_pkApp->GetAccumTime(), g_pkApp->GetFrameTime());
}

// The name is not used: every result screen comes down.
void LoginRoadPort::CleanUpScene(const std::string&) { QdResetRegistry::Instance().Run(QdResetRegistry::RESULT_SCREENS); }

void LoginRoadPort::AddScene(const std::string& kID) {
  QdRenderMan& kRender = QdRenderMan::GetInstance();
  // An ID that is already present is left alone, so repeated calls do not add a second scene under
  // it.
  if (!kRender.FindScene(kID.c_str())) kRender.AddScene(kID.c_str(), false);
}

void LoginRoadPort::OpenPlayTimeWindow() { QdPlayTimeUI::Instance().CallFatigueWnd(); }

void LoginRoadPort::SetPlayTime(const Kt::TimeStamp& kTime) { QdPlayTimeUI::Instance().SetServerInfoTime(kTime); }
