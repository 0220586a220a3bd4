#pragma once
// The PvP game's world as the program has it: the current QdWorld, its
// stronghold and love-mode objects, its particles and camera.
#include "client/features/pvp/IPvPWorld.h"

class QdPvPWorld : public IPvPWorld {
 public:
  bool HasWorld() const override;
  StrongholdLinks GetStrongholdLinks() const override;
  bool FindObjectPosition(const std::string& name, NiPoint3& out) const override;
  int32_t AttachParticle(const std::string& particle, const NiPoint3& at) override;
  void DetachParticle(int32_t slot) override;
  void SetLoveObjectState(int32_t number, uint8_t state) override;
  bool FollowWithCamera(const Kt::GUID* character) override;
};
