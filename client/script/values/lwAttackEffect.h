#pragma once
// The script value over an item model's attack-effect record: a pointer,
// not owned.
struct QdAttackEffect;

class lwAttackEffect {
 public:
  lwAttackEffect() = default;
  explicit lwAttackEffect(const QdAttackEffect* effect) : m_pkEffect(effect) {}

  const QdAttackEffect* Get() const { return m_pkEffect; }
  bool IsNil() const { return m_pkEffect == nullptr; }

 private:
  const QdAttackEffect* m_pkEffect = nullptr;
};
