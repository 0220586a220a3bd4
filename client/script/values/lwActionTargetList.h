#pragma once
// The script value over a target list: a borrowed pointer, not owned. Once the
// object is gone a script value that kept it reads as nil.
class QdActionTargetList;

class lwActionTargetList {
 public:
  lwActionTargetList() = default;
  explicit lwActionTargetList(QdActionTargetList* list) : m_pkQdActionTargetList(list) {}

  QdActionTargetList* Get() const { return m_pkQdActionTargetList; }
  bool IsNil() const { return m_pkQdActionTargetList == nullptr; }
  const void* Borrowed() const { return m_pkQdActionTargetList; }
  void Forget() { m_pkQdActionTargetList = nullptr; }

 private:
  QdActionTargetList* m_pkQdActionTargetList = nullptr;
};
