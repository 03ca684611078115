// The publisher's 77 x 77 logo at the top right of the window.
#pragma once

#include "image.h"

namespace pictures {

constexpr int logoSize = 77;

Image drawLogo();

} // namespace pictures
