// vaelorn-demodata: builds the demo data set of a run folder from the
// readable sources of the demo folder. Every fault of the sources is listed
// with its file and line, and then nothing is written. The engine's debug
// output goes to RUN_FOLDER/demodata.log, not to the build's terminal.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiEngineStartOptions.h"
#include "engine/system/NiHeapAllocator.h"
#include "engine/system/NiStaticDataManager.h"
#include "platform/win32/DebugOutput.h"
#include "tools/demodata/DemoBuild.h"
#include "tools/demodata/DemoFaults.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vaelorn-demodata DEMO_FOLDER RUN_FOLDER\n"
                 "  builds the tables, textures, scenes and checked files of the demo folder into the run folder\n";
    return 2;
  }
  const std::string log = std::string(argv[2]) + "/demodata.log";
  std::error_code made;
  std::filesystem::create_directories(argv[2], made);
  std::remove(log.c_str());
  if (!win32::DebugOutput::SendToFile(log)) std::cerr << "vaelorn-demodata: " << log << " cannot be written\n";
  NiEngineStartOptions options{new NiHeapAllocator, true};
  NiStaticDataManager::SetMainLibrary(&NiMainLibraryInit, &NiMainLibraryShutdown);
  NiStaticDataManager::Init(&options);
  demodata::DemoFaults faults;
  const bool built = demodata::BuildDemoData(argv[1], argv[2], faults);
  NiStaticDataManager::Shutdown();
  for (const std::string& fault : faults.All()) std::cerr << fault << "\n";
  if (!built) std::cerr << "vaelorn-demodata: the engine's debug output is in " << log << "\n";
  return built ? 0 : 1;
}
