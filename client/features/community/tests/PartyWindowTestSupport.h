/*
 * Stands in for the game's party data behind the party windows. Constructing the source installs
 * it and remembers the one before; destroying it puts that one back. Tests write the public fields
 * directly, and the windows read them through the overridden getters at their next refresh.
 */
#pragma once
// The party as the community's party windows see it, installed for one
// test and taken back after it.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/features/community/IPartyWindowSource.h"

namespace partytest {

class FakePartySource : public IPartyWindowSource {
 public:
  // Nested sources must be destroyed in the reverse order of their construction, or an older one
  // is installed again after its end.
  FakePartySource() : m_pkPrevious(Installed()) { Install(this); }
  ~FakePartySource() override { Install(m_pkPrevious); }
  FakePartySource(const FakePartySource&) = delete;
  FakePartySource& operator=(const FakePartySource&) = delete;

  Kt::GUID PartyGuid() const override { return party; }
  Kt::GUID MasterGuid() const override { return master; }
  std::wstring PartyName() const override { return name; }
  std::vector<tagPartyMember> Members() const override { return members; }
  SPartyOption Option() const override { return option; }
  bool IsInExpedition() const override { return expedition; }
  // An unknown continent yields an empty list, the same as one without areas.
  std::vector<std::pair<int32_t, int32_t>> ContinentAreas(int32_t continent) const override {
    const auto found = areas.find(continent);
    return found != areas.end() ? found->second : std::vector<std::pair<int32_t, int32_t>>();
  }

  // A member on the ground, with level, HP, MP and class.
  tagPartyMember& Add(const Kt::GUID& guid, const std::wstring& memberName, int32_t ground, uint16_t level = 10,
                      int32_t classNo = 3) {
    tagPartyMember member;
    member.CharGuid = guid;
    member.Name = memberName;
    member.Level = level;
    // The product must fit sixteen bits: level 655 gives 65500, while 656 would wrap to 64.
    member.HP = static_cast<uint16_t>(level * 100);
    member.MP = static_cast<uint16_t>(level * 10);
    member.Class = classNo;
    member.Location.Ground.iIndex = ground;
    members.push_back(member);
    // The reference points into the vector, so it holds until the next Add may move the members.
    return members.back();
  }

  std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> areas;
  Kt::GUID party;
  Kt::GUID master;
  std::wstring name;
  std::vector<tagPartyMember> members;
  SPartyOption option;
  bool expedition = false;

 private:
  IPartyWindowSource* m_pkPrevious;
};

}  // namespace partytest
