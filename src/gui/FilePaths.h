#pragma once
// File paths between the widgets (QString) and the program's file
// functions (8-bit strings in the system's encoding of file names).
#include <QFile>
#include <QString>
#include <string>

namespace taldrin {

inline std::string PathToProgram(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

inline QString PathFromProgram(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace taldrin
