/*
 * Answers the world's questions about picking, mouse, keys, screen size, the boss result screen
 * and debug switches, reading the current state on each call and keeping none here. Down and
 * pressed keys are read from the local manager's keyboard, held keys from the UI script globals. A
 * missing manager, input system or keyboard reads as no key.
 */
#include <algorithm>

#include "client/actor/QdActor.h"
#include "client/app/NiInputKeyboard.h"
#include "client/app/NiInputSystem.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdLocalManager.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdResultScreens.h"
#include "xui/base/CXUI_Globals.h"

namespace {

// Each link may be missing, and the cast also gives null when the system's keyboard is of another
// kind, so callers test the one result.
const NiInputKeyboard* Keyboard() {
  QdLocalManager* pkManager = QdLocalManager::GetSelf();
  NiInputSystem* pkSystem = pkManager != nullptr ? pkManager->GetInputSystem() : nullptr;
  return pkSystem != nullptr ? dynamic_cast<const NiInputKeyboard*>(pkSystem->GetKeyboard()) : nullptr;
}

// The world passes every click to the boss screen as this event.
constexpr int32_t kWorldClickEvent = 1001;

}  // namespace

// An actor answers for itself and a hidden drop box is out of reach;
// everything else may be picked.
bool QdClientWorldServices::CanBePicked(QdIWorldObject& kObject) {
  // The actor test comes first and is final: an actor that refuses never reaches the default
  // below, which would accept it.
  if (const auto* pkActor = dynamic_cast<const QdActor*>(&kObject)) return pkActor->CanBePicked();
  const auto* pkBox = dynamic_cast<const QdDropBox*>(&kObject);
  return pkBox == nullptr || !pkBox->IsHidden();
}

void QdClientWorldServices::GetMousePos(uint32_t& uiX, uint32_t& uiY) {
  const POINT3INT& kMouse = XUI::Globals().mousePos;
  // Negative positions are raised to 0 before the cast; x = -5 would otherwise become 4294967291,
  // far beyond the right edge.
  uiX = static_cast<uint32_t>(std::max(kMouse.x, 0));
  uiY = static_cast<uint32_t>(std::max(kMouse.y, 0));
}

void QdClientWorldServices::ClickBossResult() {
  if (QdResultScreen* pkBoss = QdResultScreen::At(QdResultScreen::BOSS)) pkBoss->OnBoxClick(kWorldClickEvent);
}

bool QdClientWorldServices::IsBossResultState(int32_t iState) {
  return QdResultScreen::StateOf(QdResultScreen::BOSS) == iState;
}

// Both outputs are written even when the result is false, and are 0 by 0 without a renderer. Check
// the result or the size before dividing by either.
bool QdClientWorldServices::GetScreenSize(uint32_t& uiWidth, uint32_t& uiHeight) {
  const QdRenderer* pkRenderer = QdRenderer::Instance();
  uiWidth = pkRenderer != nullptr ? pkRenderer->GetTargetWidth() : 0;
  uiHeight = pkRenderer != nullptr ? pkRenderer->GetTargetHeight() : 0;
  return QdRenderer::GetRenderer(pkRenderer) != nullptr;
}

bool QdClientWorldServices::IsKeyDown(int32_t iKey) {
  const NiInputKeyboard* pkKeyboard = Keyboard();
  return pkKeyboard != nullptr && pkKeyboard->KeyIsDown(static_cast<uint32_t>(iKey));
}

// Takes another route than its two neighbours, so the local manager's keyboard has no say in this
// answer.
bool QdClientWorldServices::IsKeyHeld(int32_t iKey) { return UIWindowGlobals::KeyIsDown(iKey, true); }

// Asks the keyboard for the press itself, where IsKeyDown asks for the present state; swapping
// them changes how often an action fires while a key stays down.
bool QdClientWorldServices::IsKeyPressed(int32_t iKey) {
  const NiInputKeyboard* pkKeyboard = Keyboard();
  return pkKeyboard != nullptr && pkKeyboard->KeyWasPressed(static_cast<uint32_t>(iKey));
}

bool QdClientWorldServices::IsDebugEnabled() { return ClientSwitches().bDebugEnabled; }

bool QdClientWorldServices::IsPhysXDebug() { return ClientSwitches().bPhysXDebug; }
