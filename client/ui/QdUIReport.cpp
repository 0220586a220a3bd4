/*
 * Formats printf-style reports, logs them and shows them in a message box when the debug switch
 * asks for it. Error and XmlError share the two helpers below, while MessageBox takes finished
 * text and ignores the switch.
 */
#include "client/ui/QdUIReport.h"

#include <tinyxml.h>

#include <cstdarg>
#include <cstdio>

#include "base/text/TextConvert.h"
#include "client/script/ScriptSwitches.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/MessageBox.h"

namespace {

// Text beyond 1023 characters is cut and still terminated. The caller keeps va_start and va_end
// around the call.
std::string FormattedReport(const char* pcFormat, va_list kArgs) {
  char acText[1024];
  std::vsnprintf(acText, sizeof(acText), pcFormat, kArgs);
  return acText;
}

void ShowReport(const char* pcFunction, const std::string& kText) {
  NiLogger(8, "[%s] %s\n", pcFunction, kText.c_str());
  if (Switches().showMessageBox == 1) win32::MessageBox::Show(UNI(kText), UNI(pcFunction), win32::MB_OK);
}

}  // namespace

namespace QdUIReport {

void Error(const char* pcFunction, const char* pcFormat, ...) {
  va_list kArgs;
  va_start(kArgs, pcFormat);
  const std::string kText = FormattedReport(pcFormat, kArgs);
  va_end(kArgs);
  ShowReport(pcFunction, kText);
}

void XmlError(const char* pcFunction, const TiXmlNode* pkNode, const char* pcFormat, ...) {
  va_list kArgs;
  va_start(kArgs, pcFormat);
  std::string kText = FormattedReport(pcFormat, kArgs);
  va_end(kArgs);
  // Added after the formatting, so the 1024-byte buffer cannot cut the place off. A node outside a
  // document gives an empty document name.
  if (pkNode) {
    const TiXmlDocument* pkDocument = pkNode->GetDocument();
    kText += " (" + std::string(pkDocument && pkDocument->Value() ? pkDocument->Value() : "") + " line " +
             std::to_string(pkNode->Row()) + " row " + std::to_string(pkNode->Column()) + ")";
  }
  ShowReport(pcFunction, kText);
}

void MessageBox(const char* pcCaption, const std::string& kText) {
  NiLogger(8, "[%s] %s\n", pcCaption, kText.c_str());
  win32::MessageBox::Show(UNI(kText), UNI(pcCaption), win32::MB_OK);
}

}  // namespace QdUIReport
