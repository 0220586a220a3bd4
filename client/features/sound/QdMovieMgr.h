#pragma once
// The movie player as the UI asks it: whether a movie is playing, and
// stopping it.
class QdMovieMgr {
 public:
  static QdMovieMgr& Instance();

  bool IsPlaying() const { return m_bPlaying; }
  void Start() { m_bPlaying = true; }
  void Stop() { m_bPlaying = false; }

 private:
  bool m_bPlaying = false;
};
