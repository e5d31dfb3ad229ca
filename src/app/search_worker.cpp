/*
 * Runs one search at a time on its own thread and hands its findings over through report_, which
 * mutex_ guards. Start picks the kind of search: a set kindGauge_ means RunKindSearch, an empty
 * one means session_ with a Reporter. Both gather coverings locally, append them to report_ and
 * call Notify; TakeReport empties the report and permits the next signal. A pausing search sleeps
 * on resumed_ until waiting_ is cleared. The end arrives as a report with Ended set, and taking it
 * joins the thread.
 */
#include "search_worker.h"

#include <exception>
#include <span>
#include <utility>

#include "catalogue/piece_kinds.h"
#include "search/exact_cover/kind_coverings.h"
#include "session/covering_picture.h"

namespace tessalune {

// The session's listener, in the search's thread. It passes the state on
// at most once a report interval, with the coverings found up to then, so
// that the report's count and its coverings always agree.
class SearchWorker::Reporter : public SessionListener {
public:
    explicit Reporter(SearchWorker& worker) : worker_(worker) {}

    void TopChanged(const SearchSession& session) override { Look(session); }
    void Progressed(const SearchSession& session) override { Look(session); }
    bool ProgressWanted() override { return Due(); }

    AfterCovering CoveringFound(const SearchSession& session) override {
        found_.push_back(session.State().PlacedPieces());
        if (!worker_.pauseAtCoverings_.load(std::memory_order_relaxed) || session.StopRequested()) {
            Look(session);
            return AfterCovering::GoOn;
        }
        std::unique_lock lock(worker_.mutex_);
        PassOn(session);
        worker_.report_.Paused = true;
        worker_.waiting_ = true;
        worker_.Notify();
        // The wait releases mutex_, so the window can take the report and call Continue meanwhile;
        // the test of waiting_ guards against spurious wake-ups.
        worker_.resumed_.wait(lock, [this] { return !worker_.waiting_; });
        lastReport_ = Clock::now();
        return AfterCovering::GoOn;  // a stop requested meanwhile takes effect at once
    }

    // Sends no signal itself: RunSearch marks the report as ended afterwards and notifies then.
    void SearchEnded(const SearchSession& session) override {
        const std::lock_guard lock(worker_.mutex_);
        PassOn(session);
    }

private:
    using Clock = std::chrono::steady_clock;

    bool Due() const { return Clock::now() - lastReport_ >= ReportInterval; }

    void Look(const SearchSession& session) {
        if (!Due()) return;
        const std::lock_guard lock(worker_.mutex_);
        PassOn(session);
        worker_.Notify();
        lastReport_ = Clock::now();
    }

    // The state and the coverings found since the last time into the report; mutex_ held.
    void PassOn(const SearchSession& session) {
        SearchReport& report = worker_.report_;
        report.State = session.State();
        report.Progress = session.Progress();
        // Appends, because the window may not have taken the earlier coverings yet.
        report.Coverings.insert(report.Coverings.end(), found_.begin(), found_.end());
        found_.clear();
    }

