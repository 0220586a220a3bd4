#pragma once
// The PvP game's world as the program has it: the current QdWorld, its
// stronghold and love-mode objects, its particles and camera.
#include "client/features/pvp/IPvPWorld.h"

class QdPvPWorld : public IPvPWorld {
 public:
  bool HasWorld() const override;
  StrongholdLinks GetStrongholdLinks() const override;
  bool FindObjectPosition(const std::string& name, NiPoint3& out) const override;
  bool GetStrongholdState(const std::string& name, int32_t& out) const override;
  bool SetStrongholdState(const std::string& name, int32_t state) override;
  void RedrawStrongholdLinks(const std::vector<SPvPStrongholdLink>& links) override;
  int32_t AttachParticle(const std::string& particle, const NiPoint3& at) override;
  void DetachParticle(int32_t slot) override;
  void SetLoveObjectState(int32_t number, uint8_t state) override;
  bool FollowWithCamera(const Kt::GUID* character) override;
  bool MoveToSpawn(const Kt::GUID& character, const std::string& spawn) override;
  bool PlayAction(const Kt::GUID& character, const std::string& action, bool replaceCurrent) override;
  void SaveCameraPosition() override;
};
