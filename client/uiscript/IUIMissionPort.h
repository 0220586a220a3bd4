#pragma once
// What the box answers and the defence icons ask of the mission windows.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"

class CEffect;

namespace XUI {
class CXUI_Wnd;
}

class IUIMissionPort {
 public:
  virtual ~IUIMissionPort() = default;

  virtual void SendCommand13497(int32_t value) = 0;
  virtual void SendCommand13507(int32_t value) = 0;
  virtual void SendCommand13514() = 0;
  virtual void SetExpeditionCloseRequest(int32_t request) = 0;
  // The coupon request of the event coupon windows; false for no text.
  virtual bool SendTakeCoupon(const char* coupon) = 0;
  // A guardian choice icon and a defence skill icon used.
  virtual void AskInstallGuardian(XUI::CXUI_Wnd* icon) = 0;
  virtual void LearnSkill(XUI::CXUI_Wnd* icon) = 0;
  // A guardian icon's tooltip at the icon's place.
  virtual void ShowGuardianToolTip(int32_t guardianKey, POINT2 at) = 0;
  // A defence skill icon's tooltip; the guardian key prices the skill.
  virtual void ShowDefenceSkillToolTip(int32_t guardianKey, int32_t skillNo, POINT2 at) = 0;
  // The effect a defence skill keeps on the unit, or null.
  virtual CEffect* FindDefenceSkillEffect(int32_t skillNo, const Kt::GUID& unit) = 0;
};
