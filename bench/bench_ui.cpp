// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the real home screen, drawn offscreen, each beside a bare Qt Widgets window
// (QApplication, QMainWindow, one label) of the same size, measured by this program in the same
// run:
// - start-up: the program runs itself again as a child (`--start home`, `--start bare`, or
//   `--start home-reminders`, the home screen with reminders turned on), in turns, and takes
//   the time from just before the child is spawned until its first frame that shows the home
//   screen's tables and legend (the bare window's label) has been painted and flushed, and the
//   child's peak resident memory (VmHWM) at that moment;
// - a month change (the forward arrow of the first table) and a language switch (the title
//   bar's menu action), each until the window's next frame has been painted: the time includes
//   the state's action, the re-render, the layout and every paint event of that frame;
// - the resident memory added per refresh over 200 refreshes (each new root releases the page
//   below it), the work that the root below a screen of the drawer does meanwhile (paint
//   events, running tickers), and what a long session leaves behind (1,000 round trips to the
//   screens and 10,000 month changes).
// - the same start-up and month changes counted in instructions under callgrind (valgrind runs
//   this program again as a child), which do not depend on the machine's load as times do.
// The settings live in a temporary directory of the run's own, under names of their own.
//
// Rows for bench/run on standard output (bench_row.h), details on standard error;
// BENCH_UI_TRACE=1 also lists every paint of the home window and its rectangle.
#include "bench_row.h"
#include "family/family_store.h"
#include "home/day_events_list.h"
#include "home/event_line.h"
#include "home/footer_legend.h"
#include "home/month_table_widget.h"
#include "home/my_home_page.h"
#include "home/scrolling_ticker.h"
#include "home/title_bar.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "screens/sub_screen_page.h"
#include "settings/reminder_settings.h"
#include "settings/settings_service.h"
#include "settings/user_set.h"
#include "start_up.h"
#include "text/lang_text.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPaintEvent>
#include <QPixmapCache>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <valgrind/callgrind.h>
#include <vector>

extern char** environ;

namespace {

const QString kOrganisation = QStringLiteral("OrvelBench");
const QString kApplication = QStringLiteral("Orvel Calendar Bench");
constexpr int kWidth = 1100;
constexpr int kHeight = 800;

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A field of /proc/self/status in KiB ("VmHWM", "VmRSS"); 0 when it cannot be read.
long statusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return 0;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5))];
}

std::string format(const char* pattern, double value)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Records which widgets of one window received a paint event since the last reset.
class PaintLog : public QObject
{
public:
    explicit PaintLog(const QWidget* window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    void reset()
    {
        m_painted.clear();
        m_events = 0;
    }
    bool any() const { return m_events > 0; }
    int events() const { return m_events; }
    bool has(const QWidget* widget) const { return m_painted.contains(widget); }
    qsizetype count() const { return m_painted.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() == m_window) {
                m_painted.insert(widget);
                ++m_events;
                if (m_trace) {
                    const QRect box = static_cast<QPaintEvent*>(event)->rect();
                    std::fprintf(stderr, "paint %s %dx%d+%d+%d\n",
                                 widget->metaObject()->className(), box.width(), box.height(),
                                 box.x(), box.y());
                }
            }
        }
        return false;
    }

private:
    const QWidget* m_window;
    QSet<const QWidget*> m_painted;
    int m_events = 0;

public:
    // Lists every paint on standard error (BENCH_UI_TRACE set): which widgets a frame paints.
    bool m_trace = false;
};

// Runs the event loop until `log` has seen a paint event: a frame is painted and flushed in one
// go, inside the processEvents() call that started it. Then goes on delivering what is pending
// until two rounds in a row paint nothing more: a layout that moved or resized a widget asks for
// a second frame, and the request for it can be posted while a round that paints nothing runs.
// That frame belongs to the action that caused it; ending the wait before it would leave it to
// the next figure measured (the bare window's frame, which then seemed to cost the home screen's
// second frame). A ticker step that falls due meanwhile is painted and counted too: it is rare
// (one every 50 ms) and cheap. False when no paint came within two seconds.
bool waitForFrame(const PaintLog& log, int* frames = nullptr)
{
    QElapsedTimer guard;
    guard.start();
    while (!log.any()) {
        if (guard.elapsed() > 2000)
            return false;
        QCoreApplication::processEvents();
    }
    int painted = 1;
    for (int idle = 0; idle < 2;) {
        if (log.m_trace)
            std::fprintf(stderr, "-- end of frame %d\n", painted);
        const int before = log.events();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (log.events() == before) {
            ++idle;
        } else {
            idle = 0;
            ++painted;
        }
    }
    if (frames)
        *frames = painted;
    return true;
}

MyHomePage* topHome(const OrvelCalendarWindow& window)
{
    const auto* root = qobject_cast<OrvelCalendar*>(window.pages()->currentWidget());
    return root ? root->home() : nullptr;
}

