#pragma once
// The script value over the status-effect manager: a pointer, not owned.
class IStatusEffectMan;

class lwStatusEffectMan {
 public:
  lwStatusEffectMan() = default;
  explicit lwStatusEffectMan(IStatusEffectMan* man) : m_pkMan(man) {}

  IStatusEffectMan* Get() const { return m_pkMan; }
  bool IsNil() const { return m_pkMan == nullptr; }

 private:
  IStatusEffectMan* m_pkMan = nullptr;
};
