// Each thread takes the next index from one shared counter, so a thread that drew a
// hard puzzle does not hold up the others, and leaves the puzzle it made among the
// made ones; the calling thread waits for the next index due and hands it over. The
// lock is held only to take an index and to leave or pick up a puzzle, never while
// a puzzle is made or taken.
#include "puzzle_batch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/processors.h"
#include "puzzle/generator.h"

namespace puzzle_batch {

namespace {

// How far the threads may run ahead of take, in puzzles per thread: enough that a
// thread rarely waits behind one slow puzzle of the others, few enough to hold little.
constexpr std::size_t aheadPerThread = 64;

class Run {
public:
    Run(int size, binp_unit::Level level, std::uint64_t runSeed, std::uint64_t count, std::size_t threads)
        : size_(size), level_(level), runSeed_(runSeed), count_(count), ahead_(aheadPerThread * threads)
    {
    }

    // One thread's work: puzzles until there are no more or the run stops.
    void makeEach()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            room_.wait(lock, [&] { return stopped_ || next_ >= count_ || next_ < due_ + ahead_; });
            if (stopped_ || next_ >= count_) {
                return;
            }
            const std::uint64_t index = next_++;
            lock.unlock();
            std::optional<binp_unit::Grid> puzzle =
                binp_unit::generatePuzzle(size_, level_, binp_unit::puzzleSeed(runSeed_, index));
            lock.lock();
            made_.emplace(index, std::move(puzzle));
            if (index == due_) {
                madeDue_.notify_one();
            }
        }
    }

    // The puzzle due next, once it is made: nothing when the generator gave up on it.
    std::optional<binp_unit::Grid> waitForDue()
    {
        std::unique_lock lock(mutex_);
        madeDue_.wait(lock, [&] { return made_.contains(due_); });
        return std::move(made_.extract(due_).mapped());
    }

    void passDue()
    {
        {
            const std::scoped_lock lock(mutex_);
            ++due_;
        }
        room_.notify_all();
    }

    void stop()
    {
        {
            const std::scoped_lock lock(mutex_);
            stopped_ = true;
        }
        room_.notify_all();
    }

private:
    const int size_;
    const binp_unit::Level level_;
    const std::uint64_t runSeed_;
    const std::uint64_t count_;
    const std::uint64_t ahead_;

    std::mutex mutex_;
    std::condition_variable room_;     // a thread may take another index, or must end
    std::condition_variable madeDue_;  // the puzzle due next is made
    std::map<std::uint64_t, std::optional<binp_unit::Grid>> made_;
    std::uint64_t next_ = 0;  // the next index a thread takes
    std::uint64_t due_ = 0;   // the next index take gets
    bool stopped_ = false;
};

// Stops the run when the hand-over ends, however it ends, so that the threads can be
// joined after it.
class StopAtEnd {
public:
    explicit StopAtEnd(Run& run) : run_(run) {}
    StopAtEnd(const StopAtEnd&) = delete;
    StopAtEnd& operator=(const StopAtEnd&) = delete;
    ~StopAtEnd() { run_.stop(); }

private:
    Run& run_;
};

RunEnd handOver(Run& run, std::uint64_t count, const std::function<bool(const binp_unit::Grid&)>& take)
{
    for (std::uint64_t index = 0; index < count; ++index) {
        const std::optional<binp_unit::Grid> puzzle = run.waitForDue();
        if (!puzzle) {
            return RunEnd::gaveUp;
        }
        if (!take(*puzzle)) {
            return RunEnd::stopped;
        }
        run.passDue();
    }
    return RunEnd::done;
}

}  // namespace

RunEnd makePuzzles(int size, binp_unit::Level level, std::uint64_t runSeed, std::uint64_t count, std::size_t threads,
                   const std::function<bool(const binp_unit::Grid&)>& take)
{
    const std::size_t makerCount = std::max<std::size_t>(threads, 1);
    Run run(size, level, runSeed, count, makerCount);
    // Destroyed in reverse order: the run stops, then the threads are joined.
    std::vector<std::jthread> makers;
    const StopAtEnd stopAtEnd(run);
    for (std::size_t each = 0; each < makerCount; ++each) {
        makers.emplace_back([&run] { run.makeEach(); });
    }
    return handOver(run, count, take);
}

void forEachIndex(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next{0};
    const auto takeIndices = [&] {
        for (std::size_t at = next++; at < count; at = next++) {
            work(at);
        }
    };
    const std::size_t threads = std::min(platform::usableProcessors(), count);
    // The helpers are joined when they go, before this returns.
    std::vector<std::jthread> helpers;
    for (std::size_t each = 1; each < threads; ++each) {
        helpers.emplace_back(takeIndices);
    }
    takeIndices();
}

}  // namespace puzzle_batch
