// SPDX-License-Identifier: GPL-3.0-or-later
// A build without ads (-DGLOBE_ADS=OFF): the stand-ins are not compiled in and
// the app asks for no advertisement at all.

#include "app/ad_services.h"

namespace app {

bool adsBuiltIn() {
    return false;
}

std::unique_ptr<AdServices> makeTestAds(engine::MessageQueue&, AdCallObserver) {
    return nullptr;
}

}  // namespace app