void prepareEnvironment()
{
    // Widget harnesses draw without a screen unless the caller chose a platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

void nameApplication()
{
    QCoreApplication::setOrganizationName(kOrganisation);
    QCoreApplication::setApplicationName(kApplication);
}

// The bare window every figure is compared with.
std::unique_ptr<QMainWindow> bareWindow(QLabel** labelOut)
{
    auto window = std::make_unique<QMainWindow>();
    auto* label = new QLabel(QStringLiteral("Orvel Calendar"));
    window->setCentralWidget(label);
    window->resize(kWidth, kHeight);
    if (labelOut)
        *labelOut = label;
    return window;
}

// --- start-up: the bare child ---------------------------------------------------------------

// The bare window through the application's own start (QApplication, then its names): it
// calls orvel_first_frame() once its first frame is painted and flushed, as the application
// does, and quits there unless it is to stay (`idle`).
int childBare(int argc, char** argv, bool idle)
{
    QApplication app(argc, argv);
    StartUp::nameApplication();
    std::unique_ptr<QMainWindow> window = bareWindow(nullptr);
    StartUp::afterFirstFrame(window.get(), [idle] {
        orvel_first_frame();
        if (!idle)
            QCoreApplication::quit();
    });
    window->show();
    return QApplication::exec();
}

// --- start-up: the parent -----------------------------------------------------------------

// The environment of a child: this one's, with XDG_CONFIG_HOME set to `config` and, when
// `data` is given, XDG_DATA_HOME (where the family dates' store lies) to `data`.
struct ChildEnvironment
{
    std::vector<std::string> words;
    std::vector<char*> pointers;

    ChildEnvironment(const std::string& config, const std::string& data)
    {
        for (char** e = environ; *e; ++e) {
            if (std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0 &&
                (data.empty() || std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0))
                words.emplace_back(*e);
        }
        words.push_back("XDG_CONFIG_HOME=" + config);
        if (!data.empty())
            words.push_back("XDG_DATA_HOME=" + data);
        for (std::string& word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
    }
    char** get() { return pointers.data(); }
};

std::vector<char*> argvOf(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

// The program to start and its settings.
struct Program
{
    std::vector<std::string> argv;
    std::string config; // its XDG_CONFIG_HOME
    std::string data;   // its XDG_DATA_HOME; this program's when empty
};

// Starts `program` with its output on /dev/null; its process id, or -1.
pid_t spawnQuiet(const Program& program)
{
    std::vector<std::string> words = program.argv;
    std::vector<char*> argv = argvOf(words);
    ChildEnvironment env(program.config, program.data);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.get());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "bench_ui: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return -1;
    }
    return pid;
}

struct StartSample
{
    double ms = 0;    // spawn to exit, right after the first frame
    long peakKiB = 0; // the kernel's peak resident memory of the whole child
};

std::optional<StartSample> runStart(const Program& program)
{
    const double start = monotonicMs();
    const pid_t pid = spawnQuiet(program);
    if (pid < 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_ui: %s failed\n", program.argv.front().c_str());
        return std::nullopt;
    }
    return StartSample{monotonicMs() - start, usage.ru_maxrss};
}

// The programs of the start-up figures.
struct Programs
{
    Program bare;
    Program home;
    Program homeReminders;
    Program homeFamily; // the home screen with 1,000 family dates stored
};

// 1,000 family dates: every kind, given in and kept by each of the three calendars, spread over
// a century so that their anniversaries fall on every day of the year.
QList<FamilyDate> thousandFamilyDates()
{
    const CalendarId calendars[] = {CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg};
    QList<FamilyDate> dates;
    for (int i = 0; i < 1000; ++i) {
        dates.append({0, QStringLiteral("Family %1").arg(i), kAllFamilyKinds[i % 4],
                      QDate(1925, 1, 1).addDays(qint64(i) * 36 + i % 7), calendars[i % 3],
                      calendars[(i / 3) % 3]});
    }
    return dates;
}

// Whether the in-process home screen holds thousandFamilyDates() (a counted child's choice).
bool g_familyDates = false;

bool startFigures(const Programs& programs, int pairs)
{
    std::vector<double> homeMs;
    std::vector<double> bareMs;
    std::vector<double> timeRatios;
    std::vector<double> remindersMs;
    std::vector<double> remindersRatios;
    std::vector<double> homeKiB;
    std::vector<double> bareKiB;
    std::vector<double> memoryRatios;
    for (int i = 0; i <= pairs; ++i) { // pair 0 warms the file cache
        const std::optional<StartSample> bare = runStart(programs.bare);
        const std::optional<StartSample> home = runStart(programs.home);
        const std::optional<StartSample> reminders = runStart(programs.homeReminders);
        if (!bare || !home || !reminders)
            return false;
        if (i == 0)
            continue;
        bareMs.push_back(bare->ms);
        homeMs.push_back(home->ms);
        timeRatios.push_back(home->ms / bare->ms);
        remindersMs.push_back(reminders->ms);
        remindersRatios.push_back(reminders->ms / bare->ms);
        bareKiB.push_back(double(bare->peakKiB));
        homeKiB.push_back(double(home->peakKiB));
        memoryRatios.push_back(double(home->peakKiB) / double(bare->peakKiB));
    }
    std::fprintf(stderr,
                 "start-up to exit after the first frame, %d pairs: home %.1f ms (%.1f..%.1f), "
                 "bare %.1f ms (%.1f..%.1f), with reminders on %.1f ms (%.1f..%.1f)\n",
                 pairs, median(homeMs), percentile(homeMs, 0), percentile(homeMs, 1),
                 median(bareMs), percentile(bareMs, 0), percentile(bareMs, 1), median(remindersMs),
                 percentile(remindersMs, 0), percentile(remindersMs, 1));
    // Times swing with the load of a shared machine: printed beside the instruction counts,
    // which carry the budgets.
    printBenchRow("start-up to first frame, 1100 x 800, time", format("%.1f ms", median(homeMs)),
                  "bare window " + format("%.1f ms", median(bareMs)), median(timeRatios), "-",
                  std::nullopt);
    printBenchRow("start-up, reminders on, time", format("%.1f ms", median(remindersMs)),
                  "bare window " + format("%.1f ms", median(bareMs)), median(remindersRatios), "-",
                  std::nullopt);
    const double memoryRatio = median(memoryRatios);
    printBenchRow("start-up peak memory", format("%.1f MiB", median(homeKiB) / 1024),
                  "bare window " + format("%.1f MiB", median(bareKiB) / 1024), memoryRatio,
                  ratioBudget(1.3), memoryRatio <= 1.3);
    return true;
}

// Voluntary context switches of each thread of `pid` so far, by thread id: each is the thread
// going to sleep, so each one after the first is a wake-up.
std::map<std::string, long> contextSwitches(pid_t pid)
{
    std::map<std::string, long> counts;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(tasks.c_str());
    if (!d)
        return counts;
    while (const dirent* entry = readdir(d)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream status(tasks + "/" + entry->d_name + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.compare(0, 24, "voluntary_ctxt_switches:") == 0)
                counts[entry->d_name] = std::strtol(line.c_str() + 24, nullptr, 10);
        }
    }
    closedir(d);
    return counts;
}

// The wake-ups between two readings: those of the threads seen in both, and every one of a
// thread started between them (a thread that ended meanwhile took its count with it).
long wakeUpsBetween(const std::map<std::string, long>& before,
                    const std::map<std::string, long>& after)
{
    long total = 0;
    for (const auto& [thread, count] : after) {
        const auto it = before.find(thread);
        total += it == before.end() ? count : count - it->second;
    }
    return total;
}

// How long both windows are left before counting. The home window's first reminder check
// comes a second after start-up; Qt's pixmap cache (QPixmapCache, filled by the icons and the
// style while the first frame is drawn) runs a 30 s timer from the first picture kept, which
// wakes the window once (strace of a window left alone: one wake-up 30 s in, then only the
// minute's reminder check). Both are start-up, not idling: the count begins after them, so
// that it shows what a window left open all day costs.
constexpr unsigned kIdleSettleSeconds = 35;

