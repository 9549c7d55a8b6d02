// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the resident part (orvel-calendar --background), on a private session bus
// (dbus-daemon) and a settings folder of the harness's own with reminders on:
// - a window launch handed over to a running resident, in instructions (callgrind): the whole
//   second process, plus the resident's count from the call that asks for the window
//   (orvel_window_requested) to its first frame (orvel_first_frame); beside a bare window's
//   start to its first frame (bench_ui --start bare), as bench_ui counts it;
// - the resident left idle beside a bare QSystemTrayIcon program (tray_reference): wake-ups a
//   minute, bytes written to disk, resident memory and CPU time over the same span.
// Usage: bench_resident [--seconds N] [--only handover|idle]
#include "bench_row.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace {
// Bus name the resident takes; whichever process owns it on the private session bus is what
// ownerPid reports.
const QString kName = QStringLiteral("org.orvel.Calendar");

// Fills a 64-byte buffer, so any text longer than 63 characters is cut short.
std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The total of a callgrind output file ("totals:" or "summary:").
std::optional<double> totalOf(const QString& path)
{
    // Every line is read and the last "totals:" or "summary:" line wins; its number is parsed from
    // just after the first space. A missing or unreadable file gives no value rather than zero.
    std::ifstream file(QFile::encodeName(path).toStdString());
    std::string line;
    std::optional<double> total;
    while (std::getline(file, line)) {
        if (line.compare(0, 8, "totals: ") == 0 || line.compare(0, 9, "summary: ") == 0)
            total = std::strtod(line.c_str() + line.find(' ') + 1, nullptr);
    }
    return total;
}

// The first dump callgrind wrote for `out` (out.1), as --dump-before makes it.
std::optional<double> firstDump(const QString& out)
{
    // With --dump-before, callgrind writes a numbered dump each time the named function is
    // entered. The first one therefore covers the run from its start (or from the last zeroing) up
    // to the first frame.
    return totalOf(out + QStringLiteral(".1"));
}

uint ownerPid()
{
    // A failed reply, as when nobody owns the name, becomes 0, which waitForOwner and idleFigures
    // read as "not running yet".
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(kName);
    return pid.isValid() ? pid.value() : 0;
}

