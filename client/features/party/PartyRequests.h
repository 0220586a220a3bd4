#pragma once
// The party requests the party windows' scripts make: invitations, kicks,
// master and option changes, renames, the people-find and search lists and
// the private registration. Each checks the ground, the expedition and the
// player's standing first and says why it refuses.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace PartyRequests {

constexpr uint16_t PT_C_N_REQ_JOIN_PARTY = 15001;
constexpr uint16_t PT_C_N_REQ_CHANGE_MASTER = 15016;
constexpr uint16_t PT_C_N_REQ_CHANGE_OPTION = 15020;
constexpr uint16_t PT_C_N_REQ_KICKOUT_PARTY_USER = 15023;
constexpr uint16_t PT_C_N_REQ_PARTY_RENAME = 15031;
constexpr uint16_t PT_C_N_REQ_PARTY_LIST = 15035;
constexpr uint16_t PT_C_N_REQ_SEARCH_PEOPLE_LIST = 15110;
constexpr uint16_t PT_C_N_REQ_PARTY_PEOPLE_LIST = 15133;
constexpr uint16_t PT_C_N_REQ_PRIVATE_REGIST = 15135;
constexpr uint16_t PT_C_N_REQ_PRIVATE_UNREGIST = 15138;
constexpr uint16_t PT_C_M_REQ_JOIN_PARTY_REFUSE = 15140;
constexpr uint16_t PT_C_M_REQ_CHECK_CAN_KICK = 21266;
constexpr uint16_t PT_C_M_REQ_SUMMONPARTYMEMBER = 16341;

void JoinByGuid(const Kt::GUID& kCharGuid);
void JoinByName(const std::wstring& kName);
void Kickout(const Kt::GUID& kCharGuid);
void ChangeMaster(const Kt::GUID& kCharGuid);
void ChangeOption(const std::wstring& kName);
void Rename(const std::wstring& kName);
void SearchPeopleList();
// The finder list under a new key; the server reads the three values.
void PartyList(int32_t iFirst, int32_t iSecond, int32_t iThird);
// The class choice is the text number of the class list's row; the levels
// asked are the ten below the given one, never below 0.
void PeopleList(int32_t iClassChoice, int32_t iLevel);
bool PrivateRegist(const std::wstring& kText);
void PrivateUnregist();
// The master's setting for join requests: its low byte is sent.
void JoinPartyRefuse(int32_t iValue);
// The server's check before a kick or a leave, named by the text; a kick
// ("KICKOUT") is the master's only.
void CheckCanKick(const Kt::GUID& kCharGuid, const std::string& kText);
// Calls the member over with the first summon stone in the bags; the box
// says whether one was there.
void SummonMember(const Kt::GUID& kCharGuid);
// Advertises the party in the normal chat under its name.
void PromoteParty();

}  // namespace PartyRequests
