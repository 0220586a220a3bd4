#pragma once
// The copy of the player's actor the fitting room dresses: what it shows by
// default, and the ways items go on and off it.
#include <cstdint>

class QdInventory;

class IFittingActor {
 public:
  virtual ~IFittingActor() = default;

  // The inventory of the actor's unit; null without a pilot or unit.
  virtual QdInventory* GetInventory() = 0;
  // The item shown by default for the part bit; 0 for none.
  virtual int32_t GetDefaultItem(int32_t iPartBit) const = 0;
  // Equipment.
  virtual void UnequipItem(int32_t iPosition, int32_t iItemNo) = 0;
  virtual void AddEquipItem(int32_t iItemNo) = 0;
  // Costume parts: a colour, or a worn part.
  virtual void SetItemColor(int32_t iItemNo) = 0;
  virtual void EquipItemProc(int32_t iItemNo) = 0;
};
