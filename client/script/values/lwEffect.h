#pragma once
// The script value over one effect on a unit: a borrowed pointer, not owned.
// Once the effect goes back to its pool a script value that kept it reads
// as over no effect.
class CEffect;

class lwEffect {
 public:
  lwEffect() = default;
  explicit lwEffect(CEffect* effect) : m_pkEffect(effect) {}

  CEffect* Get() const { return m_pkEffect; }
  bool IsNil() const { return m_pkEffect == nullptr; }
  const void* Borrowed() const { return m_pkEffect; }
  void Forget() { m_pkEffect = nullptr; }

 private:
  CEffect* m_pkEffect = nullptr;
};
