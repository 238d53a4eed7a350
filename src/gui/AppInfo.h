#pragma once
// The program's name, the caption of its message boxes, and its version.
namespace taldrin {

inline constexpr const char* AppTitle = "Taldrin";

// Set by the build from the project version.
#ifndef TALDRIN_VERSION_MAJOR
#define TALDRIN_VERSION_MAJOR 1
#define TALDRIN_VERSION_MINOR 1
#define TALDRIN_VERSION_PATCH 14
#endif
inline constexpr int VersionMajor = TALDRIN_VERSION_MAJOR;
inline constexpr int VersionMinor = TALDRIN_VERSION_MINOR;
inline constexpr int VersionPatch = TALDRIN_VERSION_PATCH;

} // namespace taldrin
