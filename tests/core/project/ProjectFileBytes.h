#pragma once
// Hand-written pieces of project files for the reader and writer tests.
#include <string>

#include "ProjectTestSupport.h"
#include "project/Session.h"

namespace taldrin::test {

// A short filer string.
inline std::string Str(const std::string& s) {
    return Bytes({6, static_cast<int>(s.size()), s});
}

// The installed fonts "Arial", "Courier"; default font Arial, size 10.
inline TSession TwoFontSession() {
    TSession session;
    session.FontList = {"Arial", "Courier"};
    session.DefaultFontIndex = 0;
    session.DefaultFontSizeIndex = 2;
    return session;
}

// Everything up to the topics marker, with the given font table (lines
// followed by CR LF), default font, and default options but `left`.
inline std::string Head(const std::string& fontTable = "Arial\r\nCourier\r\n",
                        const std::string& defaultFont = "Arial", int leftIdent = 180) {
    return Bytes({"###QEL###",
                  " 1 114",
                  "##FONTS##",
                  Str(fontTable),
                  Str(defaultFont),
                  Str("10"),
                  "##OPTIONS##",
                  Str(""),
                  Str(""),
                  Str(""),
                  2,
                  0xFF, // Language -1
                  3,
                  leftIdent & 0xFF,
                  leftIdent >> 8,
                  3,
                  0xB4,
                  0,
                  3,
                  0xD0,
                  2, // indents, tabs
                  Str(""),
                  8,
                  2,
                  1,
                  2,
                  1,
                  2,
                  14,
                  "##TOPICS##"});
}

inline std::string DefaultHead() {
    return Head();
}

// A topic record: fields, then M and the element records.
inline std::string Topic(const std::string& props, int contextNumber, int m = 0,
                         const std::string& elements = "") {
    return Bytes({Str(props), Str(""), 4, contextNumber & 0xFF, (contextNumber >> 8) & 0xFF,
                  (contextNumber >> 16) & 0xFF, (contextNumber >> 24) & 0xFF, Str("main"), Str(""),
                  Str(""), Str(""), 8, 2, m, elements});
}

// A topic list: count, list start, records, list end.
inline std::string List(int count, const std::string& records) {
    return Bytes({2, count, 1, records, 0});
}

inline std::string EmptyTopic1() {
    return Bytes({Str("Context=Topic1\r\nLeftIdent=180\r\nRightIdent=180\r\nTabStops=720\r\n"),
                  Str(""), 2, 1, Str("main"), Str(""), Str(""), Str(""), 8, 2, 0});
}

inline std::string MainWindow() {
    return Bytes({2, 1,    Str("main"), Str(""), Str(""), 0, 2,    0,    2,    0, 2, 0, 2, 0, //
                  4, 0xC0, 0xC0,        0xC0,    0,       4, 0xFF, 0xFF, 0xE1, 0});
}

inline std::string NoWindows() {
    return Bytes({2, 0});
}

} // namespace taldrin::test
