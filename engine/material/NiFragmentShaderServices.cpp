/*
 * Storage for the one shared services pointer, null until SetCurrent installs an implementation.
 */
#include "engine/material/NiFragmentShaderServices.h"

NiFragmentShaderServices* NiFragmentShaderServices::ms_pkCurrent = nullptr;
