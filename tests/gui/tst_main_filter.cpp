// The file dialogs' filters in the program's "description|patterns" form as
// Qt name filters, and the default extension of a chosen name.
#include "QtTestMain.h"
#include <QTest>

#include "gui/FileFilter.h"

using namespace taldrin;

// Table-driven checks of the two functions from FileFilter.h; each row pairs an input with its
// expected result.
class TestMainFilter : public QObject {
    Q_OBJECT

  private slots:
    // Each pattern is followed by its other-case twin, except "*". Patterns split on ';' are
    // joined with spaces, and the bracket text in a description is replaced by the full list. A
    // text without '|', or an empty one, gives no filters.
    void filtersBecomeQtNameFilters() {
        const struct {
            const char* Filter;
            QStringList Expected;
        } cases[] = {
            {"Taldrin (*.QEL)|*.QEL", {"Taldrin (*.QEL *.qel)"}},
            {"Bitmap (*.bmp)|*.bmp|Windows Metafile (*.wmf)|*.wmf",
             {"Bitmap (*.bmp *.BMP)", "Windows Metafile (*.wmf *.WMF)"}},
            {"C,C++ Header files (*.h)|*.h", {"C,C++ Header files (*.h *.H)"}},
            {"Pictures|*.bmp;*.wmf", {"Pictures (*.bmp *.BMP *.wmf *.WMF)"}},
            {"All|*", {"All (*)"}},
            // A description without patterns, and no filter at all.
            {"Broken", {}},
            {"", {}},
        };
        for (const auto& c : cases)
            QCOMPARE(QtNameFilters(QLatin1String(c.Filter)), c.Expected);
    }

    // The extension is added only when the last path part has no dot, so Guide.v2 keeps its name
    // and the dot in /work.d does not count. An empty extension or an empty name changes nothing.
    void theDefaultExtensionIsAddedToANameWithoutOne() {
        const struct {
            const char* Name;
            const char* Ext;
            const char* Expected;
        } cases[] = {
            {"/work/Guide", "qel", "/work/Guide.qel"},
            {"/work/Guide.qel", "qel", "/work/Guide.qel"},
            {"/work/Guide.v2", "qel", "/work/Guide.v2"},
            {"/work.d/Guide", "H", "/work.d/Guide.H"},
            {"/work/Guide", "", "/work/Guide"},
            {"", "qel", ""},
        };
        for (const auto& c : cases)
            QCOMPARE(WithDefaultExtension(QLatin1String(c.Name), QLatin1String(c.Ext)),
                     QLatin1String(c.Expected));
    }
};

TALDRIN_WIDGET_TEST_MAIN(TestMainFilter)
#include "tst_main_filter.moc"
