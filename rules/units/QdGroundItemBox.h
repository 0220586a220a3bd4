#pragma once
// Loot lying on the ground: items, money and the characters allowed to pick
// them up. Its ability 2 is the number of the model the box shows, derived
// from the content whenever items or money are added. Never made through
// Create: the game fills it, the client reads it from the unit record.
#include <cstdint>
#include <list>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/CUnit.h"

class QdGroundItemBox : public CUnit {
 public:
  // Images: an empty box by its money, a box of several items.
  static constexpr int32_t kImageFewMoney = 400001;
  static constexpr int32_t kImageSomeMoney = 400005;
  static constexpr int32_t kImageMuchMoney = 400008;
  static constexpr int32_t kImageItem = 400009;
  static constexpr int32_t kImageItems = 400001;

  Kt::HRESULT Create(const void*) override { return Kt::E_FAIL; }
  EUnitType UnitType() const override { return UT_GROUNDBOX; }
  bool CheckUpdateTime(uint32_t) override { return true; }
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) override;
  uint16_t ReadFromPacket(Kt::Stream& stream) override;
  // Every reset box gets a new GUID.
  void Init() override;

  // Sets ability 2 from the content and answers it.
  int32_t AdjustImage();
  bool AddItem(const QdBase_Item& item);
  // E_FAIL for an empty box; the image stays as it was.
  Kt::HRESULT PopItem(QdBase_Item& out, bool keep);
  bool AddMoney(int32_t add);
  // An empty list is refused.
  bool SetOwners(const std::vector<Kt::GUID>& owners);
  // Anyone may pick up a box without owners.
  bool IsOwner(const Kt::GUID& guid) const;

  void SetCreateTime(uint32_t time) { m_dwCreateTime = time; }
  uint32_t GetCreateTime() const { return m_dwCreateTime; }
  void SetMoney(int32_t money) { m_iMoney = money; }
  int32_t GetMoney() const { return m_iMoney; }
  void SetBoxFlag1(uint8_t flag) { m_byBoxFlag1 = flag; }
  void SetBoxFlag2(uint8_t flag) { m_byBoxFlag2 = flag; }
  int32_t GetBoxValue() const { return m_iBoxValue; }
  void SetBoxWord(uint16_t value) { m_wBoxValue = value; }
  // The box's time value in milliseconds, as carried on the wire.
  uint16_t GetTimeValue() const { return m_wBoxValue; }
  void SetBoxValue2(int32_t value) { m_iBoxValue2 = value; }
  const std::list<QdBase_Item>& GetItems() const { return m_kItems; }
  const std::vector<Kt::GUID>& GetOwners() const { return m_kOwners; }

 private:
  int32_t m_iBoxValue = 0;
  std::vector<Kt::GUID> m_kOwners;
  uint32_t m_dwCreateTime = 0;
  std::list<QdBase_Item> m_kItems;
  int32_t m_iMoney = 0;
  uint8_t m_byBoxFlag1 = 0;
  uint8_t m_byBoxFlag2 = 0;
  uint16_t m_wBoxValue = 0;
  int32_t m_iBoxValue2 = 0;
};
