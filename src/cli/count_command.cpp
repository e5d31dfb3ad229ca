#include "count_command.h"

#include <chrono>
#include <exception>
#include <limits>
#include <stdexcept>
#include <memory>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "catalogue/board_shape.h"
#include "message_text.h"
#include "part_line.h"
#include "search/count_estimate.h"
#include "search/count_parts.h"
#include "search/board_counts.h"
#include "search/count_overflow.h"

namespace tessalune::cli {

namespace {

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", seconds);
    return text;
}

std::string Seconds(std::chrono::steady_clock::duration d) { return Seconds(std::chrono::duration<double>(d).count()); }

// The name, padded with spaces to at least width characters (a name from a
// board file may have letters of several bytes).
std::string Padded(const std::string& name, std::size_t width) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a letter of
    // two bytes takes one column. Padding by size() would leave such names short.
    std::size_t characters = 0;
    for (const char c : name)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    // The comparison comes first because the subtraction is unsigned and would wrap for a name
    // longer than width.
    return name + std::string(width > characters ? width - characters : 0, ' ');
}

// The width of the name on a board's line, where it has no distinct count.
constexpr std::size_t NameWidth = 22;

// The board's name and counts, and two spaces before what follows.
std::string Counts(const std::string& name, std::int64_t coverings, std::optional<std::int64_t> distinct) {
    if (distinct) return name + "  " + Counted(coverings, "covering") + ", " + std::to_string(*distinct) + " distinct  ";
    char counted[48];
    std::snprintf(counted, sizeof counted, " %8lld %-9s  ", static_cast<long long>(coverings),
                  coverings == 1 ? "covering" : "coverings");
    return Padded(name, NameWidth) + counted;
}

// The boards' lines, written in order as their counts come in from the
// threads; and the progress of the first board whose line is still to come.
class CountLines : public CountListener {
public:
    // Keeps a reference to boards, and the jobs point at its elements, so the vector must outlive
    // this object and stay unchanged.
    CountLines(const std::vector<BoardDefinition>& boards, bool distinct, std::ostream& out,
               const ProgressOutput& progress)
        : boards_(boards), distinct_(distinct), out_(out), display_(progress, "") {
        lines_.resize(boards.size());
        for (std::size_t b = 0; b < boards.size(); ++b) {
            // Such a board gets its finished line here and no job, so job numbers and board
            // numbers can differ. With distinct and three boards of which the second cannot be
            // covered, lineOfJob_ is 0, 0, 2, 2.
            if (const int part = UncoverablePart(boards[b]); part != 0) {
                lines_[b].Text = Counts(boards[b].Name, 0, distinct ? std::optional<std::int64_t>(0) : std::nullopt) +
                                 "no covering is possible: a part of " + cli::Counted(part, "cell");
                lines_[b].Ready = true;
                continue;
            }
            for (const bool kind : distinct ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
                jobs_.push_back({&boards[b], kind});
                lineOfJob_.push_back(b);
                ++lines_[b].JobsLeft;
            }
        }
        // Allocated once the number of jobs is final, because Gauge hands out addresses into this
        // array.
        gauges_ = std::make_unique<ProgressGauge[]>(jobs_.size());
        jobStarts_.resize(jobs_.size());
        countedJobs_.resize(jobs_.size());
    }

    const std::vector<CountJob>& Jobs() const { return jobs_; }

    // Writes the lines that are ready; false when a line failed or out did.
    bool WriteReady() {
        if (!out_) return false;
        // Stops at the first line that is not ready. If boards 1 and 2 finish before board 0,
        // nothing is written until board 0 is done, and then all three lines follow at once.
        for (; next_ < lines_.size() && lines_[next_].Ready; ++next_) {
            Line& line = lines_[next_];
            // Returning here leaves next_ on the failed line, so a later call stops at it again
            // and no line after it is written.
            if (line.Failure) {
                failure_ = line.Failure;
                return false;
            }
            display_.Wipe();
            out_ << line.Text << '\n' << std::flush;
            if (!out_) return false;
        }
        FollowFirstStarted();
        return true;
    }

    // The reason the first board that could not be searched gave, once the
    // lines before it are written.
    const std::exception_ptr& Failure() const { return failure_; }
    // The first board with too many coverings to count; empty when none.
    const std::string& Overflowed() const { return overflowed_; }

    // Started and Counted change the shared members without a lock, so their calls must not
    // overlap.
    void Started(int job) override {
        const auto j = static_cast<std::size_t>(job);
        jobStarts_[j] = std::chrono::steady_clock::now();
        Line& line = lines_[lineOfJob_[j]];
        // A default time_point means not started. With distinct a board has two jobs, and the
        // earlier start is kept, so its time spans both.
        if (line.Start == std::chrono::steady_clock::time_point{}) line.Start = jobStarts_[j];
        FollowFirstStarted();
    }

    ProgressGauge* Gauge(int job) override {
        // Without a visible display the job gets no gauge.
        return display_.Shown() ? &gauges_[static_cast<std::size_t>(job)] : nullptr;
    }

