#pragma once
// The fixed pieces of the current project file layout.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace taldrin::qel {

inline constexpr std::string_view kMagic = "###QEL###";
inline constexpr std::string_view kFontsMarker = "##FONTS##";
inline constexpr std::string_view kOptionsMarker = "##OPTIONS##";
inline constexpr std::string_view kTopicsMarker = "##TOPICS##";

// The version of the program that writes the file: 1.1.14, stored as text
// formatted "%2d%2d%2d" and again as three integers in the options record.
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 1;
inline constexpr int32_t kRevisionVersion = 14;
inline constexpr std::string_view kVersionText = " 1 114";

// The fewest bytes a record can take, used to refuse counts that the rest of
// a file could not possibly hold before anything is allocated for them.
// An element: code and two flag bytes.
inline constexpr size_t kMinElementBytes = 3;
// A topic: six strings (2 bytes each when empty), the context number (2),
// a boolean (1) and the element count (2).
inline constexpr size_t kMinTopicBytes = 6 * 2 + 2 + 1 + 2;
// A window: three strings, the attribute byte and six integers.
inline constexpr size_t kMinWindowBytes = 3 * 2 + 1 + 6 * 2;

// The file name of a project that was never saved.
inline constexpr std::string_view kUntitledName = "Untitled.qel";

} // namespace taldrin::qel
