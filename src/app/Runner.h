#pragma once
// The headless automation runner: executes a script of commands against a GameHost.
// Exit status: 0 when every expect held, 1 when one failed, 2 on a bad script.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "platform/ui/LayoutCheck.h"

namespace qm {

class Runner {
public:
    using Screenshot = std::function<bool(Engine&, const std::string& path, std::string* error)>;

    Runner(GameHost& host, std::ostream& out, int fps = 60);
    void setScreenshot(Screenshot s) { shot_ = std::move(s); }
    // Ends the game as a closing app does and starts it again on the same data folder
    // (`restart`); returns the new host, or nullptr when it cannot start.
    using Restart = std::function<GameHost*()>;
    void setRestart(Restart r) { restart_ = std::move(r); }
    // The font measure the layout check (`lint`) uses; without one `lint` fails.
    void setTextMetrics(TextMetrics* m) { metrics_ = m; }

    // Checks every line first (2 on the first bad one), then runs them.
    int runScript(const std::string& script);
    // Reads and runs one line at a time as lines arrive, flushing the output after each,
    // so a driver can stop the game at a chosen point. A bad line ends the run with 2.
    int runStream(std::istream& in);

    // Pieces, for tests.
    std::optional<std::string> evaluate(const std::string& expr);  // nullopt: missing
    // Layout findings of the current frame; nullopt without usable font metrics.
    std::optional<std::vector<LayoutFinding>> lint(GameObject* under = nullptr);
    // Shown texts the stored language's table does not account for; nullopt without font
    // metrics.
    std::optional<std::vector<ShownText>> untranslated(GameObject* under = nullptr);
    GameObject* resolve(const std::string& target, bool visibleOnly = true);
    static bool compare(const std::string& actual, const std::string& op,
                        const std::string& expected);

private:
    struct Line {
        int number;
        std::string cmd;
        std::vector<std::string> args;  // the last one may hold the rest of the line
    };
    bool parse(const std::string& text, int number, Line& out, std::string& why) const;
    // The next command of `in`, past blank and comment lines: 1 read into `l`, 0 at the
    // end, -1 for a line that does not parse (reported on the output).
    int nextLine(std::istream& in, int& number, Line& l);
    // false: the run ends (quit).
    bool execute(const Line& l);
    void frames(long n);
    void runSeconds(double s);
    bool setValue(const std::string& expr, const std::string& value, std::string& why);
    void dump(GameObject* root);
    void actions();

    GameHost* host_;
    Restart restart_;
    std::ostream& out_;
    int fps_;
    Screenshot shot_;
    TextMetrics* metrics_ = nullptr;
    int failures_ = 0;
};

}  // namespace qm
