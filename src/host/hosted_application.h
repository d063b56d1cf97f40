#pragma once

#include "engine/platform/application.h"
#include "host/host_methods.h"

namespace wembleton {

/// An application that runs inside a host.
class HostedApplication : public engine::Application {
public:
    /// Asks for the ad outright, with none of the rules of `demoClass::ShowFullScreenAd`.
    void ShowFullScreenAd() { callHost(methods::kShowInterstitialAd); }
};

}  // namespace wembleton