// The wake-ups a minute of the home window and of the bare window, both left alone after
// start-up.
bool idleFigure(const Programs& programs, int seconds)
{
    const pid_t home = spawnQuiet(programs.home);
    const pid_t bare = spawnQuiet(programs.bare);
    bool ok = home > 0 && bare > 0;
    std::map<std::string, long> homeBefore;
    std::map<std::string, long> bareBefore;
    std::map<std::string, long> homeAfter;
    std::map<std::string, long> bareAfter;
    if (ok) {
        sleep(kIdleSettleSeconds);
        homeBefore = contextSwitches(home);
        bareBefore = contextSwitches(bare);
        long homeSettling = 0;
        for (const auto& [thread, count] : homeBefore)
            homeSettling += count;
        std::fprintf(stderr, "idle: the home window's threads slept %ld times in the first %u s\n",
                     homeSettling, kIdleSettleSeconds);
        sleep(unsigned(seconds));
        homeAfter = contextSwitches(home);
        bareAfter = contextSwitches(bare);
    }
    for (const pid_t pid : {home, bare}) {
        if (pid <= 0)
            continue;
        kill(pid, SIGTERM);
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (!ok || homeBefore.empty() || bareBefore.empty() || homeAfter.empty() || bareAfter.empty()) {
        std::fprintf(stderr, "bench_ui: the idle windows did not run %d s\n", seconds);
        return false;
    }
    const long homeWakeUps = wakeUpsBetween(homeBefore, homeAfter);
    const long bareWakeUps = wakeUpsBetween(bareBefore, bareAfter);
    const double perMinute = 60.0 / seconds;
    const double ours = double(homeWakeUps) * perMinute;
    const double reference = double(bareWakeUps) * perMinute;
    std::fprintf(stderr, "idle %d s: home %ld wake-ups in %zu threads, bare %ld in %zu\n", seconds,
                 homeWakeUps, homeAfter.size(), bareWakeUps, bareAfter.size());
    // The reminder check each minute is the one wake-up the window needs.
    printBenchRow("idle window, wake-ups a minute", format("%.1f", ours),
                  "bare window " + format("%.1f", reference),
                  reference > 0 ? ours / reference : ours, "<= bare + 1", ours <= reference + 1.0);
    return true;
}

// --- in one process: month change, language switch, refreshes ------------------------------

struct Timing
{
    std::vector<double> ours;
    std::vector<double> reference;
    std::vector<double> ratios;
};

// Runs `ours` and `reference` in turn, `count` times after `warmup` runs of each; each returns
// its time in ms or no value when it failed.
std::optional<Timing> interleave(int warmup, int count,
                                 const std::function<std::optional<double>()>& ours,
                                 const std::function<std::optional<double>()>& reference)
{
    Timing timing;
    for (int i = 0; i < warmup + count; ++i) {
        const std::optional<double> a = ours();
        const std::optional<double> b = reference();
        if (!a || !b)
            return std::nullopt;
        if (i < warmup)
            continue;
        timing.ours.push_back(*a);
        timing.reference.push_back(*b);
        timing.ratios.push_back(*a / *b);
    }
    return timing;
}

// The bare window's label gets a new text and is painted: the reference of the in-process
// figures, one frame of a window of the same size.
class BareReference
{
public:
    BareReference() : m_window(bareWindow(&m_label)), m_log(m_window.get())
    {
        m_window->move(0, 0);
        m_window->show();
        waitForFrame(m_log);
    }
    // The same size as the window it is compared with: a frame of a taller window fills and
    // flushes more pixels.
    void resize(QSize size)
    {
        m_window->resize(size);
        m_log.reset();
        waitForFrame(m_log);
    }

    std::optional<double> frame()
    {
        m_log.reset();
        const double start = monotonicMs();
        m_label->setText(m_toggle ? QStringLiteral("Orvel Calendar")
                                  : QStringLiteral("Orvel Calendar."));
        m_toggle = !m_toggle;
        if (!waitForFrame(m_log))
            return std::nullopt;
        return monotonicMs() - start;
    }

private:
    QLabel* m_label = nullptr;
    std::unique_ptr<QMainWindow> m_window;
    PaintLog m_log;
    bool m_toggle = false;
};

struct Bench
{
    AppState state;
    std::unique_ptr<OrvelCalendarWindow> window;
    std::unique_ptr<PaintLog> log;
    BareReference bare;
    int iterations = 101;
    bool ok = true;
    // Frames painted by each action of the figure being measured.
    std::vector<double> frames;
    // What a bare page kept on a stack costs, measured by refreshFigures().
    double bareKiBPerPage = 0;

    void chooseLanguage(const QString& code)
    {
        MyHomePage* home = topHome(*window);
        const QList<QAction*> actions = home->titleBar()->languageMenu()->actions();
        // The menu lists English, Farsi, Arabic.
        const int index = code == LangCode::faIR ? 1 : code == LangCode::ar ? 2 : 0;
        actions.at(index)->trigger();
    }

    // Where a widget lies in the window: a widget that moved is repainted, whatever it shows.
    static QRect placeOf(const QWidget* widget)
    {
        return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    }

    // What a month change may leave as it was: the legend (it shows the same for every month:
    // it depends on the width, the language and the scale only) and a line of the day list
    // whose item is the same as before, as long as it did not move.
    struct Before
    {
        QRect legend;
        QHash<const EventLine*, std::pair<QString, QRect>> lines;
    };
    static Before before(MyHomePage* home)
    {
        Before b{placeOf(home->legend()), {}};
        for (const EventLine* line : home->eventsList()->lines())
            b.lines.insert(line, {line->text(), placeOf(line)});
        return b;
    }

    // The widgets a month change must repaint, and whether this frame painted them: the tables,
    // every line of the day list whose item changed, appeared or moved, and the legend if it
    // moved; each as far as it lies inside the window (a part below the edge of the scrolling
    // body is painted when it is scrolled to).
    QString missedOf(MyHomePage* home, const Before& was) const
    {
        const auto inView = [](const QWidget* w) { return !w->visibleRegion().isEmpty(); };
        QStringList missed;
        for (const MonthTableWidget* table : home->tables()) {
            if (inView(table) && !log->has(table))
                missed << QStringLiteral("table");
        }
        if (home->eventsList()->isVisible()) {
            for (const EventLine* line : home->eventsList()->lines()) {
                const auto it = was.lines.constFind(line);
                const bool same = it != was.lines.cend() && it->first == line->text() &&
                                  it->second == placeOf(line);
                if (!same && inView(line) && !log->has(line))
                    missed << QStringLiteral("day list");
            }
        }
        if (placeOf(home->legend()) != was.legend && inView(home->legend()) &&
            !log->has(home->legend()))
            missed << QStringLiteral("legend (moved)");
        return missed.join(u',');
    }

    // One month change: the first table's forward arrow clicked until the frame is painted.
    std::optional<double> monthChange(bool rightToLeft, QSet<QString>* missed = nullptr)
    {
        MyHomePage* home = topHome(*window);
        const MonthTableWidget* first = home->tables().constFirst();
        // Forward is the right arrow in English, the left one in Farsi and Arabic.
        QToolButton* arrow = rightToLeft ? first->leftArrow() : first->rightArrow();
        const Before was = missed ? before(home) : Before{};
        log->reset();
        const double start = monotonicMs();
        arrow->click();
        int n = 0;
        if (!waitForFrame(*log, &n))
            return std::nullopt;
        frames.push_back(n);
        const double ms = monotonicMs() - start;
        if (missed) {
            const QString notPainted = missedOf(home, was);
            if (!notPainted.isEmpty())
                missed->insert(notPainted);
        }
        return ms;
    }

    // One day move: a tap on a day of the first table's month, alternately two neighbouring
    // ones, until the frame is painted.
    std::optional<double> dayMove()
    {
        MyHomePage* home = topHome(*window);
        MonthTableWidget* first = home->tables().constFirst();
        int day = 0;
        while (day + 11 < first->cellCount() && !first->cellAt(day).isDayCell())
            ++day;
        day += 10 + (m_dayToggle ? 1 : 0); // the 11th or 12th of the month
        m_dayToggle = !m_dayToggle;
        log->reset();
        const double start = monotonicMs();
        first->tapCell(day);
        int n = 0;
        if (!waitForFrame(*log, &n))
            return std::nullopt;
        frames.push_back(n);
        return monotonicMs() - start;
    }
    bool m_dayToggle = false;
    // Whether callgrind is collecting around the action now (see childCount).
    bool counting = false;

    // The year at a glance opened from the home screen until its first frame is painted; the
    // way back to a new home screen (painted too) follows outside the measure.
    std::optional<double> yearOpened()
    {
        log->reset();
        const double start = monotonicMs();
        if (!window->openScreen(DrawerItem::YearGlance))
            return std::nullopt;
        if (!waitForFrame(*log))
            return std::nullopt;
        const double ms = monotonicMs() - start;
        if (counting)
            CALLGRIND_TOGGLE_COLLECT;
        auto* page = qobject_cast<SubScreenPage*>(window->pages()->currentWidget());
        if (page)
            page->backToMainPage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        log->reset();
        const bool back = waitForFrame(*log);
        if (counting)
            CALLGRIND_TOGGLE_COLLECT;
        if (!page || !back)
            return std::nullopt;
        return ms;
    }

    // The home window and the bare one at `size`, the window in `code`.
    void resizeBoth(QSize size, const QString& code)
    {
        chooseLanguage(code);
        window->resize(size);
        log->reset();
        waitForFrame(*log);
        bare.resize(size);
    }

    // Month changes (or day moves) timed beside bare frames; no budget: the times swing with
    // the load of a shared machine, the instruction counts carry the budgets.
    void actionFigure(const QString& code, QSize size, bool days, const std::string& name)
    {
        resizeBoth(size, code);
        const QDate before = topHome(*window)->state().selectedDate();
        const bool rtl = code != LangCode::enUS;
        QSet<QString> missed;
        frames.clear();
        const std::optional<Timing> t = interleave(
            5, iterations, [&] { return days ? dayMove() : monthChange(rtl, &missed); },
            [&] { return bare.frame(); });
        if (!t) {
            ok = false;
            return;
        }
        const QDate after = topHome(*window)->state().selectedDate();
        std::fprintf(
            stderr,
            "%s: median %.3f ms, p10 %.3f, p90 %.3f, max %.3f over %d "
            "(selected %s -> %s); bare frame %.3f ms; frames per action %.0f..%.0f; not "
            "repainted in some changes: %s\n",
            name.c_str(), median(t->ours), percentile(t->ours, 0.1), percentile(t->ours, 0.9),
            percentile(t->ours, 1), iterations, qPrintable(before.toString(Qt::ISODate)),
            qPrintable(after.toString(Qt::ISODate)), median(t->reference), percentile(frames, 0),
            percentile(frames, 1),
            missed.isEmpty() ? "none" : qPrintable(QStringList(missed.values()).join(u';')));
        printBenchRow(name, format("%.2f ms", median(t->ours)),
                      "bare window frame " + format("%.2f ms", median(t->reference)),
                      median(t->ratios), "-", std::nullopt);
        if (!missed.isEmpty())
            ok = false;
    }

    std::optional<double> languageSwitch(const QString& code)
    {
        log->reset();
        const double start = monotonicMs();
        chooseLanguage(code);
        int n = 0;
        if (!waitForFrame(*log, &n))
            return std::nullopt;
        frames.push_back(n);
        return monotonicMs() - start;
    }

    void languageFigure()
    {
        resizeBoth(QSize(kWidth, kHeight), LangCode::enUS);
        // English, Farsi, Arabic, English, ...: every switch changes the language.
        const QString codes[] = {LangCode::faIR, LangCode::ar, LangCode::enUS};
        int next = 0;
        frames.clear();
        const std::optional<Timing> t = interleave(
            6, iterations, [&] { return languageSwitch(codes[next++ % 3]); },
            [&] { return bare.frame(); });
        if (!t) {
            ok = false;
            return;
        }
        std::fprintf(stderr,
                     "language switch: median %.3f ms, p10 %.3f, p90 %.3f, max %.3f; frames per "
                     "switch %.0f..%.0f\n",
                     median(t->ours), percentile(t->ours, 0.1), percentile(t->ours, 0.9),
                     percentile(t->ours, 1), percentile(frames, 0), percentile(frames, 1));
        const double ours = median(t->ours);
        printBenchRow("language switch until repainted, 1100 x 800", format("%.2f ms", ours),
                      "bare window frame " + format("%.2f ms", median(t->reference)),
                      median(t->ratios), "-", std::nullopt);
    }

    // Resident memory added per page: `push` opens one page and the frame is painted.
    static double kibPerPage(int pages, const std::function<bool()>& push, double* heapKiB)
    {
        const long rssBefore = statusKiB("VmRSS");
        const std::size_t heapBefore = mallinfo2().uordblks;
        for (int i = 0; i < pages; ++i) {
            if (!push())
                return -1;
        }
        const long rssAfter = statusKiB("VmRSS");
        // As doubles: the heap in use may shrink, and a size_t difference would wrap.
        *heapKiB = (double(mallinfo2().uordblks) - double(heapBefore)) / 1024 / pages;
        return double(rssAfter - rssBefore) / pages;
    }

    void refreshFigures()
    {
        constexpr int kPages = 200;
        chooseLanguage(LangCode::enUS);
        waitForFrame(*log);

        // The reference: a bare page (a widget holding one label) pushed on a stack alike.
        QMainWindow stackWindow;
        auto* stack = new QStackedWidget;
        stackWindow.setCentralWidget(stack);
        stackWindow.resize(kWidth, kHeight);
        stackWindow.show();
        PaintLog stackLog(&stackWindow);
        waitForFrame(stackLog);
        double bareHeap = 0;
        const double bareKiB = kibPerPage(
            kPages,
            [&] {
                auto* page = new QWidget;
                auto* column = new QVBoxLayout(page);
                column->addWidget(new QLabel(QStringLiteral("Orvel Calendar")));
                stack->addWidget(page);
                stack->setCurrentWidget(page);
                stackLog.reset();
                return waitForFrame(stackLog);
            },
            &bareHeap);

        // Ours: 200 refreshes. Each new root releases the one below, so what stays is at most
        // what the allocator keeps; a page kept per refresh would show here as the bare one does.
        double oursHeap = 0;
        const double oursKiB = kibPerPage(
            kPages,
            [&] {
                log->reset();
                window->openRoot();
                const bool painted = waitForFrame(*log);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return painted;
            },
            &oursHeap);
        if (oursKiB < 0 || bareKiB < 0) {
            ok = false;
            return;
        }
        std::fprintf(stderr,
                     "added per refresh over %d refreshes (%lld pages on the stack after): "
                     "resident %.1f KiB, heap in use %.1f KiB; a bare page kept per push: "
                     "resident %.1f KiB, heap %.1f KiB\n",
                     kPages, qlonglong(window->pages()->count()), oursKiB, oursHeap, bareKiB,
                     bareHeap);
        bareKiBPerPage = bareKiB;
        printBenchRow("memory added per refresh, 200 refreshes", format("%.1f KiB", oursKiB),
                      "bare page kept " + format("%.1f KiB", bareKiB),
                      bareKiB > 0 ? oursKiB / bareKiB : 0, "<= 16 KiB", oursKiB <= 16.0);

        helpFigure();
        idleFigure();
        longSession();
    }

    // The first visit to help (its pictures decoded and painted) and back: the memory of its
    // own it leaves behind, against the 1 MiB allowed. That is the anonymous resident memory
    // (heap and mapped blocks: a decoded picture, caches, widgets). The resident pages of files
    // are logged beside it and not judged: the pictures are read out of the program file, whose
    // pages, like the code of the image decoder run for the first time, stay mapped and count
    // as resident until the kernel wants the room, though they are shared and nothing holds them.
    void helpFigure()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const long residentBefore = statusKiB("VmRSS");
        const long before = statusKiB("RssAnon");
        const long filesBefore = statusKiB("RssFile");
        const std::size_t heapBefore = mallinfo2().uordblks;
        const std::size_t freeBefore = mallinfo2().fordblks;
        if (!window->openScreen(DrawerItem::Help)) {
            ok = false;
            return;
        }
        log->reset();
        waitForFrame(*log);
        qobject_cast<SubScreenPage*>(window->pages()->currentWidget())->backToMainPage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        log->reset();
        waitForFrame(*log);
        const double kept = double(statusKiB("RssAnon") - before);
        // Whether what stays is still in use (caches, widgets) or freed and kept by the heap.
        std::fprintf(stderr,
                     "help and back: anonymous %+.0f KiB, resident in all %+ld KiB (of files "
                     "%+ld), heap in use %+.0f KiB, free in the heap %+.0f KiB\n",
                     kept, statusKiB("VmRSS") - residentBefore, statusKiB("RssFile") - filesBefore,
                     (double(mallinfo2().uordblks) - double(heapBefore)) / 1024,
                     (double(mallinfo2().fordblks) - double(freeBefore)) / 1024);
        printBenchRow("first visit to help and back: anonymous memory kept",
                      format("%.0f KiB", kept),
                      "before the visit " + format("%.0f KiB", double(before)),
                      kept / double(before), "<= 1024 KiB", kept <= 1024);
    }

    // What the root below a screen of the drawer does in two seconds of the event loop (the
    // only page kept below the top), against the screen on top.
    void idleFigure()
    {
        window->openScreen(DrawerItem::HolyDays);
        QStackedWidget* pages = window->pages();
        QWidget* top = pages->currentWidget();
        log->reset();
        waitForFrame(*log);
        int tickersRunningBelow = 0;
        int pagesBelow = 0;
        for (int i = 0; i < pages->count(); ++i) {
            QWidget* page = pages->widget(i);
            if (page == top)
                continue;
            ++pagesBelow;
            for (const ScrollingTicker* ticker : page->findChildren<ScrollingTicker*>()) {
                if (ticker->isRunning())
                    ++tickersRunningBelow;
            }
        }

        class Counter : public QObject
        {
        public:
            QStackedWidget* pages = nullptr;
            QWidget* top = nullptr;
            int paintsBelow = 0;
            int paintsTop = 0;
            int timers = 0;

        protected:
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Timer) {
                    ++timers;
                } else if (event->type() == QEvent::Paint && watched->isWidgetType()) {
                    // The page a widget belongs to: its ancestor whose parent is the stack.
                    const QWidget* w = static_cast<QWidget*>(watched);
                    while (w && w->parentWidget() != pages)
                        w = w->parentWidget();
                    if (w == top)
                        ++paintsTop;
                    else if (w)
                        ++paintsBelow;
                }
                return false;
            }
        } counter;
        counter.pages = pages;
        counter.top = top;
        QCoreApplication::instance()->installEventFilter(&counter);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::instance()->removeEventFilter(&counter);

        std::fprintf(stderr,
                     "2 s idle with %d page below a screen of the drawer: its paints %d, its "
                     "running tickers %d; the screen on top painted %d times; timer events in "
                     "the whole program %d\n",
                     pagesBelow, counter.paintsBelow, tickersRunningBelow, counter.paintsTop,
                     counter.timers);
        const int below = counter.paintsBelow + tickersRunningBelow;
        printBenchRow("page below a screen: paints + running tickers in 2 s",
                      format("%.0f", double(below)) + " (" + std::to_string(pagesBelow) + " page)",
                      "screen on top " + std::to_string(counter.paintsTop) + " paints",
                      counter.paintsTop > 0 ? double(below) / counter.paintsTop : double(below),
                      "0", below == 0);
        qobject_cast<SubScreenPage*>(top)->backToMainPage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        log->reset();
        waitForFrame(*log);
    }

    // A long session: 1,000 round trips to the screens of the drawer (each screen in turn, each
    // page painted) and 10,000 month changes (the first table's forward arrow, each painted),
    // without a crash; the resident memory it leaves behind, against what one page kept used to
    // cost (the budget per kept page of the month view).
    void longSession()
    {
        constexpr int kRoundTrips = 1000;
        constexpr int kMonthChanges = 10000;
        const DrawerItem screens[] = {DrawerItem::Mulwasha, DrawerItem::HolyDays,
                                      DrawerItem::ChooseCalendar, DrawerItem::Help};
        const auto roundTrip = [&](int i) {
            if (!window->openScreen(screens[i % 4]))
                return false;
            log->reset();
            if (!waitForFrame(*log))
                return false;
            qobject_cast<SubScreenPage*>(window->pages()->currentWidget())->backToMainPage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            log->reset();
            return waitForFrame(*log);
        };
        // A first round of each screen: their fonts, pictures and caches exist before the start.
        for (int i = 0; i < 8; ++i) {
            if (!roundTrip(i)) {
                ok = false;
                return;
            }
        }
        const long rssStart = statusKiB("VmRSS");
        const std::size_t heapStart = mallinfo2().uordblks;
        const double start = monotonicMs();
        for (int i = 0; i < kRoundTrips; ++i) {
            if (!roundTrip(i)) {
                ok = false;
                return;
            }
        }
        const long rssTrips = statusKiB("VmRSS");
        const double tripsMs = monotonicMs() - start;
        QDate reached;
        for (int i = 0; i < kMonthChanges; ++i) {
            MyHomePage* home = topHome(*window);
            home->tables().constFirst()->rightArrow()->click();
            log->reset();
            if (!waitForFrame(*log)) {
                ok = false;
                return;
            }
            reached = home->state().selectedDate();
        }
        const long rssEnd = statusKiB("VmRSS");
        const double heapGrowthKiB = (double(mallinfo2().uordblks) - double(heapStart)) / 1024;
        const double growthKiB = double(rssEnd - rssStart);
        // Qt's styles keep pictures of scroll bars and frames in QPixmapCache, keyed among others
        // by each page's palette, up to the cache's limit (10 MiB): part of what a session
        // leaves behind is that cache, not the pages.
        QPixmapCache::clear();
        const double heapWithoutCacheKiB =
            (double(mallinfo2().uordblks) - double(heapStart)) / 1024;
        std::fprintf(stderr,
                     "long session: %d round trips in %.1f s (resident %+ld KiB), then %d month "
                     "changes up to %s; resident %.1f MiB at the start, %.1f MiB at the end "
                     "(%+.0f KiB), heap in use %+.0f KiB (%+.0f KiB once QPixmapCache is "
                     "cleared); %lld pages on the stack\n",
                     kRoundTrips, tripsMs / 1000, rssTrips - rssStart, kMonthChanges,
                     qPrintable(reached.toString(Qt::ISODate)), rssStart / 1024.0, rssEnd / 1024.0,
                     growthKiB, heapGrowthKiB, heapWithoutCacheKiB,
                     qlonglong(window->pages()->count()));
        const double perTrip = growthKiB / kRoundTrips;
        printBenchRow(
            "long session (1,000 round trips, 10,000 month changes): added per trip",
            format("%.2f KiB", perTrip) + " (" + format("%+.0f KiB", growthKiB) + " in all)",
            "bare page kept " + format("%.1f KiB", bareKiBPerPage),
            bareKiBPerPage > 0 ? perTrip / bareKiBPerPage : 0, "<= 150 KiB", perTrip <= 150.0);
    }
};

