#pragma once
// The script value over a unit: a borrowed pointer, not owned. Once the unit
// factory destroys the unit a script value that kept it reads as nil.
class CUnit;

class lwUnit {
 public:
  lwUnit() = default;
  explicit lwUnit(CUnit* unit) : m_pkCUnit(unit) {}

  CUnit* Get() const { return m_pkCUnit; }
  bool IsNil() const { return m_pkCUnit == nullptr; }
  const void* Borrowed() const { return m_pkCUnit; }
  void Forget() { m_pkCUnit = nullptr; }

 private:
  CUnit* m_pkCUnit = nullptr;
};
