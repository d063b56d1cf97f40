// The promotion against a real web server on the loopback interface.

#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>

#include "engine/net/http.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "host/stored_keys.h"
#include "promotion/app_icons.h"
#include "promotion/promotion_globals.h"
#include "promotion/rotation.h"
#include "support/game/game_fixture.h"
#include "support/loopback.h"

namespace wembleton {
namespace {

using namespace engine;
using namespace std::string_literals;
using Texts = std::vector<std::string>;

// The two colours tell which picture an icon file holds.
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

std::string png(int width, int height, Color color) {
    return encodePng(Image(width, height, color), Channels::Rgba);
}

/// A grey 8 x 8 JPEG that sends the same pass over its picture that many times.
std::string progressiveJpeg(int scans) {
    // The s suffix keeps the zero bytes; a plain literal turned into a string would stop at the
    // first one.
    const std::string quantisers = "\xff\xdb\0\x43\0"s + std::string(64, '\1');
    const std::string frame = "\xff\xc2\0\x0b\x08\0\x08\0\x08\1\1\x11\0"s;
    const std::string codes = "\xff\xc4\0\x14\0\1"s + std::string(16, '\0');
    std::string bytes = "\xff\xd8" + quantisers + frame + codes;
    // A pass adds 11 bytes, so 1000 of them cost about 11 kB to send but a thousand rounds to
    // decode.
    for (int scan = 0; scan < scans; ++scan) bytes += "\xff\xda\0\x08\1\1\0\0\0\0\x7f"s;
    return bytes + "\xff\xd9";
}

// Serves an app list and icons to the game from a server inside the test. Tests fill the pages,
// launch the game with a list and wait until the answers are in.
class PromotionWebTest : public GameTest {
protected:
    PromotionWebTest() {
        // Runs on the server's side while the test goes on, hence the lock.
        const auto answer = [this](const httplib::Request& in, httplib::Response& out) {
            const std::lock_guard lock(mutex_);
            const std::string page = in.matches[1];
            // Counted before the page is looked up, so a request that ends in a 404 counts too.
            ++requests_[page];
            if (!pages_.contains(page)) {
                out.status = 404;
            } else if (pages_[page].starts_with('>')) {
                out.set_redirect(pages_[page].substr(1));
            } else {
                out.set_content(pages_[page], "application/octet-stream");
            }
        };
        server_.Get("/api/get-sub-app-details/(list)/", answer);
        server_.Get("/icons/(.*)", answer);
        // Started once the routes are in place, and before the options, which need its address.
        web.emplace(server_);
        options.overrides = {"promotionService=" + web->url(""), "promotionId=list",
                             "storeService=https://store.example", "isLocalAdsShow=true",
                             "IsPrimaryAdDisplay=true"};
        serve("red", png(8, 8, kRed));
        serve("blue", png(8, 8, kBlue));
    }

    /// A body that starts with ">" is a redirect.
    void serve(const std::string& page, std::string body) {
        const std::lock_guard lock(mutex_);
        pages_[page] = std::move(body);
    }

    int requestsFor(const std::string& page) {
        const std::lock_guard lock(mutex_);
        // A page nobody asked for is added here with a count of 0.
        return requests_[page];
    }

    /// `icon` is a page, or else a whole address.
    std::string app(const std::string& id, const std::string& icon, const std::string& more = "") {
        // Anything with a slash is taken as a whole address, other text as the name of an icon
        // page. What is passed as more must begin with its own comma.
        const std::string address = icon.find('/') == std::string::npos ? web->url("/icons/" + icon) : icon;
        return R"({"package_name": ")" + id + R"(", "image": ")" + address + '"' + more + "}";
    }

    static std::string listOf(const std::string& apps) { return R"({"more_apps": [)" + apps + "]}"; }

    /// Takes answers from the web while the game's own time stands still.
    static void await(const std::function<bool()>& isDone) {
        // Paused, the director can still be stepped, so answers are taken in without using up ad
        // turns or timers. There is no time limit: the condition has to come true.
        director().pause();
        while (!isDone()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            director().step();
        }
        director().resume();
    }

    /// Starts the game anew, and waits for the list and its icons.
    void launchWith(const std::string& list) {
        // The old game ends before the page changes, so that it cannot fetch the new list.
        quit();
        serve("list", list);
        run().launch();
        await([] { return !MoreAppJsonContent.empty() && iconsUnderWay.empty(); });
    }

    static Color colorOfIcon(const std::string& id) {
        // A missing or unreadable file becomes empty text, fails to decode and answers
        // transparent, which differs from both test colours.
        const auto icon = decodeImage(files().read(cachedIconOr(id, "")).value_or(""));
        return icon ? icon->at(0, 0) : kTransparent;
    }

