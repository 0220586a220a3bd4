#pragma once
// The antique collection window and the three item exchange windows: the
// material dropped, its targets shown and cycled, the trade asked for and
// the answers to it. The exchange forms are a
// built-in table; the one in use is the first whose window is open.
#include <cstdint>
#include <optional>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;
class QdBase_Item;
struct SItemPos;
namespace Kt {
class Stream;
}

namespace AntiqueExchangeWnd {

struct SExchangeForm {
  const wchar_t* pcFormId;
  int32_t iKind;
  int32_t iCountText;
  int32_t iHelpText;
  int32_t iWrongMaterialText;
};

// The open exchange form's row; null when none is open.
const SExchangeForm* ActiveExchangeForm();

void InitCollectAntiqueWnd(lwUIWnd kWindow);
void InitExchangeItemWnd(lwUIWnd kWindow);

// A material dropped on the material icon; false, with the icon cleared,
// for an item that is no material.
bool OnMouseUpChangeAntiqueIcon(lwUIWnd kIcon);
bool OnMouseUpChangeIcon(lwUIWnd kIcon, int32_t iKind);
// The placed material's first target, or the exchange's counts; false
// without a material or targets.
bool ShowTargetAntiqueItem(lwUIWnd kWindow);
bool ShowTargetItem(lwUIWnd kWindow, int32_t iKind);
// The next (up) or the previous target of the placed material.
void ClickAntiqueButtonUpDown(lwUIWnd kWindow, bool bUp);
void ClickItemButtonUpDown(lwUIWnd kWindow, int32_t iKind, bool bUp);
// Asks whether to trade the antique for the shown target; once confirmed,
// asks the server for it in the name of the window's owner.
void ClickChangeAntiqueButton(lwUIWnd kWindow, bool bConfirmed);
// Asks whether to trade the placed material for the shown target; once
// confirmed, asks the server for the trade of that exchange kind and hides
// the arrows until the answer.
void ClickChangeItemButton(lwUIWnd kWindow, bool bConfirmed, int32_t iKind);

// A bag item placed by itself: the open antique window takes an antique
// of store kind 6, the open exchange form a material of its kind, showing
// its first target; another item resets the window with the refusal.
// None when neither window is open with both icons.
std::optional<bool> PlaceMaterial(const SItemPos& kPosition, const QdBase_Item& kItem);

// The answers 17130 and 17132; false for another type or an answer too
// short to read.
bool RecvPacket(uint16_t usType, Kt::Stream& kPacket);

void RegisterScript(lua_State* L);

}  // namespace AntiqueExchangeWnd
