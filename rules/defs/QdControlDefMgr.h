#pragma once
// The definition hub: owns one instance of every definition manager and
// hands each out. Reach it through Kt::TSingleton<QdControlDefMgr>.
#include "rules/items/QdEquipListIndex.h"

class QdControlDefMgr {
 public:
  QdEquipListIndex& GetEquipListIndex() { return m_kEquipListIndex; }
  const QdEquipListIndex& GetEquipListIndex() const { return m_kEquipListIndex; }

 private:
  QdEquipListIndex m_kEquipListIndex;
};