    /// All that the game has written near its saved data, the store apart.
    Texts writtenFiles() const {
        Texts names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            const std::string name = entry.path().string().substr(folder.path().size());
            // Matches by prefix, so files the database keeps beside itself under a longer name are
            // left out as well.
            if (entry.is_regular_file() && !name.starts_with("data/store.sqlite")) names.push_back(name);
        }
        return names;
    }

private:
    // Guards the two maps below, which the server's handler and the test both use.
    std::mutex mutex_;
    std::map<std::string, std::string> pages_;
    std::map<std::string, int> requests_;
    httplib::Server server_;

protected:
    /// Last, so that it stops before what it serves is gone.
    std::optional<Loopback> web;
};

TEST_F(PromotionWebTest, AppsAreFetchedShownInTurnAndKeptForALaunchWithoutTheService) {
    launchWith(R"({"primary_app": {"android": [)" +
               app("a.first", "red", R"(, "app_name": "First", "primary_type": "primary")") +
               R"(]}, "more_apps": [)" + app("com.quillmere.wembleton.lite", "red") + "," +
               app("a.second", "blue", R"(, "app_name": "100%s %n")") + "]}");
    const std::string firstIcon = '"' + cachedIconOr("a.first", "") + '"';
    const std::string secondIcon = '"' + cachedIconOr("a.second", "") + '"';

    ASSERT_TRUE(play("wait 2 \n open MainScreen \n wait 2 \n tap " + firstIcon));
    // The app listed between these two gets no turn.
    EXPECT_EQ(Str_LocalAdsList, (Texts{"a.first", "a.second"}));
    // The first second of play counts as a turn.
    ASSERT_TRUE(play("until \"100%s %n\" 0 \n tap " + secondIcon));
    // The second app keeps its turn for at least 170 s more, then gives way within 7. Its name
    // looks like a format string and must appear exactly as written.
    ASSERT_TRUE(play("wait 170 \n absent \"First\" 0 \n until \"First\" 7 \n wait 1 \n tap \"First\""));
    const std::string store = "https://store.example/store/apps/details?id=";
    EXPECT_EQ(openedLinks(), (Texts{store + "a.first&referrer=utm_source%3D24primaryicon",
                                    store + "a.second&referrer=utm_source%3D24localbanner",
                                    store + "a.first&referrer=utm_source%3D24localbanner"}));

    quit();
    // Drops the service's address, so the list and the icons must come from what the first launch
    // stored. The count of 1 for "blue" confirms that nothing was fetched twice.
    options.overrides = {"isLocalAdsShow=true"};
    EXPECT_TRUE(play("until " + secondIcon + " 2"));
    EXPECT_EQ(requestsFor("blue"), 1);
}

TEST_F(PromotionWebTest, AChangedIconIsTriedUntilItArrives) {
    launchWith(listOf(app("a.game", "red")));
    // No such page yet, so the first attempt gets a 404; the next gets a body that is no picture.
    launchWith(listOf(app("a.game", "new")));
    serve("new", "no picture");
    launchWith(listOf(app("a.game", "new")));
    EXPECT_EQ(colorOfIcon("a.game"), kRed);
    // The stored address changes only along with the picture. Had it moved on already, the later
    // launches would take the new icon as fetched.
    EXPECT_EQ(keys::AppIconUrl("a.game").get(), web->url("/icons/red"));

    serve("new", png(8, 8, kBlue));
    launchWith(listOf(app("a.game", "new")));
    launchWith(listOf(app("a.game", "new")));
    EXPECT_EQ(colorOfIcon("a.game"), kBlue);
    // The 404, the bad body and the good picture; the last launch asks no more.
    EXPECT_EQ(requestsFor("new"), 3);
}

TEST_F(PromotionWebTest, ASmallFileCannotCostMuchTimeOrRoom) {
    serve("large", png(kLongestIconSide, 1001, kRed));
    serve("usual", progressiveJpeg(10));
    serve("slow", progressiveJpeg(1000));
    launchWith(listOf(app("a.large", "large") + "," + app("a.usual", "usual") + "," + app("a.slow", "slow")));

    // An icon at the longest allowed side is kept, but scaled down to 512 with its proportions.
    EXPECT_EQ(probeImage(files().read(cachedIconOr("a.large", "")).value_or("")), Size(512, 126));
    EXPECT_EQ(colorOfIcon("a.large"), kRed);
    EXPECT_NE(cachedIconOr("a.usual", ""), "");
    // Too many passes: the icon is refused, and no cached file is named for it.
    EXPECT_EQ(cachedIconOr("a.slow", ""), "");
}

