#pragma once
// Holders of borrowed entity pointers hear when an entity goes, so that they
// can forget it before it dangles. Listeners register for their lifetime.
class NiEntityInterface;

class NiEntityListener {
 public:
  NiEntityListener();
  virtual ~NiEntityListener();
  NiEntityListener(const NiEntityListener&) = delete;
  NiEntityListener& operator=(const NiEntityListener&) = delete;

  virtual void EntityGone(NiEntityInterface* entity) = 0;

  // Called by an entity as it is destroyed.
  static void AnnounceGone(NiEntityInterface* entity);
};
