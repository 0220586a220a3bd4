/*
 * Translates SDL events into state changes on DirectInput-style devices. Handle sorts events by
 * type: keyboard and mouse go straight to their devices, while controller and joystick events are
 * looked up by SDL instance id in a shared map. Attach and Detach keep that map in step with what
 * is plugged in, and an entry holds either a controller or a joystick handle, which decides which
 * events it accepts.
 */
#include "platform/sdl/SdlInputFeeder.h"

#include <SDL2/SDL.h>

#include "platform/dinput/DInputMachine.h"
#include "platform/sdl/SdlKeyTable.h"

namespace {

constexpr uint32_t kControllerAxes = 4;
// Ten buttons come from ControllerButtonObject as 0 to 9; the two triggers take 10 and 11.
constexpr uint32_t kControllerButtons = 12;
constexpr uint32_t kJoystickAxes = 8;
constexpr uint32_t kJoystickButtons = 12;
constexpr int32_t kDeviceWheelStep = 120;
// SDL triggers run from 0 to 32767, so 16384 is the first value past the middle: 16383 still reads
// as released.
constexpr int16_t kTriggerPressed = 16384;

// The controller's objects in the order the default action format maps.
int ControllerAxisObject(uint8_t ucAxis) {
  switch (ucAxis) {
    case SDL_CONTROLLER_AXIS_LEFTY: return 0;
    case SDL_CONTROLLER_AXIS_LEFTX: return 1;
    case SDL_CONTROLLER_AXIS_RIGHTY: return 2;
    case SDL_CONTROLLER_AXIS_RIGHTX: return 3;
    default: return -1;
  }
}

int ControllerButtonObject(uint8_t ucButton) {
  switch (ucButton) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return 6;
    case SDL_CONTROLLER_BUTTON_START: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
    default: return -1;
  }
}

// Up, right, down, left of the D-pad.
int DPadIndex(uint8_t ucButton) {
  switch (ucButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 0;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 1;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 2;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 3;
    default: return -1;
  }
}

// Joins the four held flags into one SDL hat value. Up with right gives 4500, while an opposite
// pair such as up with down matches no direction and reads as centred, -1.
int HatOfDPad(const bool abDPad[4]) {
  uint8_t ucHat = SDL_HAT_CENTERED;
  if (abDPad[0]) ucHat |= SDL_HAT_UP;
  if (abDPad[1]) ucHat |= SDL_HAT_RIGHT;
  if (abDPad[2]) ucHat |= SDL_HAT_DOWN;
  if (abDPad[3]) ucHat |= SDL_HAT_LEFT;
  return SdlHatAngle(ucHat);
}

uint32_t MouseButtonOf(uint8_t ucButton) {
  switch (ucButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return 8;
  }
}

}  // namespace

int SdlHatAngle(int iHat) {
  switch (iHat) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return -1;
  }
}

// Needs SDL's joystick subsystem to be running already, since it enumerates and opens the devices
// here.
SdlInputFeeder::SdlInputFeeder()
    : m_spKeyboard(DInputMachine::Get().AttachKeyboard()), m_spMouse(DInputMachine::Get().AttachMouse()) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Attach(i);
}

SdlInputFeeder::~SdlInputFeeder() {
  // Devices are unplugged before their SDL handles are closed. This must all happen before
  // SDL_Quit.
  m_spKeyboard->Unplug();
  m_spMouse->Unplug();
  for (auto& kEntry : m_kDevices) {
    kEntry.second.spDevice->Unplug();
    if (kEntry.second.pkController) SDL_GameControllerClose(kEntry.second.pkController);
    if (kEntry.second.pkJoystick) SDL_JoystickClose(kEntry.second.pkJoystick);
  }
}

// Takes SDL's device index, which can shift as devices come and go, so the entry is stored under
// the instance id instead. If opening fails nothing is stored, and later events from that device
// are ignored.
void SdlInputFeeder::Attach(int iIndex) {
  GameDevice kDevice;
  DInputDeviceSetup kSetup;
  if (SDL_IsGameController(iIndex)) {
    kDevice.pkController = SDL_GameControllerOpen(iIndex);
    if (!kDevice.pkController) return;
    kSetup.kInstanceName = kSetup.kProductName = SDL_GameControllerName(kDevice.pkController);
    kSetup.uiType = DI8DEVTYPE_GAMEPAD;
    kSetup.uiAxes = kControllerAxes;
    kSetup.uiButtons = kControllerButtons;
    kSetup.uiPovs = 1;
  } else {
    kDevice.pkJoystick = SDL_JoystickOpen(iIndex);
    if (!kDevice.pkJoystick) return;
    const char* pcName = SDL_JoystickName(kDevice.pkJoystick);
    kSetup.kInstanceName = kSetup.kProductName = pcName ? pcName : "Joystick";
    kSetup.uiType = DI8DEVTYPE_JOYSTICK;
    // Extra axes and buttons are cut off at the limits: a stick with 10 axes and 6 buttons is set
    // up with 8 and 6.
    kSetup.uiAxes = std::min<uint32_t>(static_cast<uint32_t>(SDL_JoystickNumAxes(kDevice.pkJoystick)), kJoystickAxes);
    kSetup.uiButtons =
        std::min<uint32_t>(static_cast<uint32_t>(SDL_JoystickNumButtons(kDevice.pkJoystick)), kJoystickButtons);
    kSetup.uiPovs = static_cast<uint32_t>(SDL_JoystickNumHats(kDevice.pkJoystick));
  }
  // This is the range of SDL's signed 16-bit axis values, so the event handlers can pass them on
  // without scaling.
  kSetup.iAxisMin = -32768;
  kSetup.iAxisMax = 32767;
  kDevice.spDevice = DInputMachine::Get().Attach(kSetup);
  m_kDevices[SDL_JoystickGetDeviceInstanceID(iIndex)] = kDevice;
}

