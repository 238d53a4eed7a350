#pragma once
// The main function of a Qt test program. It runs the test object as
// QTEST_MAIN does, then waits until the test runner's own threads (its
// watchdog among them) have fully ended: a thread that is still finishing
// when the program exits leaves its thread data behind, and the leak checker
// would take it for a leak of ours.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <chrono>
#include <thread>

namespace taldrin {

inline int RunningThreads() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

inline void AwaitOtherThreadsEnding() {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(3);
    while (RunningThreads() > 1 && steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(2));
}

// `scaleFactor`, when given, is the screen's scale, fixed when the
// application starts.
template <class TApplication, class TTest>
int RunQtTest(int argc, char** argv, const char* scaleFactor = nullptr) {
    if (scaleFactor) qputenv("QT_SCALE_FACTOR", scaleFactor);
    QTest::Internal::callInitMain<TTest>();
    int result;
    {
        TApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    AwaitOtherThreadsEnding();
    return result;
}

} // namespace taldrin

#define TALDRIN_WIDGET_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char** argv) {                                                              \
        return taldrin::RunQtTest<QApplication, TestClass>(argc, argv);                            \
    }
#define TALDRIN_WIDGET_TEST_MAIN_AT_SCALE(TestClass, scaleFactor)                                  \
    int main(int argc, char** argv) {                                                              \
        return taldrin::RunQtTest<QApplication, TestClass>(argc, argv, scaleFactor);               \
    }
#define TALDRIN_GUILESS_TEST_MAIN(TestClass)                                                       \
    int main(int argc, char** argv) {                                                              \
        return taldrin::RunQtTest<QCoreApplication, TestClass>(argc, argv);                        \
    }
