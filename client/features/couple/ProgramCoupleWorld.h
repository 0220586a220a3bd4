#pragma once
// The couple manager's world in the program: the current world, the pilot
// registry and the dispatcher's skill tree and mission ports.
#include "client/features/couple/ICoupleWorld.h"

class ProgramCoupleWorld : public ICoupleWorld {
 public:
  bool HasWorld() const override;
  bool GroundAttr(int32_t& iAttr) const override;
  bool GetPlayerPilotGuid(Kt::GUID& kGuid) const override;
  QdPlayer* GetPlayerUnit() const override;
  QdPlayer* FindPlayerActor(const Kt::GUID& kGuid) const override;
  QdPlayer* FindPlayerUnit(const Kt::GUID& kGuid) const override;
  void RedrawName(const Kt::GUID& kGuid) override;
  void PlayEffect(const Kt::GUID& kGuid, const SCoupleEffect& kEffect) override;
  bool IsReservedPilot(const Kt::GUID& kGuid) const override;
  void RebuildSkillTree(QdPlayer& kPlayer) override;
  int64_t NowSeconds() const override;
  Kt::PackedTime LocalTime() const override;
  void ShowStateMessage(uint8_t byState) override;
  void ShowNpcBalloon(const Kt::GUID& kNpc, const std::wstring& kText) override;
};
