/*
 * Lets a test play the mission windows: it sets the effect fields, runs the code that holds the
 * port, and reads calls and asked back. The commands do nothing, and the coupon request is
 * refused.
 */
#pragma once
// The mission windows' port keeping the guardian tooltips asked for and
// answering the effect of one defence skill, with the look-ups it was asked.
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/uiscript/IUIMissionPort.h"

namespace icontest {

class RecordingMissionPort : public IUIMissionPort {
 public:
  void SendCommand13497(int32_t) override {}
  void SendCommand13507(int32_t) override {}
  void SendCommand13514() override {}
  void SetExpeditionCloseRequest(int32_t) override {}
  bool SendTakeCoupon(const char*) override { return false; }
  void AskInstallGuardian(XUI::CXUI_Wnd*) override {}
  void LearnSkill(XUI::CXUI_Wnd*) override {}
  void ShowGuardianToolTip(int32_t key, POINT2 at) override {
    calls.push_back(std::to_string(key) + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
  }
  void ShowDefenceSkillToolTip(int32_t key, int32_t skillNo, POINT2 at) override {
    calls.push_back(std::to_string(key) + " skill " + std::to_string(skillNo) + " at " + std::to_string(at.x) + "," +
                    std::to_string(at.y));
  }
  // The look-up is noted before it is answered, so a miss shows in asked too. Skill and unit must
  // both match: with effectSkill 5, skill 5 on a different unit is noted as "5 on another" and
  // gets null.
  CEffect* FindDefenceSkillEffect(int32_t skillNo, const Kt::GUID& unit) override {
    asked.push_back(std::to_string(skillNo) + " on " + (unit == effectUnit ? "the unit" : "another"));
    return skillNo == effectSkill && unit == effectUnit ? effect : nullptr;
  }

  std::vector<std::string> calls;
  int32_t effectSkill = 0;
  Kt::GUID effectUnit;
  // Not owned; the test keeps the effect alive while the port may hand it out.
  CEffect* effect = nullptr;
  std::vector<std::string> asked;
};

}  // namespace icontest
