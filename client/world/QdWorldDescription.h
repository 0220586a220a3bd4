#pragma once
// The walk over a map's description: the root WORLD element and its
// children in document order, locale blocks, the element names the world
// knows (in the order it tests them) and the handlers that may stop the rest
// of a level. The world does the work of each element; once the root's
// children are read, it runs its post-load steps, whatever follows the root
// in the document.
#include <string>

class TiXmlElement;
class TiXmlNode;

class QdWorldDescription {
 public:
  enum class EHandled { Done, Stop };

  // What the world does for its description.
  class IWorldElements {
   public:
    virtual ~IWorldElements() = default;
    // An element of one of the known names other than LOCAL, WORLD and
    // TRAP; Stop ends the walk of its level.
    virtual EHandled HandleElement(const std::string& name, const TiXmlElement& element) = 0;
    // The root was entered: the world's id is set and its time-event id
    // cleared.
    virtual void EnterWorld(const std::string& id) = 0;
    virtual void RunPostLoadSteps() = 0;
  };

  explicit QdWorldDescription(IWorldElements& world) : m_kWorld(world) {}

  // Handles the node; the node after it at its level, or null when there is
  // none or a handler stopped.
  const TiXmlNode* ParseWorldXml(const TiXmlNode* pkNode);
  // Every node of a level from the first on, until the end or a stop.
  void ParseLevel(const TiXmlNode* pkFirst);
  const std::string& GetWorldID() const { return m_kWorldID; }

  // A name the dispatcher knows (exact case).
  static bool IsKnownName(const std::string& kName);

 private:
  void ParseWorld(const TiXmlElement& kElement);
  void ParseLocal(const TiXmlElement& kElement);

  IWorldElements& m_kWorld;
  std::string m_kWorldID;
  bool m_bPostLoadDone = false;
};
