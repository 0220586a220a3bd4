#pragma once
// One frame of a damped spring that moves a follower (a camera) towards a
// target along the line between them and rests at a given distance. The
// reference is a point the caller keeps (its previous position). The step
// never moves the follower away from the target nor past it. With a limit
// above 0 the follower is pulled to at most that level distance from the
// target, except, when the flag is set, while the height difference is at
// least 2.1 times the limit.
#include "engine/system/NiPoint3.h"

NiPoint3 DampedFollowStep(const NiPoint3& follower, const NiPoint3& target, const NiPoint3& reference,
                          float frameTime, float spring, float damping, float rest, float limit,
                          bool limitOnlyOnLevel);
