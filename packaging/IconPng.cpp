// Build tool: writes the application icon as PNG files of the icon theme's
// sizes, OUTDIR/taldrin-N.png for each size N given.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "gui/AppIconPainter.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: taldrin-icon-png OUTDIR SIZE...\n", stderr);
        return 2;
    }
    // Painting paths needs no screen, but QPainter wants the Gui module up.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "taldrin-icon-png: bad size %s\n", argv[i]);
            return 2;
        }
        const QString path = QStringLiteral("%1/taldrin-%2.png").arg(dir).arg(size);
        if (!taldrin::AppIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "taldrin-icon-png: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
