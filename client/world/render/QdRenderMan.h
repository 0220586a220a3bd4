#pragma once
// The client's scene list and frame driver. It owns every scene an XML
// definition makes new (the world and the like) and holds the program-wide
// ones (the window layer) for their owners, adds and removes them by XML id
// at a safe point of the frame (the end of Update), updates them in
// order-key order, draws the frame and applies the graphic options that
// concern the renderer's post effects and the world. Main thread only.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class NiDX9Renderer;
class QdIScene;
class QdIXmlObject;
class QdRenderWorld;

class QdRenderMan {
 public:
  // Makes the object of an XML id (an XML file's path when bFromFile); null
  // when none can be made. The client's XML loader. bOwned (true on entry)
  // is cleared for a program-wide object, which its owner keeps.
  using SceneFactory =
      std::function<QdIXmlObject*(const char* pcID, bool bFromFile, QdRenderMan* pkOwner, bool& bOwned)>;
  // Told of every world that joins the scene list (with its id), and of the
  // id of every world that leaves it (removed or replaced), before it is
  // released.
  using WorldAddedHook = std::function<void(const std::string& kWorldID, QdRenderWorld& kWorld)>;
  using WorldRemovedHook = std::function<void(const std::string& kWorldID)>;

  static QdRenderMan& GetInstance();

  QdRenderMan() = default;
  ~QdRenderMan();
  QdRenderMan(const QdRenderMan&) = delete;
  QdRenderMan& operator=(const QdRenderMan&) = delete;

  void SetSceneFactory(SceneFactory kFactory) { m_kSceneFactory = std::move(kFactory); }
  const SceneFactory& GetSceneFactory() const { return m_kSceneFactory; }
  // One hook for each part told of a joining world, called in the order the
  // parts first set theirs; a part setting its hook again replaces it.
  void SetWorldAddedHook(const std::string& kPart, WorldAddedHook kHook);
  void SetWorldRemovedHook(WorldRemovedHook kHook) { m_kWorldRemovedHook = std::move(kHook); }
  // The hooks nobody set, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;

  // The new scene, which joins the list at the next InvalidateSceneContainer;
  // null when it cannot be made, the id is waiting already or the scene is
  // held already under another id.
  QdIScene* AddScene(const char* pcID, bool bFromFile);
  // A scene of the list (waiting scenes are not); null when there is none.
  QdIScene* FindScene(const char* pcID) const;
  // The scene stays in the list, updated and drawn, until the next
  // InvalidateSceneContainer; a scene still waiting to join is withdrawn and
  // destroyed at once.
  void RemoveScene(const char* pcID);
  // Every scene but the one of the id (all for null); false.
  bool RemoveAllScene(const char* pcExcept);
  // Removals first, then additions; true.
  bool InvalidateSceneContainer();
  // Every scene in order-key order, then the pending changes. A failing
  // scene stops the updates of the frame and gives false; the pending
  // changes are applied all the same.
  bool Update(float fAccumTime, float fFrameTime);
  // The world's frame while a ready world is drawn, else a frame of the
  // scenes but the world (the window layer).
  void Draw(float fAccumTime, float fFrameTime);

  bool SetRenderer(NiDX9Renderer* pkRenderer);
  bool ApplyInitialGraphicOptions();
  // A key begins with an option name, in any letter case; value 1 is on.
  void ApplyGraphicOption(const char* pcKey, int32_t iValue);
  // The renderer wrapper goes, then every scene, waiting ones too.
  void Terminate();
  // Takes a program-wide scene out of every list without a hook; its owner
  // calls it before destroying the scene.
  void WithdrawScene(QdIScene* pkScene);

  const std::list<QdIScene*>& GetUpdateList() const { return m_kUpdateList; }
  // The window layer of the update list; null while none has joined.
  QdIScene* GetWindowLayer() const;

 private:
  void ApplyAntiAlias(bool bOn);
  void ApplyGlow(bool bOn);
  void SortUpdateList();
  // Held: listed and not leaving, or waiting to join.
  bool Holds(const QdIScene* pkScene) const;
  bool IsJoining(const QdIScene* pkScene) const;
  // Destroys a scene it owns; a program-wide one is only let go.
  void ReleaseScene(QdIScene* pkScene);
  void TellWorldRemoved(QdIScene* pkScene);

  std::map<std::string, QdIScene*> m_kSceneContainer;
  std::map<std::string, QdIScene*> m_kAddWaitScene;
  std::map<std::string, QdIScene*> m_kRemoveWaitScene;
  std::list<QdIScene*> m_kUpdateList;
  std::set<const QdIScene*> m_kProgramWide;
  SceneFactory m_kSceneFactory;
  std::vector<std::pair<std::string, WorldAddedHook>> m_kWorldAddedHooks;
  WorldRemovedHook m_kWorldRemovedHook;
};
