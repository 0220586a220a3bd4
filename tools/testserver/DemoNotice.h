#pragma once
// The system notice the demo map tells a player once the map is applied,
// read from notice.xml: <NOTICE TEXT="..."/>, the text 1 to 200 characters.
#include <string>

namespace testserver {

// False with "path:line: reason" when the file is broken or the text is
// empty or longer than a notice line.
bool LoadDemoNotice(const std::string& path, std::wstring& text, std::string& error);

}  // namespace testserver
