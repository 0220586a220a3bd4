#pragma once
// A party port whose party is one member, "Mira", of a GUID of its own;
// every other GUID is no member. The rest of the port does nothing.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/net/ports/IPartyPort.h"

namespace nettest {

class OneMemberParty : public IPartyPort {
 public:
  bool FindMemberName(const Kt::GUID& kMember, std::wstring& kName) override {
    if (kMember != member) return false;
    kName = L"Mira";
    return true;
  }
  void ClearParty(bool) override {}
  void HardCoreBossStart(const Kt::GUID&, uint64_t) override {}
  bool HardCoreTime(int64_t) override { return false; }
  void RefreshLetterIcon() override {}
  void RefreshLetterAlarm() override {}
  void SetCoupleStatus(const Kt::GUID&, uint8_t) override {}
  void ApplyCoupleStatus(const Kt::GUID&) override {}

  Kt::GUID member = Kt::GUID::Create();
};

}  // namespace nettest
