#pragma once
// Puts the shader system and what draws through it into the program: the
// shader step sets up the shader libraries from "../Shader/", applies the
// graphic options that make the post effects and prepares the skill-target
// outlines and the zone drawing; step 7 loads the screen-break textures;
// shut-down releases them.
void InstallClientShaders();