bool waitForOwner(int seconds)
{
    QElapsedTimer clock;
    clock.start();
    // Polls every 100 ms, so a limit of 120 seconds allows about 1200 asks of the bus.
    while (clock.elapsed() < seconds * 1000) {
        if (ownerPid() != 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

std::unique_ptr<QProcess> spawn(const QString& program, const QStringList& args,
                                const QProcessEnvironment& env)
{
    // Both outputs go to the null device, so no pipe is left for the child to fill. A start that
    // fails is noticed later by the callers' owner, state or exit-code checks.
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, args);
    process->waitForStarted();
    return process;
}

void stop(QProcess& process)
{
    // A process that has already ended needs nothing. Otherwise it gets a terminate and 20 seconds
    // to end, and only then a kill.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
}

QStringList callgrind(const QString& out, const QStringList& options)
{
    // Options shared by the three counted runs; each run passes its own output path so their files
    // do not overwrite one another.
    return QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("--quiet"),
                       QStringLiteral("--callgrind-out-file=") + out} +
           options;
}

bool handOverFigure(const QProcessEnvironment& env, const QString& tmp)
{
    const QString valgrind = QStringLiteral("valgrind");
    const QString resident = tmp + QStringLiteral("/resident.out");
    const QString second = tmp + QStringLiteral("/second.out");
    const QString bare = tmp + QStringLiteral("/bare.out");

    QProcessEnvironment residentEnv = env;
    // Only the resident gets this variable; `quit` below counts the figure as valid only if the
    // resident ends by itself within 180 seconds of the launch.
    residentEnv.insert(QStringLiteral("ORVEL_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    // Counts are zeroed when orvel_window_requested is entered and dumped when orvel_first_frame
    // is entered. The first dump is then the resident's cost of serving the handed-over window,
    // without its own start-up.
    const auto first =
        spawn(valgrind,
              callgrind(resident, {QStringLiteral("--zero-before=orvel_window_requested"),
                                   QStringLiteral("--dump-before=orvel_first_frame")}) +
                  QStringList{QStringLiteral(ORVEL_CALENDAR_PATH), QStringLiteral("--background")},
              residentEnv);
    // The deadline is generous because startup under callgrind is slow.
    if (!waitForOwner(120)) {
        std::fprintf(stderr, "bench_resident: the resident did not take the bus name\n");
        stop(*first);
        return false;
    }
    // The resident's own minute check (a second after start) is over before the hand-over.
    QThread::sleep(5);
    // The second launch runs without the quit variable and is counted whole, from exec to exit.
    const auto launch = spawn(
        valgrind, callgrind(second, {}) + QStringList{QStringLiteral(ORVEL_CALENDAR_PATH)}, env);
    // A launch that times out or exits with a nonzero status spoils the figure.
    const bool launched = launch->waitForFinished(180000) && launch->exitCode() == 0;
    const bool quit = first->waitForFinished(180000);
    // Ends the resident if it is still running after the wait.
    stop(*first);
    // Runs after the resident is gone, cut at the same orvel_first_frame dump, so both sides stop
    // counting at a first frame.
    const auto bareRun =
        spawn(valgrind,
              callgrind(bare, {QStringLiteral("--dump-before=orvel_first_frame")}) +
                  QStringList{QStringLiteral(BENCH_UI_PATH), QStringLiteral("--start"),
                              QStringLiteral("bare")},
              env);
    bareRun->waitForFinished(180000);

    const std::optional<double> secondCount = totalOf(second);
    const std::optional<double> residentCount = firstDump(resident);
    const std::optional<double> bareCount = firstDump(bare);
    if (!launched || !quit || !secondCount || !residentCount || !bareCount) {
        std::fprintf(stderr, "bench_resident: hand-over counts missing (launch %d, quit %d)\n",
                     int(launched), int(quit));
        return false;
    }
    // For example, a 40 M second launch plus a 10 M resident span against a 48 M bare window gives
    // 1.04, within the 1.1 budget.
    const double ours = *secondCount + *residentCount;
    std::fprintf(stderr,
                 "hand-over: second launch %.2f M instr, resident to first frame %.2f M, bare "
                 "window %.2f M\n",
                 *secondCount / 1e6, *residentCount / 1e6, *bareCount / 1e6);
    printBenchRow("window start handed over to a resident, instr",
                  format("%.2f M instr", ours / 1e6),
                  "bare window " + format("%.2f M instr", *bareCount / 1e6), ours / *bareCount,
                  ratioBudget(1.1), ours / *bareCount <= 1.1);
    return true;
}

// One snapshot of a process. Wake-ups, CPU time and bytes written are reported as differences
// between two snapshots; memory is taken from the later one alone.
struct Reading
{
    long wakeUps = 0;    // voluntary context switches of every thread
    double cpuNs = 0;    // time on a CPU of every thread (schedstat)
    long writeBytes = 0; // bytes the process caused to be written to storage (io)
    long rssKiB = 0;     // VmRSS
};

// Per-thread files under task are summed, so every thread counts. A file that cannot be opened
// adds nothing and leaves the field at zero. The mid offsets are the lengths of the field labels,
// and the first schedstat field is nanoseconds on a CPU.
Reading read(qint64 pid)
{
    Reading r;
    const QString base = QStringLiteral("/proc/%1").arg(pid);
    for (const QString& task :
         QDir(base + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(base + QStringLiteral("/task/") + task + QStringLiteral("/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("voluntary_ctxt_switches:"))
                    r.wakeUps += line.mid(24).trimmed().toLong();
            }
        }
        QFile sched(base + QStringLiteral("/task/") + task + QStringLiteral("/schedstat"));
        if (sched.open(QIODevice::ReadOnly))
            r.cpuNs += sched.readAll().split(' ').value(0).toDouble();
    }
    QFile io(base + QStringLiteral("/io"));
    if (io.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : io.readAll().split('\n')) {
            if (line.startsWith("write_bytes:"))
                r.writeBytes = line.mid(12).trimmed().toLong();
        }
    }
    QFile status(base + QStringLiteral("/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                r.rssKiB = line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return r;
}

bool idleFigures(const QProcessEnvironment& env, int seconds)
{
    const auto resident =
        spawn(QStringLiteral(ORVEL_CALENDAR_PATH), {QStringLiteral("--background")}, env);
    const auto tray = spawn(QStringLiteral(TRAY_REFERENCE_PATH), {}, env);
    QElapsedTimer clock;
    clock.start();
    // Waits for this resident's own pid as owner, not just any owner of the name, for up to 30
    // seconds.
    while (ownerPid() != uint(resident->processId()) && clock.elapsed() < 30000)
        QThread::msleep(100);
    if (ownerPid() != uint(resident->processId()) || tray->state() != QProcess::Running) {
        std::fprintf(stderr, "bench_resident: owner %u, resident %lld\n", ownerPid(),
                     resident->processId());
        std::fprintf(stderr, "bench_resident: the resident or the reference did not start\n");
        stop(*resident);
        stop(*tray);
        return false;
    }
    // The first reminder check comes a second after start; both settle first.
    QThread::sleep(5);
    // Both programs are read at the same moments, so they share the same span.
    const Reading oursBefore = read(resident->processId());
    const Reading refBefore = read(tray->processId());
    QThread::sleep(seconds);
    const Reading oursAfter = read(resident->processId());
    const Reading refAfter = read(tray->processId());
    const bool running =
        resident->state() == QProcess::Running && tray->state() == QProcess::Running;
    stop(*resident);
    stop(*tray);
    if (!running) {
        std::fprintf(stderr, "bench_resident: a program ended while idle\n");
        return false;
    }
    // Scales the span to a minute: with 30 seconds, 10 context switches become 20 a minute.
    const double perMinute = 60.0 / seconds;
    const double oursWake = double(oursAfter.wakeUps - oursBefore.wakeUps) * perMinute;
    const double refWake = double(refAfter.wakeUps - refBefore.wakeUps) * perMinute;
    printBenchRow("resident idle, reminders on: wake-ups a minute", format("%.1f", oursWake),
                  "tray icon " + format("%.1f", refWake),
                  refWake > 0 ? oursWake / refWake : oursWake, "<= tray + 1",
                  oursWake <= refWake + 1.0);
    const long written = oursAfter.writeBytes - oursBefore.writeBytes;
    const long refWritten = refAfter.writeBytes - refBefore.writeBytes;
    printBenchRow("resident idle, reminders on: bytes written in " + std::to_string(seconds) + " s",
                  std::to_string(written) + " B", "tray icon " + std::to_string(refWritten) + " B",
                  refWritten > 0 ? double(written) / double(refWritten) : double(written), "0 B",
                  written == 0);
    // Memory is compared at the end of the span; a tray reading of zero would make the ratio
    // infinite.
    const double memoryRatio = double(oursAfter.rssKiB) / double(refAfter.rssKiB);
    printBenchRow("resident idle, reminders on: resident memory",
                  format("%.1f MiB", double(oursAfter.rssKiB) / 1024),
                  "tray icon " + format("%.1f MiB", double(refAfter.rssKiB) / 1024), memoryRatio,
                  ratioBudget(1.3), memoryRatio <= 1.3);
    // Idle CPU time is a few milliseconds; below one millisecond the reference's count is taken
    // as one, so that a ratio of two tiny numbers decides nothing.
    const double oursCpu = (oursAfter.cpuNs - oursBefore.cpuNs) / 1e6;
    const double refCpu = (refAfter.cpuNs - refBefore.cpuNs) / 1e6;
    // For example, 3 ms for ours against 0.4 ms for the tray program divides by 1, giving 3, over
    // the budget of 2.
    const double cpuRatio = oursCpu / std::max(refCpu, 1.0);
    printBenchRow("resident idle, reminders on: CPU time in " + std::to_string(seconds) + " s",
                  format("%.2f ms", oursCpu), "tray icon " + format("%.2f ms", refCpu), cpuRatio,
                  ratioBudget(2), cpuRatio <= 2);
    return true;
}
} // namespace

// Usage: bench_resident [--seconds N] [--only handover|idle]. Arguments are read in name-value
// pairs, and a name the loop does not know is skipped with its value. --seconds is held at one or
// more.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int seconds = 60;
    QString only;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--seconds")
            seconds = std::max(1, args[i + 1].toInt());
        else if (args[i] == u"--only")
            only = args[i + 1];
    }
    QTemporaryDir tmp;
    // Setting BENCH_KEEP to any nonempty value keeps the callgrind and settings files for
    // inspection.
    tmp.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP"));
    if (!tmp.autoRemove())
        std::fprintf(stderr, "bench_resident: files kept in %s\n", qPrintable(tmp.path()));
    // A private runtime folder, so the programs share no runtime files with a real session.
    QTemporaryDir runtime;
    // The application's store: reminders on (kept running by them), English.
    QDir().mkpath(tmp.filePath(QStringLiteral("config/Orvel")));
    QFile store(tmp.filePath(QStringLiteral("config/Orvel/Orvel Calendar.conf")));
    // XDG_CONFIG_HOME points at tmp/config below, so the resident finds this store. A store that
    // cannot be written stops the harness with status 2 before any process starts.
    if (!store.open(QIODevice::WriteOnly) ||
        store.write("[General]\nlanguage=en_US\n[reminders]\non=true\n") < 0)
        return 2;
    store.close();

    QProcess daemon;
    // --print-address writes the bus address as the first line. --nofork keeps the daemon this
    // program's child, so terminate can end it.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--print-address"),
                  QStringLiteral("--nofork")});
    if (!daemon.waitForStarted() || !daemon.waitForReadyRead(10000)) {
        std::fprintf(stderr, "bench_resident: no dbus-daemon (Debian package dbus-daemon)\n");
        return 2;
    }
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    // Set before this process first uses sessionBus, so ownerPid asks the private bus rather than
    // the user's.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Offscreen unless the caller chose a platform, so the run needs no display.
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    bool ok = true;
    // Without --only both figures run; a failure in either makes the exit status 2.
    if (only.isEmpty() || only == u"handover")
        ok &= handOverFigure(env, tmp.path());
    if (only.isEmpty() || only == u"idle")
        ok &= idleFigures(env, seconds);
    daemon.terminate();
    daemon.waitForFinished();
    return ok ? 0 : 2;
}
