#include "app/teardown_limit.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace
{

constexpr char kScenario[] = "TYRVANE_TEARDOWN_SCENARIO";

// What the process runs instead of the tests when started by them: an end that hangs, or one
// that is quick, after the limit was armed; the exit status tells which way it ended.
[[noreturn]] void runScenario(const QByteArray& scenario)
{
    if (scenario == "hangs") {
        app::TeardownLimit limit(200ms);
        limit.arm(7);
        std::this_thread::sleep_for(30s);
        std::exit(1);
    }
    {
        app::TeardownLimit limit(200ms);
        limit.arm(7);
    }
    // Well past the limit: a watch that was not called off would end the process with 7.
    std::this_thread::sleep_for(600ms);
    std::exit(0);
}

} // namespace

class TestTeardownLimit : public QObject
{
    Q_OBJECT
  public:
    static void initMain()
    {
        if (const QByteArray scenario = qgetenv(kScenario); !scenario.isEmpty())
            runScenario(scenario);
    }

  private slots:
    void endsTheProcess_data()
    {
        QTest::addColumn<QByteArray>("scenario");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("noted");
        QTest::newRow("teardown hangs: ended with the status") << QByteArray("hangs") << 7 << true;
        QTest::newRow("teardown ends: nothing happens") << QByteArray("ends") << 0 << false;
    }

    void endsTheProcess()
    {
        QFETCH(QByteArray, scenario);
        QFETCH(int, status);
        QFETCH(bool, noted);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kScenario), QString::fromLatin1(scenario));
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        QCOMPARE(process.readAllStandardError().contains("did not close in time"), noted);
        QVERIFY2(clock.elapsed() < 10000, "the limit did not end the hanging process");
    }
};

QTEST_GUILESS_MAIN(TestTeardownLimit)
#include "test_teardown_limit.moc"
