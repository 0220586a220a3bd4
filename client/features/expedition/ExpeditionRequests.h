#pragma once
// The expedition requests the expedition windows' scripts and boxes make:
// each checks the ground, the player and the master first.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace ExpeditionRequests {

constexpr uint16_t PT_C_N_REQ_CREATE_EXPEDITION = 15600;
constexpr uint16_t PT_C_N_REQ_JOIN_EXPEDITION = 15603;
constexpr uint16_t PT_C_N_ANS_JOIN_EXPEDITION = 15605;
constexpr uint16_t PT_C_N_REQ_DISPERSE_EXPEDITION = 15608;
constexpr uint16_t PT_C_N_REQ_LEAVE_EXPEDITION = 15611;
constexpr uint16_t PT_C_N_REQ_CHANGEMASTER_EXPEDITION = 15614;
constexpr uint16_t PT_C_N_REQ_LIST_EXPEDITION = 15617;
constexpr uint16_t PT_C_N_REQ_RENAME_EXPEDITION = 15620;
constexpr uint16_t PT_C_N_REQ_INVITE_EXPEDITION = 15626;
constexpr uint16_t PT_C_N_ANS_INVITE_EXPEDITION = 15628;
constexpr uint16_t PT_C_N_REQ_CHANGEOPTION_EXPEDITION = 15632;
constexpr uint16_t PT_C_N_REQ_KICKOUT_EXPEDITION = 15635;
constexpr uint16_t PT_C_N_REQ_TEAM_MOVE_EXPEDITION = 15638;
constexpr uint16_t PT_C_M_REQ_LIST_USER_EXPEDITION = 15641;
constexpr uint16_t PT_C_M_REQ_REFRESH_NEED_ITEM_INFO = 15667;
constexpr float kRequestSeconds = 15.0f;

void Create();
void Disperse();
void Join(const Kt::GUID& kExpeditionGuid);
void InviteByGuid(const Kt::GUID& kCharGuid);
void Leave();
void ChangeMaster(const Kt::GUID& kCharGuid);
void RequestList(int32_t iValue);
void Rename(const std::wstring& kName);
void ChangeOption(int32_t iExp, int32_t iItem, int32_t iPublic, int32_t iLevel);
void Kickout(const Kt::GUID& kCharGuid);
// Refused into a team of four already.
void TeamMove(const Kt::GUID& kCharGuid, int32_t iTeam);
void RequestUserList();
void RefreshNeedItemInfo();
// The box answers: nothing on a ground without parties or without a player.
void AnswerJoinRequest(bool bAccept, const Kt::GUID& kRequester);
void AnswerInvitation(bool bAccept, const Kt::GUID& kExpeditionGuid);

}  // namespace ExpeditionRequests
