#pragma once
// What the engine starts with: the allocator to install and whether these
// options own it. Made before the engine allocator exists, so they come from
// the ordinary heap.
class NiAllocator;

class NiEngineStartOptions {
 public:
  // A new standard allocator, owned.
  NiEngineStartOptions();
  NiEngineStartOptions(NiAllocator* allocator, bool ownsAllocator);
  ~NiEngineStartOptions();
  NiEngineStartOptions(const NiEngineStartOptions&) = delete;
  NiEngineStartOptions& operator=(const NiEngineStartOptions&) = delete;

  NiAllocator* GetAllocator() const { return m_pkAllocator; }

 private:
  NiAllocator* m_pkAllocator;
  bool m_bOwnsAllocator;
};
