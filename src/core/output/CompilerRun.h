#pragma once
// The help compiler run: starts HCRTF.EXE (or the command of the preference
// HelpCompiler) on the help project in the project's folder, follows its log
// file while it runs, and removes the generated log, help project and RTF
// files afterwards.
#include <string>

#include "output/CompilerLog.h"
#include "platform/ProcessRunner.h"

namespace taldrin {

// The compiler command for the project file: "HCRTF.EXE /x" (or
// `helpCompiler` followed by "/x") with the argument ".\<name>.HPJ", in the
// project's folder (the current folder when the name has none).
TProcessCommand CompilerCommand(const std::string& projectFileName,
                                const std::string& helpCompiler);

// The command as one line: "HCRTF.EXE /x  .\Guide.HPJ".
std::string CompilerCommandText(const TProcessCommand& command);

// Runs one compilation of the help project written for `projectFileName`.
// The log lines go to `output`; returns the compiler's exit code. When the
// compiler cannot be started, adds the line "ERROR - Could not find HCRTF.EXE
// Help Compiler. [n]" and raises EQelError "Could not find Help Compiler[n]",
// n being the system error number.
int RunCompiler(IProcessRunner& runner, ICompilerOutput& output, const std::string& projectFileName,
                const std::string& helpCompiler = {});

} // namespace taldrin
