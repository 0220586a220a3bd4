#pragma once
// The selection stage's view of the current world, its pilots and actors.
// What the stage's character creation asks (building, dressing and colouring
// the character under creation, name filters, map names, projection) has no
// owner here yet and answers as without a world.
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
  void Rename(const Kt::GUID&, const std::wstring&) override {}
  std::wstring MapName(int32_t) const override { return std::wstring(); }
  bool IsNameFiltered(const std::wstring&) const override { return false; }
  Kt::GUID AddNewActor(int32_t, uint8_t, const std::string&) override { return Kt::GUID(); }
  void EquipItem(const Kt::GUID&, int32_t) override {}
  void ColorHair(const Kt::GUID&, int32_t) override {}
  int32_t WornItem(const Kt::GUID&, uint32_t) const override { return 0; }
  void SetElement(const Kt::GUID&, int32_t) override {}
  void ClearTestParts(const Kt::GUID&) override {}
  float WorldTime() const override;
  bool ItemCategory(int32_t, int32_t&, int32_t&) const override { return false; }
  const CONT_BASE_ITEM_ROW* BaseItemTable() const override { return nullptr; }
  bool ProjectToScreen(const SpawnPosition&, int32_t&, int32_t&) const override { return false; }
  bool JumpingEvent(int32_t& iEventNo, int32_t& iClass) const override;
};
