#pragma once
// The script value over a projectile: a borrowed pointer, not owned. Once the
// projectile is gone a script value that kept it reads as nil.
class QdProjectile;

class lwProjectile {
 public:
  lwProjectile() = default;
  explicit lwProjectile(QdProjectile* projectile) : m_pkProjectile(projectile) {}

  QdProjectile* Get() const { return m_pkProjectile; }
  bool IsNil() const { return m_pkProjectile == nullptr; }
  const void* Borrowed() const { return m_pkProjectile; }
  void Forget() { m_pkProjectile = nullptr; }

 private:
  QdProjectile* m_pkProjectile = nullptr;
};
