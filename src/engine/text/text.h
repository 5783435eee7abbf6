// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole text layer: font chains, layout, placement and rasterisation.

#include "engine/text/anchor.h"
#include "engine/text/font_chain.h"
#include "engine/text/layout.h"
#include "engine/text/placement.h"
#include "engine/text/rasterizer.h"
