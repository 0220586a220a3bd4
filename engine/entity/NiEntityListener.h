#pragma once
// Holders of borrowed entity pointers hear when an entity goes, so that they
// can forget it before it dangles. A listener watches the entities it holds
// (once per pointer held) and hears only about those: an entity's going
// reaches its own watchers at once, whatever the number of listeners. The
// index is locked, so entities may go on any thread.
#include <cstdint>
#include <unordered_map>

class NiEntityInterface;

class NiEntityListener {
 public:
  NiEntityListener() = default;
  virtual ~NiEntityListener();
  NiEntityListener(const NiEntityListener&) = delete;
  NiEntityListener& operator=(const NiEntityListener&) = delete;

  // The entity is no longer watched once this is heard.
  virtual void EntityGone(NiEntityInterface* entity) = 0;

  // Called by an entity as it is destroyed.
  static void AnnounceGone(NiEntityInterface* entity);

 protected:
  // Null entities are ignored.
  void Watch(NiEntityInterface* entity);
  void Unwatch(NiEntityInterface* entity);
  // A held pointer changes from one entity to another.
  void Rewatch(NiEntityInterface* previous, NiEntityInterface* next);
  // Forgets every watch; a derived destructor calls it first, so that no
  // entity going on another thread reaches a half-destroyed listener.
  void StopListening();

 private:
  // Pointers held per entity watched.
  std::unordered_map<NiEntityInterface*, uint32_t> m_kWatched;
};
