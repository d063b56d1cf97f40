/*
 * Checks when a level has to wait for its downloadable pack, and what copying a folder does to
 * files that already stand in the destination. The first test gives a stubbed host its answers and
 * looks for popups by tag, while the others work on real files in temporary folders. Wherever
 * copyDirectory is used, finishDirectoryCopies follows before a result is read. One test also
 * measures the memory of its own process through /proc, so it needs Linux.
 */
#include <filesystem>
#include <fstream>

#include "app/wiring.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "framework/folder_copy.h"
#include "framework/photo_slots.h"
#include "framework/saved_files.h"
#include "host/demo_class.h"
#include "host/stored_keys.h"
#include "screens/alert_popup.h"
#include "support/game/hosted_stage.h"
#include "support/temp_folder.h"

namespace wembleton {
namespace {

using AssetPacks = HostedStageTest;

TEST_F(AssetPacks, ALevelWaitsForItsPack) {
    const struct {
        bool online;
        bool delivered;
        bool downloading;
        std::string popup;
        std::size_t requests;
    } cases[] = {
        {false, false, false, "alert", 0},   {false, true, false, "", 0},        {true, true, false, "", 0},
        {true, false, false, "download", 1}, {true, false, true, "download", 0},
    };
    keys::IsAssetPackEnable.set(true);
    fillLinks(links());

    // The screens of earlier rows stay in the shared scene, so each row looks for its popup below
    // the new screen that it has added itself.
    for (const auto& each : cases) {
        // The loop binds by reference, so the address minus the start of the array is the row's
        // index, 0 to 4.
        SCOPED_TRACE(&each - cases);
        host.answers = {{"isInternetConnected", each.online}, {"isAssetDownloading", each.downloading}};
        keys::AssetPackDownload("Pack").set(each.delivered);
        Node* screen = scene->add<Layer>();

        // True means that the level has to wait. Offline without the pack gives the alert, online
        // without it the download popup. In the last row the pack is already on its way, so the
        // popup shows but no second request goes out.
        EXPECT_EQ(demoClass::DownloadSingleAssetPack(screen, "Pack", 0), !each.popup.empty());
        step(2);
        EXPECT_EQ(screen->childByTag<AlertPopup>(6565) != nullptr, each.popup == "alert");
        EXPECT_EQ(screen->childByTag(9876) != nullptr, each.popup == "download");
        EXPECT_EQ(host.takeCalls().size(), each.requests);
    }
}

TEST(FolderCopyThreads, CopiesTheTopLevelOverWhatIsThere) {
    const TempFolder from;
    const TempFolder to;
    // The explicit length of 5 keeps the zero byte; without it the string would end after the
    // first letter.
    const std::string bytes("a\0\r\nb", 5);
    from.write("picture.png", bytes);
    from.write("empty.txt", "");
    from.write("deeper/skipped.png", "x");
    // Longer than the five new bytes, so a copy that wrote over it without cutting it short would
    // leave a tail and fail the comparison.
    to.write("old/picture.png", "an older and longer picture");

    for (const char* folder : {"old", "new"}) {
        // The folder "new" does not exist yet, so the second round also needs the copy to create
        // its destination.
        copyDirectory(from.path(), to.path() + folder);
        finishDirectoryCopies();
        EXPECT_EQ(files().read(to.path() + folder + "/picture.png"), bytes);
        // The two entries are the picture and the empty file. The folder "deeper" is not carried
        // over.
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(to.path() + folder)), 2);
    }
}

/// A figure of this process from /proc/self/status, in kibibytes.
long memoryFigure(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // In a line such as "VmRSS: 1234 kB" the name with its colon is one word and the number is
        // the next, so 1234 is returned.
        if (word == name + ":" && status >> word) return std::stol(word);
    }
    return -1;
}

/// The peak of this process's resident memory starts again from what it holds now.
bool resetPeakMemory() {
    // On Linux, writing 5 here sets VmHWM back to the present resident size. The flush makes the
    // write happen while the stream's state can still be returned; left to the destructor, a
    // refusal would go unnoticed.
    return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5" << std::flush);
}

