#pragma once
// The script value over a unit array: a borrowed pointer, not owned. Once
// its lender leaves it a script value that kept it reads as nil.
class UNIT_PTR_ARRAY;

class lwUNIT_PTR_ARRAY {
 public:
  lwUNIT_PTR_ARRAY() = default;
  explicit lwUNIT_PTR_ARRAY(UNIT_PTR_ARRAY* units) : m_pkUNIT_PTR_ARRAY(units) {}

  UNIT_PTR_ARRAY* Get() const { return m_pkUNIT_PTR_ARRAY; }
  bool IsNil() const { return m_pkUNIT_PTR_ARRAY == nullptr; }
  const void* Borrowed() const { return m_pkUNIT_PTR_ARRAY; }
  void Forget() { m_pkUNIT_PTR_ARRAY = nullptr; }

 private:
  UNIT_PTR_ARRAY* m_pkUNIT_PTR_ARRAY = nullptr;
};
