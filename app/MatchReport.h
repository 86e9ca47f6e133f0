#pragma once
#include <cstdio>
#include <string>

#include "engine/core/Component.h"

namespace app {

// Writes the match as JSON Lines: one "ball" object each time the over keeper counts a ball,
// and one "result" object when the result screen comes up. It reads the game's own state once a
// frame and changes nothing in the game.
class MatchReport : public engine::Component {
  public:
    // out stays owned by the caller and must outlive the report.
    explicit MatchReport(std::FILE* out) : out(out) {}

    void OnWire() override;
    void OnFrame() override;

    // "Won" or "Lost" once the result screen is shown, else empty.
    const std::string& result() const { return resultText; }
    int ballsReported() const { return balls; }

    // The result screen as the player sees it: "Won", "Lost" or "" while none is up.
    static std::string ShownResult();

  private:
    struct Count {
        int over = 0;
        int ball = 0;
        int wickets = 0;
        bool operator==(const Count&) const = default;
    };
    static Count Now();
    // The outcome label of the ball just counted.
    std::string LabelOf(const Count& before, const Count& after) const;
    void WriteBall(const Count& before, const Count& after);
    void WriteResult();

    std::FILE* out;
    Count last;
    std::string pendingLabel;  // the label shown for the ball in play
    std::string resultText;
    int balls = 0;
};

// Quotes text as a JSON string.
std::string JsonString(const std::string& text);

}  // namespace app
