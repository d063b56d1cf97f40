#include "host/host.h"

#include "engine/storage/files.h"

namespace wembleton {
namespace {

Host* currentHost = nullptr;

}  // namespace

void setHost(Host* host) {
    currentHost = host;
}

HostValue callHost(const HostMethod& method, const HostArguments& arguments) {
    // A call may name a file that is still being written.
    engine::files().finishWriting();
    return currentHost ? currentHost->call(method, arguments) : HostValue{};
}

}  // namespace wembleton
