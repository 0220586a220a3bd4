#include "platform/physics/PhysicsStandIn.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxUserOutputStream.h"
#include "platform/physics/RecordingPhysicsBackend.h"

namespace {

PhysicsSwitches g_switches;
RecordingPhysicsBackend g_recorder;
PhysicsBackend* g_backend = &g_recorder;

// Kept for the whole run, as recorded calls name them: a failing call's name
// is made once, from the finite set of the calls' own names.
std::string_view ErrorName(const char* call) {
  static std::set<std::string> names;
  return *names.insert(std::string("error: ") + call).first;
}

}  // namespace

PhysicsSwitches& PhysicsStandIn::Switches() { return g_switches; }
RecordingPhysicsBackend& PhysicsStandIn::Recorder() { return g_recorder; }
PhysicsBackend& PhysicsStandIn::Backend() { return *g_backend; }
void PhysicsStandIn::SetBackend(PhysicsBackend* backend) { g_backend = backend ? backend : &g_recorder; }

void PhysicsStandIn::Reset() {
  g_switches = PhysicsSwitches();
  g_recorder.Clear();
}

void PhysicsStandIn::Record(const PhysicsCall& call) { g_backend->Receive(call); }

void PhysicsStandIn::Fail(const char* call, const char* reason) {
  Record({ErrorName(call), nullptr, {}});
  NxPhysicsSDK* sdk = NxGetPhysicsSDK();
  if (sdk && sdk->Output()) {
    std::string message = std::string(call) + ": " + reason;
    sdk->Output()->reportError(NXE_INVALID_OPERATION, message.c_str(), __FILE__, __LINE__);
  }
}
