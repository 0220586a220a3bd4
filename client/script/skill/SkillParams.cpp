/*
 * Reads an action's script parameters as text, numbers and flags, and builds the numbered names
 * they are looked up by. The typed readers all go through Text, so a null action behaves like one
 * whose parameters are empty.
 */
#include "client/script/skill/SkillParams.h"

#include <cmath>

#include "client/world/actions/QdAction.h"
#include "client/world/objects/XmlValues.h"
#include "rules/skills/TextFunctions.h"

namespace skilllib {

namespace {

void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
  // The search resumes behind the inserted value, so a value that contains the key is not replaced
  // again. The key must not be empty, because an empty key matches at every position.
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
  }
}

}  // namespace

std::string Text(const QdAction* action, const std::string& name) {
  return action != nullptr ? action->GetScriptParam(name) : std::string();
}

int32_t Int(const QdAction* action, const std::string& name) { return SafeAtoi(Text(action, name).c_str()); }

// A pack's "nan" or "1e999" reads as 0: no such value reaches a division or the actor.
float Float(const QdAction* action, const std::string& name) {
  const float value = xmlvalue::ToFloat(Text(action, name).c_str());
  return std::isfinite(value) ? value : 0.0f;
}

bool IsTrue(const QdAction* action, const std::string& name) { return Text(action, name) == "TRUE"; }

bool IsFalse(const QdAction* action, const std::string& name) { return Text(action, name) == "FALSE"; }

int32_t Milliseconds(float seconds) {
  // In single precision, as the packs' values are meant: 0.145 s is 145 ms.
  const float ms = std::trunc(seconds * 1000.0f);
  // Written as a negation so that NaN, which fails every ordered comparison, also gives 0.
  if (!(ms > 0.0f)) return 0;
  // 2147483648.0f is the first float beyond the int range, and casting it would be undefined.
  return ms >= 2147483648.0f ? 2147483647 : static_cast<int32_t>(ms);
}

std::string Indexed(const std::string& prefix, int32_t n) { return prefix + std::to_string(n); }

std::string Indexed(const std::string& prefix, int32_t a, const std::string& middle, int32_t b) {
  return prefix + std::to_string(a) + middle + std::to_string(b);
}

std::string WithPlaceholders(std::string name, int32_t idx, int32_t count) {
  ReplaceAll(name, "#IDX#", std::to_string(idx));
  ReplaceAll(name, "#COUNT#", std::to_string(count));
  return name;
}

}  // namespace skilllib
