#pragma once
// The checks of the sources that are copied as they are: an XML file must
// parse and a script must compile, or the build stops with the file and
// line of the fault.
#include <string>

namespace demodata {

class DemoFaults;

bool CheckDemoXml(const std::string& file, const std::string& text, DemoFaults& faults);
bool CheckDemoLua(const std::string& file, const std::string& text, DemoFaults& faults);

}  // namespace demodata
