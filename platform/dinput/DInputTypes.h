#pragma once
// The DirectInput 8 interface as the input code calls it: records, flags,
// result codes and semantics, written for this stand-in. Records keep the
// Windows shape where their size is part of the contract: a buffered data
// item is 20 bytes with 32-bit application data, and the action format and
// action carry the sizes DirectInput checks (328 and 40 bytes; 4 data bytes
// per action) in their size fields.
#include <cstdint>

#include "platform/win32/Guid.h"
#include "platform/win32/WindowHandle.h"

using DIHRESULT = int32_t;

constexpr DIHRESULT DI_OK = 0;
constexpr DIHRESULT DI_NOEFFECT = 1;
constexpr DIHRESULT DI_BUFFEROVERFLOW = 1;
constexpr DIHRESULT DIERR_OTHERAPPHASPRIO = static_cast<DIHRESULT>(0x80070005);
constexpr DIHRESULT DIERR_NOTACQUIRED = static_cast<DIHRESULT>(0x8007000C);
constexpr DIHRESULT DIERR_NOTINITIALIZED = static_cast<DIHRESULT>(0x80070015);
constexpr DIHRESULT DIERR_INPUTLOST = static_cast<DIHRESULT>(0x8007001E);
constexpr DIHRESULT DIERR_INVALIDPARAM = static_cast<DIHRESULT>(0x80070057);
constexpr DIHRESULT DIERR_UNSUPPORTED = static_cast<DIHRESULT>(0x80004001);
constexpr DIHRESULT DIERR_GENERIC = static_cast<DIHRESULT>(0x80004005);
constexpr DIHRESULT DIERR_DEVICENOTREG = static_cast<DIHRESULT>(0x80040154);
constexpr DIHRESULT DIERR_NOTBUFFERED = static_cast<DIHRESULT>(0x80040207);
constexpr DIHRESULT DIERR_UNPLUGGED = static_cast<DIHRESULT>(0x80040209);
constexpr DIHRESULT DIERR_MAPFILEFAIL = static_cast<DIHRESULT>(0x8004020B);

constexpr uint32_t DIRECTINPUT_VERSION = 0x0800;

// Enumeration answers and filters.
constexpr int DIENUM_STOP = 0;
constexpr int DIENUM_CONTINUE = 1;
constexpr uint32_t DI8DEVCLASS_ALL = 0;
constexpr uint32_t DIEDFL_ATTACHEDONLY = 0x00000001;
constexpr uint32_t DIDFT_ALL = 0x00000000;

// Device types (low byte of a device's type word).
constexpr uint32_t DI8DEVTYPE_DEVICE = 0x11;
constexpr uint32_t DI8DEVTYPE_MOUSE = 0x12;
constexpr uint32_t DI8DEVTYPE_KEYBOARD = 0x13;
constexpr uint32_t DI8DEVTYPE_JOYSTICK = 0x14;
constexpr uint32_t DI8DEVTYPE_GAMEPAD = 0x15;
constexpr uint32_t DI8DEVTYPE_DRIVING = 0x16;
constexpr uint32_t DI8DEVTYPE_FLIGHT = 0x17;
constexpr uint32_t DI8DEVTYPE_1STPERSON = 0x18;
constexpr uint32_t DI8DEVTYPE_DEVICECTRL = 0x19;
constexpr uint32_t DI8DEVTYPE_SCREENPOINTER = 0x1A;
constexpr uint32_t DI8DEVTYPE_REMOTE = 0x1B;
constexpr uint32_t DI8DEVTYPE_SUPPLEMENTAL = 0x1C;
constexpr uint32_t GET_DIDEVICE_TYPE(uint32_t devType) { return devType & 0xFF; }

// Object types of EnumObjects.
constexpr uint32_t DIDFT_RELAXIS = 0x00000001;
constexpr uint32_t DIDFT_ABSAXIS = 0x00000002;
constexpr uint32_t DIDFT_AXIS = 0x00000003;
constexpr uint32_t DIDFT_PSHBUTTON = 0x00000004;
constexpr uint32_t DIDFT_BUTTON = 0x0000000C;
constexpr uint32_t DIDFT_POV = 0x00000010;

// Cooperative levels.
constexpr uint32_t DISCL_EXCLUSIVE = 0x00000001;
constexpr uint32_t DISCL_NONEXCLUSIVE = 0x00000002;
constexpr uint32_t DISCL_FOREGROUND = 0x00000004;
constexpr uint32_t DISCL_BACKGROUND = 0x00000008;

