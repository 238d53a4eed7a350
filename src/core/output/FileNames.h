#pragma once
// The names of the files derived from a project file: the help RTF, the help
// project, the log, the contents file and the compiled help file all take
// the project's name with their own extension.
//
// Both "/" and "\" separate folders, so that names written on either system
// split the same way.
#include <string>
#include <string_view>

namespace taldrin {

// `path` with everything from the last "." of its file name part replaced by
// `extension`; a name without "." gets the extension appended.
std::string ChangeFileExt(std::string_view path, std::string_view extension);

// The file name part: the text after the last folder separator.
std::string ExtractFileName(std::string_view path);

// The folder part without its final separator; a root ("/", "C:\") keeps
// it. Empty when the path has no folder part.
std::string ExtractFileDir(std::string_view path);

} // namespace taldrin
