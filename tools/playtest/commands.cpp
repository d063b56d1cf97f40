// What each line of a play script does.

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "playtest/json_output.h"
#include "playtest/screen_table.h"
#include "playtest/script_player.h"
#include "playtest/stage_search.h"
#include "playtest/stored_values.h"
#include "playtest/way_back.h"
#include "screens/screen.h"

namespace wembleton::playtest {

using namespace engine;

namespace {

// How long until and absent wait when the line gives no time of its own.
constexpr float kPatienceSeconds = 30;
// As an upper limit this lets through however many arguments a line has.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

std::string quote(const std::string& text) {
    return '"' + text + '"';
}

// The whole stage is searched just when findInView comes back empty, to tell a caption that no
// node has from one whose node cannot be touched where it is.
Vec2 centreOf(const std::string& caption) {
    if (const Node* node = findInView(caption)) return node->worldBox().center();
    const auto shows = [&caption](const Node* node) { return node->caption() == caption; };
    if (std::ranges::none_of(nodesOnStage(), shows)) throw PlayError("nothing shows " + quote(caption));
    throw PlayError(quote(caption) + " is hidden, empty, clipped away or off the screen");
}

Vec2 screenToWorld(Vec2 point) {
    const Screen* screen = findNode<Screen>();
    if (!screen) throw PlayError("there is no screen on stage");
    return screen->toWorld(point);
}

// Reads X,Y on the canvas or, after an @, in the coordinates of the screen on stage. In "@120,300"
// start is 1 and the comma is at 4, so x comes from the three characters at 1 and y from what
// follows the comma.
Vec2 numberedPoint(const std::string& text) {
    const bool isInScreenSpace = text.starts_with('@');
    const std::size_t start = isInScreenSpace ? 1 : 0;
    const std::size_t comma = text.find(',');
    // Without a comma the length is still huge, so substr takes the rest of the text, and the
    // empty y then raises the error.
    const auto x = parseNumber(text.substr(start, comma - start));
    const auto y = comma == std::string::npos ? std::nullopt : parseNumber(text.substr(comma + 1));
    if (!x || !y) throw PlayError(text + " is neither X,Y nor a quoted picture or text");
    const Vec2 world = isInScreenSpace ? screenToWorld({*x, *y}) : canvasToWorld({*x, *y});
    if (!isOnScreen(world)) throw PlayError(text + " lies off the screen");
    return world;
}

/// Looks for `wanted` from `seen` on, and moves `seen` past it.
template <class Event>
bool takeNext(const std::vector<Event>& events, std::string Event::*name, const std::string& wanted,
              std::size_t& seen) {
    // With the events a, b, a and seen at 0, asking for a moves seen to 1 and asking again moves
    // it to 3, after which b is not found: events that were skipped are used up too. A failed
    // search leaves seen as it was.
    const auto found = std::ranges::find(events.begin() + seen, events.end(), wanted, name);
    if (found == events.end()) return false;
    seen = found - events.begin() + 1;
    return true;
}

}  // namespace

// One row of the command table. The limits leave out the name itself and are checked before the
// handler runs, so a handler may read its fewest arguments without asking whether they are there.
struct ScriptPlayer::Command {
    std::string_view usage;  ///< Its first word is the name.
    std::size_t fewestArguments;
    std::size_t mostArguments;
    void (ScriptPlayer::*perform)(Arguments&);
};

const ScriptPlayer::Command& ScriptPlayer::commandNamed(const std::string& name) {
    // Static, because the caller gets a reference into the table.
    static constexpr Command kCommands[] = {
        {"open CLASS", 1, 1, &ScriptPlayer::open},
        {"level N", 1, 1, &ScriptPlayer::level},
        {"wait SECONDS", 1, 1, &ScriptPlayer::wait},
        {"until THING [SECONDS]", 1, 2, &ScriptPlayer::until},
        {"absent THING [SECONDS]", 1, 2, &ScriptPlayer::absent},
        {"tap P", 1, 1, &ScriptPlayer::tap},
        {"hold P SECONDS", 2, 2, &ScriptPlayer::hold},
        {"drag P P SECONDS", 3, 3, &ScriptPlayer::path},
        {"path P P... SECONDS", 3, kAny, &ScriptPlayer::path},
        {"rub P P MOVES", 3, 3, &ScriptPlayer::rub},
        {"down P", 1, 1, &ScriptPlayer::down},
        {"move P", 1, 1, &ScriptPlayer::move},
        {"up", 0, 0, &ScriptPlayer::up},
        {"back", 0, 0, &ScriptPlayer::back},
        {"background", 0, 0, &ScriptPlayer::background},
        {"foreground", 0, 0, &ScriptPlayer::foreground},
        {"tilt X Y", 2, 2, &ScriptPlayer::tilt},
        {"set KEY VALUE", 2, 2, &ScriptPlayer::set},
        {"configure SETTING VALUE", 2, 2, &ScriptPlayer::configure},
        {"expect KEY VALUE", 2, 2, &ScriptPlayer::expect},
        {"expect-sound FILE", 1, 1, &ScriptPlayer::expectSound},
        {"expect-no-loops", 0, 0, &ScriptPlayer::expectNoLoops},
        {"expect-call METHOD", 1, 1, &ScriptPlayer::expectCall},
        {"shot NAME", 1, 1, &ScriptPlayer::shot},
        {"dump NAME", 1, 1, &ScriptPlayer::dump},
        {"monkey EVENTS", 1, 1, &ScriptPlayer::monkey},
        {"burst EVENTS", 1, 1, &ScriptPlayer::burst},
        {"way-back", 0, 0, &ScriptPlayer::wayBack},
        {"follow FILE PERCENT", 2, 2, &ScriptPlayer::follow},
        {"census", 0, 0, &ScriptPlayer::census},
        {"repeat N COMMAND", 2, kAny, &ScriptPlayer::repeat},
        {"include FILE", 1, 1, &ScriptPlayer::include},
    };
    for (const Command& command : kCommands) {
        // A usage without a space, such as "up", makes find return npos, and substr then keeps the
        // whole of it as the name.
        if (command.usage.substr(0, command.usage.find(' ')) == name) return command;
    }
    throw PlayError("there is no command " + name);
}

// Takes the words by value, since reading uses them up: repeat passes the same command again and
// again, and each round has to start at its name.
void ScriptPlayer::perform(Arguments words) {
    const Command& command = commandNamed(words.text());
    if (words.remaining() < command.fewestArguments || words.remaining() > command.mostArguments) {
        throw PlayError("expected: " + std::string(command.usage));
    }
    (this->*command.perform)(words);
}

void ScriptPlayer::open(Arguments& words) {
    openScreen(run_, words.text());
}

void ScriptPlayer::level(Arguments& words) {
    startLevel(run_, words.count());
}

void ScriptPlayer::wait(Arguments& words) {
    run_.wait(words.seconds());
}

void ScriptPlayer::until(Arguments& words) {
    await(words, true);
}

void ScriptPlayer::absent(Arguments& words) {
    await(words, false);
}

// Serves both until and absent; present says which state ends the wait. A quoted thing is looked
// up by what is in view, a bare one by its class. The test comes before the first step, so a state
// that already holds costs no waiting, and a patience of 0 tests once.
void ScriptPlayer::await(Arguments& words, bool present) {
    const Word thing = words.word();
    const float patience = words.remaining() > 0 ? words.seconds() : kPatienceSeconds;
    const auto find = thing.isQuoted ? findInView : findByClass;
    if (run_.waitUntil([&] { return (find(thing.text) != nullptr) == present; }, patience)) return;
    throw PlayError(
        format("%s is %s there after %g s", thing.text.c_str(), present ? "not" : "still", patience));
}

// Launching again does nothing, so any command may come first in a script. A game that has ended
// is an error unless monkey or burst left it so.
void ScriptPlayer::requireRunningGame() {
    run_.launch();
    if (director().hasEnded() && !ignoresExit_) throw PlayError("the game has quit");
}

Vec2 ScriptPlayer::point(Arguments& words) {
    requireRunningGame();
    if (run_.application().isHidden()) throw PlayError("the game is in the background");
    const Word word = words.word();
    return word.isQuoted ? centreOf(word.text) : numberedPoint(word.text);
}

// Goes before each gesture's first touch. With the finger already down there is no wait for a
// hint, as a gesture is then under way.
void ScriptPlayer::beforeGesture() {
    requireRunningGame();
    if (hintWatch_ && !finger_.isDown()) hintWatch_->awaitHint(place_);
}

void ScriptPlayer::afterGesture() {
    if (hintWatch_) hintWatch_->gestureEnded();
}

void ScriptPlayer::tap(Arguments& words) {
    beforeGesture();
    finger_.tap(point(words));
    afterGesture();
}

void ScriptPlayer::hold(Arguments& words) {
    beforeGesture();
    // Read in a statement of its own: C++ does not fix the order in which a call's arguments are
    // evaluated, and the seconds must come from the word after the point.
    const Vec2 where = point(words);
    finger_.hold(where, words.seconds());
    afterGesture();
}

// Also performs drag, which is a path held to two points by its limits in the table.
void ScriptPlayer::path(Arguments& words) {
    beforeGesture();
    // The points are all looked up before the finger goes down, so a quoted node that moves during
    // the gesture does not bend the path. The last word is left over for the time.
    std::vector<Vec2> points;
    while (words.remaining() > 1) points.push_back(point(words));
    finger_.trace(points, words.seconds());
    afterGesture();
}

void ScriptPlayer::rub(Arguments& words) {
    beforeGesture();
    const Vec2 from = point(words);
    const Vec2 to = point(words);
    finger_.rub(from, to, words.count());
    afterGesture();
}

// There is no afterGesture here, because the gesture goes on through any moves until up ends it.
void ScriptPlayer::down(Arguments& words) {
    beforeGesture();
    finger_.down(point(words));
}

void ScriptPlayer::move(Arguments& words) {
    finger_.move(point(words));
}

void ScriptPlayer::up(Arguments& /*words*/) {
    finger_.up();
    afterGesture();
}

void ScriptPlayer::back(Arguments& /*words*/) {
    requireRunningGame();
    run_.stepAfter([] { input().releaseKey(kBackKey); });
}

void ScriptPlayer::background(Arguments& /*words*/) {
    run_.launch();
    // Frames played while the game is hidden still step the director, but playFrame leaves out the
    // drawing.
    run_.application().setHidden(true);
    run_.step();
}

void ScriptPlayer::foreground(Arguments& /*words*/) {
    run_.stepAfter([this] { run_.application().setHidden(false); });
}

void ScriptPlayer::tilt(Arguments& words) {
    // Items in braces are evaluated from left to right, so the first word is X.
    const Vec2 gravity{words.number(), words.number()};
    run_.stepAfter([gravity] { input().tilt(gravity); });
}

// Does not launch the game, unlike expect, so a script can store values before onLaunch runs.
void ScriptPlayer::set(Arguments& words) {
    const std::string key = words.text();
    writeStored(key, words.word());
}

void ScriptPlayer::configure(Arguments& words) {
    const std::string setting = words.text();
    run_.configure({setting, words.text()});
}

void ScriptPlayer::expect(Arguments& words) {
    run_.launch();
    const std::string key = words.text();
    // Compares at once, so a value that takes time to be stored needs a wait before this command.
    if (!storeHolds(key, words.word())) throw PlayError(key + " is " + describeStored(key));
}

void ScriptPlayer::expectSound(Arguments& words) {
    run_.launch();
    const std::string file = words.text();
    if (!takeNext(run_.record().sounds, &RunRecord::PlayedSound::file, file, soundsSeen_)) {
        throw PlayError(quote(file) + " has not been played since the last sound expected");
    }
}

void ScriptPlayer::expectNoLoops(Arguments& /*words*/) {
    run_.launch();
    for (const Sound& sound : audio().activeSounds()) {
        // Music may go on looping; only looping effects count.
        if (sound.loops && !sound.isMusic) throw PlayError(quote(sound.file) + " is still looping");
    }
}

// Keeps its place in callsSeen_, apart from soundsSeen_, so the order between a sound and a call
// is not checked.
void ScriptPlayer::expectCall(Arguments& words) {
    run_.launch();
    const std::string method = words.text();
    if (!takeNext(run_.record().hostCalls, &RunRecord::HostCall::method, method, callsSeen_)) {
        throw PlayError("the host's " + method + " has not been called since the last call expected");
    }
}

void ScriptPlayer::shot(Arguments& words) {
    const auto file = save(words.text() + ".png", encodePng(run_.screenshot(), Channels::Rgb));
    // A file that is shot again moves to the end of the list and is not listed twice.
    std::erase(shots_, file);
    shots_.push_back(file);
}

void ScriptPlayer::dump(Arguments& words) {
    // The scene is read without going through the run, so nothing else would launch the game
    // first; shot needs no such line, as screenshot launches by itself.
    run_.launch();
    save(words.text() + ".json", sceneJson());
}

void ScriptPlayer::monkey(Arguments& words) {
    letGo();
    monkey_.play(words.count());
    // Random events may quit the game, and later gestures must not fail for that. If the game
    // still runs, this clears the flag again.
    ignoresExit_ = director().hasEnded();
}

void ScriptPlayer::burst(Arguments& words) {
    letGo();
    monkey_.playBurst(words.count());
    ignoresExit_ = director().hasEnded();
}

void ScriptPlayer::wayBack(Arguments& /*words*/) {
    letGo();
    findWayBack(run_);
}

void ScriptPlayer::follow(Arguments& words) {
    const std::vector<Arguments> moves = movesOf(openScripts_.back().parent_path() / words.text());
    // Rounds up, so that a small percentage still plays a move: 50 percent of 7 moves is (350 +
    // 99) / 100 = 4. More than 100 percent plays each move once.
    const std::size_t count = std::min(moves.size(), (moves.size() * words.count() + 99) / 100);
    for (std::size_t done = 0; done < count; ++done) {
        // A move that throws PlayError ends the following with a warning, and the script itself
        // goes on from wherever the earlier moves led.
        try {
            perform(moves[done]);
        } catch (const PlayError& error) {
            // The script was not written for this seed or these switches, and any place will do.
            return logWarning("Followed %zu of %zu moves: %s", done, count, error.what());
        }
    }
}

void ScriptPlayer::census(Arguments& /*words*/) {
    // The window draws every frame, and so lets GL free the textures that the scenes before dropped.
    run_.draw();
    const Census now = Census::take();
    // The first census is the baseline and is compared with itself, so it cannot fail.
    if (!firstCensus_) firstCensus_ = now;
    // Going from 200 MiB to 210 gives 5.0. Growth is printed but fails nothing; the node and scene
    // counts must match exactly, so having fewer than at first fails as well.
    const double growth = 100 * (now.residentMebibytes / firstCensus_->residentMebibytes - 1);
    std::printf("census: %s growth_percent %.1f\n", now.describe().c_str(), growth);
    if (now.liveNodes != firstCensus_->liveNodes || now.scenes != firstCensus_->scenes) {
        throw PlayError(now.describe() + ", but at first " + firstCensus_->describe());
    }
}

// Gives monkey, burst and wayBack a launched game in the foreground with the finger raised. It
// lifts through finger_ and not through the up command, so hintWatch_ hears of no gesture's end.
void ScriptPlayer::letGo() {
    run_.launch();
    if (run_.application().isHidden()) run_.application().setHidden(false);
    if (finger_.isDown()) finger_.up();
}

void ScriptPlayer::repeat(Arguments& words) {
    const int times = words.count();
    const Arguments command = words.rest();
    // Goes back through perform, so a repeat may hold another: "repeat 2 repeat 3 back" goes back
    // six times.
    for (int done = 0; done < times; ++done) perform(command);
}

void ScriptPlayer::include(Arguments& words) {
    // A relative name is looked up beside the script last opened; an absolute one replaces that
    // folder.
    playFile(openScripts_.back().parent_path() / words.text());
}

}  // namespace wembleton::playtest
