/*
 * Turns the team form and the party's state into one request. The name and the party are checked
 * together, and the first refusal is shown as a message and ends the call with nothing sent.
 * Otherwise the party's members are copied into the team, which writes itself behind the player's
 * GUID.
 */
#include "client/features/pvp/RegisterLeagueTeam.h"

#include <cstdint>
#include <string>

#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/pvp/PvPFormText.h"
#include "client/features/pvp/SPvPLeagueTeam.h"
#include "client/world/objects/ClientServices.h"
#include "rules/party/tagPartyMember.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr uint16_t kRegisterTeam = 33016;
// The limit itself is refused: 19 characters pass, 20 do not.
constexpr size_t kMaxNameLength = 20;
constexpr size_t kMinMembers = 2;

// The text of the first refusal, 0 when the team may be asked for.
int32_t RefusalOf(const std::wstring& name, const QdClientPartyMgr& party, const Kt::GUID& me) {
  if (!IsAllowedPvPName(name)) return 200000;
  if (name.empty()) return 560080;
  if (name.size() >= kMaxNameLength) return 560081;
  if (party.GetPartyGuid().IsNull()) return 560050;
  if (party.GetMasterGuid() != me) return 560051;
  if (party.GetMemberCount() < kMinMembers) return 560076;
  return 0;
}

}  // namespace

bool RegisterLeagueTeam(XUI::CXUI_Wnd* form) {
  if (form == nullptr || form->GetControl(L"EDIT_NAME") == nullptr) return false;
  const QdClientPartyMgr& party = QdClientPartyMgr::Instance();
  const Kt::GUID me = QdPilotMan::Get().GetPlayerUnitGuid();
  SPvPLeagueTeam team;
  team.name = PvPEditText(form, L"EDIT_NAME");
  if (const int32_t refusal = RefusalOf(team.name, party, me); refusal != 0) {
    ShowPvPMessage(refusal);
    return false;
  }
  // Only the name and members are filled; team id, number and level go out at their defaults.
  for (const tagPartyMember& member : party.GetMemberList()) team.members.emplace_back(member.CharGuid, member.Name);
  Kt::Stream request(kRegisterTeam);
  request.Push(me);
  team.WriteToPacket(request);
  client::SendPacket(request);
  return true;
}
