#include "gui/TextCodec.h"

#include <QStringDecoder>

#include "util/Cp1252.h"

namespace taldrin {

QString FromCp1252(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    // Every code point of the table lies in the Basic Multilingual Plane.
    for (char c : text)
        out += QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<uint8_t>(c))));
    return out;
}

std::optional<std::string> ToCp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    // toUcs4 turns an unpaired surrogate into U+FFFD, which is refused too.
    for (char32_t cp : text.toUcs4()) {
        auto byte = UnicodeToCp1252(cp);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

bool IsCp1252(const QString& text) {
    return ToCp1252(text).has_value();
}

QString FromProgramText(std::string_view text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!utf8.hasError()) return decoded;
    return FromCp1252(text);
}

QValidator::State TCp1252Validator::validate(QString& input, int&) const {
    return IsCp1252(input) ? Acceptable : Invalid;
}

} // namespace taldrin
