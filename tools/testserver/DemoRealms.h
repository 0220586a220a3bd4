#pragma once
// The realms and channels the test server lists, read from realms.xml. Every
// realm and channel is alive; the counts are fixed.
#include <string>

class QdRealmManager;

namespace testserver {

// Fills the manager; false with "path:line: reason" when the file is broken
// or a realm or channel number repeats.
bool LoadDemoRealms(const std::string& path, QdRealmManager& realms, std::string& error);

}  // namespace testserver
