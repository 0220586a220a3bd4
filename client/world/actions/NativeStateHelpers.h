#pragma once
// What several native action states share: script calls for numbers, the
// auto-fire step, the direction-key refresh, the skill helpers that states
// call like scripts do, and name tests.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/system/NiPoint3.h"

class IActionActor;
class QdAction;

namespace nativestate {

// A global script function without arguments, or with one integer, read as
// a number; 0 when it fails (a global that is no function gives its value
// read as a number).
float CallScriptFloat(const char* name);
float CallScriptFloat(const char* name, int32_t argument);
// A global script variable read as a number; 0 when it is none.
float ScriptGlobalFloat(const char* name);
// The world's accumulated seconds; 0 without a world.
float WorldTime();
// The game clock's synchronised milliseconds.
uint32_t ServerTime();

// The local player's held direction keys mark their directions as held.
void RefreshDirectionKeys(IActionActor* actor);
// Queues the normal attack while the auto-fire key is held, at most once
// per the class's delay.
void Act_Idle_DoAutoFire(IActionActor* actor);

// Integer parameter 10814 := 1 when the script parameter
// BAN_USER_INPUT_SC_SKILL reads at least 1.
void SkillHelpFunc_ApplyBanUserInput(IActionActor* actor, QdAction* action);
// Integer parameter 10008, at least 1.
void SkillHelpFunc_SetDividedHitCount(QdAction* action, int32_t count);
int32_t SkillHelpFunc_GetDividedHitCount(const QdAction* action);

// On the key "start": the run puff at "char_root", in a random slot
// between -200 and -100 so that several can show at once.
void AttachRunPuff(IActionActor* actor, const std::string& keyText);
// The vector made unit; zero stays zero.
NiPoint3 UnitOf(NiPoint3 vector);

bool StartsWith(const std::string& text, const char* prefix);
bool IsOneOf(const std::string& text, std::initializer_list<const char*> names);

}  // namespace nativestate
