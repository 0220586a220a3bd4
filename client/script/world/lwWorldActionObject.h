#pragma once
// Script class "WorldActionObject": one running world action, with its
// stage counter and the typed parameters and text pairs its script keeps.
// Borrowed from the manager, which deletes it after its leave function: a
// value kept longer reads as nil, and every method answers neutrally then.
#include <cstdint>
#include <string>

#include "client/script/lwGUID.h"
#include "client/script/lwPacket.h"

struct lua_State;
class QdWorldActionObject;
namespace Kt {
class Stream;
}

class lwWorldActionObject {
 public:
  lwWorldActionObject() = default;
  explicit lwWorldActionObject(QdWorldActionObject* object) : m_pkObject(object) {}

  static bool RegisterWrapper(lua_State* L);
  // Calls a world action's script function with the action and the number,
  // or with the packet when one is given (lent for the call only); the
  // answer read as a boolean, false when the call fails.
  static bool CallFunction(const std::string& function, QdWorldActionObject& action, int32_t argument,
                         Kt::Stream* packet);

  QdWorldActionObject* Get() const { return m_pkObject; }
  const void* Borrowed() const { return m_pkObject; }
  void Forget() { m_pkObject = nullptr; }

  bool IsNil() const { return m_pkObject == nullptr; }
  void Enter(int32_t startOffset);
  void OnPacketReceive(lwPacket packet);
  int32_t GetCurrentStage() const;
  void NextStage();
  int32_t GetDuration() const;
  // The running time reaches scripts as the argument of their update.
  int32_t GetElapsedTime() const { return 0; }
  void SetParamInt(int32_t id, int32_t value);
  void SetParamFloat(int32_t id, float value);
  void SetParamString(int32_t id, const char* value);
  void SetParamGUID(int32_t id, lwGUID value);
  void SetParamStringPair(const char* key, const char* value);
  int32_t GetParamInt(int32_t id) const;
  float GetParamFloat(int32_t id) const;
  std::string GetParamString(int32_t id) const;
  lwGUID GetParamGUID(int32_t id) const;
  // Null (nil to scripts) for an absent key.
  const char* GetParamStringPair(const char* key) const;

 private:
  QdWorldActionObject* m_pkObject = nullptr;
};
