#pragma once
// The script value over a projectile's option record. It names the record by
// its projectile, so once the projectile is gone the value reads as nil.
class QdProjectile;

class lwProjectileOptionInfo {
 public:
  lwProjectileOptionInfo() = default;
  explicit lwProjectileOptionInfo(QdProjectile* projectile) : m_pkProjectile(projectile) {}

  QdProjectile* Projectile() const { return m_pkProjectile; }
  bool IsNil() const { return m_pkProjectile == nullptr; }
  const void* Borrowed() const { return m_pkProjectile; }
  void Forget() { m_pkProjectile = nullptr; }

 private:
  QdProjectile* m_pkProjectile = nullptr;
};
