#pragma once
// The exports of the parser library "Delphi.LEX".
#if defined(_WIN32)
#define DELPHI_LEX_EXPORT __declspec(dllexport)
#define DELPHI_LEX_CALL __stdcall
#else
#define DELPHI_LEX_EXPORT __attribute__((visibility("default")))
#define DELPHI_LEX_CALL
#endif

// Parses the Object Pascal unit at unitPath and writes its declaration tree
// to treePath. Returns 0 on success. On failure it returns 1, leaves treePath
// as it was, and DelphiParseError tells what went wrong.
extern "C" DELPHI_LEX_EXPORT int DELPHI_LEX_CALL DelphiParse(const char* unitPath,
                                                             const char* treePath);

// The message of the last DelphiParse when it failed, naming the file and
// what is wrong ("Buttons.pas(12,5): 'end' expected but ';' found"); empty
// after a success. Valid until the next call of DelphiParse.
extern "C" DELPHI_LEX_EXPORT const char* DELPHI_LEX_CALL DelphiParseError(void);
