#pragma once
// What the world's code needs of the client application: error reports and
// message boxes, XML files and the loader's documents by id or path, and the
// two ways a packet leaves (the network's send and the remote manager's queue
// of packets handled again on a later frame). The application sets the hooks of
// Kt::TSingleton<ClientServices>::Instance() at start-up. Until it does,
// reports and boxes go to the engine log (boxes are also recorded by the
// window-system stand-in, never blocking), no file or document is found and
// no packet leaves.
#include <functional>
#include <string>
#include <vector>

class QdIXmlObject;
class TiXmlDocument;
class TiXmlNode;
namespace Kt {
class Stream;
}

struct ClientServices {
  // The formatted text of an error report, with the reporting function.
  std::function<void(const char* function, const std::string& text)> error;
  // As error, for a fault in an XML node (its document, line and row).
  std::function<void(const char* function, const TiXmlNode* node, const std::string& text)> xmlError;
  // A box with an OK button.
  std::function<void(const std::string& caption, const std::string& text)> messageBox;
  // The parsed document of an object id of the loader's path table, or null.
  std::function<const TiXmlDocument*(const std::string& id)> xmlDocumentById;
  // The object the loader's factory makes for an object id (the class its
  // file's root element names, its definition read), or null; owned tells
  // whether the caller keeps it.
  std::function<QdIXmlObject*(const std::string& id, bool& owned)> createXmlObject;
  // The parsed document of a file of the XML folder or pack, read once into
  // the loader's cache and kept there; null when it cannot be read.
  std::function<const TiXmlDocument*(const std::string& path)> xmlDocumentByPath;
  // Loads a file of the XML folder or pack into the document.
  std::function<bool(TiXmlDocument& document, const std::string& name)> loadXmlFile;
  // Sends to the game servers; false when refused.
  std::function<bool(Kt::Stream& packet)> sendPacket;
  // Queues a copy of a received packet for the next dispatch.
  std::function<void(const Kt::Stream& packet)> addPacket;
  // The remote manager notes the tick of the last action request sent.
  std::function<void()> noteSendTime;
  // A line for the debugger only.
  std::function<void(const std::string& text)> outputDebug;
  // The product title, the caption of data-error boxes.
  std::function<std::string()> gameTitle;

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};

namespace client {

// The formats are the program's own literals; texts from data go in as %s
// arguments only.
void Error(const char* function, const char* format, ...) __attribute__((format(printf, 2, 3)));
void XmlError(const char* function, const TiXmlNode* node, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// At most 1024 characters of text.
void MessageBox(const std::string& caption, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A line for the debugger only (the debugger output until the application
// takes it).
void OutputDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A failed check in the engine's assertion lines: "[ASSERT](function-line)
// expression".
void AssertLine(const char* function, int line, const char* expression);
// The caption of data-error boxes; empty until the application gives it.
std::string GameTitle();

const TiXmlDocument* XmlDocumentById(const std::string& id);
QdIXmlObject* CreateXmlObject(const std::string& id, bool& owned);
const TiXmlDocument* XmlDocumentByPath(const std::string& path);
bool LoadXmlFile(TiXmlDocument& document, const std::string& name);
bool SendPacket(Kt::Stream& packet);
void AddPacket(const Kt::Stream& packet);
void NoteSendTime();

}  // namespace client
