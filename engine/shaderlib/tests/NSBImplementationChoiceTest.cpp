/*
 * Checks how a shader chooses among its implementations for a given device. Add builds an
 * implementation whose requirement set holds the versions and platform flags under test, and
 * Device supplies capabilities that a test may then lower or extend. CheckImplementation grades
 * one implementation, with 0 for unusable, and PickImplementation walks the usable ones by index.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/shaderlib/NSBCapabilities.h"
#include "engine/shaderlib/NSBShader.h"

namespace {

// The major number sits in bits 8 to 15 and the minor below it, so PS(2, 0) is 0xFFFF0200 and
// versions of one kind compare as plain integers.
constexpr uint32_t PS(uint32_t major, uint32_t minor) { return 0xFFFF0000u + (major << 8) + minor; }
constexpr uint32_t VS(uint32_t major, uint32_t minor) { return 0xFFFE0000u + (major << 8) + minor; }

// A DX9 device with pixel and vertex shaders 2.0.
NSBCapabilities Device() {
  NSBCapabilities caps;
  caps.pixel = {PS(2, 0), PS(0, 0), PS(2, 0)};
  caps.vertex = {VS(2, 0), VS(0, 0), VS(2, 0)};
  caps.user = {0xFFFE0000u, 0xFFFE0000u, 0xFFFE0000u};
  caps.platforms = 0x2;
  return caps;
}

// Leaving platforms at 0 does not tie the implementation to a platform: such entries pass the
// check on Device(), while 0x10 fails against its 0x2.
NSBImplementation* Add(NSBShader& shader, uint32_t index, uint32_t ps, uint32_t vs, uint32_t platforms = 0) {
  NSBImplementation* implementation = shader.FindImplementation("I" + std::to_string(index), true, index);
  NSBRequirementSet* requirements = implementation->ObtainRequirements();
  requirements->m_uiPSVersion = ps;
  requirements->m_uiVSVersion = vs;
  requirements->m_uiPlatformFlags = platforms;
  return implementation;
}

TEST(NSBImplementationChoice, ValidityFollowsTheDevice) {
  NSBShaderPtr shader = new NSBShader();
  NSBCapabilities caps = Device();
  EXPECT_EQ(NSBShader::CheckImplementation(nullptr, caps), 0u);
  EXPECT_EQ(NSBShader::CheckImplementation(Add(*shader, 0, PS(3, 0), VS(2, 0)), caps), 0u);
  EXPECT_EQ(NSBShader::CheckImplementation(Add(*shader, 1, PS(1, 1), VS(1, 1), 0x10), caps), 0u);
  EXPECT_EQ(NSBShader::CheckImplementation(Add(*shader, 2, PS(2, 0), VS(2, 0)), caps), 2u);
  EXPECT_EQ(NSBShader::CheckImplementation(Add(*shader, 3, PS(1, 1), 0), caps), 1u);

  // Vertex shader 3.0 is above the device's 2.0, so this one becomes usable only when the
  // requirements accept software vertex processing and the device offers it too. The check also
  // records that choice on the implementation.
  NSBImplementation* software = Add(*shader, 4, PS(2, 0), VS(3, 0));
  software->GetRequirements()->m_bSoftwareVPAcceptable = true;
  EXPECT_EQ(NSBShader::CheckImplementation(software, caps), 0u);
  caps.softwareVertexProcessing = true;
  EXPECT_NE(NSBShader::CheckImplementation(software, caps), 0u);
  EXPECT_TRUE(software->GetSoftwareVertexProcessing());

  // Nothing here sets requirements, yet the check accepts the implementation and a requirement set
  // exists afterwards.
  NSBImplementation* bare = shader->FindImplementation("bare", true, 5);
  EXPECT_EQ(NSBShader::CheckImplementation(bare, caps), 1u);
  EXPECT_NE(bare->GetRequirements(), nullptr);
}

TEST(NSBImplementationChoice, IndexOrderDecidesAmongTheUsable) {
  NSBShaderPtr shader = new NSBShader();
  NSBCapabilities caps = Device();
  caps.pixel.current = PS(1, 4);
  Add(*shader, 0, PS(2, 0), VS(2, 0));  // valid but above the current pixel version
  NSBImplementation* low = Add(*shader, 1, PS(1, 1), VS(1, 1));
  Add(*shader, 2, PS(1, 4), VS(2, 0));  // exact, but later
  EXPECT_EQ(shader->PickImplementation(caps), low);

  NSBShaderPtr none = new NSBShader();
  Add(*none, 0, PS(3, 0), VS(3, 0));
  EXPECT_EQ(none->PickImplementation(Device()), nullptr);
}

TEST(NSBImplementationChoice, CurrentVersionsAreLoweredToTheHighest) {
  NSBCapabilities caps = Device();
  caps.pixel.current = PS(3, 0);
  caps.Normalize();
  EXPECT_EQ(caps.pixel.current, PS(2, 0));
}

}  // namespace
