#pragma once
// The guardian boxes' answers, "yes" sending the guardian request, and the
// defence icons' actions.
#include "client/uiscript/IUIMissionPort.h"

class MissionBoxPort : public IUIMissionPort {
 public:
  void SendCommand13497(int32_t iGuardianKey) override;
  void SendCommand13507(int32_t iGuardianKey) override;
  void SendCommand13514() override;
  // The expedition result screen tells the server at its end.
  void SetExpeditionCloseRequest(int32_t iRequest) override;
  bool SendTakeCoupon(const char* pcCoupon) override;
  void AskInstallGuardian(XUI::CXUI_Wnd* pkIcon) override;
  void LearnSkill(XUI::CXUI_Wnd* pkIcon) override;
  void ShowGuardianToolTip(int32_t iGuardianKey, POINT2 kAt) override;
  void ShowDefenceSkillToolTip(int32_t iGuardianKey, int32_t iSkillNo, POINT2 kAt) override;
  CEffect* FindDefenceSkillEffect(int32_t iSkillNo, const Kt::GUID& kUnit) override;
};
