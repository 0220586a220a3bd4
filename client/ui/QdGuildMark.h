#pragma once
// A guild's emblem at the left of its name over a player and, when the
// guild has one, a star at the right of it: cells of two sheets facing the
// camera. The actor hangs the mark under its name node and passes the
// emblem and star bytes and the width of the guild name + 2.
#include <cstdint>

#include "client/ui/QdOverlayGeometry.h"

class NiBillboardNode;
class NiScreenTexture;

class QdGuildMark : public QdOverlayGeometry {
  NiDeclareTypeRecord

 public:
  static constexpr const char* EMBLEM_SHEET = "../Data/6_UI/guild/GuildIcon01.tga";
  static constexpr const char* STAR_SHEET = "../Data/6_UI/guild/GuildStar.tga";
  static constexpr float CELL_SIZE = 32.0f;
  // The emblem sheet's columns, also for others who cut it (the emporia gate).
  static constexpr int32_t EMBLEM_COLUMNS = 16;
  static constexpr float EMBLEM_COLUMN_UV = 0.0625f;

  QdGuildMark();
  ~QdGuildMark() override;

  // Emblem cell (column = index & 15, row = index >> 4); star 0 for none,
  // else cell index - 1 of 4 columns; the width of the text between them.
  void SetMark(uint8_t ucEmblem, uint8_t ucStar, float fTextOffset);
  NiBillboardNode* EmblemNode() const;
  NiBillboardNode* StarNode() const;

  static void ReleaseShared();

 protected:
  void DrawOverlay() override;

 private:
  uint8_t m_ucEmblem = 0;
  uint8_t m_ucStar = 0;
  float m_fTextOffset = 0.0f;
  NiPointer<NiBillboardNode> m_spEmblemNode;
  NiPointer<NiBillboardNode> m_spStarNode;
  NiPointer<NiScreenTexture> m_spEmblemSheet;
  NiPointer<NiScreenTexture> m_spStarSheet;
};
