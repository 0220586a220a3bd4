/*
 * Opens the client's keyboard, mouse and gamepads and routes the window's messages to the first
 * two. Gamepads come from a second, inner input system made from the same parameters.
 * UpdateGamePadKeys turns stick directions and pad buttons into key presses: a pad key index leads
 * to an action key, QdOption gives the key code bound to it, and the keyboard reports it like a
 * typed key. The keyboard must therefore be open before a pad can have any effect.
 */
#include "client/app/QdInputSystem.h"

#include "client/app/NiInputGamePad.h"
#include "client/app/NiInputStatus.h"
#include "client/app/QdError.h"
#include "client/app/QdInputKeyboard.h"
#include "client/app/QdInputMouse.h"
#include "client/app/QdOption.h"

NiImplementTypeRecord(QdInputSystem, NiInputSystem);

namespace {

// The emulated keys of each stick axis: negative, then positive direction.
constexpr int32_t kStickKeys[QdInputSystem::PAD_KEY_COUNT] = {2, 3, 0, 1, 10, 11, 9, 8,
                                                              -1, -1, -1, -1, -1, -1, -1, -1};
constexpr uint32_t kReleasedMouseButtons = 3;

bool IsPadKeyIndex(int32_t iIndex) { return iIndex >= 0 && iIndex < static_cast<int32_t>(QdInputSystem::PAD_KEY_COUNT); }

}  // namespace

QdInputSystem::QdInputSystem(CreateParams* pkParams) {
  // Without parameters there is no inner system, and OpenGamePad then fails for every port not
  // already held.
  if (!pkParams) return;
  SetActionMap(pkParams->GetActionMap());
  NiInputSystem::Initialize(pkParams);
  m_spInner = NiInputSystem::Create(pkParams);
  if (m_spInner) m_spInner->SetActionMap(pkParams->GetActionMap());
}

QdInputSystem::~QdInputSystem() {
  // The inner system's gamepads are held here too; they go first.
  Shutdown();
  m_spInner = nullptr;
}

QdInputKeyboard* QdInputSystem::Keyboard() const { return NiDynamicCast<QdInputKeyboard>(GetKeyboard()); }

NiInputDevice* QdInputSystem::OpenKeyboard() {
  if (GetKeyboard()) return GetKeyboard();
  NiInputDevice* pkKeyboard = new QdInputKeyboard;
  HoldKeyboard(pkKeyboard);
  // Follows HoldKeyboard because the call names no device and works on the keyboard held by the
  // system.
  MapKeyboardActions();
  return pkKeyboard;
}

NiInputDevice* QdInputSystem::OpenMouse() {
  if (GetMouse()) return GetMouse();
  auto* pkMouse = new QdInputMouse;
  HoldMouse(pkMouse);
  return pkMouse;
}

NiInputDevice* QdInputSystem::OpenGamePad(uint32_t uiIndex, uint32_t uiSlot) {
  if (uiIndex >= MAX_GAMEPADS) {
    m_uiLastStatus = NiInputStatus::DEVICE_CREATE_FAILED;
    return nullptr;
  }
  // A port already open answers its pad, whatever slot is asked for.
  if (GetGamePad(uiIndex)) return GetGamePad(uiIndex);
  NiInputDevice* pkPad = m_spInner ? m_spInner->OpenGamePad(uiIndex, uiSlot) : nullptr;
  if (!pkPad) {
    m_uiLastStatus = NiInputStatus::DEVICE_CREATE_FAILED;
    return nullptr;
  }
  for (uint32_t i = 0; i < MAX_GAMEPADS; ++i) MapGamePadActions(GetGamePad(i));
  HoldGamePad(uiIndex, pkPad);
  // Runs again after HoldGamePad so that the new pad gets its actions too.
  for (uint32_t i = 0; i < MAX_GAMEPADS; ++i) MapGamePadActions(GetGamePad(i));
  return GetGamePad(uiIndex);
}

