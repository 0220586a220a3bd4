#pragma once
// What the mixers ask of the game: the player's unit and inventory, item
// definitions and the names the windows show.
#include <cstdint>
#include <map>
#include <string>

#include "client/features/enhance/common/EnhancePlayer.h"

class CItemDef;
class CUnit;
class IActionActor;
class QdBase_Item;
struct SItemPos;

namespace MixPlayer {

// The player's money, a 64-bit unit ability.
constexpr uint16_t kMoneyAbil = 513;

CUnit* Unit();
// The player's actor; null without one.
IActionActor* Actor();
// A sound once at the player's actor, heard from 80 to 100; nothing
// without the actor.
void PlaySound(const char* pcSoundId);
using EnhancePlayer::Inventory;
using EnhancePlayer::ItemDef;
using EnhancePlayer::ItemName;
// An ability of the item's definition; 0 for an unknown item.
int32_t ItemAbil(int32_t iItemNo, uint16_t usAbil);
// The definition string of that number; empty when there is none.
std::wstring DefString(int32_t iNumber);

// False for (0, 0), which is no position.
bool IsPlaced(const SItemPos& kPos);
// The bags' items of a use type (ability 5019), by item number with their
// counts; none without the inventory.
std::map<int32_t, int32_t> ItemsOfUseType(int32_t iUseType);
// The item's first bag position; false for item 0 or when the bags hold none.
bool FirstInBags(int32_t iItemNo, SItemPos& kPos);
// The bags' total of the item; 0 without the inventory.
int32_t HeldCount(int32_t iItemNo);
// The item's rarity grade; -1 and -2 for items without one.
int32_t RarityGrade(const QdBase_Item& kItem);

}  // namespace MixPlayer