    bool Counted(int job, std::int64_t coverings, const std::exception_ptr& failure) override {
        const auto j = static_cast<std::size_t>(job);
        const std::size_t b = lineOfJob_[j];
        Line& line = lines_[b];
        // A board with too many coverings to count is a line of its own, as
        // one with none is: the boards after it are counted still.
        if (failure && IsCountOverflow(failure))
            line.Overflow = true;
        else if (failure)
            line.Failure = failure;
        (jobs_[j].Distinct ? line.Distinct : line.Coverings) = coverings;
        if (--line.JobsLeft == 0) {
            line.Text = line.Overflow
                            ? (distinct_ ? boards_[b].Name : Padded(boards_[b].Name, NameWidth)) +
                                  "  too many to count: more than " +
                                  std::to_string(std::numeric_limits<std::int64_t>::max()) + " coverings"
                            : Counts(boards_[b].Name, line.Coverings,
                                     distinct_ ? std::optional(line.Distinct) : std::nullopt) +
                                  Seconds(std::chrono::steady_clock::now() - line.Start);
            if (line.Overflow && overflowed_.empty()) overflowed_ = boards_[b].Name;
            line.Ready = true;
        }
        countedJobs_[j] = true;
        return WriteReady();
    }

private:
    struct Line {
        std::string Text;
        bool Ready = false;
        int JobsLeft = 0;
        std::chrono::steady_clock::time_point Start;  // of its first job; none before
        std::int64_t Coverings = 0;
        std::int64_t Distinct = 0;
        std::exception_ptr Failure;
        bool Overflow = false;
    };

    static bool IsCountOverflow(const std::exception_ptr& failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const CountOverflow&) {
            return true;
        } catch (...) {
            return false;
        }
    }

    // The display follows the first job that is started and not yet counted.
    void FollowFirstStarted() {
        for (std::size_t j = 0; j < jobs_.size(); ++j) {
            if (countedJobs_[j]) continue;
            if (jobStarts_[j] == std::chrono::steady_clock::time_point{}) return;
            display_.Follow(jobs_[j].Board->Name + (jobs_[j].Distinct ? ", distinct" : ""), gauges_[j], jobStarts_[j]);
            return;
        }
    }

    const std::vector<BoardDefinition>& boards_;
    bool distinct_;
    std::ostream& out_;
    std::vector<Line> lines_;
    std::vector<CountJob> jobs_;
    std::vector<std::size_t> lineOfJob_;
    std::unique_ptr<ProgressGauge[]> gauges_;
    std::vector<std::chrono::steady_clock::time_point> jobStarts_;
    std::vector<bool> countedJobs_;
    std::size_t next_ = 0;
    std::exception_ptr failure_;
    std::string overflowed_;
    // Declared after gauges_ and so destroyed before them: the gauge it follows is still there
    // when the display goes.
    ProgressDisplay display_;
};

}  // namespace

std::string EstimateLine(const std::string& name, const CountEstimate& estimate) {
    return name + "  " + EstimateText(estimate);
}

void EstimateBoards(const std::vector<BoardDefinition>& boards, bool distinct, std::ostream& out) {
    for (const BoardDefinition& board : boards) {
        out << EstimateLine(board.Name, EstimateCount(board, distinct)) << '\n' << std::flush;
        if (!out) return;
    }
}

std::string CountLine(const std::string& name, std::int64_t coverings, std::optional<std::int64_t> distinct,
                      double seconds) {
    return Counts(name, coverings, distinct) + Seconds(seconds);
}

void CountBoardPart(const BoardDefinition& board, int parts, int part, bool distinct, std::ostream& out,
                    const ProgressOutput& progress) {
    const auto start = std::chrono::steady_clock::now();
    PartCount count;
    {
        // The inner block ends the display before the result line is written.
        ProgressDisplay display(progress, board.Name + ", part " + std::to_string(part) + " of " +
                                              std::to_string(parts) + (distinct ? ", distinct too" : ""));
        count = CountPart(board, distinct, parts, part, display.Gauge());
    }
    PartResult result;
    result.Board = board.Name;
    result.Hash = CountedBoardHash(board);
    result.Parts = parts;
    result.Part = part;
    result.Coverings = count.Coverings;
    if (distinct) result.Distinct = count.Distinct;
    result.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.Version = ProgramVersion;
    out << PartLineText(result) << '\n';
}

void CountBoards(const std::vector<BoardDefinition>& boards, int threads, bool distinct, std::ostream& out,
                 const ProgressOutput& progress) {
    const auto start = std::chrono::steady_clock::now();
    std::string overflowed;
    {
        CountLines lines(boards, distinct, out, progress);
        if (lines.WriteReady()) CountJobs(lines.Jobs(), threads, lines);
        lines.WriteReady();
        if (lines.Failure()) std::rethrow_exception(lines.Failure());
        if (!out) return;
        overflowed = lines.Overflowed();
    }
    if (boards.size() > 1) out << "total time " << Seconds(std::chrono::steady_clock::now() - start) << '\n';
    if (!overflowed.empty()) throw std::runtime_error(overflowed + ": " + CountOverflow().what());
}

}  // namespace tessalune::cli
