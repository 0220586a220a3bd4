#pragma once
// The UI's error reports: logged on the error channel with the function
// name, shown in a message box when the debug message-box switch is 1; XML
// errors also name the document, line and row of the node.
#include <string>

class TiXmlNode;

namespace QdUIReport {

void Error(const char* pcFunction, const char* pcFormat, ...) __attribute__((format(printf, 2, 3)));
void XmlError(const char* pcFunction, const TiXmlNode* pkNode, const char* pcFormat, ...)
    __attribute__((format(printf, 3, 4)));
// Always shown, and logged.
void MessageBox(const char* pcCaption, const std::string& kText);

}  // namespace QdUIReport
