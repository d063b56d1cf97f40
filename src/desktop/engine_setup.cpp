#include "desktop/engine_setup.h"

#include "engine/audio/audio.h"
#include "engine/net/http.h"
#include "engine/render/picture.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"

namespace wembleton {

using namespace engine;

void openSavedData(const std::string& dataFolder) {
    if (files().setWritableFolder(dataFolder)) store().open(files().writablePath("store.sqlite"));
}

void shutDownEngine() {
    cancelHttpRequests();
    director().reset();
    audio().reset();
    releaseUnusedPictures();
    store().close();
    files().reset();
}

}  // namespace wembleton
