#pragma once
// The status-effect script class's manager in the program: the client's
// status-effect manager, working on the faces the status-effect world keeps
// for the pilots the scripts name. A pilot without a face changes nothing.
#include <cstdint>

#include "client/script/action/IStatusEffectMan.h"

class QdClientStatusEffectMan : public IStatusEffectMan {
 public:
  static QdClientStatusEffectMan& Instance();

  void AddStatusEffect(IActionPilot& kPilot, IActionPilot* pkCaster, int32_t iActionInstanceID, int32_t iEffectNo,
                       int32_t iValue) override;
  void ShowPlayerEffectNotice(int32_t iEffectNo) override;
  void RemoveStatusEffect(IActionPilot& kPilot, int32_t iEffectNo) override;
  int32_t AddStatusEffectToActor(IActionPilot& kPilot, const char* pcName, int32_t iEffectNo, int32_t iScriptParam,
                                 int32_t iValue) override;
  void RemoveStatusEffectFromActor(IActionPilot& kPilot, int32_t iEffectNo) override;
  void RemoveStatusEffectFromActor2(IActionPilot& kPilot, int32_t iKey) override;
  void RemoveAllStatusEffect(IActionPilot& kPilot) override;
};