// The home window as every in-process figure starts from: three tables, in English, at the
// default size.
bool prepare(Bench& bench)
{
    UserSetting::getCalendar(bench.state.calenderKind);
    UserSetting::getDefaultLanguage(bench.state.lang);
    // As the window's read of the store after its first frame leaves them.
    if (g_familyDates)
        bench.state.setFamilyDates(thousandFamilyDates());
    bench.window = std::make_unique<OrvelCalendarWindow>(bench.state);
    bench.log = std::make_unique<PaintLog>(bench.window.get());
    bench.log->m_trace = qEnvironmentVariableIsSet("BENCH_UI_TRACE");
    bench.window->move(0, 0);
    bench.window->resize(kWidth, kHeight);
    bench.window->show();
    if (!waitForFrame(*bench.log) || topHome(*bench.window)->tables().size() != 3) {
        std::fprintf(stderr, "bench_ui: the home screen did not show three tables\n");
        return false;
    }
    bench.bare.resize(bench.window->size());
    return true;
}

// The sizes every month change and day move is measured at: the window's default, and a
// phone's.
struct Size
{
    QSize size;
    const char* name;
};
const Size kSizes[] = {{QSize(kWidth, kHeight), "1100 x 800"}, {QSize(360, 640), "360 x 640"}};