bool QdInputSystem::HandleWindowMessage(uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam) {
  if (uiMessage == win32::WM_KEYDOWN || uiMessage == win32::WM_KEYUP || uiMessage == win32::WM_SYSKEYDOWN ||
      uiMessage == win32::WM_SYSKEYUP) {
    QdInputKeyboard* pkKeyboard = Keyboard();
    return pkKeyboard && pkKeyboard->HandleKeyMessage(this, uiMessage, wParam, lParam);
  }
  // The range also takes in double-clicks, which the mouse answers with false.
  if (uiMessage >= win32::WM_MOUSEMOVE && uiMessage <= win32::WM_MOUSEWHEEL) {
    auto* pkMouse = NiDynamicCast<QdInputMouse>(GetMouse());
    return pkMouse && pkMouse->HandleMouseMessage(this, uiMessage, wParam, lParam);
  }
  return false;
}

void QdInputSystem::ReleaseAllInput() {
  if (QdInputKeyboard* pkKeyboard = Keyboard()) pkKeyboard->ReleaseAllKeys(this);
  if (auto* pkMouse = NiDynamicCast<NiInputMouse>(GetMouse())) {
    for (uint32_t uiButton = 0; uiButton < kReleasedMouseButtons; ++uiButton) {
      // Only the state changes: unlike the keys, a button released here sends no report.
      if (pkMouse->GetButton(uiButton).IsDown()) pkMouse->ButtonUp(uiButton);
    }
  }
  if (!m_spInner) return;
  // The -1 entries do no harm: CodeOfEmulatedKey makes them 0, which the keyboard refuses.
  for (int32_t iKey : kStickKeys) EmulatedKeyUp(iKey);
  m_aucPrevious.fill(0);
  // With the record empty, a stick still held counts as newly pushed at the next UpdateGamePadKeys
  // and presses its key again.
  m_aucCurrent.fill(0);
}

void QdInputSystem::SetAxisKeyThreshold(float fThreshold) {
  m_fAxisKeyThreshold = fThreshold < 0.0f ? 0.0f : fThreshold > 1.0f ? 1.0f : fThreshold;
}

bool QdInputSystem::IsStickKeyDown(int32_t iKey) const {
  for (int32_t iListed : kStickKeys) {
    // The index test keeps out -1, which is in the table as a filler. A key no stick direction
    // uses, such as 5, answers false even while its button is held.
    if (iListed == iKey && IsPadKeyIndex(iKey)) return m_aucCurrent[iKey] != 0;
  }
  return false;
}

