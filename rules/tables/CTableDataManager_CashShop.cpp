#include "rules/tables/CTableDataManager.h"

#include "base/memory/CAutoLock.h"

void CTableDataManager::SetCashShopTable1(CONT_CASHSHOP_TABLE1 table) {
  Kt::CAutoLock lock(m_kLock, true);
  m_kCashShop1.swap(table);
}

void CTableDataManager::SetCashShopTable2(CONT_CASHSHOP_TABLE2 table) {
  Kt::CAutoLock lock(m_kLock, true);
  m_kCashShop2.swap(table);
}

void CTableDataManager::SetCashShopTable3(CONT_CASHSHOP_TABLE3 table) {
  Kt::CAutoLock lock(m_kLock, true);
  m_kCashShop3.swap(table);
}

CONT_CASHSHOP_TABLE1 CTableDataManager::GetCashShopTable1() const {
  Kt::CAutoLock lock(m_kLock, false);
  return m_kCashShop1;
}

CONT_CASHSHOP_TABLE2 CTableDataManager::GetCashShopTable2() const {
  Kt::CAutoLock lock(m_kLock, false);
  return m_kCashShop2;
}

CONT_CASHSHOP_TABLE3 CTableDataManager::GetCashShopTable3() const {
  Kt::CAutoLock lock(m_kLock, false);
  return m_kCashShop3;
}
