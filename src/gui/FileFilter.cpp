/*
 * Turns the program's "description|patterns" filter strings into Qt name filters, and adds a
 * default extension to chosen names. QtNameFilters walks the pairs. PatternsWithCaseForms widens
 * each pattern list with its case forms, and PlainDescription strips the description's own list so
 * the built list is the only one shown.
 */
#include "gui/FileFilter.h"

#include <QFileInfo>

namespace taldrin {

namespace {

// The description as the user reads it, without a pattern list of its own.
QString PlainDescription(const QString& description) {
    QString text = description.trimmed();
    if (text.endsWith(QLatin1Char(')'))) {
        // Only a "(" after the first character cuts: "Taldrin (*.QEL)" becomes "Taldrin", while
        // "(*.QEL)" alone stays whole because open is 0.
        qsizetype open = text.lastIndexOf(QLatin1Char('('));
        if (open > 0) text = text.left(open).trimmed();
    }
    return text;
}

QStringList PatternsWithCaseForms(const QString& patterns) {
    QStringList result;
    auto add = [&result](const QString& pattern) {
        // Duplicates are dropped: "*.QEL" adds "*.QEL" and "*.qel", and its upper-case form
        // "*.QEL" is already present.
        if (!pattern.isEmpty() && !result.contains(pattern)) result << pattern;
    };
    for (const QString& part : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        add(pattern);
        add(pattern.toLower());
        add(pattern.toUpper());
    }
    return result;
}

} // namespace

QStringList QtNameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are read two at a time, so a trailing description without patterns is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = PatternsWithCaseForms(parts[i + 1]);
        if (patterns.isEmpty()) continue;
        QString description = PlainDescription(parts[i]);
        if (description.isEmpty()) description = patterns.first();
        result << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
    }
    return result;
}

QString WithDefaultExtension(const QString& fileName, const QString& defaultExt) {
    if (defaultExt.isEmpty() || fileName.isEmpty()) return fileName;
    const QString name = QFileInfo(fileName).fileName();
    if (name.isEmpty() || name.contains(QLatin1Char('.'))) return fileName;
    return fileName + QLatin1Char('.') + defaultExt;
}

} // namespace taldrin
