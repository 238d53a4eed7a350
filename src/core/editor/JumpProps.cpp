/*
 * Moves jump settings between a hotspot element and the jump dialog's field state. JumpPropsOf
 * fills the fields from an element, and CheckJumpProps gates OK on a chosen topic. ApplyJumpProps
 * asks JumpRangeOf which elements to rewrite, then changes them all inside one undo step,
 * recording the old elements first. A hotspot therefore lives as a run of neighbouring elements
 * sharing identical jump fields, and editing one element edits the whole run.
 */
#include "editor/JumpProps.h"

#include <algorithm>

#include "editor/HelpEditor.h"
#include "editor/UndoStepScope.h"
#include "project/CommaText.h"
#include "project/Session.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

// Colour, font and kind are not compared, so a run may mix styled characters, bitmaps and buttons
// as long as every jump field matches.
bool SameHotspot(const TChar& a, const TChar& b) {
    return a.JumpType == b.JumpType && a.JumpKind == b.JumpKind && a.Jump == b.Jump &&
           a.HelpName() == b.HelpName() && a.HelpContext() == b.HelpContext() &&
           a.MacroStr() == b.MacroStr() && a.WindowType() == b.WindowType();
}

} // namespace

TJumpProps JumpPropsOf(const TChar* element, const TWindowList& windows, int32_t topicCount) {
    TJumpProps props;
    // With an empty window list WindowType stays empty; otherwise a new hotspot starts on the
    // first window.
    if (!windows.empty()) props.WindowType = windows.front().WindowType;
    if (!element || !element->IsHotspot()) return props;
    props.WindowType = element->WindowType();
    // jkJumpHotspot is the popup kind, and any other kind reads as "same window".
    props.Popup = element->JumpKind == jkJumpHotspot;
    switch (element->JumpType) {
    case jtHelpFile:
        props.Page = jpHelpFile;
        props.HelpFile = element->HelpName();
        props.HelpContext = element->HelpContext();
        break;
    case jtMacro:
        props.Page = jpMacro;
        props.Popup = false; // the macro page has no window choice
        props.Macros = SplitCommaText(element->MacroStr());
        break;
    // Any jump type other than help file or macro, jtContext included, opens the topic page.
    default:
        props.Page = jpTopicContext;
        // A stale target leaves Context at -1, e.g. Jump 7 with 5 topics, so CheckJumpProps
        // refuses OK until a topic is picked.
        if (element->Jump >= 0 && element->Jump < topicCount) props.Context = element->Jump;
        break;
    }
    return props;
}

void CheckJumpProps(const TJumpProps& props) {
    if (props.Page == jpTopicContext && props.Context < 0) throw EQelError(NoJumpTopicMessage);
}

std::string HelpFileNamePart(std::string_view path) {
    // With no separator the whole path is kept; "C:\\docs\\app.hlp" gives "app.hlp" and "A:x.hlp"
    // gives "x.hlp".
    size_t cut = path.find_last_of("\\/:");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

TJumpRange JumpRangeOf(const THelpEditor& editor, const TChar* element) {
    int32_t length = editor.TextLen();
    if (editor.HasSelection()) {
        TJumpRange range{editor.SelLow(), editor.SelLow()};
        // The range starts at SelLow and stops at the first break, so a selection over two lines
        // only converts its first line's part; a break at SelLow gives an empty range.
        int32_t high = std::min(editor.SelHigh(), length);
        while (range.High < high && !IsBreak(editor.CodeAt(range.High)))
            ++range.High;
        return range;
    }
    if (!element || !element->IsHotspot()) return {};
    // The element's position is found by address, so a pointer that is not into this editor's
    // elements yields an empty range.
    int32_t at = -1;
    for (int32_t i = 0; i < length; ++i)
        if (editor.ElementAt(i) == element) {
            at = i;
            break;
        }
    if (at < 0) return {};
    TJumpRange range{at, at + 1};
    // Grows outwards while the neighbour is not a break and carries the same hotspot as `element`.
    while (range.Low > 0 && !IsBreak(editor.CodeAt(range.Low - 1)) &&
           SameHotspot(*editor.ElementAt(range.Low - 1), *element))
        --range.Low;
    while (range.High < length && !IsBreak(editor.CodeAt(range.High)) &&
           SameHotspot(*editor.ElementAt(range.High), *element))
        ++range.High;
    return range;
}

void ApplyJumpProps(THelpEditor& editor, const TChar* element, const TJumpProps& props) {
    TJumpRange range = JumpRangeOf(editor, element);
    // The element may be one of the range: copy what is needed first.
    const TJumpProps values = props;
    TUndoStepScope step(editor, "Jump Properties");
    // Undo only records a non-empty range.
    if (range.High > range.Low) editor.RecordElementChange(range.Low, range.High);
    std::string macros = MakeCommaText(values.Macros);
    std::string helpName = HelpFileNamePart(values.HelpFile);
    for (int32_t i = range.Low; i < range.High; ++i) {
        TChar& e = *editor.ElementAt(i);
        e.JumpKind = values.Popup ? jkJumpHotspot : jkJumpLink;
        // Every element of the hotspot is recoloured, bitmaps and buttons included.
        e.Color = 0x008000; // green
        // Page 0, 1, 2 map to JumpType 1, 2, 3, as the TJumpPage declaration requires.
        e.JumpType = static_cast<TJumpType>(values.Page + 1);
        e.SetWindowType(values.WindowType);
        switch (values.Page) {
        // Each page clears the other pages' fields, so later SameHotspot runs do not split on
        // leftovers.
        case jpTopicContext:
            e.Jump = values.Context;
            e.SetHelpName({});
            e.SetHelpContext({});
            e.SetMacroStr({});
            break;
        case jpHelpFile:
            e.Jump = -1;
            e.SetMacroStr({});
            e.SetHelpName(helpName);
            e.SetHelpContext(values.HelpContext);
            break;
        case jpMacro:
            e.Jump = -1;
            e.SetHelpName({});
            e.SetHelpContext({});
            e.SetMacroStr(macros);
            break;
        }
    }
    if (range.High > range.Low) editor.Session().Modified = true;
    // The selection is dropped even when nothing changed.
    editor.SetSelEnd(-1);
    editor.SetSelStart(0);
    if (range.High > range.Low) editor.RedrawFrom(range.Low, false);
}

bool PopupHidesNonScroll(const TTopics& topics, int32_t context) {
    // An out-of-range context, including -1, answers false.
    return context >= 0 && context < topics.Count() && topics.Items(context).NonScroll;
}

} // namespace taldrin
