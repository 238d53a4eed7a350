#pragma once
// Text at the boundary between the program (8-bit, Windows code page 1252)
// and the widgets (Unicode).
#include <QString>
#include <QValidator>
#include <optional>
#include <string>
#include <string_view>

namespace taldrin {

// Project text as Unicode. Lossless: ToCp1252 gives the same bytes back.
QString FromCp1252(std::string_view text);

// Unicode as project text; nothing when a character has no cp1252 code
// (such text is refused, never changed).
std::optional<std::string> ToCp1252(const QString& text);

// Whether every character of `text` has a cp1252 code.
bool IsCp1252(const QString& text);

// Text the program shows in messages and captions. Such a text may carry a
// path of this system (UTF-8 here) besides project text, so bytes that form
// well-formed UTF-8 are read as UTF-8, and everything else as cp1252. Plain
// project text is hardly ever well-formed UTF-8 beyond ASCII.
QString FromProgramText(std::string_view text);

// For line edits that take project text: refuses characters without a
// cp1252 code as they are typed or pasted.
class TCp1252Validator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace taldrin
