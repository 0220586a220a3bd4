#pragma once
// The script value over an action: a borrowed pointer, not owned. Once the
// object is gone a script value that kept it reads as nil.
class QdAction;

class lwAction {
 public:
  lwAction() = default;
  // A wrapper over no action warns on the script channel; it is made anyway.
  explicit lwAction(QdAction* action);

  QdAction* Get() const { return m_pkQdAction; }
  bool IsNil() const { return m_pkQdAction == nullptr; }
  const void* Borrowed() const { return m_pkQdAction; }
  void Forget() { m_pkQdAction = nullptr; }

 private:
  QdAction* m_pkQdAction = nullptr;
};
