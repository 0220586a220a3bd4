#pragma once
// The mixers made on demand, one per mix type; owned by the table, a
// program-wide object (Kt::TSingleton).
#include <cstdint>
#include <map>
#include <memory>

class QdIMixBase;

class QdMixerTable {
 public:
  // A new mixer of the type (type 1: the monster card mixer); null for
  // every other type.
  static std::unique_ptr<QdIMixBase> CreateMixer(int32_t iType);

  // False when no mixer exists for the type or one is present (kept).
  bool Create(int32_t iType);
  QdIMixBase* Find(int32_t iType) const;
  void Remove(int32_t iType);
  void ClearAll();

 private:
  std::map<int32_t, std::unique_ptr<QdIMixBase>> m_kMixers;
};
