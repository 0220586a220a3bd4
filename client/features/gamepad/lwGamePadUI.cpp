/*
 * Lets Lua rebind gamepad buttons. The scripts record the wanted UI button and action key, then
 * ask for a binding, which takes the pad button held down at that moment and writes the pair into
 * the input system's pad table. The recorded values live in one static scratch object, while the
 * table, its backup and the axis threshold belong to the input system.
 */
#include "client/features/gamepad/lwGamePadUI.h"

#include "client/app/NiInputGamePad.h"
#include "client/app/QdInputSystem.h"
#include "client/app/QdLocalManager.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"

namespace {

constexpr int32_t kFirstButtonText = 90001001;

// The binding in progress, shared by every script value of the class.
struct SGamePadScratch {
  int32_t iPressedButtonIndex = 0;
  int32_t iPressedUKey = 0;
  std::wstring kPressedButtonName;
  // The UI button that lost its pad button in a rebinding, 0 for none. It stays until
  // EraseUnbindButtonInfo or a later rebinding overwrites it.
  int32_t iUnbindedUIButton = 0;
};

SGamePadScratch& Scratch() {
  static SGamePadScratch s_kScratch;
  return s_kScratch;
}

// Pad button 4 takes text 90001005. An index of -1, meaning no pad button, lands on 90001000, the
// entry just before the first button, so callers may pass it on unchecked.
lwWString PadButtonName(int32_t iButton) { return lwWString(TTW(kFirstButtonText + iButton)); }

}  // namespace

// The quoted names are what scripts call, so changing one breaks the scripts that use it. The
// empty constructor lets them write GamePadUI() as well as GetGamePadUI().
bool lwGamePadUI::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwGamePadUI>(L, "GamePadUI")
      .SetConstructor<>()
      .AddMethod("IsPadExist", &lwGamePadUI::IsPadExist)
      .AddMethod("SetAxisSensitivityThreshold", &lwGamePadUI::SetAxisSensitivityThreshold)
      .AddMethod("GetPadButtonNameOnTextTableAndBindPadButton",
                 &lwGamePadUI::GetPadButtonNameOnTextTableAndBindPadButton)
      .AddMethod("GetUIButtonIndexByPressedPadButton", &lwGamePadUI::GetUIButtonIndexByPressedPadButton)
      .AddMethod("GetPadButtonBindWithUIButton", &lwGamePadUI::GetPadButtonBindWithUIButton)
      .AddMethod("BackupSetting", &lwGamePadUI::BackupSetting)
      .AddMethod("RestoreSetting", &lwGamePadUI::RestoreSetting)
      .AddMethod("UnbindButton", &lwGamePadUI::UnbindButton)
      .AddMethod("EraseUnbindButtonInfo", &lwGamePadUI::EraseUnbindButtonInfo)
      .AddMethod("GetUnbindedUIButtonIndex", &lwGamePadUI::GetUnbindedUIButtonIndex)
      .AddMethod("RecordPressedButtonIndex", &lwGamePadUI::RecordPressedButtonIndex)
      .AddMethod("GetPressedButtonIndex", &lwGamePadUI::GetPressedButtonIndex)
      .AddMethod("RecordPressedUkey", &lwGamePadUI::RecordPressedUkey)
      .AddMethod("GetPressedUkey", &lwGamePadUI::GetPressedUkey)
      .AddMethod("RecordPressedButtonName", &lwGamePadUI::RecordPressedButtonName)
      .AddMethod("GetPressedButtonName", &lwGamePadUI::GetPressedButtonName);
  lua_tinker::def(L, "GetGamePadUI", &lwGamePadUI::GetGamePadUI);
  return true;
}

// Returns a fresh value each time. What a script records through one value can still be read
// through the next, because it is kept in Scratch() and not in the object.
lwGamePadUI lwGamePadUI::GetGamePadUI() { return lwGamePadUI(); }

// A value made by the scripts holds nothing: the program's input system is
// looked up at each call.
QdInputSystem* lwGamePadUI::System() const {
  if (m_pkSystem != nullptr) return m_pkSystem;
  QdLocalManager* pkLocal = QdLocalManager::GetSelf();
  // The result is not stored in m_pkSystem, so a value kept by a script does not hold on to a
  // system that has since gone.
  return pkLocal != nullptr ? NiDynamicCast<QdInputSystem>(pkLocal->GetInputSystem()) : nullptr;
}

bool lwGamePadUI::IsPadExist() const { return System() != nullptr && System()->GetGamePad(0) != nullptr; }

