#pragma once
// A stand-in for the message and input boxes and the file dialogs: records
// what would have been shown and answers as told, so that widget tests
// never block on a box.
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "gui/ChooserDialogs.h"
#include "gui/FileDialogs.h"
#include "platform/UserDialogs.h"

namespace taldrin {

struct TShownMessage {
    std::string Text;
    std::string Caption;
    TMsgButtons Buttons;
    TMsgIcon Icon;
};

struct TShownInputBox {
    std::string Caption;
    std::string Prompt;
    std::string Initial;
};

struct TShownFileDialog {
    bool Save;
    TFileDialogRequest Request;
};

class TRecordingDialogs : public IUserDialogs, public IFileDialogs, public IChooserDialogs {
  public:
    TMsgResult MessageBox(const std::string& text, const std::string& caption, TMsgButtons buttons,
                          TMsgIcon icon) override {
        Messages.push_back({text, caption, buttons, icon});
        return Answer;
    }
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override {
        InputBoxes.push_back({caption, prompt, initial});
        return InputAnswer;
    }
    std::optional<QString> OpenFileName(const TFileDialogRequest& request) override {
        FileDialogs.push_back({false, request});
        return FileAnswer;
    }
    std::optional<QString> SaveFileName(const TFileDialogRequest& request) override {
        FileDialogs.push_back({true, request});
        return FileAnswer;
    }

    std::optional<TFontSpec> ChooseFont(const TFontSpec& initial) override {
        FontDialogs.push_back(initial);
        return FontAnswer;
    }
    std::optional<TColor> ChooseColor(TColor initial) override {
        ColorDialogs.push_back(initial);
        return ColorAnswer;
    }

    std::vector<TShownMessage> Messages;
    TMsgResult Answer = TMsgResult::Ok;
    std::vector<TShownInputBox> InputBoxes;
    std::optional<std::string> InputAnswer;
    std::vector<TShownFileDialog> FileDialogs;
    // The file the dialogs choose; nothing: they are cancelled.
    std::optional<QString> FileAnswer;
    // The font and colour dialogs: what they started from, what they choose
    // (nothing: cancelled).
    std::vector<TFontSpec> FontDialogs;
    std::optional<TFontSpec> FontAnswer;
    std::vector<TColor> ColorDialogs;
    std::optional<TColor> ColorAnswer;
};

} // namespace taldrin
