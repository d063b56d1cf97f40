/*
 * Checks that a photo can be written and found when no data folder is usable, and that shutting
 * the engine down deletes it.
 */
#include "desktop/engine_setup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace wembleton {
namespace {

using engine::files;

TEST(SavedData, WithoutAPlaceForItPhotosStillLastUntilTheGameEnds) {
    const TempFolder folder;
    // The second path lies inside a plain file, so no folder can be created there.
    for (const std::string& dataFolder : {std::string(), folder.write("file", "") + "/inside"}) {
        SCOPED_TRACE(dataFolder);
        openSavedData(dataFolder);
        EXPECT_TRUE(files().write("treat.png", "pixels"));
        const std::string photo = files().find("treat.png");
        EXPECT_NE(photo, "");

        shutDownEngine();
        EXPECT_FALSE(std::filesystem::exists(photo));
    }
}

}  // namespace
}  // namespace wembleton
