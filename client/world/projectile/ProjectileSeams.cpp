#include "client/world/projectile/ProjectileSeams.h"

ProjectileSeams& ProjectileSeams::Get() {
  static ProjectileSeams seams;
  return seams;
}
