#pragma once
// TStaticEditor: the non-scrolling-region editor. It is
// created from the scrolling-region editor, keeps a topic list of the same
// length and order (topic i holds the non-scrolling region of topic i), and
// is visible exactly while the current topic has NonScroll.
#include "editor/HelpEditor.h"

namespace taldrin {

class TStaticEditor : public THelpEditor {
  public:
    // Tag 1, hidden, with the main editor's services; it follows `main`,
    // which must outlive it or be destroyed first (then the link is cut).
    explicit TStaticEditor(THelpEditor& main);
    ~TStaticEditor() override;

    THelpEditor* MainEditor() const { return FMain; }
    THelpEditor& ScrollingEditor() override { return FMain ? *FMain : *this; }

    // Deletes the current topic and follows the main editor's visibility.
    void DeleteTopic(bool refresh) override;
    // Appends a topic numbered from the counter without changing it.
    void NewTopic() override;

  protected:
    // The client height becomes the sum of the heights of all lines.
    void FitToContent() override;
    void TopicShown() override;
    bool CanLayOut() const override { return Visible(); }
    const TTopics& JumpTopics() const override { return FMain ? FMain->Topics : Topics; }
    // The region takes the colours of its topic's window, named in the
    // scrolling-region list (its own records keep "main").
    const std::string& ShownWindowType() const override {
        return FMain ? FMain->CurrentTopic().WindowType : CurrentTopic().WindowType;
    }

  private:
    // `counter` is the topic counter before the base constructor restarted it.
    TStaticEditor(THelpEditor& main, int32_t counter);
    // Visible exactly when the main editor's current topic has NonScroll.
    void FollowMainVisibility();

    THelpEditor* FMain;
    friend class THelpEditor;
};

} // namespace taldrin
