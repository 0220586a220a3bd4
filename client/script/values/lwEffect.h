#pragma once
// The script value over one effect on a unit: a pointer, not owned.
class CEffect;

class lwEffect {
 public:
  lwEffect() = default;
  explicit lwEffect(CEffect* effect) : m_pkEffect(effect) {}

  CEffect* Get() const { return m_pkEffect; }
  bool IsNil() const { return m_pkEffect == nullptr; }

 private:
  CEffect* m_pkEffect = nullptr;
};