void lwGamePadUI::SetAxisSensitivityThreshold(float fThreshold) {
  // Passed on as given; the input system itself limits it to between 0 and 1, so 1.7 is kept as 1.
  if (System() != nullptr) System()->SetAxisKeyThreshold(fThreshold);
}

// Looks at the state at the moment of the call. When several buttons are down, the lowest index
// wins.
int32_t lwGamePadUI::FirstPressedPadButton() const {
  if (System() == nullptr) return -1;
  const auto* pkPad = NiDynamicCast<NiInputGamePad>(System()->GetGamePad(0));
  if (pkPad == nullptr) return -1;
  for (int32_t i = 0; i < static_cast<int32_t>(QdInputSystem::PAD_KEY_COUNT); ++i) {
    // The shift binds tighter than the mask, so this tests bit i: with only button 4 down the mask
    // is 16, and 16 >> 4 & 1 is 1. A stick pushed past the threshold counts as the pad button of
    // the same index.
    if ((pkPad->GetButtonsDown() >> i & 1u) != 0 || System()->IsStickKeyDown(i)) return i;
  }
  return -1;
}

// Needs the UI button and action key recorded beforehand. Example: pad button 4 serves UI button 5
// and pad button 6 serves 7. Binding 4 to 7 reports 5 as unbound, clears 6 and leaves 4 serving 7.
lwWString lwGamePadUI::GetPadButtonNameOnTextTableAndBindPadButton() {
  const int32_t iButton = FirstPressedPadButton();
  // An index of 0 or more also proves that there is an input system, which is why the calls below
  // use System() without a null check.
  if (iButton < 0) return lwWString();
  const SGamePadScratch& kScratch = Scratch();
  const QdInputSystem::PadKey kOld = System()->GetPadKey(iButton);
  if (kOld.iActionKey != 0) {
    Scratch().iUnbindedUIButton = kOld.iSetupValue;
    // The search has to come before the new binding is written; afterwards it could find that
    // binding and clear it.
    const int32_t iServing = System()->FindPadKeyByValue(kScratch.iPressedButtonIndex);
    if (iServing >= 0) System()->SetPadKey(iServing, 0, 0);
  }
  System()->SetPadKey(iButton, kScratch.iPressedUKey, kScratch.iPressedButtonIndex);
  return PadButtonName(iButton);
}

// Answers 0 both when nothing is pressed and when the pressed pad button serves no UI button.
int32_t lwGamePadUI::GetUIButtonIndexByPressedPadButton() const {
  const int32_t iButton = FirstPressedPadButton();
  return iButton < 0 ? 0 : System()->GetPadKeyValue(iButton);
}

lwWString lwGamePadUI::GetPadButtonBindWithUIButton(int32_t iUIButton) const {
  if (System() == nullptr) return lwWString();
  return PadButtonName(System()->FindPadKeyByValue(iUIButton));
}

void lwGamePadUI::BackupSetting() {
  if (System() != nullptr) System()->BackupPadKeys();
}

// Restoring does not use up the backup: the same one can be put back again after further changes.
void lwGamePadUI::RestoreSetting() {
  if (System() != nullptr) System()->RestorePadKeys();
}

void lwGamePadUI::UnbindButton(int32_t iUIButton) {
  if (System() == nullptr) return;
  // Goes through the whole table instead of stopping at the first match, because two pad buttons
  // can carry the same UI button, for example 2 and 8 both serving 3.
  for (int32_t i = 0; i < static_cast<int32_t>(QdInputSystem::PAD_KEY_COUNT); ++i) {
    if (System()->GetPadKeyValue(i) == iUIButton) System()->SetPadKey(i, 0, 0);
  }
}

void lwGamePadUI::EraseUnbindButtonInfo() { Scratch().iUnbindedUIButton = 0; }
int32_t lwGamePadUI::GetUnbindedUIButtonIndex() const { return Scratch().iUnbindedUIButton; }
void lwGamePadUI::RecordPressedButtonIndex(int32_t iIndex) { Scratch().iPressedButtonIndex = iIndex; }
int32_t lwGamePadUI::GetPressedButtonIndex() const { return Scratch().iPressedButtonIndex; }
void lwGamePadUI::RecordPressedUkey(int32_t iUKey) { Scratch().iPressedUKey = iUKey; }
int32_t lwGamePadUI::GetPressedUkey() const { return Scratch().iPressedUKey; }
void lwGamePadUI::RecordPressedButtonName(lwWString kName) { Scratch().kPressedButtonName = kName.GetWString(); }
lwWString lwGamePadUI::GetPressedButtonName() const { return lwWString(Scratch().kPressedButtonName); }
