#pragma once
// The unit of a player's house in a housing town: a player unit (it carries
// a whole player record) with the owner's character GUID and name and a
// house flag. A house never dies.
#include <array>
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "rules/player/QdPlayer.h"

class QdMyHome : public QdPlayer {
 public:
  EUnitType UnitType() const override { return UT_MYHOME; }
  bool IsAlive() const override { return true; }
  // Full form (flags' low byte 2), short form (1 and 33), or head and tail
  // only.
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) override;
  // A field that does not read keeps its value; the reading goes on.
  uint16_t ReadFromPacket(Kt::Stream& stream) override;

  const Kt::GUID& GetOwnerGuid() const { return m_kOwnerGuid; }
  void SetOwnerGuid(const Kt::GUID& guid) { m_kOwnerGuid = guid; }
  const std::wstring& GetOwnerName() const { return m_kOwnerName; }
  void SetOwnerName(const std::wstring& name) { m_kOwnerName = name; }
  uint8_t GetHomeFlag() const { return m_byHomeFlag; }

  // The item worn at an exterior position (0, 1, 2 and 21 to 24; 1 is the
  // house item, 22 and 23 the wall and floor tiles); 0 when none is set
  // and for any other position.
  int32_t GetPartItem(int32_t part) const;
  // False, nothing kept, for a position the house does not have.
  bool SetPartItem(uint32_t part, int32_t itemNo);

 private:
  void WriteFullForm(Kt::Stream& stream);
  void WriteShortForm(Kt::Stream& stream, uint16_t flags);
  void WriteHomeTail(Kt::Stream& stream, uint16_t flags) const;
  void ReadFullForm(Kt::Stream& stream, SReadState& state);
  void ReadShortForm(Kt::Stream& stream, uint16_t flags, SReadState& state);
  void ReadHomeTail(Kt::Stream& stream, uint16_t flags);

  Kt::GUID m_kOwnerGuid;
  uint8_t m_byHomeFlag = 0;
  std::wstring m_kOwnerName;
  // By exterior position, in the order 0, 1, 2, 21, 22, 23, 24.
  std::array<int32_t, 7> m_kPartItems{};
};