void SdlInputFeeder::Detach(int32_t iInstance) {
  auto kIt = m_kDevices.find(iInstance);
  if (kIt == m_kDevices.end()) return;
  // The device is told it is gone before the map entry, and with it this class's reference, is
  // erased.
  kIt->second.spDevice->Unplug();
  if (kIt->second.pkController) SDL_GameControllerClose(kIt->second.pkController);
  if (kIt->second.pkJoystick) SDL_JoystickClose(kIt->second.pkJoystick);
  m_kDevices.erase(kIt);
}

// SDL reports one D-pad button at a time, so the flags remember the others. Holding up and then
// pressing right gives 4500; letting go of up then leaves 9000.
void SdlInputFeeder::SetDPad(GameDevice& kDevice, int iButton, bool bDown) {
  kDevice.abDPad[iButton] = bDown;
  kDevice.spDevice->SetPov(0, HatOfDPad(kDevice.abDPad));
}

void SdlInputFeeder::Handle(const SDL_Event& kEvent) {
  switch (kEvent.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SdlKey kKey = SdlKeyOfScancode(kEvent.key.keysym.scancode);
      // A scan code of zero means the key table has no match, and the key is dropped.
      if (kKey.ucScanCode != 0) m_spKeyboard->SetKey(kKey.Dik(), kEvent.type == SDL_KEYDOWN);
      break;
    }
    case SDL_MOUSEMOTION: m_spMouse->MoveMouse(kEvent.motion.xrel, kEvent.motion.yrel, 0); break;
    // One wheel notch is 120 units in DirectInput, so a wheel.y of -2 becomes -240.
    case SDL_MOUSEWHEEL: m_spMouse->MoveMouse(0, 0, kEvent.wheel.y * kDeviceWheelStep); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      m_spMouse->SetMouseButton(MouseButtonOf(kEvent.button.button), kEvent.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_JOYDEVICEADDED:
      // In this event "which" is a device index, hence the conversion to an instance id. SDL also
      // queues the event for devices present at start-up, which the constructor has already
      // attached; the check keeps them from being opened twice.
      if (m_kDevices.count(SDL_JoystickGetDeviceInstanceID(kEvent.jdevice.which)) == 0) Attach(kEvent.jdevice.which);
      break;
    // Here "which" is already the instance id, so it goes to Detach as it is.
    case SDL_JOYDEVICEREMOVED: Detach(kEvent.jdevice.which); break;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: HandleController(kEvent); break;
    case SDL_JOYAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYHATMOTION: HandleJoystick(kEvent); break;
    default: break;
  }
}

void SdlInputFeeder::HandleController(const SDL_Event& kEvent) {
  // SDL's controller axis, button and device events keep "which" at the same place, so one lookup
  // serves them all.
  auto kIt = m_kDevices.find(kEvent.cdevice.which);
  if (kIt == m_kDevices.end() || !kIt->second.pkController) return;
  GameDevice& kDevice = kIt->second;
  if (kEvent.type == SDL_CONTROLLERAXISMOTION) {
    const uint8_t ucAxis = kEvent.caxis.axis;
    // Triggers are axes in SDL but buttons here, so they are taken out before
    // ControllerAxisObject, which would return -1 for them.
    if (ucAxis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || ucAxis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
      kDevice.spDevice->SetButton(ucAxis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 10 : 11, kEvent.caxis.value >= kTriggerPressed);
      return;
    }
    const int iObject = ControllerAxisObject(ucAxis);
    if (iObject >= 0) kDevice.spDevice->SetAxis(static_cast<uint32_t>(iObject), kEvent.caxis.value);
    return;
  }
  const bool bDown = kEvent.type == SDL_CONTROLLERBUTTONDOWN;
  // The D-pad is tested first because its buttons feed the point of view and have no button number
  // of their own.
  const int iDPad = DPadIndex(kEvent.cbutton.button);
  if (iDPad >= 0) {
    SetDPad(kDevice, iDPad, bDown);
    return;
  }
  const int iObject = ControllerButtonObject(kEvent.cbutton.button);
  // Buttons without a number, such as the guide button, are ignored.
  if (iObject >= 0) kDevice.spDevice->SetButton(static_cast<uint32_t>(iObject), bDown);
}

void SdlInputFeeder::HandleJoystick(const SDL_Event& kEvent) {
  auto kIt = m_kDevices.find(kEvent.jaxis.which);
  // Controllers speak through their controller events.
  if (kIt == m_kDevices.end() || !kIt->second.pkJoystick) return;
  // Axis, button and hat numbers pass through as SDL counts them; only the hat's value is
  // translated, for example right with down to 13500.
  const std::shared_ptr<DInputDevice>& spDevice = kIt->second.spDevice;
  switch (kEvent.type) {
    case SDL_JOYAXISMOTION: spDevice->SetAxis(kEvent.jaxis.axis, kEvent.jaxis.value); break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: spDevice->SetButton(kEvent.jbutton.button, kEvent.type == SDL_JOYBUTTONDOWN); break;
    case SDL_JOYHATMOTION: spDevice->SetPov(kEvent.jhat.hat, SdlHatAngle(kEvent.jhat.value)); break;
    default: break;
  }
}
