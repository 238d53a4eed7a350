/*
 * Converts between the editor's cp1252 text with CR LF line ends and the clipboard's Unicode text.
 * It also reads and writes the private and RTF formats through QMimeData. Each reader queries the
 * clipboard's current mime data on every call. Text that is read goes through
 * ClipboardTextToCp1252 and reports its drops to FDropped. Each writer hands a new QMimeData, or
 * new text, to the clipboard, which replaces what it held. The dropped handler is the only state
 * kept.
 */
#include "gui/editor/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "gui/ClipboardFormat.h"
#include "gui/TextCodec.h"
#include "util/Cp1252.h"

namespace taldrin {

// Works on code points from toUcs4, so a character outside the BMP is one unit and counts once in
// dropped rather than as two surrogates. For example, "a\rb\n" becomes "a\r\nb\r\n".
std::string ClipboardTextToCp1252(const QString& text, int& dropped) {
    dropped = 0;
    std::string out;
    // One byte per UTF-16 unit is only a guess, because each LF grows to two bytes.
    out.reserve(static_cast<size_t>(text.size()));
    const QList<uint> chars = text.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        // Every line end, whichever convention it came in, becomes CR LF.
        if (c == U'\r' || c == U'\n') {
            out += "\r\n";
            // A CR LF pair is one line end: the LF after it is skipped, so it does not add a
            // second break.
            if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') ++i;
            continue;
        }
        // Other control characters than tab would become the codes the
        // content keeps for bitmaps and buttons (1, 2), or end it (0).
        if (c < 0x20 && c != U'\t') {
            ++dropped;
            continue;
        }
        // A character with no cp1252 code is counted and left out, not replaced.
        if (auto code = UnicodeToCp1252(c))
            out += static_cast<char>(*code);
        else
            ++dropped;
    }
    return out;
}

// The order matters: replacing CR LF first keeps each pair as one LF, where handling CR alone
// first would give two. A lone CR then becomes LF as well.
QString Cp1252ToClipboardText(const std::string& text) {
    QString s = FromCp1252(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar(u'\r'), QChar(u'\n'));
    return s;
}

bool TQtClipboard::HasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

bool TQtClipboard::HasPrivate() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(ClipboardMimeType());
}

// Returns nullopt only when the clipboard has no text. If every character is dropped, the result
// is an empty string. The handler runs only when it is set and something was dropped.
std::optional<std::string> TQtClipboard::Text() const {
    if (!HasText()) return std::nullopt;
    int dropped = 0;
    std::string text = ClipboardTextToCp1252(QGuiApplication::clipboard()->text(), dropped);
    if (dropped > 0 && FDropped) FDropped(dropped);
    return text;
}

std::optional<std::string> TQtClipboard::PrivateData() const {
    if (!HasPrivate()) return std::nullopt;
    const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(ClipboardMimeType());
    // The size is passed explicitly, so zero bytes inside the block are kept.
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void TQtClipboard::SetPrivateData(const std::string& bytes) {
    // A new QMimeData replaces everything the clipboard held: no text form.
    auto* data = new QMimeData;
    data->setData(ClipboardMimeType(),
                  QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

namespace {

// The RTF types other programs offer, the common one first.
const char* const RtfMimeTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

QByteArray Bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

void TQtClipboard::SetContent(const std::string& privateBytes, const std::string& text,
                              const std::string& rtf) {
    auto* data = new QMimeData;
    data->setData(ClipboardMimeType(), Bytes(privateBytes));
    data->setText(Cp1252ToClipboardText(text));
    // RTF is 7-bit text: the writer escapes every other code.
    data->setData(QStringLiteral("text/rtf"), Bytes(rtf));
    data->setData(QStringLiteral("application/rtf"), Bytes(rtf));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool TQtClipboard::HasRtf() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return false;
    for (const char* type : RtfMimeTypes)
        if (data->hasFormat(QLatin1String(type))) return true;
    return false;
}

// Returns the data of the first type present, in the list's order.
std::optional<std::string> TQtClipboard::Rtf() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return std::nullopt;
    for (const char* type : RtfMimeTypes) {
        if (!data->hasFormat(QLatin1String(type))) continue;
        const QByteArray bytes = data->data(QLatin1String(type));
        return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    return std::nullopt;
}

// setText replaces the clipboard's whole content, so any private or RTF data it held is gone.
void TQtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(Cp1252ToClipboardText(text));
}

} // namespace taldrin