void QdInputSystem::UpdateGamePadKeys(NiInputGamePad* pkGamePad) {
  if (!pkGamePad) return;
  const NiInputAxis& kFirst = pkGamePad->GetAxis(0);
  // Axis 0 sets the limits for all axes. With a range of -1000 to 1000 and a threshold of 0.5, a
  // value of 501 presses the positive key and -501 the negative one; exactly 500 presses neither.
  const float fHigh = static_cast<float>(kFirst.iHigh) * m_fAxisKeyThreshold;
  const float fLow = static_cast<float>(kFirst.iLow) * m_fAxisKeyThreshold;
  // Must come before the loop below overwrites the current states, or no change would be seen.
  m_aucPrevious = m_aucCurrent;
  for (uint32_t uiAxis = 0; uiAxis < NiInputGamePad::AXIS_COUNT; ++uiAxis) {
    // Each axis owns two neighbouring entries: axis 2 reads entries 4 and 5, which are keys 10 and
    // 11.
    const int32_t iNegative = kStickKeys[2 * uiAxis];
    const int32_t iPositive = kStickKeys[2 * uiAxis + 1];
    if (iNegative < 0 || iPositive < 0) continue;
    const auto fValue = static_cast<float>(pkGamePad->GetAxis(uiAxis).iValue);
    // A stick that crossed over in one frame releases the side it left.
    m_aucCurrent[iPositive] = fValue != 0.0f && fValue > fHigh;
    m_aucCurrent[iNegative] = fValue != 0.0f && !(fValue > fHigh) && fValue < fLow;
  }
  for (uint32_t uiPosition = 0; uiPosition < PAD_KEY_COUNT; ++uiPosition) {
    const int32_t iKey = kStickKeys[uiPosition];
    if (iKey < 0) continue;
    // Sticks act only on a change, so a direction held over many frames calls EmulatedKeyDown
    // once.
    if (!m_aucPrevious[iKey] && m_aucCurrent[iKey]) {
      QdOutputDebugString("GamePad Axis %d, %d Down\n", static_cast<int>(uiPosition), iKey);
      EmulatedKeyDown(iKey);
    } else if (m_aucPrevious[iKey] && !m_aucCurrent[iKey]) {
      QdOutputDebugString("GamePad Axis %d, %d Up\n", static_cast<int>(uiPosition), iKey);
      EmulatedKeyUp(iKey);
    }
  }
  for (uint32_t uiButton = 0; uiButton < NiInputGamePad::BUTTON_COUNT; ++uiButton) {
    const NiInputButton& kButton = pkGamePad->GetButton(uiButton);
    // Called on every frame the button is held; KeyDownByCode refuses a key that is already down,
    // so only the first call reports. The button number itself is the pad key index, shared with
    // the stick keys: button 2 and the negative side of axis 0 both use entry 2.
    if (kButton.IsDown()) {
      EmulatedKeyDown(static_cast<int32_t>(uiButton));
    } else if (kButton.WentUp()) {
      EmulatedKeyUp(static_cast<int32_t>(uiButton));
    }
  }
}

uint32_t QdInputSystem::CodeOfEmulatedKey(int32_t iKey) const {
  // Code 0 means no key, and KeyDownByCode and KeyUpByCode both refuse it.
  if (!IsPadKeyIndex(iKey)) return 0;
  // The binding is looked up at each press and release and not stored with the pad key.
  return static_cast<uint32_t>(QdOption::Instance().GetBoundKey(m_akPadKeys[iKey].iActionKey));
}

void QdInputSystem::EmulatedKeyDown(int32_t iKey) {
  QdInputKeyboard* pkKeyboard = Keyboard();
  if (pkKeyboard) pkKeyboard->KeyDownByCode(this, CodeOfEmulatedKey(iKey));
}

void QdInputSystem::EmulatedKeyUp(int32_t iKey) {
  QdInputKeyboard* pkKeyboard = Keyboard();
  if (pkKeyboard) pkKeyboard->KeyUpByCode(this, CodeOfEmulatedKey(iKey));
}

void QdInputSystem::SetPadKey(int32_t iIndex, int32_t iActionKey, int32_t iSetupValue) {
  if (!IsPadKeyIndex(iIndex)) return;
  m_akPadKeys[iIndex] = PadKey{iActionKey, iSetupValue};
}

const QdInputSystem::PadKey& QdInputSystem::GetPadKey(int32_t iIndex) const {
  // Static because a reference to it is returned for an index out of range.
  static const PadKey kNone;
  return IsPadKeyIndex(iIndex) ? m_akPadKeys[iIndex] : kNone;
}

int32_t QdInputSystem::GetPadKeyValue(int32_t iIndex) const { return GetPadKey(iIndex).iSetupValue; }

int32_t QdInputSystem::GetPadKeyValueIfSet(int32_t iIndex) const {
  const PadKey& kKey = GetPadKey(iIndex);
  // An action key of 0 marks an entry as not set, and its setup value is then not given out.
  return kKey.iActionKey != 0 ? kKey.iSetupValue : 0;
}

int32_t QdInputSystem::FindPadKeyByValue(int32_t iValue) const {
  for (uint32_t i = 0; i < PAD_KEY_COUNT; ++i) {
    // Entries that are not set are compared as well, and the lowest index wins when several hold
    // the value.
    if (m_akPadKeys[i].iSetupValue == iValue) return static_cast<int32_t>(i);
  }
  return -1;
}
