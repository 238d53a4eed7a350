// The settings store on QSettings: values come back byte for byte, survive
// a new store, and the preferences and macro table work on it. Every test
// works in a temporary folder, never in the user's own settings.
#include "QtTestMain.h"
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/PreferencesReader.h"
#include "gui/platform/QtSettingsStore.h"
#include "macros/MacroChecker.h"
#include "macros/MacroErrors.h"
#include "macros/MacroTable.h"

using namespace taldrin;

// Each slot works on its own INI file in FDir. initTestCase also points the default store at FDir,
// so no slot touches the user's settings.
class TestSettingsStore : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir FDir;
    QString IniFile(const char* name) const { return FDir.filePath(QString::fromLatin1(name)); }

  private slots:
    void initTestCase() {
        QVERIFY(FDir.isValid());
        // Test mode and both setPath calls have to be in place before any store is built with its
        // default constructor.
        QStandardPaths::setTestModeEnabled(true);
        // The store's default constructor must land here, not in the
        // user's settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FDir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FDir.path());
    }

    // Each row is a byte string that must come back unchanged after a write, after a read and
    // after the file is reopened.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("plain") << QByteArray("MS Sans Serif");
        QTest::newRow("blanks kept") << QByteArray("  two  ");
        QTest::newRow("ini specials") << QByteArray("a, b; c = \"d\" # e [f] \\g");
        QTest::newRow("cp1252") << QByteArray("Caf\xe9 \x80 \x9f \xff");
        QTest::newRow("utf-8 path") << QByteArray("/home/j\xc3\xb6rg/Hilfe.qel");
        QTest::newRow("controls") << QByteArray("a\tb\r\nc\x01");
        QTest::newRow("number") << QByteArray("-2147483648");
    }

    void roundTrip() {
        QFETCH(QByteArray, value);
        const std::string bytes = value.toStdString();
        const QString file = IniFile("roundtrip.ini");
        {
            TQtSettingsStore store(file);
            store.WriteString("Options", "Value", bytes);
            QCOMPARE(store.ReadString("Options", "Value"), std::optional<std::string>(bytes));
        }
        TQtSettingsStore again(file);
        QCOMPARE(again.ReadString("Options", "Value"), std::optional<std::string>(bytes));
    }

    void missingValues() {
        TQtSettingsStore store(IniFile("missing.ini"));
        store.WriteString("Options", "FontSize", "3");
        // An absent key, or a key in another section, gives an empty optional, not an empty
        // string.
        QCOMPARE(store.ReadString("Options", "Nope"), std::optional<std::string>());
        QCOMPARE(store.ReadString("Other", "FontSize"), std::optional<std::string>());
        // Keys that QSettings would fold onto another value are refused.
        store.WriteString("Macros/BACK", "Args", "n");
        // A trailing slash, a double slash or a slash moved into the key would all give QSettings
        // the same path Macros/BACK/Args. Every such spelling reads as missing.
        QCOMPARE(store.ReadString("Macros/BACK/", "Args"), std::optional<std::string>());
        QCOMPARE(store.ReadString("Macros//BACK", "Args"), std::optional<std::string>());
        QCOMPARE(store.ReadString("Macros", "BACK/Args"), std::optional<std::string>());
        // Writes with an empty section or an empty key are ignored: the read below still gives
        // "n".
        store.WriteString("", "Args", "x");
        store.WriteString("Macros/BACK", "", "x");
        QCOMPARE(store.ReadString("Macros/BACK", "Args"), std::optional<std::string>("n"));
    }

    void defaultLocationIsTheOrganisation() {
#ifdef Q_OS_WIN
        QSKIP("the native settings are the user's registry");
#endif
        {
            TQtSettingsStore store;
            store.WriteString("Options", "TopicsApp", "0");
            // Sync runs before the store goes out of scope, and the file is checked only after
            // that.
            store.Sync();
        }
        // Native format outside Windows: an INI-style file named after the
        // organisation, here in the temporary folder.
        QVERIFY(QFile::exists(FDir.filePath(QStringLiteral("Taldrin.conf"))));
        TQtSettingsStore again;
        QCOMPARE(again.ReadString("Options", "TopicsApp"), std::optional<std::string>("0"));
    }

    void authorEditedFile() {
        const QString file = IniFile("author.ini");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is written as an author would write it by hand: the hex value 0x05 is read as 5
        // minutes, which is 300000 ms, and BACK\Args under [Macros] is read through the section
        // Macros/BACK.
        f.write("[Options]\nAutoSave=1\nAutoSaveInterval=0x05\nFontName=Arial\n"
                "[Macros]\nBACK\\Args=n\nMYMACRO\\Args=sd\nMYMACRO\\ReqArgs=1\n"
                "LIST\\Args=a, b\n");
        f.close();
        TQtSettingsStore store(file);
        const TPreferences p = ReadPreferences(store);
        QCOMPARE(p.AutoSaveInterval, 300000);
        QCOMPARE(p.FontName, std::string("Arial"));
        // The comma in "a, b" stays part of one string and is not split into a list.
        QCOMPARE(store.ReadString("Macros/LIST", "Args"), std::optional<std::string>("a, b"));

        // The table exists (BACK has Args): seeding leaves it alone.
        SeedMacroTable(store);
        QCOMPARE(store.ReadString("Macros/JUMPID", "Args"), std::optional<std::string>());
        QVERIFY(CheckMacro(store, "MyMacro(\"x\")"));
        QVERIFY_THROWS_EXCEPTION(EMacroError, CheckMacro(store, "JumpId(\"a\")"));
    }

    void seededTableChecksMacros() {
        const QString file = IniFile("macros.ini");
        {
            TQtSettingsStore store(file);
            // The table is seeded into an empty file, and the file is then reopened, so the checks
            // below read the seeded entries from disk.
            SeedMacroTable(store);
        }
        TQtSettingsStore store(file);
        QCOMPARE(store.ReadString("Macros/POSITIONWINDOW", "Args"),
                 std::optional<std::string>("ddddds"));
        QCOMPARE(store.ReadString("Macros/SHORTCUT", "ReqArgs"), std::optional<std::string>("2"));
        // The nested call Back() passed as an argument is checked as well.
        QVERIFY(CheckMacro(store, "CreateButton(\"b\", \"&Back\", Back())"));
        try {
            // A slash in a macro name is refused with a message that names it. It is not folded
            // into the section path.
            CheckMacro(store, "Back/()");
            QFAIL("Back/() accepted");
        } catch (const EMacroError& e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Invalid macro name \"Back/\""));
        }
    }
};

TALDRIN_GUILESS_TEST_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
