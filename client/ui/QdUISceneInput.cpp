// Input routing: script slots, keys while typing, developer keys, raw
// mouse and key events made into window messages, global keys, and what the
// windows do not take handed to the camera.
#include "base/text/TextConvert.h"
#include "client/app/QdInput.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptSwitches.h"
#include "client/script/lwPacket.h"
#include "client/ui/QdUIInputEvent.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIScript.h"
#include "client/ui/QdUIServices.h"
#include "platform/win32/Clipboard.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Turns device events into window messages and decides who gets each one. An event goes in turn
// through script slots, the typing filter, developer keys, the key hook and global keys, then to
// the windows through GiveToWindows and last to the camera. A true result from ProcessInput means
// the event was taken. m_abKeyState holds which keys are down; it tells a first press from a
// repeat and answers for the Control key. Left Control below is a raw index into that table.
constexpr int32_t kKeyLeftControl = 29;
// Key codes are the raw index plus 1000, so this is raw index 28.
constexpr int32_t kKeyEnter = 1028;
// ProcessInput builds this message for a key that was up before; a repeat gets 5 and a release 4.
constexpr int32_t kKeyPressed = 6;

// Guards access to m_abKeyState, because raw indices come from device codes less 1000 and are
// negative for small codes.
bool IsKeyIndex(int32_t iIndex) { return iIndex >= 0 && iIndex < 145; }

// Sensitivity 10 gives 1.4; always within 0.8 to 2.0.
float MouseSpeedFactor(int32_t iSensitivity) {
  // The integer division makes steps of ten: 0 to 9 end at 0.8 after the lower bound, 10 to 19
  // give 1.4, and 20 and above end at 2.0.
  const float fFactor = static_cast<float>(iSensitivity / 10) + 0.4f;
  return fFactor < 0.8f ? 0.8f : (fFactor > 2.0f ? 2.0f : fFactor);
}

}  // namespace

// An index outside the table reads as a key that is up.
bool QdUIScene::IsKeyDown(int32_t iKeyIndex) const { return IsKeyIndex(iKeyIndex) && m_abKeyState[iKeyIndex]; }

bool QdUIScene::ProcessInput(QdInput* pkInput) {
  if (!pkInput) return false;
  QdUIInputEvent kEvent;
  kEvent.uKey = static_cast<int32_t>(pkInput->GetUKey());
  kEvent.pressed = pkInput->IsPressed();
  kEvent.context = pkInput->GetPacket();
  kEvent.deviceCode = pkInput->GetActionData().GetAppData();
  kEvent.value = pkInput->GetActionData().GetDataValue();
  return ProcessInput(kEvent);
}

