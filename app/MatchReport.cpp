/*
 * Turns the over keeper's running count into JSON Lines by comparing it with the count of the
 * frame before. A forward move writes a ball, and the first sight of a result screen writes the
 * result and ends the ball lines. Labels need state kept between frames, since the strip may be
 * cleared in the step that counts the ball. Lines are flushed as written, so the file can be
 * followed while the match goes on.
 */
#include "app/MatchReport.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/UIManager.h"

namespace app {
namespace {

std::string TextOf(const engine::Text* label) {
    return label ? label->text : std::string();
}

}  // namespace

std::string JsonString(const std::string& text) {
    std::string s = "\"";
    for (const unsigned char c : text) {
        switch (c) {
            case '"':
                s += "\\\"";
                break;
            case '\\':
                s += "\\\\";
                break;
            case '\n':
                s += "\\n";
                break;
            case '\r':
                s += "\\r";
                break;
            case '\t':
                s += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    s += buf;
                } else {
                    s += static_cast<char>(c);
                }
        }
    }
    return s + "\"";
}

MatchReport::Count MatchReport::Now() {
    const auto* overs = game::OverManager::instance;
    if (!overs) return {};
    return {overs->currentOver, overs->currentOverBallCount, overs->currentWickets};
}

std::string MatchReport::ShownResult() {
    const auto* ui = game::UIManager::instance;
    if (!ui) return "";
    auto shown = [](const engine::GameObject* go) { return go && go->activeInHierarchy(); };
    if (shown(ui->breakupYouWin)) return "Won";
    if (shown(ui->breakupYouLose)) return "Lost";
    return "";
}

void MatchReport::OnWire() {
    // Counting starts from the state at wiring, so the first frame does not report balls that were
    // already there.
    last = Now();
}

void MatchReport::OnFrame() {
    const auto* overs = game::OverManager::instance;
    if (!overs || !out) return;
    const Count now = Now();
    // A ball is counted when the over keeper's count moves forward: the ball number within the
    // over rises, or the over rolls on. Taking a ball back (key P) moves it back: no line.
    const bool forward = now.over > last.over || (now.over == last.over && now.ball > last.ball);
    if (forward && resultText.empty()) WriteBall(last, now);
    // Following the count backwards too lets a ball that was taken back be reported again when it
    // is replayed.
    last = now;

    // Remember what the strip shows for the ball in play: the over's end may erase it in the
    // same step that counts the ball.
    const int slot = now.ball;
    if (slot >= 0 && slot < static_cast<int>(overs->runTexts.size())) {
        const std::string shown = TextOf(overs->runTexts[static_cast<size_t>(slot)]);
        if (!shown.empty()) pendingLabel = shown;
    }

    // This comes after the ball check, so a ball counted in the same frame is written before the
    // result. A non-empty text keeps the result from being written twice.
    if (resultText.empty()) {
        resultText = ShownResult();
        if (!resultText.empty()) WriteResult();
    }
}

std::string MatchReport::LabelOf(const Count& before, const Count& after) const {
    // A wicket wins over whatever the strip says. Otherwise a move from ball 3 to 4 in the same
    // over reads slot 3, and a new over falls back to the remembered label.
    if (after.wickets > before.wickets) return std::string(1, 'w');
    const auto* overs = game::OverManager::instance;
    if (after.over == before.over && before.ball < static_cast<int>(overs->runTexts.size())) {
        std::string shown = TextOf(overs->runTexts[static_cast<size_t>(before.ball)]);
        if (!shown.empty()) return shown;
    }
    return pendingLabel;
}

void MatchReport::WriteBall(const Count& before, const Count& after) {
    const auto* overs = game::OverManager::instance;
    const auto* ui = game::UIManager::instance;
    const auto* bats = game::BatsmanManager::instance;
    const std::string label = LabelOf(before, after);
    // Cleared once used, so that a later ball without a label does not inherit this one.
    pendingLabel.clear();
    // A count of 0 means the over has just rolled on: over 3, ball 0 is reported as over 2, ball
    // 6.
    const int over = after.ball == 0 ? after.over - 1 : after.over;
    const int ball = after.ball == 0 ? 6 : after.ball;
    std::fprintf(out,
                 "{\"event\":\"ball\",\"over\":%d,\"ball\":%d,\"label\":%s,\"runs\":%d,"
                 "\"wickets\":%d,\"target\":%d,\"need\":%s,\"score\":%s,\"striker\":%d,"
                 "\"nonStriker\":%d}\n",
                 over, ball, JsonString(label).c_str(), overs->currentRuns, overs->currentWickets,
                 overs->targetRuns, JsonString(TextOf(overs->remainingBallText)).c_str(),
                 JsonString(ui ? TextOf(ui->currentRunAndWicket) : "").c_str(),
                 bats ? bats->firstBatmanIndex : 0, bats ? bats->secondBatsmanIndex : 0);
    std::fflush(out);
    ++balls;
}

void MatchReport::WriteResult() {
    const auto* overs = game::OverManager::instance;
    std::fprintf(out,
                 "{\"event\":\"result\",\"result\":%s,\"runs\":%d,\"wickets\":%d,\"over\":%d,"
                 "\"ball\":%d}\n",
                 JsonString(resultText).c_str(), overs->currentRuns, overs->currentWickets,
                 overs->currentOver, overs->currentOverBallCount);
    std::fflush(out);
}

}  // namespace app
