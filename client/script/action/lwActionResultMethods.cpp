/*
 * Lets scripts and native code read and change a QdActionResult through an lwActionResult value.
 * The accessors resolve the value anew on each call and forward to the result they find, so no raw
 * pointer is kept from one call to the next. When nothing is found, getters answer 0 or false and
 * setters do nothing, which leaves IsNil as the way to tell an absent result from one that holds
 * zeros. RegisterWrapper binds these functions to the class table that scripts use.
 */
#include "client/script/action/lwActionResultMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/action/ActionScriptSupport.h"
#include "client/world/actions/QdActionTargetList.h"
#include "rules/skills/QdActionResult.h"

namespace lwActionResultMethods {

// Native callers use this as well: lwActionTargetInfoMethods::SetActionResult resolves its source
// here. Use the pointer at once and do not store it, since the owner of the result may go away
// later.
QdActionResult* Resolve(const lwActionResult& self) { return self.Resolve(); }

bool IsNil(const lwActionResult& self) { return Resolve(self) == nullptr; }

void Init(const lwActionResult& self) {
  if (QdActionResult* result = Resolve(self)) result->Init();
}

int32_t GetValue(const lwActionResult& self) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr ? result->GetValue() : 0;
}

// self is const in the setters because they change the result it names, not the value itself.
// Another value that names the same result therefore sees the change.
void SetValue(const lwActionResult& self, int32_t value) {
  if (QdActionResult* result = Resolve(self)) result->SetValue(value);
}

bool GetMissed(const lwActionResult& self) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr && result->GetMissed();
}

void SetMissed(const lwActionResult& self, bool missed) {
  if (QdActionResult* result = Resolve(self)) result->SetMissed(missed);
}

bool GetDodged(const lwActionResult& self) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr && result->GetDodged();
}

void SetDodged(const lwActionResult& self, bool dodged) {
  if (QdActionResult* result = Resolve(self)) result->SetDodged(dodged);
}

int32_t GetBlocked(const lwActionResult& self) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr ? result->GetBlocked() : 0;
}

// Scripts pass a full integer but the result takes one byte, so the mask keeps the low bits: 2
// stays 2, 258 (0x102) becomes 2 and -1 becomes 255.
void SetBlocked(const lwActionResult& self, int32_t blocked) {
  if (QdActionResult* result = Resolve(self)) result->SetBlocked(static_cast<uint8_t>(blocked & 0xFF));
}

bool GetCritical(const lwActionResult& self) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr && result->GetCritical();
}

void SetCritical(const lwActionResult& self, bool critical) {
  if (QdActionResult* result = Resolve(self)) result->SetCritical(critical);
}

bool GetDead(const lwActionResult& self) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr && result->GetDead();
}

void SetDead(const lwActionResult& self, bool dead) {
  if (QdActionResult* result = Resolve(self)) result->SetDead(dead);
}

bool GetInvalid(const lwActionResult& self) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr && result->GetInvalid();
}

void SetInvalid(const lwActionResult& self, bool invalid) {
  if (QdActionResult* result = Resolve(self)) result->SetInvalid(invalid);
}

bool GetComic(const lwActionResult& self) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr && result->GetComic();
}

void SetComic(const lwActionResult& self, bool comic) {
  if (QdActionResult* result = Resolve(self)) result->SetComic(comic);
}

// Forwards to the result's own test instead of combining GetMissed, GetDodged and GetBlocked, so
// this layer holds no second copy of the rule.
bool IsMissed(const lwActionResult& self) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr && result->IsMissed();
}

void SetRemainHP(const lwActionResult& self, int32_t hp) {
  if (QdActionResult* result = Resolve(self)) result->SetRemainHP(hp);
}

void AddEffect(const lwActionResult& self, int32_t effectNo) {
  if (QdActionResult* result = Resolve(self)) result->AddEffect(effectNo);
}

int32_t GetEffectNum(const lwActionResult& self) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr ? result->GetEffectNum() : 0;
}

// The index is passed on as given and its range is left to the result. A 0 can also mean that
// there is no result at all.
int32_t GetEffect(const lwActionResult& self, int32_t index) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr ? result->GetEffect(index) : 0;
}

// The type is narrowed to 16 bits exactly as in SetAbil, so the same argument reaches the same
// entry in both: 65537 becomes 1 and -1 becomes 65535.
int32_t GetAbil(const lwActionResult& self, int32_t type) {
  const QdActionResult* result = Resolve(self);
  return result != nullptr ? result->GetAbil(static_cast<uint16_t>(type)) : 0;
}

void SetAbil(const lwActionResult& self, int32_t type, int32_t value) {
  if (QdActionResult* result = Resolve(self)) result->SetAbil(static_cast<uint16_t>(type), value);
}

// The quoted names are what scripts call, so changing one breaks the scripts that use it, while a
// C++ function can be renamed freely if its string stays.
bool RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwActionResult>(L, "ActionResult")
      .SetCall(&actionscript::ConstructFromValue<lwActionResult>)
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&Init>("Init")
      .AddFunction<&GetValue>("GetValue")
      .AddFunction<&SetValue>("SetValue")
      .AddFunction<&GetMissed>("GetMissed")
      .AddFunction<&SetMissed>("SetMissed")
      .AddFunction<&GetDodged>("GetDodged")
      .AddFunction<&SetDodged>("SetDodged")
      .AddFunction<&GetBlocked>("GetBlocked")
      .AddFunction<&SetBlocked>("SetBlocked")
      .AddFunction<&GetCritical>("GetCritical")
      .AddFunction<&SetCritical>("SetCritical")
      .AddFunction<&GetDead>("GetDead")
      .AddFunction<&SetDead>("SetDead")
      .AddFunction<&GetInvalid>("GetInvalid")
      .AddFunction<&SetInvalid>("SetInvalid")
      .AddFunction<&GetComic>("GetComic")
      .AddFunction<&SetComic>("SetComic")
      .AddFunction<&IsMissed>("IsMissed")
      .AddFunction<&SetRemainHP>("SetRemainHP")
      .AddFunction<&AddEffect>("AddEffect")
      .AddFunction<&GetEffectNum>("GetEffectNum")
      .AddFunction<&GetEffect>("GetEffect")
      .AddFunction<&GetAbil>("GetAbil")
      .AddFunction<&SetAbil>("SetAbil");
  // IsNil goes in as a template argument and serves as the test for answering nil, so GetObject
  // agrees with the IsNil method scripts see.
  lua_tinker::AddRawMethod<lwActionResult>(L, "GetObject", &actionscript::PushObjectOrNil<lwActionResult, &IsNil>);
  return true;
}

}  // namespace lwActionResultMethods
