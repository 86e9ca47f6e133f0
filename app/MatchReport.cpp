/*
 * Turns game events into JSON Lines in two stages. Hear runs inside the event and queues what has
 * to be caught at that moment; OnFrame later writes the queue in the order it was heard. Screen
 * and match lines are complete when queued, while ball and result lines take their score from the
 * game's managers when written. A ball's label and shot come from InningsLog.
 */
#include "app/MatchReport.h"

#include <algorithm>

#include "app/InningsLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/My_Scripts/BatsmanManager.h"
#include "game/My_Scripts/DressingRoom.h"
#include "game/My_Scripts/OverManager.h"
#include "game/My_Scripts/UIManager.h"

namespace app {
namespace {

std::string TextOf(const engine::Text* label) {
    return label ? label->text : std::string();
}

// Gives an empty code when there is no dressing room or the index is outside its list; MatchLine
// passes -1 for the first case.
std::string TeamCode(const game::DressingRoom* teams, int index) {
    if (!teams || index < 0 || index >= static_cast<int>(teams->teamNames.size())) return "";
    return teams->teamNames[static_cast<size_t>(index)];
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

// Built on the first call and kept, so the returned reference stays valid. Hear compares object
// names with these exactly.
const std::vector<std::string>& MatchReport::ScreenNames() {
    static const std::vector<std::string> names = {
        "welcomeScreen",  "themeSelectScreen",      "levelSelectScreen", "challengesScreen",
        "dressingRoomUI", "fullMatchDetailsScreen", "gameHUDPanel",      "pauseScreen",
        "exitScreen",     "rateUsScreen",           "breakupYouWin",     "breakupYouLose"};
    return names;
}

// The constructor is given no scene, so listening starts here, and events emitted before this are
// not reported.
void MatchReport::OnRegister() {
    subscription = engine::GameEventSubscription(scene().events,
                                                 [this](const engine::GameEvent& e) { Hear(e); });
}

void MatchReport::Hear(const engine::GameEvent& event) {
    if (event.name == "active") {
        const auto& names = ScreenNames();
        // "active" events can concern any object or none; only the listed screens make a line.
        if (!event.object ||
            std::find(names.begin(), names.end(), event.object->name) == names.end())
            return;
        pending.push_back({Pending::Kind::Line,
                           "{\"event\":\"screen\",\"name\":" + JsonString(event.object->name) +
                               ",\"shown\":" + (event.on ? "true" : "false") + "}",
                           ""});
    } else if (event.name == "match") {
        // Read now: the over keeper holds the innings' start only until the first ball.
        pending.push_back({Pending::Kind::Line, MatchLine(std::string(event.text)), ""});
    } else if (event.name == "ball") {
        // The log subscribed first, so its last ball is the one this event counts. Label and shot
        // are copied now, as the next ball would replace them.
        const CountedBall* ball = innings.lastBall();
        std::string shot;
        if (ball && ball->shot) {
            char buf[64];
            // Two decimals lose nothing, since the log has already rounded to centimetres. The
            // leading comma lets WriteBall append the text as it is.
            std::snprintf(buf, sizeof buf, ",\"shot\":[%.2f,%.2f]", ball->shot->x, ball->shot->z);
            shot = buf;
        }
        pending.push_back({Pending::Kind::Ball, ball ? ball->label : "", shot});
    } else if (event.name == "result") {
        pending.push_back({Pending::Kind::Result, std::string(event.text), ""});
    }
}

// Every figure falls back to 0 and both team codes to empty text when the manager behind them does
// not exist, so the line keeps the same fields.
std::string MatchReport::MatchLine(const std::string& mode) const {
    const auto* overs = game::OverManager::instance;
    const auto* teams = game::DressingRoom::instance;
    char figures[160];
    std::snprintf(figures, sizeof figures, ",\"target\":%d,\"over\":%d,\"wickets\":%d,\"runs\":%d",
                  overs ? overs->targetRuns : 0, overs ? overs->currentOver : 0,
                  overs ? overs->currentWickets : 0, overs ? overs->currentRuns : 0);
    return "{\"event\":\"match\",\"mode\":" + JsonString(mode) + figures +
           ",\"player\":" + JsonString(TeamCode(teams, teams ? teams->playerTeamIndex : -1)) +
           ",\"opponent\":" + JsonString(TeamCode(teams, teams ? teams->opponentTeamIndex : -1)) +
           "}";
}

void MatchReport::OnFrame() {
    if (!out || pending.empty()) return;
    // Taken out first: writing reads the game but never makes it emit.
    std::vector<Pending> due;
    due.swap(pending);
    for (const Pending& p : due) {
        switch (p.kind) {
            case Pending::Kind::Line:
                std::fprintf(out, "%s\n", p.text.c_str());
                break;
            case Pending::Kind::Ball:
                WriteBall(p);
                break;
            case Pending::Kind::Result:
                WriteResult(p.text);
                break;
        }
    }
    // One flush for the whole batch, so a program reading along sees the lines in the frame they
    // were written.
    std::fflush(out);
}

void MatchReport::WriteBall(const Pending& ballLine) {
    const auto* overs = game::OverManager::instance;
    // Without an over keeper there are no figures; the line is dropped and the ball is not added
    // to ballsReported().
    if (!overs) return;
    const auto* ui = game::UIManager::instance;
    const auto* bats = game::BatsmanManager::instance;
    // A count of 0 means that the ball just completed an over and the keeper has moved on to the
    // next. With currentOver 3 and count 0 the ball is reported as over 2, ball 6; with count 4 it
    // is over 3, ball 4.
    const int over = overs->currentOverBallCount == 0 ? overs->currentOver - 1 : overs->currentOver;
    const int ball = overs->currentOverBallCount == 0 ? 6 : overs->currentOverBallCount;
    // The last %s takes the shot unquoted because it is already JSON, or is empty for a ball with
    // no shot.
    std::fprintf(out,
                 "{\"event\":\"ball\",\"over\":%d,\"ball\":%d,\"label\":%s,\"runs\":%d,"
                 "\"wickets\":%d,\"target\":%d,\"need\":%s,\"score\":%s,\"striker\":%d,"
                 "\"nonStriker\":%d%s}\n",
                 over, ball, JsonString(ballLine.text).c_str(), overs->currentRuns,
                 overs->currentWickets, overs->targetRuns,
                 JsonString(TextOf(overs->remainingBallText)).c_str(),
                 JsonString(ui ? TextOf(ui->currentRunAndWicket) : "").c_str(),
                 bats ? bats->firstBatmanIndex : 0, bats ? bats->secondBatsmanIndex : 0,
                 ballLine.shot.c_str());
    ++balls;
}

void MatchReport::WriteResult(const std::string& result) {
    const auto* overs = game::OverManager::instance;
    if (!overs) return;
    // Set only here, so result() stays empty until the result's line is due to be written.
    resultText = result;
    // The keeper's own figures go out unchanged, unlike in WriteBall: after a completed over they
    // read as the next over with ball 0.
    std::fprintf(out,
                 "{\"event\":\"result\",\"result\":%s,\"runs\":%d,\"wickets\":%d,\"over\":%d,"
                 "\"ball\":%d}\n",
                 JsonString(result).c_str(), overs->currentRuns, overs->currentWickets,
                 overs->currentOver, overs->currentOverBallCount);
}

}  // namespace app
