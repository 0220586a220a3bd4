#pragma once
// Script class "ActionResult": the outcome of one action on one target.
// Native code calls the same functions. A value over no result (or over one
// whose owner is gone) answers 0, false or nothing.
#include <cstdint>

#include "client/script/values/lwActionResult.h"

struct lua_State;

namespace lwActionResultMethods {

// The result the value names, or null.
QdActionResult* Resolve(const lwActionResult& self);

bool IsNil(const lwActionResult& self);
void Init(const lwActionResult& self);
int32_t GetValue(const lwActionResult& self);
void SetValue(const lwActionResult& self, int32_t value);
bool GetMissed(const lwActionResult& self);
void SetMissed(const lwActionResult& self, bool missed);
bool GetDodged(const lwActionResult& self);
void SetDodged(const lwActionResult& self, bool dodged);
int32_t GetBlocked(const lwActionResult& self);
// The low 8 bits.
void SetBlocked(const lwActionResult& self, int32_t blocked);
bool GetCritical(const lwActionResult& self);
void SetCritical(const lwActionResult& self, bool critical);
bool GetDead(const lwActionResult& self);
void SetDead(const lwActionResult& self, bool dead);
bool GetInvalid(const lwActionResult& self);
void SetInvalid(const lwActionResult& self, bool invalid);
bool GetComic(const lwActionResult& self);
void SetComic(const lwActionResult& self, bool comic);
// Missed, dodged or blocked with 1 (a block after a hit, 2, is not a miss).
bool IsMissed(const lwActionResult& self);
void SetRemainHP(const lwActionResult& self, int32_t hp);
void AddEffect(const lwActionResult& self, int32_t effectNo);
int32_t GetEffectNum(const lwActionResult& self);
int32_t GetEffect(const lwActionResult& self, int32_t index);
int32_t GetAbil(const lwActionResult& self, int32_t type);
void SetAbil(const lwActionResult& self, int32_t type, int32_t value);
bool RegisterWrapper(lua_State* L);

}  // namespace lwActionResultMethods
