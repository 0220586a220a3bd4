#pragma once
// The script value over the pilot registry (in practice its one instance);
// the registry lives as long as the program, so the value borrows nothing.
class QdPilotMan;

class lwPilotMan {
 public:
  lwPilotMan() = default;
  explicit lwPilotMan(QdPilotMan* pilots) : m_pkPilotMan(pilots) {}

  QdPilotMan* Get() const { return m_pkPilotMan; }
  bool IsNil() const { return m_pkPilotMan == nullptr; }

 private:
  QdPilotMan* m_pkPilotMan = nullptr;
};
