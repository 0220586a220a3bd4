/*
 * Turns a place and a reason into one text, kept in call order.
 */
#include "tools/demodata/DemoFaults.h"

namespace demodata {

void DemoFaults::Add(const std::string& file, int line, const std::string& what) {
  m_kFaults.push_back(line > 0 ? file + ":" + std::to_string(line) + ": " + what : file + ": " + what);
}

}  // namespace demodata
