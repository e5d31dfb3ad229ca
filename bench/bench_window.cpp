// A non-stop search in the main window, on Qt's offscreen platform, against
// a search session of the same board run with a listener that does nothing
// (headless); and how long the window's thread went without processing
// events during searches of every board. At the end a table gives the
// times, their ratio and the gaps.
//
// The window's time runs from the click on Start to the showing of "Ready"
// (answered at once, outside the timing).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "best_times.h"
#include "catalogue/board_list.h"
#include "main_window.h"
#include "session/search_session.h"

namespace {

using namespace tessalune;

constexpr int BoardCount = 6;
constexpr int OnionBoard = 0;

// The main window as start-up creates it, "Non-stop processing" ticked, and
// "Ready" answered as soon as it shows; notes when it showed.
class WindowUnderTest : public QObject {
public:
    WindowUnderTest()
        : boardList_(main_.findChild<QComboBox*>(QStringLiteral("boardList"))),
          startButton_(main_.findChild<QToolButton*>(QStringLiteral("startButton"))) {
        main_.findChild<QCheckBox*>(QStringLiteral("nonStopBox"))->setChecked(true);
        main_.show();
        qApp->installEventFilter(this);
    }
    ~WindowUnderTest() override { qApp->removeEventFilter(this); }

    // One search of the board; the time until "Ready" showed, in nanoseconds.
    qint64 Search(int board) {
        boardList_->setCurrentIndex(board);
        readyAt_ = -1;
        clock_.start();
        startButton_->click();
        while (main_.Searching()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return readyAt_;
    }

    // Waits, untimed, for the distinct count that a complete search starts,
    // so that it takes no processor from the next run.
    void WaitForDistinctCount() {
        while (main_.DistinctCountBusy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() == QEvent::Show && box != nullptr) {
            if (readyAt_ < 0) readyAt_ = clock_.nsecsElapsed();
            QPointer<QMessageBox> shown(box);
            QTimer::singleShot(0, box, [shown] {
                if (shown) shown->accept();
            });
        }
        return false;
    }

private:
    QTemporaryDir boardFolder_;  // no boards of the user's own
    MainWindow main_{boardFolder_.path()};
    QComboBox* boardList_;
    QToolButton* startButton_;
    QElapsedTimer clock_;
    qint64 readyAt_ = -1;
};

// Made in main, after the application object.
WindowUnderTest* windowUnderTest = nullptr;

WindowUnderTest& Window() { return *windowUnderTest; }

// Sees every pass of the event loop that delivers posted events: it posts
// itself an event, and posts the next one when that arrives (an event posted
// while events are delivered waits for the next pass).
class EventProbe : public QObject {
public:
    EventProbe() {
        clock_.start();
        last_ = 0;
        Post();
    }

    int Passes() const { return passes_; }
    double LongestGapMs() const { return static_cast<double>(longest_) / 1e6; }
    // Ends the watch: the time until now counts as a gap too.
    void End() {
        Note();
        ended_ = true;
    }

protected:
    void customEvent(QEvent*) override {
        if (ended_) return;
        ++passes_;
        Note();
        Post();
    }

private:
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    void Note() {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }

    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    int passes_ = 0;
    bool ended_ = false;
};

// Hears of the search and does nothing about it.
class HeadlessListener : public SessionListener {
public:
    AfterCovering CoveringFound(const SearchSession&) override { return AfterCovering::GoOn; }
};

// The headless search and the search in the window in turns, so that a
// change in the machine's speed hits both alike; the best time of each.
void Onion(benchmark::State& state) {
    WindowUnderTest& window = Window();
    double headless = 0;
    double inWindow = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        SearchSession session;
        session.SetUp(BuiltInBoards()[OnionBoard]);
        HeadlessListener listener;
        session.Run(listener);
        benchmark::DoNotOptimize(session.State().SolutionCount);
        const double headlessMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        const double windowMs = static_cast<double>(window.Search(OnionBoard)) / 1e6;
        window.WaitForDistinctCount();
        state.SetIterationTime((headlessMs + windowMs) / 1e3);
        headless = headless == 0 ? headlessMs : std::min(headless, headlessMs);
        inWindow = inWindow == 0 ? windowMs : std::min(inWindow, windowMs);
    }
    state.counters["headless ms"] = headless;
    state.counters["window ms"] = inWindow;
    state.counters["ratio"] = inWindow / headless;
}

// The event passes during a search (until "Ready" shows), the most of any
// iteration, and the longest time between two of them.
void EventGaps(benchmark::State& state) {
    WindowUnderTest& window = Window();
    const int board = static_cast<int>(state.range(0));
    state.SetLabel(BuiltInBoards()[board].Name);
    double best = 0;
    int passes = 0;
    double longest = 0;
    for (auto _ : state) {
        EventProbe probe;
        const double ms = static_cast<double>(window.Search(board)) / 1e6;
        probe.End();
        QCoreApplication::removePostedEvents(&probe);
        window.WaitForDistinctCount();
        state.SetIterationTime(ms / 1e3);
        best = best == 0 ? ms : std::min(best, ms);
        passes = std::max(passes, probe.Passes());
        longest = std::max(longest, probe.LongestGapMs());
    }
    state.counters["search ms"] = best;
    state.counters["event passes"] = passes;
    state.counters["longest gap ms"] = longest;
}

// The console output, followed by a table of the counters: of several runs
// the best times, the most event passes and the longest gap.
class WindowReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            for (const auto& [counter, value] : run.counters) {
                const auto [kept, first] = counters_.try_emplace(name + " " + counter, value);
                if (first) continue;
                const bool most = counter == "event passes" || counter == "longest gap ms";
                kept->second = most ? std::max(kept->second, value.value) : std::min(kept->second, value.value);
            }
        }
    }

    void Finalize() override {
        const double headless = Counter("Onion headless ms");
        const double window = Counter("Onion window ms");
        if (headless > 0 && window > 0)
            std::printf("\n%s, best of each: headless %.1f ms, in the window %.1f ms, %.2f times\n",
                        BuiltInBoards()[OnionBoard].Name.c_str(), headless, window, window / headless);
        bool header = false;
        for (int board = 0; board < BoardCount; ++board) {
            const std::string name = "EventGaps/" + std::to_string(board);
            if (Counter(name + " search ms") == 0) continue;
            if (!header) {
                std::printf("\n%-22s %10s %14s %14s\n", "board", "search", "event passes", "longest gap");
                header = true;
            }
            std::printf("%-22s %7.1f ms %14.0f %11.2f ms\n", BuiltInBoards()[board].Name.c_str(),
                        Counter(name + " search ms"), Counter(name + " event passes"),
                        Counter(name + " longest gap ms"));
        }
        ConsoleReporter::Finalize();
    }

private:
    double Counter(const std::string& name) const {
        const auto it = counters_.find(name);
        return it == counters_.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> counters_;
};

QtMessageHandler qtMessages = nullptr;

// The offscreen platform warns at every message box that it cannot pass on
// size hints; that says nothing about the benchmark.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints"))) return;
    qtMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtMessages = qInstallMessageHandler(QuietMessages);
    QApplication application(argc, argv);
    WindowUnderTest window;
    windowUnderTest = &window;

    benchmark::RegisterBenchmark("Onion", Onion)->Unit(benchmark::kMillisecond)->UseManualTime();
    benchmark::RegisterBenchmark("EventGaps", EventGaps)
        ->DenseRange(0, BoardCount - 1)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    return tessalune::bench::RunBenchmarks<WindowReporter>(argc, argv);
}
