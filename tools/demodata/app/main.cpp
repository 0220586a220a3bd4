// vaelorn-demodata: builds the demo data set of a run folder from the
// readable sources of the demo folder. Every fault of the sources is listed
// with its file and line, and then nothing is written.
#include <iostream>

#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiEngineStartOptions.h"
#include "engine/system/NiHeapAllocator.h"
#include "engine/system/NiStaticDataManager.h"
#include "tools/demodata/DemoBuild.h"
#include "tools/demodata/DemoFaults.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vaelorn-demodata DEMO_FOLDER RUN_FOLDER\n"
                 "  builds the tables, textures, scenes and checked files of the demo folder into the run folder\n";
    return 2;
  }
  NiEngineStartOptions options{new NiHeapAllocator, true};
  NiStaticDataManager::SetMainLibrary(&NiMainLibraryInit, &NiMainLibraryShutdown);
  NiStaticDataManager::Init(&options);
  demodata::DemoFaults faults;
  const bool built = demodata::BuildDemoData(argv[1], argv[2], faults);
  NiStaticDataManager::Shutdown();
  for (const std::string& fault : faults.All()) std::cerr << fault << "\n";
  return built ? 0 : 1;
}
