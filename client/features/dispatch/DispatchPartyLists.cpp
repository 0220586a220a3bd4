// The party lists of packet 21252 handed to the windows that list them, in
// the record those windows keep in their list items.
#include "client/features/constellation/QdConstellationEnterUIMgr.h"
#include "client/features/dispatch/DispatchWindows.h"
#include "client/uiscript/UIDungeonGlobals.h"

namespace {

// Copies field by field because the two records name and type their fields differently. The casts
// change the type and not the bits, so an unsigned 0xFFFFFFFF arrives as -1.
SDungeonPartyInfo ListedParty(const SPartyListInfo& kInfo) {
  SDungeonPartyInfo kParty;
  kParty.entryGuid = kInfo.kPartyGuid;
  kParty.partyGuid = kInfo.kSecondGuid;
  kParty.text1 = kInfo.kLeaderName;
  kParty.value1 = static_cast<int32_t>(kInfo.dwClass);
  kParty.value2 = static_cast<int32_t>(kInfo.dwLevel);
  kParty.mapNo = static_cast<int32_t>(kInfo.dwValue);
  kParty.title = kInfo.kTitle;
  kParty.text2 = kInfo.kSecondText;
  kParty.members = kInfo.byFirst;
  kParty.maxMembers = kInfo.bySecond;
  kParty.value3 = static_cast<int32_t>(kInfo.dwOption);
  kParty.closed = kInfo.byThird;
  kParty.value4 = static_cast<int32_t>(kInfo.adwValues[0]);
  kParty.value5 = static_cast<int32_t>(kInfo.adwValues[1]);
  kParty.value6 = static_cast<int32_t>(kInfo.adwValues[2]);
  return kParty;
}

// Keeps the packet's grouping and the order within each group. The entry is made before the inner
// loop runs, so a key without parties still appears: key 1 with two parties and key 2 with none
// give lists of 2 and 0.
UIDungeonGlobals::PartyMap ListedParties(const CONT_PARTY_LIST_MAP& kParties) {
  UIDungeonGlobals::PartyMap kListed;
  for (const auto& kChannel : kParties) {
    std::vector<SDungeonPartyInfo>& kList = kListed[kChannel.first];
    for (const SPartyListInfo& kInfo : kChannel.second) kList.push_back(ListedParty(kInfo));
  }
  return kListed;
}

}  // namespace

// The request GUID goes along unchanged beside the converted lists, which are a temporary that
// lives until this call returns.
void DispatchWindows::SetDungeonPartyList(const Kt::GUID& request, const CONT_PARTY_LIST_MAP& parties) {
  UIDungeonGlobals::FillDungeonPartyList(request, ListedParties(parties));
}

void DispatchWindows::SetConstellationPartyList(const Kt::GUID& request, const CONT_PARTY_LIST_MAP& parties) {
  QdConstellationEnterUIMgr::Instance().OnPartyList(request, ListedParties(parties));
}

void DispatchWindows::RefreshConstellationEnter() { QdConstellationEnterUIMgr::Instance().RefreshBonus(); }
