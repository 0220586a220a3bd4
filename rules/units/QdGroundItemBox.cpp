/*
 * Holds loot and derives a model number from it for ability 2. Init, AddItem, AddMoney and
 * ReadFromPacket call AdjustImage after changing the content; it looks at the items first and at
 * the money only when there are none. Items leave in the order they came. An empty owner list
 * opens the box to anyone.
 */
#include "rules/units/QdGroundItemBox.h"

#include "base/memory/TSingleton.h"
#include "base/util/Clock.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/RuleLog.h"

void QdGroundItemBox::Init() {
  CUnit::Init();
  m_iMoney = 0;
  SetID(Kt::GUID::Create());
  m_kOwners.clear();
  m_dwCreateTime = Kt::TimeGetTime();
  m_kItems.clear();
  m_iBoxValue = 0;
  // Money and items must be cleared by now; the image becomes 400001.
  AdjustImage();
  m_byBoxFlag1 = 0;
  m_byBoxFlag2 = 0;
  m_wBoxValue = 0;
  m_iBoxValue2 = 0;
}

int32_t QdGroundItemBox::AdjustImage() {
  int32_t image = kImageItems;
  if (m_kItems.empty()) {
    // Money of 9 gives 400001, 10 gives 400005 and 50 gives 400008; a negative sum counts as few.
    image = m_iMoney < 10 ? kImageFewMoney : m_iMoney < 50 ? kImageSomeMoney : kImageMuchMoney;
  } else if (m_kItems.size() == 1) {
    const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(m_kItems.front().ItemNo());
    if (def == nullptr) {
      rulelog::VerifyInfo(1, "QdGroundItemBox::AdjustImage", 0, L" Can't Find Def");
      image = 0;
    } else {
      image = def->GetAbil(2071) != 0 ? def->GetAbil(2071) : kImageItem;
    }
  }
  SetAbil(2, image, false, false);
  return image;
}

bool QdGroundItemBox::AddItem(const QdBase_Item& item) {
  m_kItems.push_back(item);
  AdjustImage();
  return true;
}

Kt::HRESULT QdGroundItemBox::PopItem(QdBase_Item& out, bool keep) {
  if (m_kItems.empty()) return Kt::E_FAIL;
  out = m_kItems.front();
  // With keep the item is copied out and stays first, so the next call gives it again.
  if (!keep) m_kItems.pop_front();
  return Kt::S_OK;
}

bool QdGroundItemBox::AddMoney(int32_t add) {
  // Money wraps as an unsigned sum, as elsewhere in the rules.
  m_iMoney = static_cast<int32_t>(static_cast<uint32_t>(m_iMoney) + static_cast<uint32_t>(add));
  AdjustImage();
  return true;
}

bool QdGroundItemBox::SetOwners(const std::vector<Kt::GUID>& owners) {
  // Refusing leaves the old owners in place; storing the empty list would open the box to anyone.
  if (owners.empty()) return false;
  m_kOwners = owners;
  return true;
}

bool QdGroundItemBox::IsOwner(const Kt::GUID& guid) const {
  if (m_kOwners.empty()) return true;
  for (const Kt::GUID& owner : m_kOwners) {
    if (owner == guid) return true;
  }
  return false;
}

void QdGroundItemBox::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  CUnit::WriteToPacket(stream, flags);
  stream.Push(m_kOwners);
  stream.Push(GetPos());
  stream.Push(m_dwCreateTime);
  stream.Push(static_cast<uint32_t>(m_kItems.size()));
  for (const QdBase_Item& item : m_kItems) item.WriteToPacket(stream);
  stream.Push(GetCallerGuid());
  stream.Push(m_iBoxValue);
  stream.Push(m_iMoney);
  stream.Push(m_byBoxFlag1);
  stream.Push(m_byBoxFlag2);
  stream.Push(m_wBoxValue);
}

uint16_t QdGroundItemBox::ReadFromPacket(Kt::Stream& stream) {
  const uint16_t flags = CUnit::ReadFromPacket(stream);
  m_kOwners.clear();
  stream.Pop(m_kOwners);
  POINT3 pos;
  stream.Pop(pos);
  stream.Pop(m_dwCreateTime);
  m_kItems.clear();
  uint32_t count = 0;
  // A refused count leaves the list empty, and reading goes on with the caller.
  if (stream.PopCount(count, QdBase_Item::kFixedRecordSize)) {
    // Each record read into a new item, which is kept whatever the read
    // answers.
    for (uint32_t i = 0; i < count; ++i) {
      QdBase_Item item;
      item.ReadFromPacket(stream);
      m_kItems.push_back(item);
    }
  }
  Kt::GUID caller;
  if (stream.Pop(caller)) SetCaller(caller);
  stream.Pop(m_iBoxValue);
  stream.Pop(m_iMoney);
  stream.Pop(m_byBoxFlag1);
  stream.Pop(m_byBoxFlag2);
  stream.Pop(m_wBoxValue);
  SetPos(pos);
  // Waits until the end because the money follows the items in the stream, and a box without items
  // takes its image from the money.
  AdjustImage();
  return flags;
}
