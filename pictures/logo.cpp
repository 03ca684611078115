#include "logo.h"

namespace pictures {

Image drawLogo()
{
    return Image(logoSize, logoSize, Rgb{0xFF, 0xFF, 0xFF});
}

} // namespace pictures
