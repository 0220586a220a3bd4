/*
 * Decides whether an inventory move costs the player extra rows and, if so, asks first. The
 * GetLosing functions find which end of the move is the worn slot and let LosingItem compare the
 * values of the two items. The Confirm functions take such an item together with the packet of the
 * move and raise the question through AskBeforeLosing. The comparison ignores use time; that is
 * tested only in the Confirm step, so an expired item can be returned as losing and still raise no
 * box.
 */
#include "client/uiscript/UIExtendSlotMoves.h"

#include "base/text/Stream.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CAbilObject.h"

namespace UIExtendSlotMoves {
namespace {

constexpr uint16_t kExtendValueAbil = 12110;
constexpr int32_t kLosingSlotsText = 269;
constexpr int32_t kLosingSlotsBox = 27;
const SItemPos kPetSlot(7, 26);
const SItemPos kValueSlots[] = {SItemPos(7, 10), SItemPos(7, 30)};

bool IsValueSlot(const SItemPos& position) { return position == kValueSlots[0] || position == kValueSlots[1]; }

// The worn one of the two positions is the given slot's; the other is the
// item moved in, or an empty place.
QdBase_Item LosingItem(const SItemPos& worn, const SItemPos& other, int32_t (*value)(const QdBase_Item&)) {
  // The value function is passed in, so pets and items share one comparison while each reads its
  // ability from its own kind of definition.
  QdUIScriptServices& services = UIScriptServices();
  if (services.PlayerUnit() == nullptr || !services.HasInventory()) return QdBase_Item();
  QdBase_Item wornItem;
  QdBase_Item otherItem;
  services.InventoryItemAt(worn, wornItem);
  services.InventoryItemAt(other, otherItem);
  // Only a strictly lower value counts as a loss: replacing 2 by 1 returns the worn item,
  // replacing 2 by 2 returns the empty one.
  return value(otherItem) < value(wornItem) ? wornItem : QdBase_Item();
}

// True means the question was raised with the packet attached, so a caller can tell a held move
// from one that needs no answer.
bool AskBeforeLosing(bool counts, const Kt::Stream& packet) {
  if (!counts) return false;
  UIScriptServices().CloseToolTips();
  CallOkCancelBox(TTW(kLosingSlotsText), 96, 97, &packet, true, kLosingSlotsBox, nullptr, true);
  return true;
}

}  // namespace

int32_t PetExtendValue(const QdBase_Item& pet) {
  QdItem_PetInfo* info = nullptr;
  if (!pet.GetExtInfo(info) || info == nullptr) return 0;
  const SClassKey& key = info->GetClassKey();
  // The definition is looked up by iClass and nLv together, so pets of one class can have
  // different values.
  const QdClassPetDef* def = UIScriptServices().PetClassDef(key.iClass, key.nLv);
  return def != nullptr ? def->GetAbil(kExtendValueAbil) : 0;
}

int32_t ItemExtendValue(const QdBase_Item& item) {
  const CAbilObject* def = UIScriptServices().ItemDef(item.ItemNo());
  return def != nullptr ? def->GetAbil(kExtendValueAbil) : 0;
}

QdBase_Item GetLosingExtendPet(const SItemPos& a, const SItemPos& b) {
  // Either end of the move may be the worn slot, so both orders are tried and the worn position is
  // handed over first.
  if (a == kPetSlot) return LosingItem(a, b, &PetExtendValue);
  if (b == kPetSlot) return LosingItem(b, a, &PetExtendValue);
  return QdBase_Item();
}

QdBase_Item GetLosingExtendItem(const SItemPos& a, const SItemPos& b) {
  if (IsValueSlot(a)) return LosingItem(a, b, &ItemExtendValue);
  if (IsValueSlot(b)) return LosingItem(b, a, &ItemExtendValue);
  return QdBase_Item();
}

bool ConfirmPetExtendSlotMove(const QdBase_Item& pet, const Kt::Stream& packet) {
  return AskBeforeLosing(!pet.IsUseTimeOver() && PetExtendValue(pet) > 0, packet);
}

bool ConfirmItemExtendSlotMove(const QdBase_Item& item, const Kt::Stream& packet) {
  return AskBeforeLosing(!item.IsUseTimeOver() && ItemExtendValue(item) > 0, packet);
}

}  // namespace UIExtendSlotMoves
