// The guardian requests the confirmation boxes send when the player agrees.
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/mission/QdMissionMgr.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t PT_C_M_REQ_INSTALL_GUARDIAN = 13497;
constexpr uint16_t PT_C_M_REQ_UPGRADE_GUARDIAN = 13507;
constexpr uint16_t PT_C_M_REQ_REMOVE_GUARDIAN = 13514;

void SendAtPoint(uint16_t usType, int32_t iGuardianKey, const std::wstring& kPoint) {
  Kt::Stream kPacket(usType);
  kPacket.Push(iGuardianKey);
  kPacket.Push(kPoint);
  g_kNetwork.SendPacket(kPacket);
}

void CloseWindow(const wchar_t* pcId) {
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->Close(pcId);
}

}  // namespace

void QdMissionMgr::InstallGuardian(int32_t iGuardianKey) {
  if (iGuardianKey == 0 || m_kCurInstallPoint.empty()) return;
  SendAtPoint(PT_C_M_REQ_INSTALL_GUARDIAN, iGuardianKey, m_kCurInstallPoint);
  CloseWindow(L"SFRM_INSTALL_GUARDIAN");
}

void QdMissionMgr::UpgradeGuardian(int32_t iGuardianKey) {
  if (iGuardianKey == 0 || m_kCurInstallPoint.empty()) return;
  SendAtPoint(PT_C_M_REQ_UPGRADE_GUARDIAN, iGuardianKey, m_kCurInstallPoint);
}

void QdMissionMgr::RemoveGuardian() {
  if (m_kCurInstallPoint.empty()) return;
  Kt::Stream kPacket(PT_C_M_REQ_REMOVE_GUARDIAN);
  kPacket.Push(m_kCurInstallPoint);
  g_kNetwork.SendPacket(kPacket);
  CloseWindow(L"SFRM_UPGRADE_GUARDIAN");
}