struct Action
{
    const char* only;
    QString code;
    bool days;
    const char* name;
};
const Action kActions[] = {{"month-en", LangCode::enUS, false, "month change, English"},
                           {"month-fa", LangCode::faIR, false, "month change, Farsi"},
                           {"day-en", LangCode::enUS, true, "day move, English"}};

bool inProcessFigures(int iterations, const QString& only)
{
    Bench bench;
    bench.iterations = iterations;
    if (!prepare(bench))
        return false;
    std::fprintf(stderr, "tables %lld, start-up date %s\n",
                 static_cast<long long>(topHome(*bench.window)->tables().size()),
                 qPrintable(bench.state.selectedDay.toString(Qt::ISODate)));
    for (const Action& action : kActions) {
        if (!only.isEmpty() && only != QLatin1String(action.only))
            continue;
        for (const Size& size : kSizes)
            bench.actionFigure(action.code, size.size, action.days,
                               std::string(action.name) + ", " + size.name + ", time");
    }
    if (only.isEmpty() || only == u"language")
        bench.languageFigure();
    if (only.isEmpty() || only == u"refresh")
        bench.refreshFigures();
    return bench.ok;
}

// --- instruction counts under callgrind ------------------------------------------------------

// Twelve changes forward reach every month of the year once and reload the year exactly once,
// whatever the start-up date: the count does not depend on the day the figure is taken.
constexpr int kCountedChanges = 12;

