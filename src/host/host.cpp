#include "host/host.h"

namespace wembleton {
namespace {

Host* currentHost = nullptr;

}  // namespace

void setHost(Host* host) {
    currentHost = host;
}

HostValue callHost(const HostMethod& method, const HostArguments& arguments) {
    return currentHost ? currentHost->call(method, arguments) : HostValue{};
}

}  // namespace wembleton
