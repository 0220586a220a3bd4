#pragma once
// What the mixers ask of the game: the player's unit and inventory, item
// definitions and the names the windows show.
#include <cstdint>
#include <string>

#include "client/features/enhance/common/EnhancePlayer.h"

class CItemDef;
class CUnit;
class IActionActor;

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

}  // namespace MixPlayer