// The child under callgrind (collection off at its start), by `mode`:
// - "month", "day": `kCountedChanges` month changes (or day moves) in `code` at `size`, counted
//   and dumped as "ours", then as many bare frames of the same size, dumped as "reference";
// - "month-side": the same month changes with the tables side by side;
// - "year": the year at a glance opened from the home screen until painted, as "ours" (the way
//   back is not counted), then as many month changes of the home screen, as "reference".
int childCount(int argc, char** argv, const QString& code, QSize size, const std::string& mode)
{
    QApplication app(argc, argv);
    nameApplication();
    const bool side = mode == "month-side";
    // The harness's own store: the layout is put back when the child is done, so the next
    // child starts stacked.
    SettingsService::app().setHomeLayout(side ? HomeLayout::SideBySide : HomeLayout::Stacked);
    struct Restore
    {
        ~Restore() { SettingsService::app().setHomeLayout(HomeLayout::Stacked); }
    } restore;
    Bench bench;
    if (!prepare(bench))
        return 1;
    bench.resizeBoth(size, code);
    if (topHome(*bench.window)->showsSideBySide() != side) {
        std::fprintf(stderr, "bench_ui: the tables are not %s\n",
                     side ? "side by side" : "stacked");
        return 1;
    }
    const bool rtl = code != LangCode::enUS;
    const auto action = [&]() -> std::optional<double> {
        if (mode == "day")
            return bench.dayMove();
        if (mode == "year")
            return bench.yearOpened();
        return bench.monthChange(rtl);
    };
    // The reference of the year view is a month change, of the others a bare frame.
    const auto reference = [&]() -> std::optional<double> {
        return mode == "year" ? bench.monthChange(rtl) : bench.bare.frame();
    };
    // The same warm-ups as the timed figure: first paints fill the shared caches.
    for (int i = 0; i < 5; ++i) {
        if (!action() || !reference())
            return 1;
    }
    // As in the timed figure, the actions and the references take turns; one round counts the
    // actions, the next the references.
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < kCountedChanges; ++i) {
        CALLGRIND_TOGGLE_COLLECT;
        bench.counting = true;
        const bool changed = action().has_value();
        bench.counting = false;
        CALLGRIND_TOGGLE_COLLECT;
        if (!changed || !reference())
            return 1;
    }
    CALLGRIND_DUMP_STATS_AT("ours");
    for (int i = 0; i < kCountedChanges; ++i) {
        if (!action())
            return 1;
        CALLGRIND_TOGGLE_COLLECT;
        const bool painted = reference().has_value();
        CALLGRIND_TOGGLE_COLLECT;
        if (!painted)
            return 1;
    }
    CALLGRIND_DUMP_STATS_AT("reference");
    return 0;
}

