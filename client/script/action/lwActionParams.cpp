// The parameter stores of "Action": texts, numbers kept as texts, points,
// one packet and the definition's script parameters.
#include <memory>

#include "base/text/Stream.h"
#include "client/script/action/lwActionMethods.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/XmlValues.h"
#include "rules/skills/TextFunctions.h"

namespace lwActionMethods {

std::string GetParam(const lwAction& self, int32_t key) {
  return self.Get() != nullptr ? self.Get()->GetParam(key) : std::string();
}

bool SetParam(const lwAction& self, int32_t key, const char* value) {
  return self.Get() != nullptr && self.Get()->SetParam(key, value);
}

int32_t GetParamInt(const lwAction& self, int32_t key) {
  return self.Get() != nullptr ? self.Get()->GetParamInt(key) : 0;
}

bool SetParamInt(const lwAction& self, int32_t key, int32_t value) {
  if (self.Get() == nullptr) return false;
  self.Get()->SetParamInt(key, value);
  return true;
}

float GetParamFloat(const lwAction& self, int32_t key) {
  return self.Get() != nullptr ? self.Get()->GetParamFloat(key) : 0.0f;
}

bool SetParamFloat(const lwAction& self, int32_t key, float value) {
  if (self.Get() == nullptr) return false;
  self.Get()->SetParamFloat(key, value);
  return true;
}

lwPoint3 GetParamAsPoint(const lwAction& self, int32_t key) {
  return self.Get() != nullptr ? lwPoint3(self.Get()->GetParamAsPoint(key)) : lwPoint3(0.0f, 0.0f, 0.0f);
}

void SetParamAsPoint(const lwAction& self, int32_t key, lwPoint3 point) {
  if (QdAction* action = self.Get()) action->SetParamAsPoint(key, point());
}

lwPacket GetParamAsPacket(const lwAction& self) {
  // Lent, not given: the action keeps the stream.
  return lwPacket(self.Get() != nullptr ? self.Get()->GetParamAsPacket() : nullptr, false);
}

void SetParamAsPacket(const lwAction& self, lwPacket packet) {
  QdAction* action = self.Get();
  if (action == nullptr) return;
  const Kt::Stream* stream = packet.GetPacket();
  // The action's own stream handed back changes nothing.
  if (stream != nullptr && stream == action->GetParamAsPacket()) return;
  // The action keeps a stream of its own: a lent packet stays its lender's,
  // and one the script owned goes with the argument, which took it over.
  action->SetParamAsPacket(stream != nullptr ? std::make_unique<Kt::Stream>(*stream) : nullptr);
}

void DeleteParamPacket(const lwAction& self) {
  if (QdAction* action = self.Get()) action->DeleteParamPacket();
}

std::string GetScriptParam(const lwAction& self, const char* name) {
  return self.Get() != nullptr && name != nullptr ? self.Get()->GetScriptParam(name) : std::string();
}

int32_t GetScriptParamAsInt(const lwAction& self, const char* name) {
  return SafeAtoi(GetScriptParam(self, name).c_str());
}

float GetScriptParamAsFloat(const lwAction& self, const char* name) {
  return xmlvalue::ToFloat(GetScriptParam(self, name).c_str());
}

int32_t GetActionParam(const lwAction& self) { return self.Get() != nullptr ? self.Get()->GetActionParam() : 0; }

void SetActionParam(const lwAction& self, int32_t value) {
  if (QdAction* action = self.Get()) action->SetActionParam(static_cast<uint8_t>(value & 0xFF));
}

}  // namespace lwActionMethods
