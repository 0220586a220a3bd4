#pragma once
// The fitting room's actor: the player copy a UI model view shows under a
// name, dressed through its equipping operations.
#include <cstdint>
#include <memory>
#include <string>

#include "client/features/cashshop/IFittingActor.h"

class QdActor;

class QdFittingActor : public IFittingActor {
 public:
  explicit QdFittingActor(QdActor& kActor) : m_kActor(kActor) {}

  // The actor under the name in the UI model of the name; null when either
  // is missing.
  static std::unique_ptr<QdFittingActor> Find(const std::string& kModel, const std::string& kActor);

  QdInventory* GetInventory() override;
  int32_t GetDefaultItem(int32_t iPartBit) const override;
  void UnequipItem(int32_t iPosition, int32_t iItemNo) override;
  void AddEquipItem(int32_t iItemNo) override;
  void SetItemColor(int32_t iItemNo) override;
  void EquipItemProc(int32_t iItemNo) override;

 private:
  QdActor& m_kActor;
};
