#pragma once
// The script value over a map's puppet: a borrowed pointer, not owned. Once
// the puppet is gone a script value that kept it reads as nil.
class QdIWorldObject;

class lwPuppet {
 public:
  lwPuppet() = default;
  explicit lwPuppet(QdIWorldObject* puppet) : m_pkPuppet(puppet) {}

  QdIWorldObject* Get() const { return m_pkPuppet; }
  bool IsNil() const { return m_pkPuppet == nullptr; }
  const void* Borrowed() const { return m_pkPuppet; }
  void Forget() { m_pkPuppet = nullptr; }

 private:
  QdIWorldObject* m_pkPuppet = nullptr;
};
