#pragma once
// The result screens' world in the program: the loaded map, its camera
// manager, the sound manager and the particle manager.
#include "client/features/missionresult/IResultWorld.h"

class ProgramResultWorld : public IResultWorld {
 public:
  bool IsLoaded() const override;
  float GetAccumTime() const override;
  bool IsGroundAttr(int32_t iMask) const override;
  NiCamera* GetCamera() const override;
  void SetCameraResultMode(bool bOn) override;
  void FadeFocusFilter(float fFromAlpha, float fToAlpha, float fSeconds) override;
  bool PlaySoundAtPlayer(const std::string& kId) override;
  NiPointer<NiAVObject> CreateEffect(const std::string& kId, float fScale) override;
  void RemoveGradeMonsters(int32_t iGrade) override;
  void CloseTextBalloons() override;
  void EnableTextBalloons(bool bOn) override;
};
