#pragma once
// The script value over the target transfer registry: a pointer, not owned.
class QdActionTargetTransferInfoMan;

class lwActionTargetTransferInfoMan {
 public:
  lwActionTargetTransferInfoMan() = default;
  explicit lwActionTargetTransferInfoMan(QdActionTargetTransferInfoMan* man) : m_pkMan(man) {}

  QdActionTargetTransferInfoMan* Get() const { return m_pkMan; }
  bool IsNil() const { return m_pkMan == nullptr; }

 private:
  QdActionTargetTransferInfoMan* m_pkMan = nullptr;
};
