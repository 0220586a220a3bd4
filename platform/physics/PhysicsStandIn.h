#pragma once
// Process-wide parts of the stand-in: the backend every call goes to, the
// switches tests drive failures with, and loud failure of calls it cannot
// honour.
#include "platform/physics/PhysicsCall.h"

class PhysicsBackend;
class RecordingPhysicsBackend;
struct NxDebugRenderable;

struct PhysicsSwitches {
  bool failSdkCreation = false;
  bool refuseScenes = false;
  bool refuseNextActor = false;
  // Cooking refuses every mesh while this is set.
  bool refuseCooking = false;
  // A non-blocking fetch answers "not ready" while this is set.
  bool stepNotReady = false;
  // What scenes hand out as their debug data (null: none).
  const NxDebugRenderable* debugRenderable = nullptr;
};

class PhysicsStandIn {
 public:
  static PhysicsSwitches& Switches();
  // The recording backend in use unless a test installs another.
  static RecordingPhysicsBackend& Recorder();
  static PhysicsBackend& Backend();
  static void SetBackend(PhysicsBackend* backend);  // null restores the recorder
  // Clears switches and the record.
  static void Reset();

  static void Record(const PhysicsCall& call);
  // Reports a refused call through the SDK's output stream and records it.
  static void Fail(const char* call, const char* reason);
};
