#pragma once
// The script value over a pilot: a borrowed pointer, not owned. Once the
// pilot is gone a script value that kept it reads as nil.
class IActionPilot;

class lwPilot {
 public:
  lwPilot() = default;
  explicit lwPilot(IActionPilot* pilot) : m_pkPilot(pilot) {}

  IActionPilot* Get() const { return m_pkPilot; }
  bool IsNil() const { return m_pkPilot == nullptr; }
  const void* Borrowed() const { return m_pkPilot; }
  void Forget() { m_pkPilot = nullptr; }

 private:
  IActionPilot* m_pkPilot = nullptr;
};
