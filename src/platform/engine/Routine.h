#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Foo::Blink() {
//       co_await wait(0.5);      // resumes on the first frame at least 0.5 s later
//       co_await nextFrame();    // resumes on the next frame
//       auto r = co_await transfer(future);  // resumes once the outside result arrived
//   }
//   startRoutine(Blink());
//
// Rules:
// - startRoutine runs the body at once up to its first co_await (as a scene engine does).
// - A wait never resumes in the frame it was started, not even wait(0).
// - All routines of a frame see the same frame time; they run after every frame step.
// - When the owning component is destroyed or its object disabled, the routine is
//   destroyed without resuming. Write routines as member functions or free functions
//   taking values: a lambda coroutine's captures dangle after the first suspension.
// - An exception escaping a routine is logged with the owner's name; the routine ends.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace qm {

enum class WaitKind { None, Seconds, NextFrame, Until };

class Routine {
public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double seconds = 0;
        std::function<bool()> until;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().kind = WaitKind::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().kind = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) {
    return WaitSeconds{seconds};
}
inline WaitNextFrame nextFrame() {
    return {};
}

// A result produced outside the main thread (network worker) and handed to a routine.
template <class T>
class Future {
public:
    struct State {
        std::mutex m;
        std::optional<T> value;
    };
    Future() : s_(std::make_shared<State>()) {}
    void set(T v) const {
        std::lock_guard<std::mutex> g(s_->m);
        s_->value = std::move(v);
    }
    bool ready() const {
        std::lock_guard<std::mutex> g(s_->m);
        return s_->value.has_value();
    }
    T take() const {
        std::lock_guard<std::mutex> g(s_->m);
        return std::move(*s_->value);
    }

private:
    std::shared_ptr<State> s_;
};

template <class T>
struct TransferAwaiter {
    Future<T> f;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().kind = WaitKind::Until;
        Future<T> copy = f;
        h.promise().until = [copy] { return copy.ready(); };
    }
    T await_resume() const { return f.take(); }
};

template <class T>
TransferAwaiter<T> transfer(Future<T> f) {
    return TransferAwaiter<T>{std::move(f)};
}

}  // namespace qm
