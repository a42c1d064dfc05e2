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
        : now_(start), offset_(localOffset) {}
    SysTime utcNow() const override { return now_; }
    int localOffsetSeconds() const override { return offset_; }
    void advance(double seconds) {
        now_ +=
            std::chrono::duration_cast<SysTime::duration>(std::chrono::duration<double>(seconds));
    }
    void set(SysTime t) { now_ = t; }

private:
    SysTime now_;
    int offset_;
};

// Seeded random source with the two range conventions the game relies on.
class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void reseed(uint64_t seed) { gen_.seed(seed); }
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
