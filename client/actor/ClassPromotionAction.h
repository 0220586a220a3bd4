#pragma once
// Whether an actor is playing its class promotion (either race's action,
// by number or by id); the promotion's show keeps input locks, notices and
// popups away while it runs.
class IActor;

bool IsClassPromotionAction(const IActor& kActor);
