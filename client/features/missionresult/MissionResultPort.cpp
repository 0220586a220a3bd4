/*
 * Passes the dispatcher's mission calls on and keeps no state of its own. Result data goes to the
 * mission or boss screen, while the screen state, the move messages and the close request go to
 * the interface globals and lwNet.
 */
#include "client/features/missionresult/MissionResultPort.h"

#include "client/features/gamewindows/lwNet.h"
#include "client/features/missionresult/QdBossComplete.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/uiscript/UIContentGlobals.h"

void MissionResultPort::SetMissionResultFlag(uint8_t byFlag) { QdMissionComplete::Instance().SetResultFlag(byFlag); }

void MissionResultPort::BeginResult() { QdMissionComplete::Instance().BeginResult(); }

void MissionResultPort::AddMemberGuid(const Kt::GUID& kMember) { QdMissionComplete::Instance().OnMemberBonus(kMember); }

// The retry offer belongs to the mission side windows, which are not here yet.
void MissionResultPort::ShowRetry() {}

void MissionResultPort::SetResultScreenDelay(int32_t iState) { UIContentGlobals::CMP_STATE_CHANGE(iState); }

void MissionResultPort::ShowResultMsgByCode(uint8_t byCode) { lwNet::ShowMapMoveResultMessage(byCode); }

void MissionResultPort::SetResultItemNo(int32_t iItemNo) { QdMissionComplete::Instance().SetResultItemNo(iItemNo); }

void MissionResultPort::SetResultItemCount(int32_t iCount) { QdMissionComplete::Instance().SetResultItemCount(iCount); }

void MissionResultPort::ReadBossResult(Kt::Stream& kPacket) { QdBossComplete::Instance().ReadFromPacket(kPacket); }

// The boss screen's flag is a plain yes or no, so 0 becomes false and 1 or 2 both become true; the
// mission flag is passed on as the byte it is.
void MissionResultPort::SetBossResultFlag(uint8_t byFlag) { QdBossComplete::Instance().SetResultFlag(byFlag != 0); }

void MissionResultPort::RequestMissionResultClose() { lwNet::RecentMapMove(); }
