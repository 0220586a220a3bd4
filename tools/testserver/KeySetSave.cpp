/*
 * Takes a key-set record whatever its body holds, and only logs how many bytes remain in it.
 */
#include "tools/testserver/KeySetSave.h"

#include <string>

namespace testserver {

void KeySetSave::Register(WorldPacketTable& table) {
  table.Add(kKeySetRecord, [](WorldStep& step, Kt::Stream& body) {
    step.Log("the key set is saved (" + std::to_string(body.RemainSize()) + " bytes)");
    return WorldAnswer::Taken;
  });
}

}  // namespace testserver
