/*
 * Builds the packets with which item icons ask the server for moves, splits, item uses and
 * quick-slot changes, then sends them or hands them to a confirmation box. The order of the Push
 * calls is the layout of each request, so it must not be changed on this side alone. Requests that
 * carry a time stamp take it while the packet is built, and the NPC GUIDs come from the shared
 * script layer state.
 */
#include "client/uiscript/icon/UIItemRequests.h"

#include "base/text/Stream.h"
#include "client/actor/ActorServices.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/IUIChatGuildPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIExtendSlotMoves.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/icon/UIItemUseRules.h"
#include "rules/items/QdBase_Item.h"
#include "rules/player/QdPet.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using UIItemUseRules::IsWindowActive;

constexpr uint16_t kItemMovePacket = 12347;
constexpr uint16_t kItemSellRequestPacket = 14124;
constexpr int32_t kAskedMoveBox = 29;
constexpr int32_t kBagFullText = 3074;
constexpr int32_t kNoPetText = 355;
const SItemPos kWornPet(7, 26);

// A default-constructed position counts as null, and one null end is enough to drop a request.
bool HasNullPosition(const SItemPos& a, const SItemPos& b) { return a == SItemPos() || b == SItemPos(); }

// The GUID of the pet worn in the player's pet slot; null without one.
Kt::GUID WornPetGuid() {
  QdBase_Item petItem;
  return UIScriptServices().InventoryItemAt(kWornPet, petItem) ? petItem.Guid() : Kt::GUID();
}

// The worn pet is out as a pet pilot and ready; its absence is told.
bool PetIsReady(const Kt::GUID& petGuid) {
  CUnit* unit = nullptr;
  // The warning belongs only to a pet that is not found; one that is found but not usable gives
  // false without a message.
  if (!UIScriptServices().FindPilot(petGuid, unit) || unit == nullptr) {
    UIScriptServices().AddWarnData(TTW(kNoPetText), 1, 0);
    return false;
  }
  const auto* pet = dynamic_cast<const QdPet*>(unit);
  return pet != nullptr && pet->IsUsable();
}

// A move that replaces the worn pet or a worn value item by one of lower
// value asks first; false when it went unasked.
bool AskBeforeLosingSlots(const SItemPos& source, const SItemPos& target, const Kt::Stream& packet) {
  const QdBase_Item pet = UIExtendSlotMoves::GetLosingExtendPet(source, target);
  // A pet at stake settles the result alone, and the worn item is then not looked at.
  if (!pet.IsEmpty()) return UIExtendSlotMoves::ConfirmPetExtendSlotMove(pet, packet);
  const QdBase_Item item = UIExtendSlotMoves::GetLosingExtendItem(source, target);
  return !item.IsEmpty() && UIExtendSlotMoves::ConfirmItemExtendSlotMove(item, packet);
}

}  // namespace

void SendItemMove(const SItemPos& source, const SItemPos& target) {
  if (HasNullPosition(source, target)) return;
  Kt::Stream packet(kItemMovePacket);
  packet.Push(source);
  packet.Push(target);
  packet.Push(UIScriptServices().ServerTimeStamp32());
  packet.Push(UIScriptLayer().safeNpcGuid);
  // The packet is complete by now because the question receives it whole. True from the question
  // holds back the direct send, which would otherwise go out before the player's answer.
  if (!AskBeforeLosingSlots(source, target, packet)) UIScriptServices().SendPacket(packet);
}

void SendItemSellRequest(const SItemPos& position, int32_t itemNo, const Kt::GUID& guid, int32_t count) {
  // An empty item number, a count of zero or less, or either open window drops the request without
  // a message.
  if (itemNo == 0 || count <= 0 || IsWindowActive(L"FRM_AUCTION_MAIN") || IsWindowActive(L"SFRM_GUILD_INVENTORY")) {
    return;
  }
  Kt::Stream packet(kItemSellRequestPacket);
  packet.Push(position);
  packet.Push(itemNo);
  packet.Push(guid);
  packet.Push(count);
  UIScriptServices().SendPacket(packet);
}

