#pragma once
// The one export of the parser library "Delphi.LEX".
#if defined(_WIN32)
#define DELPHI_LEX_EXPORT __declspec(dllexport)
#define DELPHI_LEX_CALL __stdcall
#else
#define DELPHI_LEX_EXPORT __attribute__((visibility("default")))
#define DELPHI_LEX_CALL
#endif

// Parses the Object Pascal unit at unitPath and writes its declaration tree
// to treePath. Returns 0 on success.
extern "C" DELPHI_LEX_EXPORT int DELPHI_LEX_CALL DelphiParse(const char* unitPath, const char* treePath);
