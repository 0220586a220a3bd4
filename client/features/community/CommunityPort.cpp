#include "client/features/community/CommunityPort.h"

#include "client/features/community/PeopleSearchList.h"
#include "client/uiscript/QdPetitionMgr.h"
#include "client/uiscript/UIQuickSlotGlobals.h"

void CommunityPort::RefreshGuildInventory(uint8_t inventoryType) {
  UIQuickSlotGlobals::ChangeGuildInvViewGroup(inventoryType);
}

void CommunityPort::FillPeopleSearch(const std::vector<SPeopleSearchInfo>& people) {
  PeopleSearchList::SearchPeopleUpdate(people);
}

void CommunityPort::OnPetitionResult(int32_t value) { QdPetitionMgr::Instance().OnPetitionResult(value); }

void CommunityPort::OnPetitionCount(int32_t used) { QdPetitionMgr::Instance().OnPetitionCount(used); }

void CommunityPort::OnPetitionError() { QdPetitionMgr::Instance().OnPetitionError(); }