// The hook shares SendItemSellRequest's signature, so changing that function's parameters also
// means changing the hook's type.
void InstallItemCreationSender() { ActorServices::Get().sendItemCreate = &SendItemSellRequest; }

bool MoveItemToOwnBag(const SItemPos& source, int32_t bagKind) {
  if (UIScriptServices().PlayerUnit() == nullptr) return true;
  if (XUI::CXUI_Manager::Instance().FindActive(L"Inv") == nullptr) UIWindowGlobals::CallUI("Inv", false, nullptr);
  // The window is looked up again because the call above may not have opened it; no move is made
  // then.
  if (XUI::CXUI_Manager::Instance().FindActive(L"Inv") == nullptr || !UIScriptServices().HasInventory()) return true;
  SItemPos found;
  if (UIScriptServices().FirstEmptySlot(bagKind, found)) {
    SendItemMove(source, found);
  } else {
    AddWarnDataTT(kBagFullText, 0);
  }
  return true;
}

void AskItemMove(int32_t textNo, const SItemPos& source, const SItemPos& target) {
  if (HasNullPosition(source, target)) return;
  // Only the two positions go in here. The time and the safe's NPC follow with the yes, so pushing
  // them here as well would put them in twice.
  Kt::Stream packet(kItemMovePacket);
  packet.Push(source);
  packet.Push(target);
  CallOkCancelBox(TTW(textNo), 96, 97, &packet, true, kAskedMoveBox, nullptr, true);
}

void SendGuildInvMove(const SItemPos& source, const SItemPos& target, bool fromGuild, bool toGuild) {
  IUIChatGuildPort* guild = FeaturePorts().chatGuild;
  if (HasNullPosition(source, target) || (!fromGuild && !toGuild) || guild == nullptr) return;
  // Inside the guild inventory gives 5, out of it 4 and into it 3. The last case can only mean
  // into, since a move with neither flag has been turned away above.
  const int32_t mode = fromGuild && toGuild ? 5 : (fromGuild ? 4 : 3);
  Kt::Stream packet(50101, static_cast<uint8_t>(51));
  packet.Push(guild->GuildGuid());
  packet.Push(mode);
  packet.Push(source);
  packet.Push(target);
  packet.Push(UIScriptServices().ServerTimeStamp32());
  // The guild inventory's own NPC goes along here, not the safe's as in SendItemMove.
  packet.Push(UIScriptLayer().guildInvNpcGuid);
  UIScriptServices().SendPacket(packet);
}

void SendPetItemMove(const SItemPos& first, const SItemPos& second, uint8_t flag) {
  if (HasNullPosition(first, second) || UIScriptServices().PlayerUnit() == nullptr) return;
  const Kt::GUID petGuid = WornPetGuid();
  // Without a worn pet the request is dropped silently.
  if (petGuid == Kt::GUID()) return;
  QdBase_Item leaving;
  // An item found at the first position is leaving the player's inventory, so the pet must be
  // ready to take it. When nothing is found there, the pet's state is not asked for.
  if (UIScriptServices().InventoryItemAt(first, leaving) && !PetIsReady(petGuid)) return;
  Kt::Stream packet(static_cast<uint16_t>(19108));
  packet.Push(first);
  packet.Push(second);
  packet.Push(UIScriptServices().ServerTimeStamp32());
  packet.Push(flag);
  UIScriptServices().SendPacket(packet);
}

void SendQuickSlotSet(int32_t slotIndex, const QdQuickInventory::SlotInfo& entry) {
  Kt::Stream packet(12356, slotIndex);
  packet.Push(entry);
  UIScriptServices().SendPacket(packet);
}

// The packet is returned unsent so that a question can hold it until the player agrees, as the bag
// extension does; SendItemUse sends it at once. The time stamp is that of the building, not of the
// answer.
Kt::Stream ItemUseRequest(const SItemPos& position) {
  Kt::Stream packet(static_cast<uint16_t>(12422));
  packet.Push(position);
  packet.Push(UIScriptServices().ServerTimeStamp32());
  return packet;
}

void SendItemUse(const SItemPos& position) { UIScriptServices().SendPacket(ItemUseRequest(position)); }
