#pragma once
// TEditorCaret: the editor's blinking text cursor. The engine creates,
// moves, shows and hides it; the widget draws it over the screen picture
// in its paint event (never into the picture), by inverting the pixels
// under it, so hiding it never needs a repaint by the engine.
//
// Showing and hiding are a plain switch, not counted: the engine pairs them,
// and a switch cannot get stuck hidden if a pair is ever left open.
#include <QObject>
#include <QRect>
#include <QTimer>

namespace taldrin {

class TEditorCaret : public QObject {
    Q_OBJECT
  public:
    explicit TEditorCaret(QObject* parent = nullptr);

    // A new caret starts hidden.
    void Create(int width, int height);
    void Destroy();
    void Show();
    void Hide();
    void SetPos(int x, int y);
    // The caret blinks and is drawn only while its widget has the focus.
    void SetActive(bool active);

    QRect Rect() const { return QRect(FPos, FSize); }
    bool Created() const { return FCreated; }
    // Created and shown, whatever the blink phase.
    bool Showing() const { return FCreated && FShown; }
    // Drawn right now: showing, active and in the visible blink phase.
    bool Drawn() const { return Showing() && FActive && FBlinkOn; }

  signals:
    // The part of the widget to repaint.
    void changed(const QRect& rect);

  private:
    // Starts a blink cycle in the visible phase, as after every move.
    void Restart();
    void Blink();
    void Update(const QRect& old);

    QTimer FTimer;
    QPoint FPos;
    QSize FSize{2, 13};
    bool FCreated = false;
    bool FShown = false;
    bool FActive = false;
    bool FBlinkOn = true;
};

} // namespace taldrin
