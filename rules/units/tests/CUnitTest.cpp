#include "rules/units/CUnit.h"

#include <gtest/gtest.h>

#include "base/text/GUID.h"

namespace {

class TypedUnit : public CUnit {
 public:
  explicit TypedUnit(EUnitType type) : type_(type) {}
  const Kt::GUID& GetID() const override { return guid_; }
  EUnitType UnitType() const override { return type_; }
  const std::wstring& GetName() const override { return name_; }
  const Kt::GUID& GetCaller() const override { return guid_; }
  QdInventory* GetInven() override { return nullptr; }
  bool SetAbil(uint16_t type, int32_t value, bool, bool) override { return CAbilObject::SetAbil(type, value); }
  int32_t Random() override { return 0; }
  void SendWarnMessage(int32_t, uint8_t) override {}
  int32_t ApplyRate(uint16_t, int32_t, uint32_t) override { return 0; }
  int32_t ApplyAddAndRate(uint16_t, int32_t, uint32_t) override { return 0; }

 private:
  EUnitType type_;
  Kt::GUID guid_;
  std::wstring name_;
};

TEST(CUnit, IsUnitTypeWantsEveryBitOfTheMask) {
  const TypedUnit boss(UT_BOSSMONSTER);
  EXPECT_TRUE(boss.IsUnitType(UT_MONSTER));
  EXPECT_TRUE(boss.IsUnitType(UT_BOSSMONSTER));
  const TypedUnit monster(UT_MONSTER);
  EXPECT_FALSE(monster.IsUnitType(UT_BOSSMONSTER));  // shares a bit only
  const TypedUnit npc(UT_NPC);
  EXPECT_FALSE(npc.IsUnitType(UT_BOSSMONSTER));
}

}  // namespace
