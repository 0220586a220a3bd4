#pragma once
// What the selection stage asks of the world, the pilots and the actors: the
// world binding installs the real one; without it the stage answers as
// without a world.
#include <array>
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"
#include "client/features/login/BaseItemRow.h"

// What the stage reads of a character's pilot and player unit.
struct SSelectCharacter {
  bool bPlayer = false;  // the pilot's unit is a player
  std::wstring kName;
  int32_t iLevel = 0;      // ability 1
  int32_t iClass = 0;      // ability 2
  int32_t iGender = 0;     // ability 3
  int32_t iBaseClass = 0;  // the class line (1-4, 51, 52)
  int32_t iClassCode = 0;  // ability 4009
  int32_t iRecentMap = 0;  // ability 114
  int32_t iRecordedMap = 0;  // ability 115
  uint8_t byStateFlags = 0;  // 4: a new name is needed
  int32_t iElement = 0;      // ability 5
  int64_t llPlayTime = 0;    // seconds
};

using SpawnPosition = std::array<float, 3>;

class ISelectStageWorld {
 public:
  virtual ~ISelectStageWorld() = default;

  virtual bool HasWorld() const = 0;
  // False when the GUID has no pilot.
  virtual bool FindCharacter(const Kt::GUID& kGuid, SSelectCharacter& kOut) const = 0;
  // The world position of a node under the current world's scene root.
  virtual bool FindNode(const std::string& kName, SpawnPosition& kOut) const = 0;
  // Stands the character's actor on the floor below the position; false
  // when the GUID is no actor of the world.
  virtual bool PlaceActorOnFloor(const Kt::GUID& kGuid, const SpawnPosition& kAbove) = 0;
  virtual bool IsActor(const Kt::GUID& kGuid) const = 0;
  virtual void RemoveObject(const Kt::GUID& kGuid) = 0;
  // A rename took effect: the pilot takes the name, the player's rename mark
  // goes and the actor's name display follows.
  virtual void Rename(const Kt::GUID& kGuid, const std::wstring& kName) = 0;
  // The name of a map: texts 113 to 115 for maps 1 to 3, else the map
  // table's definition string.
  virtual std::wstring MapName(int32_t iMap) const = 0;
  // The word filter (bad words and blocked nick names) or the character
  // filter finds something in the name.
  virtual bool IsNameFiltered(const std::wstring& kName) const = 0;

  // The character under creation: built from class, gender and a spawn
  // point or node name (null GUID when it cannot be), dressed, coloured and
  // given its element.
  virtual Kt::GUID AddNewActor(int32_t iClass, uint8_t byGender, const std::string& kSpawn) = 0;
  virtual void EquipItem(const Kt::GUID& kActor, int32_t iItemNo) = 0;
  virtual void ColorHair(const Kt::GUID& kActor, int32_t iItemNo) = 0;
  // The item worn at the equipment position bit, 0 when none.
  virtual int32_t WornItem(const Kt::GUID& kActor, uint32_t uiPositionBit) const = 0;
  virtual void SetElement(const Kt::GUID& kActor, int32_t iElement) = 0;
  // Previewed parts give way to the default ones.
  virtual void ClearTestParts(const Kt::GUID& kActor) = 0;
  // The world's clock in seconds.
  virtual float WorldTime() const = 0;
  // Ability 5002 (category) and 5005 (gender mask) of an item definition;
  // false without a definition.
  virtual bool ItemCategory(int32_t iItemNo, int32_t& iCategory, int32_t& iGenderMask) const = 0;
  // The base item table, null when it is not loaded.
  virtual const CONT_BASE_ITEM_ROW* BaseItemTable() const = 0;
  // A world position in screen pixels through the world camera; false when
  // the projection fails.
  // The pending jumping-character event's number and chosen class; false
  // when no event is to be used.
  virtual bool JumpingEvent(int32_t& iEventNo, int32_t& iClass) const = 0;
  virtual bool ProjectToScreen(const SpawnPosition& kPosition, int32_t& iX, int32_t& iY) const = 0;
};
