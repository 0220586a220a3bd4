#pragma once
// The input system over DirectInput 8: it creates DirectInput, enumerates
// the attached devices (gamepads through action mapping with a default
// format of 21 controls, keyboards and mice as plain devices) and opens
// DirectInput keyboard, mouse and gamepad devices.
#include <array>
#include <cstdint>
#include <string>

#include "client/app/NiInputSystem.h"
#include "platform/dinput/DInputTypes.h"

class IDirectInput8A;
class IDirectInputDevice8A;

class NiDI8InputSystem : public NiInputSystem {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t ACTION_COUNT = 21;

  class DI8CreateParams : public CreateParams {
   public:
    static const NiTypeRecord ms_kTypeRecord;
    const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

    HINSTANCE GetInstance() const { return m_hInstance; }
    HWND GetWindow() const { return m_hWindow; }
    void SetInstance(HINSTANCE hInstance) { m_hInstance = hInstance; }
    void SetWindow(HWND hWindow) { m_hWindow = hWindow; }
    // Renames the control whose application data is the index; null forgets.
    void SetControlName(uint32_t uiIndex, const char* pcName);
    // Null when not renamed.
    const char* GetControlName(uint32_t uiIndex) const;

   private:
    HINSTANCE m_hInstance = nullptr;
    HWND m_hWindow = nullptr;
    std::array<std::string, ACTION_COUNT> m_akNames;
    std::array<bool, ACTION_COUNT> m_abNamed{};
  };

  // Null when DirectInput cannot be made (no instance or window handle, or
  // DirectInput refused).
  static NiDI8InputSystem* Create(DI8CreateParams* pkParams);
  ~NiDI8InputSystem() override;

  NiInputDevice* OpenGamePad(uint32_t uiIndex, uint32_t uiSlot) override;
  NiInputDevice* OpenMouse() override;
  NiInputDevice* OpenKeyboard() override;
  uint32_t HandleDeviceChanges() override;
  uint32_t CheckEnumerationStatus() override;
  uint32_t ConfigureDevices() override;
  uint32_t Initialize(CreateParams* pkParams) override;
  void Shutdown() override;
  virtual uint32_t EnumerateControls(NiInputDevice::Description* pkDescription, IDirectInputDevice8A* pkDevice);
  uint32_t EnumerateDevices();

  // The default format as built for enumeration; its action names are
  // the overrides where given.
  const DIACTIONFORMATA& GetActionFormat() const { return m_kFormat; }
  const char* GetActionName(uint32_t uiAction) const;

 private:
  NiDI8InputSystem() = default;
  void BuildActionFormat();
  // One device offered by the semantic enumeration.
  void AddDefaultActionMappedDevice(const DIDEVICEINSTANCEA& kInstance, IDirectInputDevice8A* pkDevice);
  void AddPlainDevice(const DIDEVICEINSTANCEA& kInstance);
  NiInputDevice::Description* MakeDescription(const DIDEVICEINSTANCEA& kInstance) const;
  NiInputDevice::Description* FirstAvailableOfType(int32_t eType);
  // The keyboard or the mouse, opened on the first description of its type.
  NiInputDevice* OpenPlainDevice(int32_t eType);
  static int GamePadCallback(const DIDEVICEINSTANCEA* pkInstance, IDirectInputDevice8A* pkDevice, uint32_t uiFlags,
                             uint32_t uiRemaining, void* pvRef);
  static int DeviceCallback(const DIDEVICEINSTANCEA* pkInstance, void* pvRef);
  static int ControlCallback(const DIDEVICEOBJECTINSTANCEA* pkObject, void* pvRef);

  IDirectInput8A* m_pkDirectInput = nullptr;
  bool m_bEnumerated = false;
  std::array<DIACTIONA, ACTION_COUNT> m_akActions{};
  DIACTIONFORMATA m_kFormat;
  std::array<std::string, ACTION_COUNT> m_akNameOverrides;
  std::array<bool, ACTION_COUNT> m_abNamed{};
};
