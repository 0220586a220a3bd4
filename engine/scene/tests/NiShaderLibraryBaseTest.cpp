/*
 * Checks that the base library owns a copy of its name, finds no shaders and has none to release.
 */
#include "engine/scene/NiShaderLibraryBase.h"

#include <gtest/gtest.h>

#include "engine/system/NiPointer.h"

namespace {

TEST(NiShaderLibraryBase, KeepsACopyOfItsNameAndOffersNoShaders) {
  char acName[] = "Library";
  NiPointer<NiShaderLibraryBase> spLibrary = new NiShaderLibraryBase(acName);
  // Changing the caller's buffer must not reach the stored name.
  acName[0] = 'X';
  EXPECT_STREQ(spLibrary->GetName(), "Library");
  EXPECT_EQ(spLibrary->GetShader(nullptr, "Shader", 0), nullptr);
  EXPECT_FALSE(spLibrary->ReleaseShader(nullptr));
  EXPECT_FALSE(spLibrary->ReleaseShader("Shader", 0));
  // An empty name is stored as none, the same as null.
  spLibrary->SetName("");
  EXPECT_EQ(spLibrary->GetName(), nullptr);
  spLibrary->SetName("Other");
  EXPECT_STREQ(spLibrary->GetName(), "Other");
  spLibrary->SetName(nullptr);
  EXPECT_EQ(spLibrary->GetName(), nullptr);
}

}  // namespace
