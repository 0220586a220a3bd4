#pragma once
// The display's input devices for the DirectInput stand-in: the keyboard
// (by DirectInput key code), the mouse (relative motion, wheel, buttons) and
// each game controller or joystick, attached to the DInputMachine as they
// come and unplugged as they go.
//
// Game controllers are laid out so that the default gamepad action format
// maps them as a gamepad: axes left Y, left X, right Y, right X (sticks 1
// and 2); buttons south, east, west, north, left shoulder, right shoulder,
// back, start, left stick, right stick, left trigger, right trigger (the
// format's R DOWN, R RIGHT, R LEFT, R UP, L1, R1, SELECT, START, A, B, L2,
// R2; a trigger counts as pressed past half way); the D-pad as one point of
// view in hundredths of a degree (-1 centred). Other joysticks give their
// first 8 axes, 12 buttons and hats in their own order.
#include <map>
#include <memory>

union SDL_Event;
class DInputDevice;
struct _SDL_GameController;
struct _SDL_Joystick;

class SdlInputFeeder {
 public:
  // Attaches the keyboard, the mouse and the devices present now.
  SdlInputFeeder();
  ~SdlInputFeeder();
  SdlInputFeeder(const SdlInputFeeder&) = delete;
  SdlInputFeeder& operator=(const SdlInputFeeder&) = delete;

  void Handle(const SDL_Event& kEvent);

 private:
  struct GameDevice {
    std::shared_ptr<DInputDevice> spDevice;
    _SDL_GameController* pkController = nullptr;
    _SDL_Joystick* pkJoystick = nullptr;
    bool abDPad[4] = {};
  };

  void Attach(int iIndex);
  void Detach(int32_t iInstance);
  void HandleController(const SDL_Event& kEvent);
  void HandleJoystick(const SDL_Event& kEvent);
  void SetDPad(GameDevice& kDevice, int iButton, bool bDown);

  std::shared_ptr<DInputDevice> m_spKeyboard;
  std::shared_ptr<DInputDevice> m_spMouse;
  std::map<int32_t, GameDevice> m_kDevices;
};

// A hat's position in hundredths of a degree clockwise from up; -1 centred.
int SdlHatAngle(int iHat);
