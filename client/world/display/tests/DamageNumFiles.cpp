/*
 * Writes a small data tree into a temporary folder and moves the process into its bin/ folder, so
 * that loads by paths such as "../Data/6_UI" reach it. Templates are built in memory from quads
 * and saved through the engine's NIF stream, while textures are written as raw bytes. The working
 * folder belongs to the whole process, so the object must exist before the first load and outlive
 * the last one.
 */
#include "client/world/display/tests/DamageNumFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTexturingProperty.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiTriShape.h"

namespace {

// A quad of four vertices with texture coordinates, a texturing and a
// material property.
NiTriShape* Quad(const char* name) {
  auto* vertices = new NiPoint3[4]{NiPoint3(-1, 0, 0), NiPoint3(-1, 1, 0), NiPoint3(1, 0, 0), NiPoint3(1, 1, 0)};
  auto* uv = new NiPoint2[4]{NiPoint2(0, 0), NiPoint2(0, 1), NiPoint2(1, 0), NiPoint2(1, 1)};
  // Triangles 0-1-2 and 2-1-3 share the edge between vertices 1 and 2.
  auto* quad = new NiTriShape(4, vertices, nullptr, nullptr, uv, 1, 0, 2, new uint16_t[6]{0, 1, 2, 2, 1, 3});
  quad->SetName(name);
  // The texturing property carries no base texture, so TextureOf gives null for a plane until a
  // number sets one.
  quad->AttachProperty(new NiTexturingProperty);
  quad->AttachProperty(new NiMaterialProperty);
  return quad;
}

NiPointer<NiNode> NumberTemplate() {
  NiPointer<NiNode> root = new NiNode;
  for (int i = 1; i <= 9; ++i) root->AttachChild(Quad(("Plane0" + std::to_string(i)).c_str()));
  return root;
}

NiPointer<NiNode> TextTemplate(bool named) {
  NiPointer<NiNode> root = new NiNode;
  if (!named) {
    root->AttachChild(Quad("Plane"));
    return root;
  }
  for (const char* name : {"name", "up"}) {
    auto* node = new NiNode;
    node->SetName(name);
    node->AttachChild(Quad("quad"));
    root->AttachChild(node);
  }
  return root;
}

void Save(const std::string& path, NiNode* root) {
  // The constructor itself makes just bin/; the empty file puts the target folder in place before
  // the stream opens the path.
  vtest::WriteFile(path, "");
  NiNIFStream stream;
  stream.InsertObject(root);
  EXPECT_TRUE(stream.Save(path.c_str())) << path;
}

}  // namespace

DamageNumFiles::DamageNumFiles() {
  std::filesystem::create_directories(m_kDir / "bin");
  // Taken before chdir, since the destructor needs the folder the process came from.
  m_kPrevious = std::filesystem::current_path().string();
  EXPECT_EQ(chdir((m_kDir / "bin").c_str()), 0);
  for (const char* name : {"DamageNum_01", "DamageNumCr_01", "DamageNum_02", "DamageNum_03", "DamageSmallNum_01"})
    Save(m_kDir / ("Data/6_ui/Combo/" + std::string(name) + ".nif"), NumberTemplate());
  Save(m_kDir / "Data/6_UI/SimpleTT.nif", TextTemplate(false));
  Save(m_kDir / "Data/6_UI/billboard_quad.nif", TextTemplate(false));
  Save(m_kDir / "Data/6_UI/main/skillTextEX.nif", TextTemplate(true));
  for (const char* name : {"mnNumDmg", "mnNumDmgG", "mnSkillText", "TMiss2", "mnNumExp", "mnNumHp", "mnNumMp",
                           "mnNumDmgCr", "mnNumDmgW", "mnNumDmgP", "mnNumDmgR", "mnCrBg", "mnCrFt"})
    vtest::WriteFile(m_kDir / ("Data/6_UI/main/" + std::string(name) + ".dds"), vtest::DdsBytes(4, 4, Texels()));
  for (const char* name : {"main/mnNumDmgVb", "main/mnNumDmg2", "main/mnNumDmgG2", "main/mnNumDmgB",
                           "pvp/pvKillfont", "mission/msFont"})
    vtest::WriteFile(m_kDir / ("Data/6_UI/" + std::string(name) + ".tga"), vtest::TgaBytes(4, 4, Texels()));
}

// The body runs before the members are destroyed, so the process has left bin/ when m_kDir goes.
DamageNumFiles::~DamageNumFiles() { EXPECT_EQ(chdir(m_kPrevious.c_str()), 0); }

NiTexture* DamageNumFiles::TextureOf(const QdDamageNumMan::DamageNumNode& node, const char* plane) {
  auto* geometry = NiDynamicCast<NiGeometry>(node.scene->FindByName(plane));
  NiPointer<NiPropertyState> state = geometry != nullptr ? geometry->GetPropertyState() : nullptr;
  return state && state->GetTexturing() ? state->GetTexturing()->GetBaseTexture() : nullptr;
}