TEST_F(PromotionWebTest, HostileListsWriteNothingAndSpoilNoLaunch) {
    const TempFolder elsewhere;
    // Lies outside the game's folder. It is offered as an icon directly, and through the redirect
    // served next.
    const std::string secret = "file://" + elsewhere.write("secret.png", png(8, 8, kRed));
    serve("toFile", ">" + secret);
    // One pixel over the limit.
    serve("wide", png(kLongestIconSide + 1, 1, kRed));
    // A valid picture followed by 8 MiB of spaces, so only the size of the body speaks against it.
    serve("heavy", png(8, 8, kRed) + std::string(8 << 20, ' '));
    std::string crowd = "{}";
    for (int count = 0; count < 100000; ++count) crowd += ",{}";

    const std::string lists[] = {
        listOf(app("../escaped", "red") + "," + app(folder.path() + "escaped", "red")),
        listOf(app(R"(store.sqlite.old\u0000)", "red") + "," + app(std::string(201, 'a'), "red")),
        listOf(app("a.nul", R"(red\u0000.png)")) + "\0trailing"s,
        listOf(app("a.file", secret) + "," + app("a.moved", "toFile")),
        listOf(app("a.bare", web->url("/icons/red").substr("http://"s.size()))),
        listOf(app("a.wide", "wide") + "," + app("a.heavy", "heavy") + "," +
               app("a.endless", web->url("/endless"))),
        listOf(std::string(200000, '[') + std::string(200000, ']')),
        listOf("0.0000000001e-2147483639"),
        listOf(R"(7, null, {"package_name": 7}, {"package_name": "a.odd", "image": [], "app_name": {}})"),
        listOf("{\"package_name\": \"a.bytes\", \"app_name\": \"\xff\xc0\x80\xed\xa0\x80\xf8\"}"),
        listOf(R"({"package_name": "a.long", "app_name": ")" + std::string(4 << 20, 'w') + "\"}"),
        listOf(crowd),
        R"({"more_apps": {"android": 1}, "primary_app": [{"android": []}]})",
        R"([{"category": "", "app_name": 1}, {"category": "x", "package_name": "../b"}, []])",
        "<html>",
    };
    for (const std::string& list : lists) {
        // Cut short, since some lists run to megabytes.
        SCOPED_TRACE(list.substr(0, 80));
        launchWith(list);
        ASSERT_TRUE(play("open MainScreen \n until \"Download Now\" 2"));
        // Draws the frame, so odd names have to pass through the text drawing too.
        run().screenshot();
        // An icon still on its way could write its file after the check below.
        await([] { return iconsUnderWay.empty(); });
        ASSERT_TRUE(play("open moreApp \n wait 0.1"));
        EXPECT_EQ(writtenFiles(), Texts{});
    }
    // Refused ids were turned down before their icon was requested, not after.
    EXPECT_EQ(requestsFor("red"), 0);
    EXPECT_FALSE(store().contains("App../escaped_IconUrl"));
    // The text of the last list is stored as it came, although it cannot be read as a list.
    EXPECT_EQ(keys::MoreAppJsonContent.get(), "<html>");
}

TEST_F(PromotionWebTest, AFailedFetchKeepsTheStoredListAndDoesNotHoldUpTheExit) {
    const std::string stored = listOf(R"({"package_name": "a.game", "app_name": "Stored"})");
    const TempFolder elsewhere;
    // Fills the store with the list that every failed reply below must leave alone.
    launchWith(stored);

    for (const std::string& reply : {">file://" + elsewhere.write("list.json", "{}"), ">/endless"s, ">/cut"s,
                                     "{}" + std::string(8 << 20, ' '), "x"s, ">/hang"s}) {
        SCOPED_TRACE(reply.substr(0, 20));
        quit();
        serve("list", reply);
        run().launch();
        // A failure leaves no trace to wait for, so this waits for the same request, made later.
        bool isAnswered = false;
        // Called on failure as well, which matters for the hanging page: it never answers, so its
        // request is given up after 0.2 s instead of 60.
        httpGet(web->url("/api/get-sub-app-details/list/"), [&](const auto&) { isAnswered = true; },
                {.totalSeconds = reply == ">/hang" ? 0.2f : 60});
        await([&] { return isAnswered; });
        EXPECT_TRUE(play("until \"Stored\" 2"));
        EXPECT_EQ(keys::MoreAppJsonContent.get(), stored);
    }
    // The server hangs until the test is over, so an exit that waited for it would never come.
    quit();
}

}  // namespace
}  // namespace wembleton