// Semantics: the type bits of an action's semantic.
constexpr uint32_t DISEM_TYPE_MASK = 0x00000600;
constexpr uint32_t DISEM_TYPE_AXIS = 0x00000200;
constexpr uint32_t DISEM_TYPE_BUTTON = 0x00000400;
constexpr uint32_t DISEM_TYPE_POV = 0x00000600;

// How an action was mapped.
constexpr uint32_t DIAH_UNMAPPED = 0x00000000;
constexpr uint32_t DIAH_DEFAULT = 0x00000020;

// Configuration dialog.
constexpr uint32_t DICD_DEFAULT = 0x00000000;
constexpr uint32_t DICD_EDIT = 0x00000001;

// Object identities.
extern const GUID GUID_XAxis;
extern const GUID GUID_YAxis;
extern const GUID GUID_ZAxis;
extern const GUID GUID_RxAxis;
extern const GUID GUID_RyAxis;
extern const GUID GUID_RzAxis;
extern const GUID GUID_Slider;
extern const GUID GUID_Button;
extern const GUID GUID_Key;
extern const GUID GUID_POV;
extern const GUID GUID_SysKeyboard;
extern const GUID GUID_SysMouse;

struct DIDEVICEINSTANCEA {
  uint32_t dwSize = sizeof(DIDEVICEINSTANCEA);
  GUID guidInstance;
  GUID guidProduct;
  uint32_t dwDevType = 0;
  char tszInstanceName[260] = {};
  char tszProductName[260] = {};
};

struct DIDEVICEOBJECTINSTANCEA {
  uint32_t dwSize = sizeof(DIDEVICEOBJECTINSTANCEA);
  GUID guidType;
  uint32_t dwOfs = 0;
  uint32_t dwType = 0;
  uint32_t dwFlags = 0;
  char tszName[260] = {};
};

// One buffered item.
struct DIDEVICEOBJECTDATA {
  uint32_t dwOfs;
  uint32_t dwData;
  uint32_t dwTimeStamp;
  uint32_t dwSequence;
  uint32_t uAppData;
};
static_assert(sizeof(DIDEVICEOBJECTDATA) == 20, "a buffered item is 20 bytes");

constexpr uint32_t DIACTION_SIZE = 40;
constexpr uint32_t DIACTIONFORMAT_SIZE = 328;

struct DIACTIONA {
  uint32_t uAppData = 0;
  uint32_t dwSemantic = 0;
  uint32_t dwFlags = 0;
  const char* lptszActionName = nullptr;
  // Filled by BuildActionMap: the device and object the action sits on.
  GUID guidInstance;
  uint32_t dwObjID = 0;
  uint32_t dwHow = DIAH_UNMAPPED;
};

struct DIACTIONFORMATA {
  uint32_t dwSize = DIACTIONFORMAT_SIZE;
  uint32_t dwActionSize = DIACTION_SIZE;
  uint32_t dwDataSize = 0;
  uint32_t dwNumActions = 0;
  DIACTIONA* rgoAction = nullptr;
  GUID guidActionMap;
  uint32_t dwGenre = 0;
  uint32_t dwBufferSize = 0;
  int32_t lAxisMin = 0;
  int32_t lAxisMax = 0;
  HINSTANCE hInstString = nullptr;
  uint64_t ftTimeStamp = 0;
  uint32_t dwCRC = 0;
  char tszActionMap[260] = {};
};

// The data formats a device can be read with.
enum class DIDATAFORMAT { Keyboard, Mouse2 };
constexpr DIDATAFORMAT c_dfDIKeyboard = DIDATAFORMAT::Keyboard;
constexpr DIDATAFORMAT c_dfDIMouse2 = DIDATAFORMAT::Mouse2;

// Properties: the buffer size in items, the dead zone in ten-thousandths of
// an axis's range.
enum class DIPROPERTY { BufferSize, DeadZone };
struct DIPROPDWORD {
  uint32_t dwObj = 0;
  uint32_t dwHow = 0;
  uint32_t dwData = 0;
};

// Offsets of the mouse's buffered items.
constexpr uint32_t DIMOFS_X = 0;
constexpr uint32_t DIMOFS_Y = 4;
constexpr uint32_t DIMOFS_Z = 8;
constexpr uint32_t DIMOFS_BUTTON0 = 12;
