#pragma once
// The client's input system: keyboard and mouse driven by the main window's
// messages, gamepads from an inner DirectInput 8 system made from the same
// parameters, and the sticks and buttons of gamepad 0 turned into presses
// of the keys bound to configurable action keys.
#include <array>
#include <cstdint>

#include "client/app/NiInputSystem.h"
#include "platform/win32/WindowTypes.h"

class NiInputGamePad;
class QdInputKeyboard;

class QdInputSystem : public NiInputSystem {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t PAD_KEY_COUNT = 16;
  static constexpr float DEFAULT_AXIS_KEY_THRESHOLD = 0.8f;

  struct PadKey {
    int32_t iActionKey = 0;
    int32_t iSetupValue = 0;
  };

  // Without parameters: no action map and no inner system.
  explicit QdInputSystem(CreateParams* pkParams);
  ~QdInputSystem() override;

  NiInputDevice* OpenGamePad(uint32_t uiIndex, uint32_t uiSlot) override;
  NiInputDevice* OpenMouse() override;
  NiInputDevice* OpenKeyboard() override;
  uint32_t CheckEnumerationStatus() override { return 0; }

  // Key and mouse messages of the main window; true when used.
  bool HandleWindowMessage(uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam);
  // Every key down goes up (reported), mouse buttons 0-2 go up (not
  // reported), and the emulated stick keys go up (reported).
  void ReleaseAllInput();

  // The stick-to-key step for a gamepad, once a frame.
  void UpdateGamePadKeys(NiInputGamePad* pkGamePad);
  bool IsStickKeyDown(int32_t iKey) const;
  void SetAxisKeyThreshold(float fThreshold);
  float GetAxisKeyThreshold() const { return m_fAxisKeyThreshold; }

  // The gamepad set-up window's table of what each emulated key stands for.
  void BackupPadKeys() { m_akPadKeyBackup = m_akPadKeys; }
  void RestorePadKeys() { m_akPadKeys = m_akPadKeyBackup; }
  void SetPadKey(int32_t iIndex, int32_t iActionKey, int32_t iSetupValue);
  const PadKey& GetPadKey(int32_t iIndex) const;
  int32_t GetPadKeyValue(int32_t iIndex) const;
  int32_t GetPadKeyValueIfSet(int32_t iIndex) const;
  int32_t FindPadKeyByValue(int32_t iValue) const;

  NiInputSystem* GetInnerSystem() const { return m_spInner; }

 private:
  QdInputKeyboard* Keyboard() const;
  void EmulatedKeyDown(int32_t iKey);
  void EmulatedKeyUp(int32_t iKey);
  // The key code bound to the emulated key's action key, or 0.
  uint32_t CodeOfEmulatedKey(int32_t iKey) const;

  NiInputSystemPtr m_spInner;
  float m_fAxisKeyThreshold = DEFAULT_AXIS_KEY_THRESHOLD;
  std::array<PadKey, PAD_KEY_COUNT> m_akPadKeys{};
  std::array<PadKey, PAD_KEY_COUNT> m_akPadKeyBackup{};
  std::array<uint8_t, PAD_KEY_COUNT> m_aucPrevious{};
  std::array<uint8_t, PAD_KEY_COUNT> m_aucCurrent{};
};
