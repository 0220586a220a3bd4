/*
 * Treats COMPLETED and ABORTED as ended, from a single atomic read of the state.
 */
#include "engine/scene/NiTask.h"

NiImplementTypeRecord(NiTask, NiObject);

bool NiTask::Recycle() {
  const TaskState eState = GetState();
  return eState == COMPLETED || eState == ABORTED;
}
