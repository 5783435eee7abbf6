// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/explore/explore.h"

namespace activities {

void Explore::cardTapped(data::AnimalId animal) {
    // The card says its name and plays its call on its way (see the card's flight).
    if (host_) host_->openCard(animal);
}

}  // namespace activities
