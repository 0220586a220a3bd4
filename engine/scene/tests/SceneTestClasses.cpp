#include "engine/scene/tests/SceneTestClasses.h"

namespace scenetest {

NiImplementTypeRecord(Named, NiObjectNET);
NiImplementTypeRecord(Ticker, NiTimeController);
NiImplementTypeRecord(Mover, Ticker);

}  // namespace scenetest
