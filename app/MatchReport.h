#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameEvents.h"

namespace app {

class InningsLog;

// Writes what the game says happens as JSON Lines: a "screen" line each time one of the
// game's screens is shown or hidden, a "match" line when a match's first ball is due, a "ball"
// line each time the over keeper counts a ball, and a "result" line when the result is
// recorded. It hears the game's events and changes nothing in the game. A ball's and a
// result's figures are read in the report's next frame step, when the game has finished
// with the ball (a wicket's new batsman is in).
class MatchReport : public engine::Component {
  public:
    // out stays owned by the caller and must outlive the report; so does the innings log,
    // which must have been made before the report so it hears each ball first.
    MatchReport(std::FILE* out, const InningsLog& innings) : out(out), innings(innings) {}

    void OnRegister() override;
    void OnFrame() override;

    // "Won" or "Lost", the last result written, else empty.
    const std::string& result() const { return resultText; }
    int ballsReported() const { return balls; }

    // The objects whose showing and hiding the report writes.
    static const std::vector<std::string>& ScreenNames();

  private:
    struct Pending {
        enum class Kind { Line, Ball, Result } kind;
        std::string text;  // the line itself, the ball's label or the result word
        std::string shot;  // a ball's `,"shot":[x,z]`, or empty
    };
    void Hear(const engine::GameEvent& event);
    std::string MatchLine(const std::string& mode) const;
    void WriteBall(const Pending& ball);
    void WriteResult(const std::string& result);

    std::FILE* out;
    const InningsLog& innings;
    std::vector<Pending> pending;
    std::string resultText;
    int balls = 0;
    engine::GameEventSubscription subscription;
};

// Quotes text as a JSON string.
std::string JsonString(const std::string& text);

}  // namespace app