// Returns true when the event is used up. A false result can still mean that a script, a window or
// the camera has acted on it.
bool QdUIScene::ProcessInput(const QdUIInputEvent& kEvent) {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  const int32_t iUKey = kEvent.uKey;
  if (iUKey >= 100001 && iUKey <= 999999) {
    const auto kFound = m_kSlotScriptMap.find(iUKey);
    // Without a stream the wrapper reads as an empty packet.
    if (kFound != m_kSlotScriptMap.end()) QdUIScript::Call(kFound->second.c_str(), lwPacket(kEvent.context, false));
    // Slot events end here whether or not a script was found, so they reach neither windows nor
    // camera.
    return false;
  }
  const int32_t iRawIndex = static_cast<int32_t>(kEvent.deviceCode) - 1000;
  if (iUKey >= 3001 && iUKey <= 99999 && kManager.FocusedEdit()) {
    // While an edit has the focus these events are swallowed, but the key state is still recorded.
    // Otherwise a key released while typing would stay marked as down.
    if (IsKeyIndex(iRawIndex)) m_abKeyState[iRawIndex] = kEvent.value != 0;
    return true;
  }
  // Developer keys act on release, and the direction slot is cleared before them, so a key they
  // use up cannot leave a direction set.
  if (iUKey >= 1001 && iUKey <= 99999 && !kEvent.pressed) {
    m_pkServices->UpdateDirectionSlot(iUKey, false);
    if (HandleDeveloperKey(kEvent)) return true;
  }
  m_bMouseInput = false;

  int32_t iMessage = 0, iKeyCode = 0, iKeyIndex = 0;
  POINT3INT kPoint;
  const uint32_t uiCode = kEvent.deviceCode;
  if (uiCode >= QdUIInputEvent::MOUSE_LEFT && uiCode <= QdUIInputEvent::MOUSE_MIDDLE) {
    // The buttons become codes 4 to 6, which relies on the device codes from left to middle being
    // consecutive.
    iKeyCode = 4 + static_cast<int32_t>(uiCode - QdUIInputEvent::MOUSE_LEFT);
    iMessage = kEvent.value != 0 ? 1 : 2;
    m_bMouseInput = true;
  } else if (uiCode == QdUIInputEvent::MOUSE_X || uiCode == QdUIInputEvent::MOUSE_Y) {
    const bool bX = uiCode == QdUIInputEvent::MOUSE_X;
    int32_t iDelta;
    // With direct input the value is a movement and is scaled by sensitivity. Otherwise it is a
    // position, and the movement is its distance from the last mouse position. One event carries
    // one axis; the other stays 0.
    if (m_pkServices->UseDirectInput())
      iDelta = static_cast<int32_t>(static_cast<float>(kEvent.value) * MouseSpeedFactor(XUI::Globals().mouseSensitivity));
    else
      iDelta = kEvent.value - (bX ? XUI::Globals().mousePos.x : XUI::Globals().mousePos.y);
    iMessage = 3;
    kPoint = bX ? POINT3INT(iDelta, 0, 0) : POINT3INT(0, iDelta, 0);
    m_bMouseInput = true;
  } else if (uiCode == QdUIInputEvent::MOUSE_WHEEL) {
    iMessage = 3;
    // Integer division again: a value of 120 gives 6, and anything smaller than 20 in size gives
    // 0.
    kPoint = POINT3INT(0, 0, kEvent.value / 20);
    m_bMouseInput = true;
  } else if (m_pkServices->KeyBinding(static_cast<int32_t>(uiCode)) == 0) {
    // An unbound key passes on its value with message 0, which GiveToWindows offers to windows in
    // mission or boss state 0 or 1, but not as a mouse message.
    iKeyCode = kEvent.value;
  } else {
    iKeyCode = static_cast<int32_t>(uiCode);
    iKeyIndex = iRawIndex;
    const bool bPressed = kEvent.value != 0;
    const bool bWasPressed = IsKeyDown(iKeyIndex);
    // The old state must be read before the table is updated below. A key pressed, held and
    // released gives 6, 5 and 4.
    iMessage = bPressed && !bWasPressed ? 6 : (!bPressed && bWasPressed ? 4 : 5);
    if (IsKeyIndex(iKeyIndex)) m_abKeyState[iKeyIndex] = bPressed;
    // The hook must be set before the first bound key arrives. When it returns true, neither the
    // global keys nor the windows see the key, though its state is already recorded.
    if (m_pfnKeyHook(iKeyIndex, iMessage)) return true;
    if (HandleGlobalKey(iKeyIndex, bPressed)) return true;
  }

  // Keys only: a mouse button's code (4 to 6) or an unbound key's value
  // would be looked up as the keyboard key of that number, and no window
  // would see a click made with a modifier held.
  if (IsAnyModifierDown() && iKeyCode >= 1000) iKeyCode = 1000 + m_pkServices->KeyBinding(iKeyCode);
  // The focus is read before the windows get the event, since handling it may change the focus. A
  // release taken while typing is then reported as not used up.
  const bool bTypingRelease = !kEvent.pressed && kManager.FocusedEdit() != nullptr;
  if (GiveToWindows(iMessage, kPoint, iKeyCode, iKeyIndex, bTypingRelease)) return !bTypingRelease;
  m_pkServices->GiveToCamera(kEvent);
  return false;
}

