#pragma once

#include <string>
#include <string_view>

namespace wembleton {

/// Whether the promotion may fetch from that address, which takes http or https.
bool isFetchable(const std::string& address);

/// Opens a promoted app's store page. A `placement` tells the store which ad led there. An empty link
/// opens nothing.
void openStorePage(const std::string& link, std::string_view placement = {});

}  // namespace wembleton
