/*
 * Forwards the window scripts' requests to the running client's singletons and globals, keeping no
 * copies of their state here. Calls that depend on an object which may not exist yet, such as the
 * application, the world or a pilot, test for it first. They then report failure through a false
 * return or a neutral value, so scripts can run before a world is loaded.
 */
#include "client/app/QdClientUIScriptServices.h"

#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/NiAppWindow.h"
#include "client/app/NiInputKeyboard.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdInputSystem.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdOskavel.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/net/state/ServerTime.h"
#include "client/script/ServerTimeSequence.h"
#include "client/world/QdWorld.h"
#include "client/world/render/QdScreenBreak.h"
#include "platform/win32/User32.h"

// On false the output keeps the caller's old value, so the return must be checked before fSeconds
// is used; WorldTime follows the same rule.
bool QdClientUIScriptServices::AppTime(float& fSeconds) {
  if (g_pkApp == nullptr) return false;
  fSeconds = g_pkApp->GetAccumTime();
  return true;
}

bool QdClientUIScriptServices::WorldTime(float& fSeconds) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return false;
  fSeconds = pkWorld->GetAccumTime();
  return true;
}

// Only posts the quit message with exit code 0 and returns, so the script continues until the
// message loop picks it up.
void QdClientUIScriptServices::PostQuit() { win32::PostQuitMessage(0); }

void QdClientUIScriptServices::ConfirmQuit() { NiAppWindow::ConfirmClose(); }

bool QdClientUIScriptServices::OpenWebAddress(const std::wstring& kAddress) {
  return QdOskavel::OpenFinishLink(kAddress);
}

std::wstring QdClientUIScriptServices::PassportAddress() { return ClientSwitches().kPassportURL; }

bool QdClientUIScriptServices::IsAutoLogin() { return QdLoginSettings::Instance().IsInUse(); }

bool QdClientUIScriptServices::SendPacket(const Kt::Stream& kPacket) { return g_kNetwork.SendPacket(kPacket); }

// The leading :: is required: without it the name would find this member and call itself without
// end.
uint32_t QdClientUIScriptServices::ServerElapsedTime32() { return ::ServerElapsedTime32(); }

uint32_t QdClientUIScriptServices::ServerTimeStamp32() { return ServerTimeSequence::Next(true); }

uint16_t QdClientUIScriptServices::ConnectedChannel() {
  return static_cast<uint16_t>(g_kNetwork.GetConnectedChannel());
}

// 0 stands for no loaded world.
int32_t QdClientUIScriptServices::WorldMapNo() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetMapNo() : 0;
}

// False means there is no local manager, and both outputs are untouched. With a manager but no
// keyboard it returns true and reports the key as up, now and before.
bool QdClientUIScriptServices::KeyboardState(int32_t iKey, bool& bDown, bool& bWasDown) {
  if (QdLocalManager::GetSelf() == nullptr) return false;
  const NiInputKeyboard* pkKeyboard = QdLocalManager::LocalKeyboard();
  const uint32_t uiKey = static_cast<uint32_t>(iKey);
  bDown = pkKeyboard != nullptr && pkKeyboard->KeyIsDown(uiKey);
  // The previous state is worked out from the change. A key that is down was down before unless it
  // was just pressed, so a fresh press gives true/false and a held key true/true. A key that is up
  // was down before only if it was just released, giving false/true.
  bWasDown =
      pkKeyboard != nullptr && (bDown ? !pkKeyboard->KeyWasPressed(uiKey) : pkKeyboard->KeyWasReleased(uiKey));
  return true;
}

int32_t QdClientUIScriptServices::BoundKey(int32_t iAction) { return QdOption::Instance().GetBoundKey(iAction); }

void QdClientUIScriptServices::ReleaseAllKeys() {
  QdLocalManager* pkManager = QdLocalManager::GetSelf();
  // The cast yields null for a missing input system as well as for one of another class, and then
  // nothing is released.
  auto* pkSystem = pkManager != nullptr ? dynamic_cast<QdInputSystem*>(pkManager->GetInputSystem()) : nullptr;
  if (pkSystem != nullptr) pkSystem->ReleaseAllInput();
}

CUnit* QdClientUIScriptServices::PlayerUnit() { return QdPilotMan::Get().GetPlayerUnit(); }

bool QdClientUIScriptServices::IsInputLocked() { return QdPilotMan::Get().IsInputLocked(); }

// The result tells whether the pilot exists, not whether it has a unit: pkUnit is written in every
// case and can be null even on true if the pilot's GetUnit gives null.
bool QdClientUIScriptServices::FindPilot(const Kt::GUID& kGuid, CUnit*& pkUnit) {
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kGuid);
  pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  return pkPilot != nullptr;
}

// Unlike FindPilot, this leaves the output unchanged when the pilot is unknown.
bool QdClientUIScriptServices::PilotName(const Kt::GUID& kGuid, std::wstring& kName) {
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kGuid);
  if (pkPilot == nullptr) return false;
  kName = pkPilot->GetName();
  return true;
}

bool QdClientUIScriptServices::IsPlayingMovie() { return QdMovieMgr::Instance().IsPlay(); }

bool QdClientUIScriptServices::PlayMovie(const std::string& kID) { return QdMovieMgr::Instance().Play(kID); }

void QdClientUIScriptServices::AddScreenBreak(float x, float y) { g_kScreenBreak.AddBreak(x, y); }
