/*
 * Passes the script interface's mission calls on to the code that carries them out and keeps no
 * state of its own. Guardian and skill calls go to the QdMissionMgr singleton, fetched anew on
 * each call, while the expedition, coupon and effect calls go to QdExpeditionComplete and two free
 * functions.
 */
#include "client/features/mission/MissionBoxPort.h"

#include "client/features/mission/GuardianDefs.h"
#include "client/features/mission/MissionScriptGlobals.h"
#include "client/features/missionresult/QdExpeditionComplete.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/tooltips/GuardianToolTip.h"

void MissionBoxPort::SendCommand13497(int32_t iGuardianKey) { QdMissionMgr::Instance().InstallGuardian(iGuardianKey); }

void MissionBoxPort::SendCommand13507(int32_t iGuardianKey) { QdMissionMgr::Instance().UpgradeGuardian(iGuardianKey); }

void MissionBoxPort::SendCommand13514() { QdMissionMgr::Instance().RemoveGuardian(); }

void MissionBoxPort::SetExpeditionCloseRequest(int32_t iRequest) {
  // Any nonzero request, a negative one included, counts as yes.
  QdExpeditionComplete::Instance().SetSendLeave(iRequest != 0);
}

// The leading :: picks the free function; without it the name would find this method and call
// itself without end.
bool MissionBoxPort::SendTakeCoupon(const char* pcCoupon) { return ::SendTakeCoupon(pcCoupon); }

void MissionBoxPort::AskInstallGuardian(XUI::CXUI_Wnd* pkIcon) { QdMissionMgr::Instance().AskInstallGuardian(pkIcon); }

void MissionBoxPort::LearnSkill(XUI::CXUI_Wnd* pkIcon) { QdMissionMgr::Instance().LearnSkill(pkIcon); }

void MissionBoxPort::ShowGuardianToolTip(int32_t iGuardianKey, POINT2 kAt) {
  // The manager writes the text through this callback, which captures nothing and takes the key
  // from its own argument.
  CallGuardianToolTip(iGuardianKey, kAt, [](int32_t iKey, std::wstring& kText) {
    return QdMissionMgr::Instance().MakeGuardianToolTip(iKey, kText);
  });
}

void MissionBoxPort::ShowDefenceSkillToolTip(int32_t iGuardianKey, int32_t iSkillNo, POINT2 kAt) {
  CallGuardianSkillToolTip(iGuardianKey, iSkillNo, kAt,
                          [](int32_t iKey, int32_t iSkill, std::wstring& kText, std::wstring& kKind, bool bNext) {
                            return QdMissionMgr::Instance().MakeSkillToolTip(iKey, iSkill, kText, kKind, bNext);
                          });
}

CEffect* MissionBoxPort::FindDefenceSkillEffect(int32_t iSkillNo, const Kt::GUID& kUnit) {
  return FindSkillEffectOn(iSkillNo, kUnit);
}