// Filters by the mission and boss states. In state 0 or 1 everything is offered, in state 12 Enter
// is offered as well as the mouse, and in other states just the mouse messages 1 to 3.
bool QdUIScene::GiveToWindows(int32_t iMessage, const POINT3INT& kPoint, int32_t iKeyCode, int32_t iKeyIndex,
                              bool) {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  // The lambda reads the method's own parameters, so the manager may write a new key index through
  // the pointer without touching the caller's.
  auto kOffer = [&]() { return kManager.VProcessInput(iMessage, kPoint, iKeyCode, &iKeyIndex); };
  const int32_t iMission = m_pkServices->MissionResultState();
  const int32_t iBoss = m_pkServices->BossResultState();
  if (iMission == 0 || iMission == 1) {
    if (kOffer()) return true;
    // Only Enter's press opens the chat input: its release follows the line
    // that the chat edit's Enter sent and closed, and would open it again.
    // A window that takes Enter's release (a message box's default button)
    // keeps the chat input shut: the key is its answer.
    return iKeyCode == kKeyEnter && iMessage == kKeyPressed && !kManager.WindowTakesKey(iKeyIndex) &&
           m_pkServices->OpenChatInput();
  }
  if (iBoss == 0 || iBoss == 1) return kOffer();
  if ((iMission == 12 || iBoss == 12) && iKeyCode == kKeyEnter) return kOffer();
  return iMessage >= 1 && iMessage <= 3 && kOffer();
}

bool QdUIScene::HandleDeveloperKey(const QdUIInputEvent& kEvent) {
  const bool bControl = IsKeyDown(kKeyLeftControl);
  switch (kEvent.uKey) {
    // Returns false even after toggling, so the key goes on to the normal handling.
    case 1061:
      m_pkServices->ToggleWorldDrawing();
      return false;
    case 1064:
      if (!bControl) return false;
      m_pkServices->ReloadTexts();
      return true;
    case 1066:
      if (!bControl) return false;
      ResetUI();
      return true;
    case 1085: {
      // The clipboard holds whatever was copied anywhere: it runs as a
      // script only for developers.
      if (!bControl || !m_pkServices->DeveloperKeysEnabled()) return false;
      std::wstring kText;
      // Close is paired with a successful Open, including when no text could be read.
      if (win32::Clipboard::Open()) {
        if (win32::Clipboard::GetText(kText)) {
          const std::string kScript = MB(kText);
          QdScripting::DoBuffer(kScript.c_str(), kScript.size(), EScriptSource::Literal);
        }
        win32::Clipboard::Close();
      }
      return true;
    }
    default:
      return false;
  }
}

bool QdUIScene::HandleGlobalKey(int32_t iKeyIndex, bool bPressed) {
  switch (iKeyIndex) {
    case 1:
      // Escape acts on release. A playing movie takes it first, then a script function that was
      // left waiting; with neither, the windows get the key.
      if (bPressed) return false;
      if (QdMovieMgr::Instance().IsPlay()) {
        QdMovieMgr::Instance().Finish();
        return true;
      }
      if (Switches().escapeFunction[0] != '\0') {
        // The name is copied and cleared before the call, so it runs once and the called script
        // may store a new name without losing it.
        const std::string kName = Switches().escapeFunction;
        Switches().escapeFunction[0] = '\0';
        QdUIScript::Call(kName.c_str());
        return true;
      }
      return false;
    case 15:
      m_pkServices->TabChanged(bPressed);
      if (!bPressed) return false;
      // Tab drops the edit focus before the object list opens or closes, and still returns false
      // so that the windows see the key.
      XUI::CXUI_Manager::Instance().ReleaseEditFocus();
      m_bTabToggle = !m_bTabToggle;
      // Mirrors the member into the shared switch, so the two must be changed together.
      TabSwitch() = m_bTabToggle;
      if (m_bTabToggle) {
        QdUIScript::Call("CallMinimapObjectList", XUI::CXUI_Manager::Instance().FindActive(L"SFRM_BIG_MAP"));
      } else {
        QdUIScript::Call("CloseMinimapObjectList");
      }
      return false;
    case 41:
      if (!bPressed && DrawLevel() == 0) DrawLevel() = 3;
      return false;
    case 56:
      if (!bPressed && XUI::CXUI_Manager::Instance().FindActive(L"ToolTip2"))
        QdUIScript::Call("HidePartUI", "TOOLTIPITEMEXTEND",
                         XUI::CXUI_Manager::Instance().FindActive(L"ToolTipItemExtend") != nullptr);
      return false;
    case 85:
      if (!bPressed) m_pkServices->ToggleFrameRateDisplay();
      return false;
    default:
      return false;
  }
}
