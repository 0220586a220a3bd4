#pragma once
// The local player's unit and actor as the skill-set functions reach them:
// through the current pilot registry; null while there is no player.
class QdActor;
class QdControlUnit;

QdControlUnit* SkillSetPlayerUnit();
QdActor* SkillSetPlayerActor();
