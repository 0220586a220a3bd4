#pragma once
// The script value over a result vector: a borrowed pointer, not owned. Once
// the vector is gone a script value that kept it reads as nil.
class QdActionResultVector;

class lwActionResultVector {
 public:
  lwActionResultVector() = default;
  explicit lwActionResultVector(QdActionResultVector* results) : m_pkQdActionResultVector(results) {}

  QdActionResultVector* Get() const { return m_pkQdActionResultVector; }
  bool IsNil() const { return m_pkQdActionResultVector == nullptr; }
  const void* Borrowed() const { return m_pkQdActionResultVector; }
  void Forget() { m_pkQdActionResultVector = nullptr; }

 private:
  QdActionResultVector* m_pkQdActionResultVector = nullptr;
};
