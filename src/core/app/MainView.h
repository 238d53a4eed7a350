#pragma once
// The parts of the main window that the topic operations and the editor's
// caret handling touch: status bar, topic box, the
// back-to-topic button and menu item, the Jump menu, the topic properties
// dialog, the contents editor's refresh message and the editor focus.
//
// The Qt main window implements it; tests use a plain fake. Every operation
// that takes one accepts a null view and then skips the window parts.
#include <string>
#include <vector>

namespace taldrin {

class IMainView {
  public:
    virtual ~IMainView() = default;

    // Status bar: panel 0 "%3d:%3d" (caret), panel 1 "#%d %s" (topic),
    // panel 2 hotspot hints.
    virtual void SetStatusText(int panel, const std::string& text) = 0;

    // Topic box cbTopics: replaces the items, already in display order
    // (sorted or topic order), and selects and shows entry `selected`
    // (-1 = none).
    virtual void SetTopicBox(const std::vector<std::string>& items, int selected) = 0;

    // btnBackTopic and the menu item Topics > Back to topic, enabled and
    // disabled together; the hint belongs to the button.
    virtual bool BackTopicEnabled() const = 0;
    virtual void SetBackTopicEnabled(bool enabled) = 0;
    virtual void SetBackTopicHint(const std::string& hint) = 0;

    // The Jump menu (Jump1) and its items To (To1) and Properties (Properties1).
    virtual bool JumpMenuEnabled() const = 0;
    virtual void SetJumpMenuEnabled(bool enabled) = 0;
    virtual void SetJumpToEnabled(bool enabled) = 0;
    virtual void SetJumpPropertiesEnabled(bool enabled) = 0;

    // Opens the topic properties dialog for the current topic.
    virtual void ShowTopicProperties() = 0;
    // Posts the refresh message (user message 1025) to the
    // contents editor when it is visible; nothing otherwise.
    virtual void NotifyContentsEditor() = 0;
    // Gives the keyboard focus to the scrolling-region editor.
    virtual void FocusEditor() = 0;
};

} // namespace taldrin
