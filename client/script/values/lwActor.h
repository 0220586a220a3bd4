#pragma once
// The script value over an actor: a borrowed pointer, not owned. Once the
// object is gone a script value that kept it reads as nil.
class IActionActor;

class lwActor {
 public:
  lwActor() = default;
  explicit lwActor(IActionActor* actor) : m_pkActionActor(actor) {}

  IActionActor* Get() const { return m_pkActionActor; }
  bool IsNil() const { return m_pkActionActor == nullptr; }
  const void* Borrowed() const { return m_pkActionActor; }
  void Forget() { m_pkActionActor = nullptr; }

 private:
  IActionActor* m_pkActionActor = nullptr;
};