TEST(FolderCopyThreads, LeavesTheGamesOwnFilesAloneAndFollowsNoLink) {
    // A file of 300 MiB against a rise of 20 MiB: the limit can hold only if the file is copied
    // piece by piece and not read whole.
    constexpr long kLargeBytes = 300L << 20;
    constexpr long kAllowedRiseKib = 20L << 10;
    const TempFolder elsewhere;
    const TempFolder pack;
    const TempFolder saved;
    const std::string photo = photoName(0);
    {
        // The inner scope ends this store before the copy starts, so the values checked at the end
        // come from files through a new Store.
        engine::Store progress;
        ASSERT_TRUE(progress.open(saved.path() + saved::kStore));
        for (int item = 0; item < 227; ++item) progress.writeBool("Unlocked" + std::to_string(item), true);
        progress.writeInt("HLanguageID", 7);
    }
    saved.write(photo, "the child's popcorn");
    const std::string secret = elsewhere.write("secret.txt", "not the pack's to give");

    for (const std::string& name :
         {std::string(saved::kStore), std::string(saved::kStore) + "-wal",
          std::string(saved::kStore) + ".damaged", photo, std::string(saved::kShapedTreat),
          "7" + std::string(saved::kAppIconEnding), std::string(".writing-1-0")}) {
        pack.write(name, "from the pack");
    }
    pack.write("voice.mp3", "sound");
    // One link leads out of the pack and the other to the player's own photo. Neither name may
    // turn up in the listing at the end.
    std::filesystem::create_symlink(secret, pack.path() + "linked.png");
    std::filesystem::create_symlink(saved.path() + photo, pack.path() + "itemImage_1.png");
    // Gives the file its size without writing 300 MiB from the test; write returns the path that
    // resize_file needs.
    std::filesystem::resize_file(pack.write("large.bin", ""), kLargeBytes);

    // The peak is reset first and the present size read next, so the later difference covers just
    // the copy.
    ASSERT_TRUE(resetPeakMemory());
    const long before = memoryFigure("VmRSS");
    copyDirectory(pack.path(), saved.path());
    finishDirectoryCopies();
    const long rise = memoryFigure("VmHWM") - before;
    EXPECT_LE(rise, kAllowedRiseKib);

    engine::Store progress;
    ASSERT_TRUE(progress.open(saved.path() + saved::kStore));
    EXPECT_TRUE(progress.readBool("Unlocked226"));
    EXPECT_EQ(progress.readInt("HLanguageID"), 7);
    EXPECT_EQ(files().read(saved.path() + photo), "the child's popcorn");
    EXPECT_EQ(files().read(saved.path() + "voice.mp3"), "sound");
    EXPECT_EQ(std::filesystem::file_size(saved.path() + "large.bin"), kLargeBytes);
    std::vector<std::string> copied;
    for (const auto& entry : std::filesystem::directory_iterator(saved.path()))
        copied.push_back(entry.path().filename());
    std::ranges::sort(copied);
    // Directory order is not fixed, so the found names were sorted, and this list must be in
    // sorted order too. The store's two side files are expected because progress still holds it
    // open.
    EXPECT_EQ(copied, (std::vector<std::string>{photo, "large.bin", saved::kStore,
                                                std::string(saved::kStore) + "-shm",
                                                std::string(saved::kStore) + "-wal", "voice.mp3"}));
}

TEST(FolderCopy, NeverLosesTheDestinationAndReportsFailure) {
    const TempFolder folder;
    const std::string photo = folder.write("photo.png", "treat");

    // The missing source has to be noticed before the destination is opened for writing, or the
    // treat would be emptied.
    EXPECT_FALSE(copyFile(folder.path() + "missing.png", photo));
    // Source and destination are one file under two spellings, so comparing the texts would not
    // reveal it, and emptying the destination would destroy the source.
    EXPECT_TRUE(copyFile(folder.path() + "./photo.png", photo));
    EXPECT_FALSE(copyFile(photo, photo + "/inside a file"));
    EXPECT_EQ(files().read(photo), "treat");
}

}  // namespace
}  // namespace wembleton
