#pragma once
// The script value of the projectile manager: no state, every value stands
// for the one manager.
class lwProjectileMan {};
