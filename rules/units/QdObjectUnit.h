#pragma once
// A map object with hit points (breakable, ridable or other): its values
// come from its object definition, which also answers the abilities the unit
// does not hold. It keeps a link record that groups and orders breakable
// objects, its height and its object flags (ability 5009).
#include <cstdint>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "rules/units/CUnit.h"

class QdObjectUnitDef;

// Breakable objects of one GUID form a group, kept in ascending order.
struct SObjectUnitLink {
  Kt::GUID kGuid;
  int32_t iOrder = 0;
};

struct SObjectUnitInfo {
  int32_t iDefNo = 0;
  SObjectUnitLink kLink;
  POINT3 kPos;
  Kt::GUID kGuid;
  int32_t iObjectFlag = 0;
};

class QdObjectUnit : public CUnit {
 public:
  static constexpr int32_t kBreakable = 0x1;
  static constexpr int32_t kRidable = 0x2;

  using CUnit::SetAbil;
  Kt::HRESULT Create(const void* info) override;
  EUnitType UnitType() const override { return UT_OBJECT; }
  bool SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) override;
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) override;
  uint16_t ReadFromPacket(Kt::Stream& stream) override;
  void Init() override;
  bool CheckUpdateTime(uint32_t /*time*/) override { return true; }
  int32_t GetAbil(uint16_t type) const override;
  int64_t GetAbil64(uint16_t type) const override;

  // The object's own damage: none while ability 4219 is 1 or more, else the
  // base's damage intake on a copy of the damage.
  virtual bool Damage(int32_t damage, int32_t& remaining);

  // Copies the definition's values into the unit; false without one.
  bool LoadDefAbil();
  bool HasObjectFlag(int32_t mask) const { return (m_iObjectFlag & mask) != 0; }
  void SetObjectFlag(const int32_t& flags) { m_iObjectFlag = flags; }
  int32_t GetObjectFlag() const { return m_iObjectFlag; }
  const SObjectUnitLink& GetLink() const { return m_kLink; }
  float GetHeight() const { return m_fHeight; }

 private:
  // The definition named by ability 2.
  const QdObjectUnitDef* Definition() const;

  SObjectUnitLink m_kLink;
  float m_fHeight = 0.0f;  // survives Init
  int32_t m_iObjectFlag = 0;
};
