#pragma once
// Reading an action's script parameters the way the skill library does: an
// absent parameter reads as an empty text, 0 or 0.0; names with an index
// are the prefix followed by the decimal number.
#include <cstdint>
#include <string>

class QdAction;

namespace skilllib {

std::string Text(const QdAction* action, const std::string& name);
int32_t Int(const QdAction* action, const std::string& name);
float Float(const QdAction* action, const std::string& name);
// Exactly "TRUE" / exactly "FALSE".
bool IsTrue(const QdAction* action, const std::string& name);
bool IsFalse(const QdAction* action, const std::string& name);
// Milliseconds of a seconds value, truncated; 0 for a value not above 0 and
// at most what an int holds.
int32_t Milliseconds(float seconds);

std::string Indexed(const std::string& prefix, int32_t n);
std::string Indexed(const std::string& prefix, int32_t a, const std::string& middle, int32_t b);
// Every "#IDX#" replaced by idx and every "#COUNT#" by count.
std::string WithPlaceholders(std::string name, int32_t idx, int32_t count);

}  // namespace skilllib
