#pragma once
// The local player's unit and actor as the skill-set functions reach them:
// through the current pilot registry; null while there is no player.
#include <cstdint>

class QdActor;
class QdControlUnit;
struct SSkillSet;

QdControlUnit* SkillSetPlayerUnit();
QdActor* SkillSetPlayerActor();
// Set numbers are one byte.
bool IsSkillSetNumber(int32_t iSetNo);
// The actor's player set of the number, or null.
const SSkillSet* PlayerSkillSet(const QdActor& kActor, int32_t iSetNo);