// The instructions of each dump callgrind wrote into `dir`, by what triggered it: the name a
// client request gave ("ours", "reference"), or "first frame" for the dump before
// orvel_first_frame().
std::map<std::string, double> readDumps(const std::string& dir)
{
    std::map<std::string, double> counts;
    DIR* d = opendir(dir.c_str());
    if (!d)
        return counts;
    while (const dirent* entry = readdir(d)) {
        std::ifstream file(dir + "/" + entry->d_name);
        std::string line;
        std::string name;
        double total = -1;
        const std::string request = "desc: Trigger: Client Request: ";
        const std::string trigger = "desc: Trigger: ";
        while (std::getline(file, line)) {
            if (line.compare(0, request.size(), request) == 0)
                name = line.substr(request.size());
            else if (line.compare(0, trigger.size(), trigger) == 0 &&
                     line.find("orvel_first_frame") != std::string::npos)
                name = "first frame";
            else if (line.compare(0, 8, "totals: ") == 0 || line.compare(0, 9, "summary: ") == 0)
                total = std::strtod(line.c_str() + line.find(' ') + 1, nullptr);
        }
        if (!name.empty() && total >= 0)
            counts[name] = total;
    }
    closedir(d);
    return counts;
}

// Runs `program` under callgrind with `options`, its output in a fresh directory under `tmp`;
// the counts of its dumps, or an empty map when it failed.
std::map<std::string, double> underCallgrind(const Program& program, const std::string& tmp,
                                             const std::string& tag,
                                             const std::vector<std::string>& options)
{
    const std::string dir = tmp + "/callgrind-" + tag;
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        std::perror("bench_ui: mkdir");
        return {};
    }
    Program valgrind{
        {"valgrind", "--tool=callgrind", "--quiet", "--callgrind-out-file=" + dir + "/out"},
        program.config,
        program.data};
    valgrind.argv.insert(valgrind.argv.end(), options.begin(), options.end());
    valgrind.argv.insert(valgrind.argv.end(), program.argv.begin(), program.argv.end());
    const pid_t pid = spawnQuiet(valgrind);
    if (pid < 0) {
        std::fprintf(stderr, "bench_ui: valgrind comes with the Debian package valgrind "
                             "(tools/install-deps.sh)\n");
        return {};
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_ui: the callgrind child %s failed\n", tag.c_str());
        return {};
    }
    return readDumps(dir);
}

std::string millions(double instructions)
{
    return format("%.2f M instr", instructions / 1e6);
}

bool instructionFigures(const Programs& programs, const char* self, const std::string& tmp,
                        const QString& only)
{
    bool ok = true;
    if (only.isEmpty() || only == u"count-start") {
        // Start-up: each program from its first instruction (the dynamic loader included) to
        // the call that follows its first frame.
        const std::vector<std::string> options = {"--collect-atstart=yes",
                                                  "--dump-before=orvel_first_frame"};
        const auto bare = underCallgrind(programs.bare, tmp, "bare", options);
        const auto home = underCallgrind(programs.home, tmp, "home", options);
        const auto family = underCallgrind(programs.homeFamily, tmp, "home-family", options);
        if (!bare.count("first frame") || !home.count("first frame") ||
            !family.count("first frame")) {
            std::fprintf(stderr, "bench_ui: no count of a first frame\n");
            ok = false;
        } else {
            const double ours = home.at("first frame");
            const double reference = bare.at("first frame");
            printBenchRow("start-up to first frame, 1100 x 800, instr", millions(ours),
                          "bare window " + millions(reference), ours / reference, ratioBudget(1.15),
                          ours / reference <= 1.15);
            // The same start with 1,000 family dates in the store, beside the start with none.
            const double withFamily = family.at("first frame");
            printBenchRow("start-up, 1,000 family dates stored, instr", millions(withFamily),
                          "none stored " + millions(ours), withFamily / ours, ratioBudget(1.05),
                          withFamily / ours <= 1.05);
        }
    }
    for (const Action& action : kActions) {
        if (!only.isEmpty() && only != QStringLiteral("count-") + QLatin1String(action.only))
            continue;
        for (const Size& size : kSizes) {
            const std::string code = action.code.toStdString();
            const std::string name = std::string(action.name) + ", " + size.name + ", instr";
            const Program child{{self, "--count", code, std::to_string(size.size.width()),
                                 std::to_string(size.size.height()), action.days ? "day" : "month"},
                                programs.bare.config,
                                {}};
            const auto counts = underCallgrind(child, tmp,
                                               code + "-" + (action.days ? "day-" : "month-") +
                                                   std::to_string(size.size.width()),
                                               {"--collect-atstart=no"});
            if (!counts.count("ours") || !counts.count("reference")) {
                ok = false;
                continue;
            }
            const double ours = counts.at("ours") / kCountedChanges;
            const double reference = counts.at("reference") / kCountedChanges;
            std::fprintf(stderr, "%s: %.0f instructions each, bare frame %.0f\n", name.c_str(),
                         ours, reference);
            printBenchRow(name, millions(ours), "bare window frame " + millions(reference),
                          ours / reference, ratioBudget(3), ours / reference <= 3);
        }
    }
    // The tables side by side keep the month change's budget; the year at a glance opens for
    // at most three month changes of the home screen it is opened from.
    struct Extra
    {
        const char* only;
        const char* code;
        QSize size;
        const char* mode;
        const char* name;
        const char* reference;
    };
    const Extra extras[] = {
        {"month-side", "en_US", QSize(1280, 800), "month-side",
         "month change side by side, English, 1280 x 800, instr", "bare window frame "},
        {"month-side", "fa_IR", QSize(1920, 1080), "month-side",
         "month change side by side, Farsi, 1920 x 1080, instr", "bare window frame "},
        {"year", "en_US", QSize(kWidth, kHeight), "year",
         "year at a glance opened, English, 1100 x 800, instr", "month change "},
    };
    for (const Extra& extra : extras) {
        if (!only.isEmpty() && only != QStringLiteral("count-") + QLatin1String(extra.only))
            continue;
        const Program child{{self, "--count", extra.code, std::to_string(extra.size.width()),
                             std::to_string(extra.size.height()), extra.mode},
                            programs.bare.config,
                            {}};
        const auto counts = underCallgrind(child, tmp,
                                           std::string(extra.code) + "-" + extra.mode + "-" +
                                               std::to_string(extra.size.width()),
                                           {"--collect-atstart=no"});
        if (!counts.count("ours") || !counts.count("reference")) {
            ok = false;
            continue;
        }
        const double ours = counts.at("ours") / kCountedChanges;
        const double reference = counts.at("reference") / kCountedChanges;
        std::fprintf(stderr, "%s: %.0f instructions each, reference %.0f\n", extra.name, ours,
                     reference);
        printBenchRow(extra.name, millions(ours), extra.reference + millions(reference),
                      ours / reference, ratioBudget(3), ours / reference <= 3);
    }
    if (only.isEmpty() || only == u"count-month-family") {
        // A month change while 1,000 family dates are held (the tables mark their
        // anniversaries), beside a bare frame as the other month changes are, and beside the
        // same change with none, counted in the same run.
        for (const Size& size : kSizes) {
            const std::string width = std::to_string(size.size.width());
            const auto count = [&](const char* kind) {
                const Program child{
                    {self, "--count", "en_US", width, std::to_string(size.size.height()), kind},
                    programs.bare.config,
                    {}};
                return underCallgrind(child, tmp, std::string("en_US-") + kind + "-" + width,
                                      {"--collect-atstart=no"});
            };
            const auto family = count("month-family");
            const auto none = count("month");
            if (!family.count("ours") || !family.count("reference") || !none.count("ours")) {
                ok = false;
                continue;
            }
            const double ours = family.at("ours") / kCountedChanges;
            const double reference = family.at("reference") / kCountedChanges;
            const double without = none.at("ours") / kCountedChanges;
            const std::string name =
                std::string("month change, 1,000 family dates, English, ") + size.name + ", instr";
            std::fprintf(stderr, "%s: %.0f instructions each, bare frame %.0f, none stored %.0f\n",
                         name.c_str(), ours, reference, without);
            printBenchRow(name, millions(ours), "bare window frame " + millions(reference),
                          ours / reference, ratioBudget(3), ours / reference <= 3);
            printBenchRow(std::string("month change, 1,000 family dates beside none, ") +
                              size.name + ", instr",
                          millions(ours), "none stored " + millions(without), ours / without, "-",
                          std::nullopt);
        }
    }
    return ok;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: bench_ui [--pairs N] [--iterations N] [--idle-seconds N] "
                 "[--only FIGURE]\n"
                 "  --pairs N         start-up runs of each program (default 21)\n"
                 "  --iterations N    month changes, day moves, language switches (default 101)\n"
                 "  --idle-seconds N  how long the idle windows are watched (default 60)\n"
                 "  --only FIGURE     start, idle, month-en, month-fa, day-en, language,\n"
                 "                    refresh, or the instruction counts: count (all),\n"
                 "                    count-start, count-month-en, count-month-fa, count-day-en,\n"
                 "                    count-month-side, count-year, count-month-family\n");
    return 2;
}

