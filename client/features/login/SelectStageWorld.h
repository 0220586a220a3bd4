#pragma once
// The selection stage's view of the current world, its pilots and actors.
// The base item table is the game tables' default equipment of character
// creation.
#include "client/features/login/ISelectStageWorld.h"

class QdPlayer;

// The player's rename (4) and combine (8) marks, the ones the stage reads.
uint8_t StageStateFlags(const QdPlayer& kPlayer);

class SelectStageWorld : public ISelectStageWorld {
 public:
  bool HasWorld() const override;
  bool FindCharacter(const Kt::GUID& kGuid, SSelectCharacter& kOut) const override;
  bool FindNode(const std::string& kName, SpawnPosition& kOut) const override;
  bool PlaceActorOnFloor(const Kt::GUID& kGuid, const SpawnPosition& kAbove) override;
  bool IsActor(const Kt::GUID& kGuid) const override;
  void RemoveObject(const Kt::GUID& kGuid) override;
  void Rename(const Kt::GUID& kGuid, const std::wstring& kName) override;
  std::wstring MapName(int32_t iMap) const override;
  bool IsNameFiltered(const std::wstring& kName) const override;
  Kt::GUID AddNewActor(int32_t iClass, uint8_t byGender, const std::string& kSpawn) override;
  void EquipItem(const Kt::GUID& kActor, int32_t iItemNo) override;
  void ColorHair(const Kt::GUID& kActor, int32_t iItemNo) override;
  int32_t WornItem(const Kt::GUID& kActor, uint32_t uiPositionBit) const override;
  void SetElement(const Kt::GUID& kActor, int32_t iElement) override;
  void ClearTestParts(const Kt::GUID& kActor) override;
  float WorldTime() const override;
  bool ItemCategory(int32_t iItemNo, int32_t& iCategory, int32_t& iGenderMask) const override;
  const CONT_BASE_ITEM_ROW* BaseItemTable() const override;
  bool ProjectToScreen(const SpawnPosition& kPosition, int32_t& iX, int32_t& iY) const override;
  bool JumpingEvent(int32_t& iEventNo, int32_t& iClass) const override;

 private:
  // The rows as last read from the game tables.
  mutable CONT_BASE_ITEM_ROW m_kBaseItems;
};
