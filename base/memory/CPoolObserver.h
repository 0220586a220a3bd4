#pragma once
// The counting part of every object pool: how many objects of the pool are
// out and the most that ever were. The counters are kept under the lock of the
// program-wide CObjectObserver, which also holds the pool in its registry
// while objects are out.
#include <cstdint>
#include <string>
#include <typeinfo>

namespace Kt {

class CPoolObserver {
 public:
  explicit CPoolObserver(std::string name);
  virtual ~CPoolObserver();

  CPoolObserver(const CPoolObserver&) = delete;
  CPoolObserver& operator=(const CPoolObserver&) = delete;

  void IncUseCount();
  void DecUseCount();

  const std::string& GetName() const { return m_strName; }
  int32_t GetUseCount() const;
  int32_t GetPeak() const;

 protected:
  // The readable name of a type ("Kt::QdUnit", "tagExpeditionMember").
  static std::string TypeName(const std::type_info& type);

 private:
  friend class CObjectObserver;

  void Count(int32_t step);
  int32_t ReadCounter(const int32_t& counter) const;

  int32_t m_nUseCount = 0;
  int32_t m_nPeak = 0;
  std::string m_strName;
};

}  // namespace Kt
