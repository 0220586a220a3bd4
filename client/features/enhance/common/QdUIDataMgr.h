#pragma once
// The window data registry (Kt::TSingleton<QdUIDataMgr>): it owns every
// holder and deletes one when another of its type replaces it, when it is
// removed, when the registry is cleared after the connection is lost, and
// at exit. Callers make a holder with new, add it at once, and reach it
// only through Get within one call.
#include <cstdint>
#include <map>
#include <memory>

#include "client/features/enhance/common/QdUIData_Base.h"

class QdUIDataMgr {
 public:
  static QdUIDataMgr& Instance();

  // False for a null holder. A holder already held is kept as it is (its
  // entry would otherwise delete the object the caller still passes).
  template <class T>
  bool Add(T*& pkHolder) {
    return AddHolder(pkHolder);
  }
  // False, the output untouched, when the type is not held; otherwise the
  // holder as T (null when it is of another class), true when not null.
  template <class T>
  bool Get(int32_t iType, T*& pkOut) const {
    const auto it = m_kHolders.find(iType);
    if (it == m_kHolders.end()) return false;
    pkOut = dynamic_cast<T*>(it->second.get());
    return pkOut != nullptr;
  }
  bool Remove(int32_t iType);
  void Clear();

 private:
  bool AddHolder(QdUIData_Base* pkHolder);

  std::map<int32_t, std::unique_ptr<QdUIData_Base>> m_kHolders;
};
