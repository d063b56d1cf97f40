#include "desktop/engine_setup.h"

#include <optional>

#include "desktop/temporary_folder.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/render/picture.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "framework/saved_files.h"

namespace wembleton {

using namespace engine;

namespace {

/// Several levels hand the child's treat from step to step as a photo file, so even a game that
/// saves nothing needs somewhere to write.
std::optional<TemporaryFolder> photoFolder;

}  // namespace

void openSavedData(const std::string& dataFolder) {
    if (dataFolder.empty()) {
        logWarning("There is no home folder: nothing will be saved");
    } else {
        const bool isWritable = files().setWritableFolder(dataFolder);
        // Progress that is there counts, even if none can be added.
        store().open(files().writablePath(saved::kStore));
        if (isWritable) return;
    }
    const std::string& standIn = photoFolder.emplace().path();
    if (!standIn.empty()) files().setWritableFolder(standIn);
}

void shutDownEngine() {
    cancelHttpRequests();
    director().reset();
    audio().reset();
    releaseUnusedPictures();
    store().close();
    files().reset();
    photoFolder.reset();
}

}  // namespace wembleton