// The application's settings (its own names) in `config`: three calendars, English, and
// reminders as `reminders` says. The settings file's path within `config`, or no value.
std::optional<QString> writeApplicationStore(const QString& config, bool reminders)
{
    UserSetting::useApplicationNames();
    const bool written =
        UserSetting::setCalendar({CalendarId::Orvel, CalendarId::Greg, CalendarId::Shamsi}) &&
        UserSetting::setLanguage(LangCode::enUS) && ReminderSetting::setOn(reminders);
    const QString file = QSettings().fileName();
    nameApplication();
    if (!written || !file.startsWith(config))
        return std::nullopt;
    return file.mid(config.size());
}

} // namespace

int main(int argc, char** argv)
{
    prepareEnvironment();
    if (argc == 3 && std::strcmp(argv[1], "--start") == 0 && std::strcmp(argv[2], "bare") == 0)
        return childBare(argc, argv, false);
    if (argc == 2 && std::strcmp(argv[1], "--idle") == 0)
        return childBare(argc, argv, true);
    if (argc == 6 && std::strcmp(argv[1], "--count") == 0) {
        g_familyDates = std::strcmp(argv[5], "month-family") == 0;
        return childCount(argc, argv, QString::fromLatin1(argv[2]),
                          QSize(std::atoi(argv[3]), std::atoi(argv[4])), argv[5]);
    }

    int pairs = 21;
    int iterations = 101;
    int idleSeconds = 60;
    QString only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return usage();
        if (arg == "--pairs")
            pairs = std::atoi(argv[++i]);
        else if (arg == "--iterations")
            iterations = std::atoi(argv[++i]);
        else if (arg == "--idle-seconds")
            idleSeconds = std::atoi(argv[++i]);
        else if (arg == "--only")
            only = QString::fromLocal8Bit(argv[++i]);
        else
            return usage();
    }
    if (pairs < 1 || iterations < 1 || idleSeconds < 1)
        return usage();

    // The settings of this run, never the user's: a directory of its own, inherited by the
    // children, removed at the end. The application's own store is there too, and a copy with
    // reminders on in a directory below it.
    char configDir[] = "/tmp/bench_ui.XXXXXX";
    if (!mkdtemp(configDir)) {
        std::perror("bench_ui: mkdtemp");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", configDir, 1);
    // The application quits after its first frame, except where a figure keeps it running.
    setenv("ORVEL_QUIT_AFTER_FIRST_FRAME", "1", 1);
    const QString config = QString::fromLocal8Bit(configDir);
    const std::string remindersConfig = std::string(configDir) + "/reminders";

    // No child reads the user's family dates: an empty data folder of the run's own, and one
    // whose store holds 1,000 for the figure that compares the two.
    const std::string familyData = std::string(configDir) + "/data-family";
    setenv("XDG_DATA_HOME", (std::string(configDir) + "/data-none").c_str(), 1);

    int status = 0;
    {
        QApplication app(argc, argv);
        nameApplication();
        FamilyStore family(QString::fromStdString(familyData) +
                               QStringLiteral("/Orvel/family-dates.sqlite"),
                           FamilyStore::Mode::ReadWrite);
        const bool familyWritten = family.isOpen() && family.import(thousandFamilyDates()) == 1000;
        const std::optional<QString> store = writeApplicationStore(config, true);
        bool copied = false;
        if (store) {
            const QString copy = QString::fromStdString(remindersConfig) + *store;
            copied = QDir().mkpath(QFileInfo(copy).path()) && QFile::copy(config + *store, copy) &&
                     writeApplicationStore(config, false).has_value();
        }
        if (!QSettings().fileName().startsWith(config)) {
            std::fprintf(stderr, "bench_ui: settings outside %s\n", configDir);
            status = 1;
        } else if (!UserSetting::setCalendar(
                       {CalendarId::Orvel, CalendarId::Greg, CalendarId::Shamsi}) ||
                   !UserSetting::setLanguage(LangCode::enUS) || !copied || !familyWritten) {
            std::fprintf(stderr, "bench_ui: cannot write the settings in %s\n", configDir);
            status = 1;
        } else {
            // The program's own path: valgrind would read /proc/self/exe as its own.
            const std::string self = QCoreApplication::applicationFilePath().toStdString();
            const Programs programs{{{self, "--start", "bare"}, configDir, {}},
                                    {{ORVEL_CALENDAR_PATH}, configDir, {}},
                                    {{ORVEL_CALENDAR_PATH}, remindersConfig, {}},
                                    {{ORVEL_CALENDAR_PATH}, configDir, familyData}};
            const bool counts = only.startsWith(u"count");
            if ((only.isEmpty() || only == u"start") && !startFigures(programs, pairs))
                status = 1;
            if (only.isEmpty() || only == u"idle") {
                // The application stays: its environment without the quit.
                unsetenv("ORVEL_QUIT_AFTER_FIRST_FRAME");
                const Programs idle{{{self, "--idle"}, configDir, {}}, programs.home, {}, {}};
                if (!idleFigure(idle, idleSeconds))
                    status = 1;
                setenv("ORVEL_QUIT_AFTER_FIRST_FRAME", "1", 1);
            }
            if ((only.isEmpty() || (!counts && only != u"start" && only != u"idle")) &&
                !inProcessFigures(iterations, only))
                status = 1;
            if ((only.isEmpty() || counts) &&
                !instructionFigures(programs, self.c_str(), configDir,
                                    only == u"count" ? QString() : only))
                status = 1;
        }
    }
    QDir(config).removeRecursively();
    return status;
}
