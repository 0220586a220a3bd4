/*
 * Forwards each client call to the matching hook of the ClientServices singleton, looked up at the
 * time of the call, and falls back to a default when the hook is empty. The report functions first
 * turn their variable arguments into a finished string through FormatList, so hooks never see a
 * format. Their defaults write to the log, the debugger or a window, while the others answer null,
 * false or an empty string, or do nothing.
 */
#include "client/world/objects/ClientServices.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "base/util/NeutralEntries.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/util/NeutralRegistry.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/MessageBox.h"

namespace {

constexpr size_t kMessageBoxLength = 1024;

ClientServices& Services() { return Kt::TSingleton<ClientServices>::Instance(); }

// Formats twice: once to measure, once to write. Both an empty result and a formatting error give
// an empty string. The limit cuts the finished text, so 1500 characters with a limit of 1024 keep
// the first 1024.
std::string FormatList(size_t limit, const char* format, va_list args) {
  va_list copy;
  // The measuring pass uses up the list it is given, so it works on a copy and leaves args for the
  // second pass.
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return std::string();
  // One extra character makes room for the terminating zero that vsnprintf writes; the resize
  // below removes it.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  text.resize(std::min(static_cast<size_t>(length), limit));
  return text;
}

// Where the node stands, as the application's XML reports name it.
std::string NodePlace(const TiXmlNode* node, const std::string& text) {
  if (node == nullptr) return text;
  const TiXmlDocument* document = node->GetDocument();
  const char* name = document != nullptr && document->Value() != nullptr ? document->Value() : "";
  // The fixed text takes 19 characters and two ints at most 11 each, so 64 bytes are enough.
  char place[64];
  // For a document a.xml, row 12, column 5 and the text "bad", the result reads "[a.xml]  Line[12]
  // row[5] :", then "[bad]" on a new line; the "row" label carries the column.
  std::snprintf(place, sizeof place, "]  Line[%d] row[%d] :\n[", node->Row(), node->Column());
  return "[" + std::string(name) + place + text + "]";
}

}  // namespace

namespace client {

void Error(const char* function, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = FormatList(std::string::npos, format, args);
  va_end(args);
  if (Services().error) {
    Services().error(function, text);
  } else {
    NiLogger(8, "[QdError] %s - %s\n", function, text.c_str());
  }
}

void XmlError(const char* function, const TiXmlNode* node, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = FormatList(std::string::npos, format, args);
  va_end(args);
  if (Services().xmlError) {
    Services().xmlError(function, node, text);
  } else {
    NiLogger(8, "[QdError] %s - %s\n", function, NodePlace(node, text).c_str());
  }
}

void MessageBox(const std::string& caption, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = FormatList(kMessageBoxLength, format, args);
  va_end(args);
  if (Services().messageBox) {
    Services().messageBox(caption, text);
    return;
  }
  NiLogger(8, "[_QdMessageBox] [%s][%s]\n", caption.c_str(), text.c_str());
  win32::MessageBox::Show(UNI(text), UNI(caption), win32::MB_OK);
}

void OutputDebug(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = FormatList(std::string::npos, format, args);
  va_end(args);
  if (Services().outputDebug) {
    Services().outputDebug(text);
  } else {
    win32::DebugOutput::WriteNarrow(text);
  }
}

// Only logs; the caller carries on after a failed check.
void AssertLine(const char* function, int line, const char* expression) {
  NiLogger(16, "[ASSERT](%s-%d) %s\n", function, line, expression);
}

std::string GameTitle() { return Services().gameTitle ? Services().gameTitle() : std::string(); }

const TiXmlDocument* XmlDocumentById(const std::string& id) {
  return Services().xmlDocumentById ? Services().xmlDocumentById(id) : nullptr;
}

QdIXmlObject* CreateXmlObject(const std::string& id, bool& owned) {
  // Set before the hook is tried, so the caller never reads an unset flag when there is no hook.
  owned = false;
  return Services().createXmlObject ? Services().createXmlObject(id, owned) : nullptr;
}

const TiXmlDocument* XmlDocumentByPath(const std::string& path) {
  return Services().xmlDocumentByPath ? Services().xmlDocumentByPath(path) : nullptr;
}

bool LoadXmlFile(TiXmlDocument& document, const std::string& name) {
  return Services().loadXmlFile && Services().loadXmlFile(document, name);
}

bool SendPacket(Kt::Stream& packet) { return Services().sendPacket && Services().sendPacket(packet); }

void AddPacket(const Kt::Stream& packet) {
  if (Services().addPacket) Services().addPacket(packet);
}

void NoteSendTime() {
  if (Services().noteSendTime) Services().noteSendTime();
}

}  // namespace client

std::vector<std::string> ClientServices::NeutralEntries() const {
  // The names must match the struct's hooks; a hook added there has to be added here to be
  // reported.
  return NEUTRAL_ENTRIES_OF(ClientServices, error, xmlError, messageBox, xmlDocumentById, createXmlObject,
                            xmlDocumentByPath,
                            loadXmlFile, sendPacket, addPacket, noteSendTime, outputDebug, gameTitle);
}

NEUTRAL_TABLE(ClientServices, "ClientServices",
              [] { return Kt::TSingleton<ClientServices>::Instance().NeutralEntries(); });
