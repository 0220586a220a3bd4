#pragma once
// The objects XML documents define, by the name of the document's top
// element: each part of the client registers the rows of its classes. A row
// makes a new object, or hands out a program-wide one that every document of
// that element is read into. Documents whose top element is "ACTOR" choose
// the actor class by an actor kind, matched by its beginning without regard
// to case, in a fixed order of kinds. Rows are registered before start-up
// and only read afterwards.
#include <functional>
#include <map>
#include <string>

class QdIXmlObject;

class QdXmlObjectFactory {
 public:
  using Creator = std::function<QdIXmlObject*()>;

  static QdXmlObjectFactory& Instance();

  // A program-wide row's object belongs to its owner, never to the caller.
  void Register(const std::string& kElement, Creator kCreate, bool bProgramWide);
  // One of "ACTOR", "NPC", "MONSTER", "PET", "OBJECT", "MYHOME", "SUMMONED",
  // "SUB_PLAYER"; any other kind is refused.
  bool RegisterActorKind(const std::string& kKind, Creator kCreate);
  // "ACTOR" once some actor kind is registered.
  bool Has(const std::string& kElement) const;
  void Clear();

  // The object for the element (exact name) and the actor kind; null, with
  // the log lines of a failed instancing, when no row makes one. bNew tells
  // whether the caller owns it.
  QdIXmlObject* Create(const char* pcElement, const char* pcActorKind, bool& bNew) const;

 private:
  struct Row {
    Creator kCreate;
    bool bProgramWide = false;
  };
  QdIXmlObject* CreateActor(const char* pcActorKind) const;

  std::map<std::string, Row> m_kRows;
  std::map<std::string, Creator> m_kActorKinds;
};
