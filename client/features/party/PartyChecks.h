#pragma once
// The questions the party windows, boxes and scripts ask about the party
// and the ground the player stands on, and the create, invitation-answer
// and join-request-answer requests.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"

namespace PartyChecks {

constexpr uint16_t PT_C_N_ANS_JOIN_PARTY = 15004;
constexpr uint16_t PT_C_N_REQ_LEAVE_PARTY = 15007;
constexpr uint16_t PT_C_N_REQ_CREATE_PARTY = 15027;
constexpr uint16_t PT_C_N_ANS_JOIN_PARTYFIND = 15105;
constexpr size_t kMaxPartyNameLength = 20;
// The text filter kind of party names.
constexpr uint32_t kPartyNameFilter = 4;

// The local player's unit carries a party GUID.
bool IsInParty();
bool IsPartyMaster(const Kt::GUID& kCharGuid);
bool IsInPartyMemberGuid(const Kt::GUID& kCharGuid);
bool IsOtherPartyMaster(const Kt::GUID& kCharGuid);
// True without a world.
bool IsCanPartyArea(bool bStrict);
// As IsCanPartyArea; a refusal is told with the no-party warning.
bool IsCanPartyAreaOrWarn(bool bStrict);
// The warning that no party can be made or joined here.
void WarnNoPartyArea();
// A world is loaded and its ground takes no parties, or it is closed.
bool IsNoPartyGround();
bool IsClosedGround();
// A warning line of the text.
void WarnTT(int32_t iTextNo);
// A world is loaded and its ground allows fights.
bool IsCanPvPArea();
// The two lists of join items of the ground (items of which the player must
// hold one to join a party there); false without a ground definition,
// otherwise whether both are empty.
bool GetGroundJoinItems(int32_t iGroundNo, std::vector<int32_t>& kFirst, std::vector<int32_t>& kSecond);
// The same for the ground the player stands on; false without a player,
// true without a world.
bool IsFreeJoinGround();
// The first item of the first list, then of the second, that the player's
// bags hold; false, and the first item of the first list (0 when empty),
// when none is held or without a player or inventory.
bool FindOwnedJoinItem(const std::vector<int32_t>& kFirst, const std::vector<int32_t>& kSecond, int32_t& iOut);
// A join on a ground that asks for a join item: the yes/no box (kind 98,
// the channel as its value) offering the item the player holds, or the
// warning line (level 1, the flag given) naming the first item of the first
// list. Nothing when there is no item to name or its name is unknown.
void AskForJoinItem(const Kt::GUID& kMasterGuid, const std::vector<int32_t>& kFirst,
                    const std::vector<int32_t>& kSecond, int32_t iChannel, bool bWarnFlag);
// The master's party name as the client knows it; empty for anybody else.
std::wstring GetPartyName();

// The name cut to twenty characters, or a default one when empty; a name
// the party-name filter refuses is not sent.
void RequestCreateParty(const std::wstring& kName);
void SendJoinAnswer(uint8_t byAnswer, const Kt::GUID& kPartyGuid);
// The answer to the party of the inviting character in view; nothing when
// that character or its party is not known.
void AnswerInvitationOf(bool bAccept, const Kt::GUID& kInviter);
void SendJoinRequestAnswer(uint8_t byAnswer, const Kt::GUID& kAskerGuid);
// Refused with a warning on a ground without parties or a closed one.
void SendReqLeaveParty();

}  // namespace PartyChecks