    SearchWorker& worker_;
    std::vector<Covering> found_;  // since the state was last passed on
    Clock::time_point lastReport_{};
};

SearchWorker::SearchWorker(QObject* parent) : QObject(parent) {}

// Joining is required: destroying a std::thread that is still joinable ends the program.
SearchWorker::~SearchWorker() {
    RequestStop();
    Join();
}

void SearchWorker::Start(const BoardDefinition& board, bool pauseAtCoverings, CoveringOrder order) {
    Join();  // a search whose end was taken has ended its thread, or is about to
    if (HasPieceKinds(board)) {
        kindGauge_ = std::make_unique<ProgressGauge>();
        setUpPicture_ = PictureOfKindCovering(board, PlacementOptions{}, {});
    } else {
        // SetUp may throw, so it comes before the gauge, the picture and board_ are changed.
        session_.SetUp(board);
        kindGauge_.reset();
        setUpPicture_ = session_.Picture();
    }
    board_ = board;
    order_ = order;
    pauseAtCoverings_.store(pauseAtCoverings, std::memory_order_relaxed);
    {
        const std::lock_guard lock(mutex_);
        report_ = SearchReport();
        report_.State = session_.State();
        waiting_ = false;
    }
    // The thread reads board_, order_ and kindGauge_ without the mutex. That holds because they
    // are set before it starts and Start joins the old thread before changing them.
    thread_ = std::thread([this] { RunSearch(); });
    running_ = true;
}

// An exception that left the thread's function would end the program, so its text goes into the
// report instead. Setting Ended is the thread's last step under the mutex.
void SearchWorker::RunSearch() {
    std::string error;
    try {
        if (kindGauge_) {
            RunKindSearch();
        } else {
            Reporter reporter(*this);
            session_.Run(reporter);
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    const std::lock_guard lock(mutex_);
    report_.Ended = true;
    report_.Error = std::move(error);
    Notify();
}

void SearchWorker::RunKindSearch() {
    using Clock = std::chrono::steady_clock;
    const std::size_t pieces = static_cast<std::size_t>(PieceTotal(KindsOf(board_)));
    std::vector<std::int32_t> found;  // since the last report
    std::int64_t count = 0;
    Clock::time_point lastReport{};
    const auto passOn = [&] {  // mutex_ held
        // The coverings lie end to end: with 12 pieces each, three coverings make 36 entries and
        // the second starts at entry 12.
        report_.KindCoverings.insert(report_.KindCoverings.end(), found.begin(), found.end());
        report_.PiecesPerCovering = pieces;
        report_.State.SolutionCount = count;
        report_.Progress = kindGauge_->Share();
        found.clear();
    };
    ForEachKindCovering(
        board_,
        [&](const PlacementOptions&, std::span<const std::int32_t> covering) {
            ++count;
            found.insert(found.end(), covering.begin(), covering.end());
            if (pauseAtCoverings_.load(std::memory_order_relaxed) && !kindGauge_->StopRequested()) {
                std::unique_lock lock(mutex_);
                passOn();
                report_.Paused = true;
                waiting_ = true;
                Notify();
                resumed_.wait(lock, [this] { return !waiting_; });
                lastReport = Clock::now();
            } else if (Clock::now() - lastReport >= ReportInterval) {
                const std::lock_guard lock(mutex_);
                passOn();
                Notify();
                lastReport = Clock::now();
            }
            return !kindGauge_->StopRequested();
        },
        kindGauge_.get(), order_);
    // Coverings found since the last timed report would otherwise be lost; RunSearch sends the
    // signal.
    const std::lock_guard lock(mutex_);
    passOn();
}

// Covers both ways a search can finish, so a full share or an exhausted session counts like a
// request.
bool SearchWorker::StopRequested() const {
    if (kindGauge_) return kindGauge_->StopRequested() || kindGauge_->Share() >= 1.0;
    return session_.StopRequested() || session_.Exhausted();
}

double SearchWorker::LiveProgress() const { return kindGauge_ ? kindGauge_->Share() : 0.0; }

// However many coverings arrive between two calls of TakeReport, one signal goes out. It is
// emitted with mutex_ held, so a slot called directly in this thread would deadlock in TakeReport.
void SearchWorker::Notify() {
    if (signalOnWay_) return;
    signalOnWay_ = true;
    emit Reported();  // queued: the window lives in another thread
}

void SearchWorker::Continue() {
    const std::lock_guard lock(mutex_);
    waiting_ = false;
    resumed_.notify_all();
}

// The requests are set before Continue wakes the search, so a waiting search finds them at its
// next test instead of going on to another covering.
void SearchWorker::RequestStop() {
    session_.RequestStop();
    if (kindGauge_) kindGauge_->RequestStop();
    Continue();
}

SearchReport SearchWorker::TakeReport() {
    SearchReport taken;
    {
        const std::lock_guard lock(mutex_);
        taken = std::move(report_);
        report_ = SearchReport();
        // State and progress are put back so that a report taken before the search adds anything
        // still shows the latest; the coverings are handed out once. Clearing signalOnWay_ under
        // the same lock lets whatever is added next send a new signal.
        report_.State = taken.State;
        report_.Progress = taken.Progress;
        signalOnWay_ = false;
    }
    if (taken.Ended) {
        // Ended means the thread has only to return, so this wait is short.
        Join();
        running_ = false;
    }
    return taken;
}

void SearchWorker::Join() {
    // Not joinable before the first search or after an earlier join, so repeated calls do nothing.
    if (thread_.joinable()) thread_.join();
}

}  // namespace tessalune
