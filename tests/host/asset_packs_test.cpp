#include <filesystem>

#include "app/wiring.h"
#include "engine/storage/files.h"
#include "host/demo_class.h"
#include "host/folder_copy.h"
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

    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        host.answers = {{"isInternetConnected", each.online}, {"isAssetDownloading", each.downloading}};
        keys::AssetPackDownload("Pack").set(each.delivered);
        Node* screen = scene->add<Layer>();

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
    const std::string bytes("a\0\r\nb", 5);
    from.write("picture.png", bytes);
    from.write("empty.txt", "");
    from.write("deeper/skipped.png", "x");
    to.write("old/picture.png", "an older and longer picture");

    for (const char* folder : {"old", "new"}) {
        copyDirectory(from.path(), to.path() + folder);
        finishDirectoryCopies();
        EXPECT_EQ(files().read(to.path() + folder + "/picture.png"), bytes);
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(to.path() + folder)), 2);
    }
}

TEST(FolderCopy, NeverLosesTheDestinationAndReportsFailure) {
    const TempFolder folder;
    const std::string photo = folder.write("photo.png", "treat");

    EXPECT_FALSE(copyFile(folder.path() + "missing.png", photo));
    EXPECT_TRUE(copyFile(folder.path() + "./photo.png", photo));
    EXPECT_FALSE(copyFile(photo, photo + "/inside a file"));
    EXPECT_EQ(files().read(photo), "treat");
}

}  // namespace
}  // namespace wembleton
