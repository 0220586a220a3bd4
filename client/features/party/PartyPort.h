#pragma once
// What the dispatcher's cases ask of the party: a member's name and the
// party's end, and the couple states waiting for their players' actors.
#include "client/net/ports/IPartyPort.h"

class PartyPort : public IPartyPort {
 public:
  bool FindMemberName(const Kt::GUID& member, std::wstring& name) override;
  void ClearParty(bool notify) override;
  void HardCoreBossStart(const Kt::GUID& guid, uint64_t value) override;
  bool HardCoreTime(int64_t end) override;
  void RefreshLetterIcon() override;
  void RefreshLetterAlarm() override;
  void SetCoupleStatus(const Kt::GUID& unit, uint8_t state) override;
  void ApplyCoupleStatus(const Kt::GUID& unit) override;
};
