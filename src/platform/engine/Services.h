#pragma once
// Outside services the game sees only through these interfaces. Each has a
// deterministic implementation for tests and the headless runner.
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace qm {

using SysTime = std::chrono::system_clock::time_point;

// The instants the game works with: 1900-01-01 to 2200-01-01 UTC. A time point counts
// nanoseconds and overflows past 2262, so every clock, decoded date and clock move is held
// inside this range.
inline constexpr int64_t kEarliestTimeSeconds = -2208988800;  // 1900-01-01T00:00:00Z
inline constexpr int64_t kLatestTimeSeconds = 7258118400;     // 2200-01-01T00:00:00Z
inline SysTime clampTime(int64_t secondsSinceEpoch) {
    if (secondsSinceEpoch < kEarliestTimeSeconds) secondsSinceEpoch = kEarliestTimeSeconds;
    if (secondsSinceEpoch > kLatestTimeSeconds) secondsSinceEpoch = kLatestTimeSeconds;
    return SysTime(std::chrono::seconds(secondsSinceEpoch));
}
inline SysTime clampTime(SysTime t) {
    if (t < clampTime(kEarliestTimeSeconds)) return clampTime(kEarliestTimeSeconds);
    if (t > clampTime(kLatestTimeSeconds)) return clampTime(kLatestTimeSeconds);
    return t;
}
// Seconds from `from` to `to`, never negative and at most maxSeconds: a clock moved back
// gives no negative time, one moved far forward no unbounded amount.
inline double elapsedSeconds(SysTime from, SysTime to, double maxSeconds) {
    double s = std::chrono::duration<double>(clampTime(to) - clampTime(from)).count();
    if (!(s > 0)) return 0;
    return s < maxSeconds ? s : maxSeconds;
}

// Diagnostic log. Lines carry no meaning for the game; tests read them.
class Log {
public:
    virtual ~Log() = default;
    virtual void write(const std::string& line) = 0;
};

// Writes to stderr and keeps the last lines for tests and `dump`.
class MemoryLog : public Log {
public:
    explicit MemoryLog(bool echo = false) : echo_(echo) {}
    void write(const std::string& line) override;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& part) const;
    void clear() { lines_.clear(); }

private:
    bool echo_;
    std::vector<std::string> lines_;
};

// Wall clock. The game reads UTC for every rule unless told otherwise.
class Clock {
public:
    virtual ~Clock() = default;
    virtual SysTime utcNow() const = 0;
    // Offset of local time from UTC, in seconds.
    virtual int localOffsetSeconds() const = 0;
};

// Real clock of the machine.
class SystemClock : public Clock {
public:
    SysTime utcNow() const override { return std::chrono::system_clock::now(); }
    int localOffsetSeconds() const override;
};

// Simulated clock: moves only when told (frames, `away`).
class SimulatedClock : public Clock {
public:
    explicit SimulatedClock(SysTime start, int localOffset = 0)
        : now_(clampTime(start)), offset_(localOffset) {}
    SysTime utcNow() const override { return now_; }
    int localOffsetSeconds() const override { return offset_; }
    // Moves held inside the game's time range; a non-finite move is ignored.
    void advance(double seconds) {
        if (!(seconds == seconds)) return;
        // In seconds, so a move past the range cannot overflow the nanosecond count.
        double target = std::chrono::duration<double>(now_.time_since_epoch()).count() + seconds;
        if (target <= double(kEarliestTimeSeconds)) {
            now_ = clampTime(kEarliestTimeSeconds);
        } else if (target >= double(kLatestTimeSeconds)) {
            now_ = clampTime(kLatestTimeSeconds);
        } else {
            now_ += std::chrono::duration_cast<SysTime::duration>(
                std::chrono::duration<double>(seconds));
        }
    }
    void set(SysTime t) { now_ = clampTime(t); }

private:
    SysTime now_;
    int offset_;
};

// Seeded random source with the two range conventions the game relies on. The generator
// (64-bit Mersenne Twister) is fixed by the C++ standard, the distributions are not, so the
// ranges are drawn here rather than by std::uniform_*_distribution: a seed gives the same
// draws on every standard library.
class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void reseed(uint64_t seed) { gen_.seed(seed); }
    // The next raw 64-bit draw.
    uint64_t next() { return gen_(); }
    // Integer in [min, max): the upper bound is exclusive. min when max <= min.
    int range(int min, int max);
    // Float in [min, max]: both bounds included.
    float range(float min, float max);

private:
    std::mt19937_64 gen_;
};

// Device facts and requests. The headless/test device records what it is asked.
class Device {
public:
    virtual ~Device() = default;
    virtual bool networkReachable() const = 0;
    virtual std::string systemLanguage() const = 0;  // "English", "Russian", ...
    virtual std::string appVersion() const = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void keepScreenAwake(bool on) = 0;
};

class FakeDevice : public Device {
public:
    bool reachable = true;
    std::string language = "English";
    std::string version = QM_APP_VERSION;
    std::vector<std::string> openedUrls;
    bool awake = false;

    bool networkReachable() const override { return reachable; }
    std::string systemLanguage() const override { return language; }
    std::string appVersion() const override { return version; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void keepScreenAwake(bool on) override { awake = on; }
};

}  // namespace qm
