#include "gui/MenuMnemonics.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace taldrin {

namespace {

// The part of a caption before its short-cut text.
qsizetype LabelEnd(const QString& caption) {
    const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
    return tab < 0 ? caption.size() : tab;
}

// The position of the mnemonic marker "&" in `caption`, or -1.
qsizetype MarkerAt(const QString& caption) {
    const qsizetype end = LabelEnd(caption);
    for (qsizetype i = 0; i + 1 < end; ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i; // an escaped ampersand
            continue;
        }
        return i;
    }
    return -1;
}

QString WithoutMarker(const QString& caption) {
    QString plain = caption;
    const qsizetype at = MarkerAt(plain);
    if (at >= 0) plain.remove(at, 1);
    return plain;
}

// `plain` (no marker) with a marker before the first letter not in `used`:
// the first letters of words first, then any letter or digit.
QString Marked(const QString& plain, QSet<QChar>& used) {
    const qsizetype end = LabelEnd(plain);
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i < end; ++i) {
            const QChar c = plain[i];
            if (c == QLatin1Char('&')) {
                ++i; // "&&", a plain ampersand
                continue;
            }
            if (!c.isLetterOrNumber()) continue;
            const bool wordStart = i == 0 || !plain[i - 1].isLetterOrNumber();
            if (pass == 0 && !wordStart) continue;
            if (used.contains(c.toLower())) continue;
            used.insert(c.toLower());
            QString marked = plain;
            marked.insert(i, QLatin1Char('&'));
            return marked;
        }
    }
    return plain; // every letter taken: no mnemonic rather than a shared one
}

} // namespace

QChar MnemonicOf(const QString& caption) {
    const qsizetype at = MarkerAt(caption);
    return at < 0 ? QChar() : caption[at + 1].toLower();
}

QStringList WithUniqueMnemonics(const QStringList& captions) {
    QStringList result = captions;
    QSet<QChar> used;
    QList<qsizetype> pending;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const QChar m = MnemonicOf(captions[i]);
        if (!m.isNull() && !used.contains(m))
            used.insert(m);
        else if (!captions[i].isEmpty())
            pending << i;
    }
    for (qsizetype i : pending)
        result[i] = Marked(WithoutMarker(captions[i]), used);
    return result;
}

namespace {

void GiveUniqueMnemonicsTo(const QList<QAction*>& actions, const QMenu* skip) {
    QList<QAction*> items;
    QStringList captions;
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        items << action;
        captions << action->text();
        GiveUniqueMnemonics(action->menu(), skip);
    }
    const QStringList unique = WithUniqueMnemonics(captions);
    for (qsizetype i = 0; i < items.size(); ++i)
        if (unique[i] != captions[i]) items[i]->setText(unique[i]);
}

} // namespace

void GiveUniqueMnemonics(QMenu* menu, const QMenu* skip) {
    if (menu && menu != skip) GiveUniqueMnemonicsTo(menu->actions(), skip);
}

void GiveUniqueMnemonics(QWidget* menuBar, const QMenu* skip) {
    if (menuBar) GiveUniqueMnemonicsTo(menuBar->actions(), skip);
}

} // namespace taldrin
